/*
 * Reveals fog by area colour and keeps the duck's marker in place on the older map picture. An
 * uncover request turns an area name into a colour, then a routine marks the matching cells in the
 * current save profile and has MapCover redraw them row by row. The cells live in the profile, so
 * MapCover reads the same vector this code writes. Opening and closing here change just the time
 * scale.
 */
#include "overworld/map/Map.h"

#include <algorithm>

#include "core/tween/MultiAnimate.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Round.h"
#include "engine/render/Texture.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldVavo.h"
#include "overworld/map/FlyTransition.h"
#include "overworld/map/MapCover.h"
#include "overworld/map/MapNew.h"
#include "overworld/map/MapUi.h"
#include "profile/SaveData.h"

namespace {
ENG_STATE_RESET(program, "Old map instance", [] { Map::instance = {}; });
}  // namespace

std::vector<int>& Map::clearedPixels() {
    return SaveData::currentSaveProfile.clearedMapPixels;
}

void Map::SetClearedPixels(std::vector<int> cells) {
    SaveData::currentSaveProfile.clearedMapPixels = std::move(cells);
}

void Map::Awake() {
    instance = this;
}

void Map::OnDestroy() {
    // A newer map may already have put itself here in Awake; the check keeps the old one's
    // destruction from clearing it.
    if (instance.Get() == this) instance = {};
}

void Map::Update() {
    eng::Object* view = mapView.Get();
    eng::Object* marker = vavoPreview.Get();
    eng::Object* picture = inside.Get();
    const OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!view || !marker || !picture || !duck || !view->ActiveInHierarchy() || view->LocalScale().x <= 0.1f)
        return;
    const eng::Vec2 at = duck->GetObject().Position().xy();
    // With the default rectangle x runs from -127.5 to 127.5 and y from -10 to 170, so a duck at
    // (0, 80) gives (0.5, 0.5) and the marker lands on the picture's centre, local (0, 0).
    const eng::Vec2 n{eng::InverseLerp(worldRect.xMin(), worldRect.xMax(), at.x),
                      eng::InverseLerp(worldRect.yMin(), worldRect.yMax(), at.y)};
    const eng::Vec2 size = mapui::Rect(*picture) ? mapui::Rect(*picture)->Size() : eng::Vec2{};
    mapui::SetLocal(*marker,
                    {eng::Lerp(-size.x / 2, size.x / 2, n.x), eng::Lerp(-size.y / 2, size.y / 2, n.y)});
}

void Map::UncoverArea(const std::string& areaName) {
    auto area = std::find_if(areaColours.begin(), areaColours.end(),
                             [&](const Area& a) { return a.name == areaName; });
    if (area == areaColours.end()) {
        eng::Log::Error("Map: no area named \"" + areaName + "\" to uncover; the fog stays as it is");
        return;
    }
    StartRoutine(UncoverColour(area->colour));
}

eng::Routine Map::UncoverColour(eng::Color32 colour) {
    const std::shared_ptr<eng::Texture> picture = areas;
    if (!picture || picture->Width() != MapNew::kColumns || picture->Height() != MapNew::kColumns ||
        !picture->IsReadable()) {
        eng::Log::Error("Map: expected a readable 50 x 50 picture of the areas; nothing is uncovered");
        co_return;
    }
    const std::vector<eng::Color32> texels = picture->Pixels32();
    bool uncovered = false;
    for (int i = 0; i < MapNew::kCells; ++i) {
        if (ExtensionMethods::IsEqualTo(texels[static_cast<size_t>(i)], colour)) {
            // Fetched again for every match, because the routine sleeps between rows and
            // SetClearedPixels may replace the contents meanwhile.
            std::vector<int>& cells = clearedPixels();
            if (i < static_cast<int>(cells.size())) cells[static_cast<size_t>(i)] = 1;
            uncovered = true;
        }
        // The redraw falls on the first cell of the following row: a match at cell 75 is shown
        // when i reaches 100. Rows without a match cost no frame.
        if (uncovered && i % MapNew::kColumns == 0) {
            uncovered = false;
            if (MapCover* cover = MapCover::instance.Get()) cover->UpdateMap();
            co_await eng::NextFrame();
        }
    }
    // The rows after the last row start would otherwise wait for some later rebuild.
    if (uncovered)
        if (MapCover* cover = MapCover::instance.Get()) cover->UpdateMap();
}

void Map::UncoverAllAreas() {
    for (const Area& area : areaColours) {
        // This only starts the sweep, so the areas uncover side by side and the totem counts as
        // visited before its fog is gone.
        UncoverArea(area.name);
        SaveData::currentSaveProfile.totemData.VisitTotem(area.name);
    }
}

void Map::Open() {
    eng::Time::SetTimeScale(0);
}

void Map::Close() {
    eng::Time::SetTimeScale(1);
}

void Map::FlyToTotem(const std::string& areaName) {
    if (!SaveData::QuestComplete(MapNew::kFastTravelQuest)) return;
    eng::Log::Info("Looking for " + areaName);
    overworld::FlyToTotemPole(areaName);
    // The flight runs in game time and would stand still at the scale of 0 that Open sets. Time
    // resumes even when no pole was found, since the result is not looked at.
    eng::Time::SetTimeScale(1);
}

void Map::MouseOver(const std::string& areaName) {
    if (!SaveData::QuestComplete(5)) return;
    eng::Object* tip = tooltip.Get();
    auto area = std::find_if(areaColours.begin(), areaColours.end(),
                             [&](const Area& a) { return a.name == areaName; });
    // An area without an entry has no button to stand over; nothing shows.
    if (!tip || area == areaColours.end() || !area->button.Get()) return;
    tip->SetActive(true);
    mapui::SetWorld(*tip, mapui::World(*area->button.Get()));
    if (eng::Text* text = tooltipText.Get()) text->text = areaName;
    if (auto* tween = tip->Get<MultiAnimate>()) tween->Play(true);
}

void Map::MouseExit() {
    if (eng::Object* tip = tooltip.Get()) tip->SetActive(false);
}

ENG_REGISTER(Map, void, [](eng::TypeBuilder<Map>& t) {
    t.Method("Open", &Map::Open)
        .Method("Close", &Map::Close)
        .Method("MouseExit", &Map::MouseExit)
        .Method("UncoverAllAreas", &Map::UncoverAllAreas)
        .Method("UpdateGraphics", &Map::UpdateGraphics);
})
