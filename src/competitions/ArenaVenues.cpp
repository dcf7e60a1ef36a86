// The venue choice after a challenge: three battle arenas, or three race courses from three
// different areas, each card showing a live picture of its course drawn by a camera of its own.
#include <algorithm>

#include "competitions/Arena.h"
#include "competitions/BattleArena.h"
#include "competitions/RaceCourse.h"
#include "competitions/RaceData.h"
#include "core/util/ExtensionLists.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "profile/Transition.h"

namespace {

// Only the preview cameras draw this layer, and the copies lie far below everything else.
constexpr int kCoursePreviewLayer = 20;
constexpr eng::Vec3 kPreviewOrigin{0, -5000, 0};
// All copies share one layer, so distance alone keeps a neighbouring course out of a camera's
// picture. Cards 0, 1 and 2 stand at x 1000, 2000 and 3000.
constexpr float kPreviewSpacing = 1000;
constexpr int kPreviewPixels = 512;

// Setting the layer on the top object alone would leave its children on their old layers, so the
// whole tree is walked.
void SetLayerDeep(eng::Object& o, int layer) {
    o.layer = layer;
    for (eng::Object* c : o.Children()) SetLayerDeep(*c, layer);
}

// A still copy: nothing in it moves or thinks, only its pictures and shapes stay.
void Freeze(eng::Object& copy) {
    for (eng::Behaviour* b : copy.GetAllInChildren<eng::Behaviour>(true)) {
        // A body is made kinematic, not switched off, so that gravity and forces no longer move
        // the copy.
        if (auto* body = dynamic_cast<eng::Rigidbody2D*>(b)) {
            body->SetKinematic(true);
            continue;
        }
        if (dynamic_cast<eng::Renderer*>(b) || dynamic_cast<eng::Collider2D*>(b)) continue;
        b->SetEnabled(false);
    }
}

eng::Button* ButtonOf(eng::ObjectRef& ref) {
    eng::Object* o = ref.Get();
    return o ? o->Get<eng::Button>() : nullptr;
}

// A card picture the venue has none of is left out rather than drawn as a blank rectangle.
void SetSprite(eng::Ref<eng::Image>& image, const std::string& sprite) {
    eng::Image* i = image.Get();
    if (!i) return;
    i->sprite = sprite.empty() ? nullptr : eng::Sprites::Load(sprite);
    // The alpha follows what was really loaded, so a name that yields no sprite is hidden just
    // like an empty name. The other colour channels stay as they were.
    i->color = i->color.WithAlpha(i->sprite ? 1.0f : 0.0f);
}

// A template because arena and race cards are separate types that share only the `button` member
// used here.
template <typename Card>
void ShowCard(Card& card, bool on) {
    if (eng::Object* o = card.button.Get()) o->SetActive(on);
}

}  // namespace

// Loaded on first use and kept. An empty list counts as not loaded yet, so if nothing is found the
// next call looks again.
const std::vector<eng::AssetPtr<BattleArena>>& Arena::battleArenas() {
    if (_battleArenas.empty()) _battleArenas = eng::GetAssets().LoadAll<BattleArena>("BattleArenas");
    return _battleArenas;
}

const std::vector<eng::AssetPtr<RaceArea>>& Arena::raceAreas() {
    if (_raceAreas.empty()) _raceAreas = eng::GetAssets().LoadAll<RaceArea>("RaceAreas");
    return _raceAreas;
}

// Banned races are left out here, once. Everything that picks or looks up a course goes through
// this list, so a banned id can't be found later either.
const std::vector<eng::AssetPtr<RaceData>>& Arena::races() {
    if (_races.empty())
        for (auto& race : eng::GetAssets().LoadAll<RaceData>("Races"))
            if (!race->bannedFromArena) _races.push_back(race);
    return _races;
}

void Arena::ShowBattleArenas() {
    std::vector<eng::AssetPtr<BattleArena>> list = ExtensionMethods::Shuffle(battleArenas());
    for (size_t k = 0; k < arenaChoices.size(); ++k) {
        // The index must be set before Init, which copies it into the click listener. With two
        // arenas and three cards, the third card is hidden and left without a new arena.
        arenaChoices[k].index = k;
        ShowCard(arenaChoices[k], k < list.size());
        if (k < list.size()) arenaChoices[k].Init(list[k]);
    }
}

void Arena::ShowRaces() {
    // Only areas holding an arena course are offered, so no pick is made from an empty list.
    std::vector<eng::AssetPtr<RaceArea>> areas;
    // Shuffled first and filtered after, so the areas that remain are still in random order. Each
    // card takes its own entry of the result, which keeps two cards from sharing one.
    for (const auto& area : ExtensionMethods::Shuffle(raceAreas()))
        if (std::any_of(races().begin(), races().end(),
                        [&](const auto& race) { return race->areaType == area->areaType; }))
            areas.push_back(area);
    for (size_t k = 0; k < raceChoices.size(); ++k) {
        RaceChoice& card = raceChoices[k];
        card.index = static_cast<int>(k);
        ShowCard(card, k < areas.size());
        // A card without an area is already hidden, but its earlier course copy lives elsewhere in
        // the scene with its own camera. It is destroyed here so that it doesn't go on being
        // drawn.
        if (k < areas.size())
            card.Init(GetRaceIdInArea(static_cast<int>(areas[k]->areaType)));
        else if (eng::Object* old = card.gameObject.Get())
            old->GetEngine().Destroy(old);
    }
}

// Returns the id of a random arena course in the area, or -1 when there is none. ShowRaces offers
// only areas that have one, so -1 matters just for other callers.
int Arena::GetRaceIdInArea(int areaType) {
    std::vector<eng::AssetPtr<RaceData>> candidates;
    for (const auto& race : races())
        if (static_cast<int>(race->areaType) == areaType) candidates.push_back(race);
    eng::Log::Info("Getting race from " + std::to_string(areaType));
    eng::Log::Info(std::to_string(candidates.size()) + " options to choose from");
    if (candidates.empty()) return -1;
    const int id = ExtensionMethods::Random(candidates)->id;
    eng::Log::Info("chosen race " + std::to_string(id));
    return id;
}

void Arena::ArenaChoice::Init(eng::AssetPtr<BattleArena> arena) {
    battleArena = std::move(arena);
    if (eng::Text* t = name.Get()) t->text = battleArena->name;
    SetSprite(bg, battleArena->background);
    SetSprite(platform, battleArena->platform);
    // Through the arena, not this record: the listener must not outlive the card it reads.
    const size_t k = index;
    if (eng::Button* b = ButtonOf(button))
        b->SetListener([k] {
            // The arena and the card are looked up again at the click. If the arena is gone or the
            // index no longer fits, the click does nothing.
            if (Arena* a = Arena::instance.Get(); a && k < a->arenaChoices.size()) a->arenaChoices[k].Click();
        });
}

void Arena::ArenaChoice::Click() const {
    if (!battleArena) return;
    // The choice is left in a static before the scene changes, because the card itself goes away
    // with this scene.
    Battle::arenaType = battleArena->arenaType;
    Transition::ToScene("Battle", Transition::Type::slider, 4);
}

void Arena::RaceChoice::Init(int raceId) {
    // Both records are cleared first, so an id that isn't found leaves the card empty instead of
    // keeping its last course. In that case no preview is made and Click does nothing.
    raceData = {};
    for (const auto& race : races())
        if (race->id == raceId) {
            raceData = race;
            break;
        }
    raceArea = {};
    if (raceData)
        for (const auto& area : raceAreas())
            if (area->areaType == raceData->areaType) {
                raceArea = area;
                break;
            }
    if (raceArea) {
        if (eng::Text* t = name.Get()) t->text = raceArea->name;
        SetSprite(bg, raceArea->background);
        SetSprite(mg, raceArea->midground);
    }
    const size_t k = static_cast<size_t>(index);
    if (eng::Button* b = ButtonOf(button))
        b->SetListener([k] {
            if (Arena* a = Arena::instance.Get(); a && k < a->raceChoices.size()) a->raceChoices[k].Click();
        });
    // Made transparent until a new preview is ready, so the picture of the previous course can't
    // show through if building the new one fails.
    if (eng::RawImage* picture = race.Get()) picture->color = picture->color.WithAlpha(0);
    if (eng::Object* old = gameObject.Get()) {
        // Switched off at once, so the old course and its camera stop working even if the
        // destruction takes effect later.
        old->SetActive(false);
        old->GetEngine().Destroy(old);
    }
    gameObject.Reset();
    if (raceData && raceArea) LoadPreview();
}

// Expects both `raceData` and `raceArea` to be set, which Init checks before calling. If neither
// the prefab nor the builder yields a course, it leaves early and the picture stays transparent.
void Arena::RaceChoice::LoadPreview() {
    eng::Engine& engine = eng::Engine::Current();
    const CourseLook look{raceArea->terrainFill, raceArea->terrainEdge};
    eng::Object* copy = raceData->levelPrefab.IsSet() ? raceData->levelPrefab.Instantiate() : nullptr;
    if (!copy) copy = RaceCourse::Build(engine, *raceData, look);
    if (!copy) return;
    copy->SetPosition(kPreviewOrigin + eng::Vec3{kPreviewSpacing * static_cast<float>(index + 1), 0, 0});
    // Must come before the camera is added: freezing disables every behaviour that isn't a body, a
    // renderer or a collider, and would switch the camera off as well.
    Freeze(*copy);

    // The camera is a child of the copy, so its position is relative to the course, and destroying
    // the copy removes both together.
    eng::Object* cameraObject = engine.CreateObject("Camera", copy);
    cameraObject->SetLocalPosition(eng::Vec3{0, 0, -10} +
                                   eng::Vec3{raceData->previewPosition.x, raceData->previewPosition.y, 0});
    auto* camera = cameraObject->AddBehaviour<eng::Camera>();
    // The orthographic size is half the visible height: a `previewSize` of 12 gives 6.
    camera->orthographicSize = raceData->previewSize * 0.5f;
    camera->backgroundColor = {0, 0, 0, 0};  // the card's own area pictures show behind the course
    camera->cullingMask = 1u << kCoursePreviewLayer;
    camera->depth = -20;
    camera->targetTexture = eng::RenderTexture::Create(kPreviewPixels, kPreviewPixels, 1, "Course Preview");
    // Done after everything has been added. The camera sees this one layer alone, so any part left
    // on another layer would be missing from the picture.
    SetLayerDeep(*copy, kCoursePreviewLayer);
    if (eng::RawImage* picture = race.Get()) {
        picture->texture = camera->targetTexture;
        picture->color = eng::Color::White();
    }
    // Kept so that the next Init, or ShowRaces when the card is no longer needed, can find this
    // copy and destroy it.
    gameObject = copy;
}

void Arena::RaceChoice::Click() const {
    if (!raceData || !raceArea) return;
    Race::raceToLoad = raceData;
    Race::areaType = raceArea->areaType;
    Transition::ToScene("Race", Transition::Type::slider, 4);
}
