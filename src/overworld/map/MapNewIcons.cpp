// What the map shows on top of its picture: the duck icon, one icon per seen point of interest,
// the objective marker, quest markers once the story is over, place names and the tooltip.
#include <algorithm>
#include <cmath>

#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"
#include "overworld/map/MapNew.h"
#include "overworld/map/MapUi.h"
#include "profile/Objective.h"
#include "profile/Quest.h"
#include "profile/SaveData.h"

namespace {
// An id outside the profile's grid, or beyond the end of a short or empty one, counts as still
// fogged. Unlike ClearPixel, this only reads: it neither resizes the grid nor logs.
bool Cleared(int pixelId) {
    const auto& cells = SaveData::currentSaveProfile.clearedMapPixels;
    return pixelId >= 0 && pixelId < static_cast<int>(cells.size()) &&
           cells[static_cast<size_t>(pixelId)] == 1;
}

// Hands a made-up event to both hover handlers, so the pad's pointer can drive the hover an icon
// has for the mouse. An icon without one of them just misses that part.
void Send(eng::Object& icon, eng::PointerEventType type) {
    const eng::PointerEvent event{type};
    if (auto* effects = icon.Get<HoverEffects>()) effects->OnPointerEvent(event);
    if (auto* button = icon.Get<HoverButton>()) button->OnPointerEvent(event);
}

// The camera hangs under the picture, so its local position is already a map position. Without a
// camera the answer is the origin, the same fallback as in IconOffset.
eng::Vec2 CameraAt(const MapNew& map) {
    const eng::Camera* camera = map.minimapCamera.Get();
    return camera ? camera->GetObject().LocalPosition().xy() : eng::Vec2{};
}
}  // namespace

// Worked out on the first call and kept, so a later change of position or world rectangle does not
// move the point to another cell. With the default rectangle, map position (0, 0) is world (0,
// 80.16): column 25, row 25, id 25 + 50 * 25 = 1275.
int MapNew::PointOfInterest::pixelId() {
    if (_pixelId < 0) _pixelId = MapPositionToPixelID(eng::Vec3(position, 0));
    return _pixelId;
}

// The order matters for a lone trainer: the third icon once trainings are chosen and flying was
// not first, the alternate one if flying was first, the plain one until then. The result is null
// when the chosen sprite was never set, and UpdateIcons then skips the point.
std::shared_ptr<eng::Sprite> MapNew::PointOfInterest::GetIcon() const {
    const auto& p = SaveData::currentSaveProfile;
    if (p.trainingsChosen && !p.flyFirst && loneTrainer) return thirdIcon;
    if ((differentIfWentLeft && p.wentLeft) || (differentIfFlyFirst && p.flyFirst) ||
        (loneTrainer && p.flyFirst))
        return alternateIcon;
    return icon;
}

// The x tells apart points that share a sprite, and the bar is where TooltipHover cuts the text
// off, so the two must change together.
std::string MapNew::IconId(const eng::Sprite& sprite, float x) {
    return sprite.name + "|" + ExtensionMethods::TextForm(x);
}

void MapNew::UpdateVavoIconFacing() {
    const OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck || !duck->vavoGraphics) return;
    using D = VavoGraphics::Direction;
    const D facing = duck->vavoGraphics->direction;
    const std::pair<eng::Object*, D> faces[] = {{vavoIcon.up.Get(), D::north},
                                                {vavoIcon.down.Get(), D::south},
                                                {vavoIcon.left.Get(), D::west},
                                                {vavoIcon.right.Get(), D::east}};
    for (auto [face, direction] : faces)
        if (face) face->SetActive(direction == facing);
}

// Runs on unscaled time because the game is paused under the big map. At 10 per second the box
// grows or shrinks fully in a tenth of a second.
void MapNew::UpdateTooltip() {
    eng::Object* box = tooltip.transform.Get();
    eng::Camera* cam = CameraFinder::main();
    if (!box || !cam) return;
    const eng::Object* p = pointer.Get();
    const bool padPointer = p && p->ActiveInHierarchy();
    mapui::SetWorld(*box, padPointer ? mapui::World(*p) : ExtensionMethods::GetWorldMousePosition(*cam).xy());
    const float step = 10 * eng::Time::unscaledDeltaTime();
    float size = box->LocalScale().x;
    eng::Text* text = tooltip.textMesh.Get();
    // New text waits until the box has shrunk to nothing, so words never change in view: going
    // from one icon to the next shrinks, swaps and grows again. An empty target shrinks the same
    // way and then stays at zero.
    if (text && text->text != tooltip.targetText) {
        size -= step;
        if (size <= 0) {
            size = 0;
            text->text = tooltip.targetText;
        }
    } else if (!tooltip.targetText.empty()) {
        size = std::min(size + step, 1.0f);
    }
    box->SetLocalScale({size, size, 1});
    // Within 2 world units of the screen's left edge the box flips to the pointer's right, where
    // it has room.
    const bool nearLeft = mapui::World(*box).x < ExtensionMethods::BottomLeft(*cam).x + 2;
    if (eng::Object* inside = tooltip.inside.Get())
        mapui::SetLocal(*inside, nearLeft ? tooltip.positionLeft : tooltip.positionRight);
    if (eng::Object* triangle = tooltip.triangle.Get()) {
        mapui::SetLocal(*triangle, nearLeft ? tooltip.trianglePositionLeft : tooltip.trianglePositionRight);
        triangle->SetLocalRotation(nearLeft ? tooltip.rotationLeft : tooltip.rotationRight);
    }
}

// Drops the id's first five characters and what follows the bar: "12345Old_Mill|1.5" reads "Old
// Mill". A name of five characters or fewer gives an empty text, which closes the tooltip.
void MapNew::TooltipHover(const std::string& name) {
    std::string text = name.size() > 5 ? name.substr(5) : std::string();
    std::replace(text.begin(), text.end(), '_', ' ');
    tooltip.targetText = text.substr(0, text.find('|'));
}

void MapNew::TooltipHoverObjective() {
    tooltip.targetText = "Current Objective";
    if (eng::Object* box = tooltip.transform.Get()) box->SetAsLastSibling();
}

void MapNew::UpdateIcons() {
    const auto& totems = SaveData::currentSaveProfile.totemData;
    for (PointOfInterest& point : pointOfInterests) {
        // A totem needs a visit as well as a cleared cell; other points need only the cell.
        if (point.totem && !totems.IsTotemVisited(point.totemName)) continue;
        if (!Cleared(point.pixelId())) continue;
        const std::shared_ptr<eng::Sprite> sprite = point.GetIcon();
        if (sprite) UpdateMapIcon(IconId(*sprite, point.position.x), point);
    }
}

// Makes, moves or removes one icon by its distance from the camera. On the mini-map 0.7 map units
// are 0.7 * 245 = 171.5 interface units, just inside the frame's half side of 172.5.
void MapNew::UpdateMapIcon(const std::string& mapIconName, PointOfInterest& point) {
    const float d = eng::Vec2::Distance(CameraAt(*this), point.position);
    auto found = std::find_if(mapIcons.begin(), mapIcons.end(),
                              [&](const MapIcon& icon) { return icon.id == mapIconName; });
    // The object may have been destroyed elsewhere. Its entry goes, and `found` is reset because
    // erasing invalidates it, so the code below makes a fresh icon.
    if (found != mapIcons.end() && !found->gameObject.Get()) {
        mapIcons.erase(found);
        found = mapIcons.end();
    }
    if (d < 0.7f || open) {
        if (found != mapIcons.end()) {
            eng::Object& icon = *found->gameObject.Get();
            mapui::SetLocal(icon, IconOffset(point.position));
            const eng::Object* p = pointer.Get();
            if (!p || !p->ActiveInHierarchy()) {
                found->hovered = false;
            } else if (ExtensionMethods::IsNear(mapui::World(*p), mapui::World(icon), 0.5f)) {
                // Enter is sent on each frame the pointer is near, Exit only on the frame it
                // leaves.
                Send(icon, eng::PointerEventType::Enter);
                found->hovered = true;
                // The press comes last because a fly button can close the map through FlyToTotem;
                // nothing after it in this call reads the icon.
                if (Input2::actionDown())
                    if (auto* button = icon.Get<ButtonDL>()) button->onClick.Invoke();
            } else if (found->hovered) {
                Send(icon, eng::PointerEventType::Exit);
                found->hovered = false;
            }
            return;
        }
        eng::Object* parent = miniMap.Get();
        eng::Object* icon = parent ? eng::TemplateRef(mapIconTemplate).Instantiate(parent, false) : nullptr;
        // Nothing is recorded on failure, so the next frame tries again.
        if (!icon) return;
        if (auto* image = icon->GetInChildren<eng::Image>(true)) image->sprite = point.GetIcon();
        if (auto* hover = icon->Get<HoverButton>()) {
            // The listeners hold a handle and their own copy of the id, so they outlive neither
            // the map nor this call's arguments.
            const eng::Ref<MapNew> self(this);
            hover->onMouseEnter.AddListener([self, mapIconName] {
                if (MapNew* map = self.Get()) map->TooltipHover(mapIconName);
            });
            hover->onMouseExit.AddListener([self] {
                if (MapNew* map = self.Get()) map->TooltipUnhover();
            });
        }
        // The first frame places it without the zoom; from the next frame on it sits at its offset.
        mapui::SetLocal(*icon, (point.position - CameraAt(*this)) * scale);
        // The quest is checked only here, as the icon is made.
        if (point.totem && SaveData::QuestComplete(kFastTravelQuest))
            StartRoutine(SetFlyListeners(eng::ObjectRef(icon), point.totemName));
        mapIcons.push_back({mapIconName, icon, false});
        return;
    }
    if (d < 1 && found != mapIcons.end()) {
        eng::Object* icon = found->gameObject.Get();
        if (auto* tween = icon->Get<MultiAnimate>()) tween->Play(std::string("shrink"), true);
        // The object stays 0.2 seconds for its shrinking, but its entry goes at once, so a point
        // that comes near again gets a new icon instead of the dying one.
        icon->GetEngine().Destroy(icon, 0.2f);
        mapIcons.erase(found);
    }
}

void MapNew::UpdatePlaceNames() {
    eng::Object* labels = names.Get();
    if (!labels) return;
    labels->SetActive(open);
    if (!open) return;
    for (PlaceName& place : placeNames) UpdatePlaceName(place);
}

void MapNew::UpdatePlaceName(PlaceName& place) {
    eng::Object* label = place.transform.Get();
    if (!label) return;
    label->SetActive(Cleared(MapPositionToPixelID(eng::Vec3(place.position, 0))));
    mapui::SetLocal(*label, IconOffset(place.position));
}

// Puts a marker at its place, then pulls it back into view, so a far goal still shows its
// direction.
void MapNew::MoveStickyIcon(eng::Object& icon, eng::Vec2 worldPosition) {
    mapui::SetLocal(icon, IconOffset(WorldToMapPosition(worldPosition)));
    // Held at the edge of the screen: the map's canvas covers the whole view.
    const eng::Canvas* canvas = eng::Canvas::Of(icon);
    if (eng::RectTransform* r = mapui::Rect(icon); r && canvas) {
        const eng::Vec2 size = canvas->Size();
        const eng::Vec2 at = r->CanvasRect().Center();
        const eng::Vec2 held{std::clamp(at.x, 0.0f, size.x), std::clamp(at.y, 0.0f, size.y)};
        const eng::Vec2 k = r->ParentScale();
        // The correction is measured on the canvas but applied in the parent's units: 80 units too
        // far right under a parent scale of 0.5 means moving by -160. A zero scale moves nothing.
        r->anchoredPosition = r->anchoredPosition + eng::Vec2{k.x != 0 ? (held.x - at.x) / k.x : 0,
                                                              k.y != 0 ? (held.y - at.y) / k.y : 0};
    }
    if (!open && closed) {
        const eng::Vec2 local = mapui::Local(icon);
        // An offset of (300, 400) is 500 long, so it lands at (102, 136) on the rim at the small
        // camera size, where the zoom factor is 1.
        if (local.Length() > kRim) mapui::SetLocal(icon, local.Normalized() * (kRim * ZoomFactor()));
    }
    icon.SetActive(open || closed);
}

void MapNew::UpdateObjectiveMarker() {
    eng::Object* marker = objectiveIcon.Get();
    if (!marker) return;
    const eng::AssetPtr<Objective> objective = SaveData::currentObjective();
    if (!objective) {
        // An imported or edited profile may name an objective the game does not have.
        if (!objectiveMissingLogged_)
            eng::Log::Warning(eng::LogText("Map: no objective asset has id ",
                                           SaveData::currentSaveProfile.currentObjectiveID,
                                           "; the objective marker is hidden"));
        objectiveMissingLogged_ = true;
        marker->SetActive(false);
        return;
    }
    MoveStickyIcon(*marker, objective->GetPosition());
    if (closed) marker->SetActive(true);
}

// Quest markers exist only while the current objective id is 22; at any other id the list is
// emptied.
void MapNew::UpdateQuestMarkers() {
    if (SaveData::currentSaveProfile.currentObjectiveID != 22) {
        // Past the last rung every quest is done; no marker outlives that.
        for (auto& [marker, position] : questIcons)
            if (eng::Object* o = marker.Get()) o->GetEngine().Destroy(o);
        questIcons.clear();
        return;
    }
    // This has to come after UpdateObjectiveMarker in a frame, which would switch the marker on
    // again.
    if (eng::Object* marker = objectiveIcon.Get()) marker->SetActive(false);
    std::vector<const Quest*> quests;
    for (const auto& quest : SaveData::listedQuests())
        if (quest && !SaveData::QuestComplete(quest->id)) quests.push_back(quest.get());
    // The count notices a finished quest but not one that was merely started, which needs the
    // other template; that change has to raise updateQuestIcons.
    if (quests.size() != questIcons.size() || updateQuestIcons) {
        updateQuestIcons = false;
        for (auto& [marker, position] : questIcons)
            if (eng::Object* o = marker.Get()) o->GetEngine().Destroy(o);
        questIcons.clear();
        eng::Object* parent = miniMap.Get();
        for (const Quest* quest : quests) {
            const bool started = SaveData::GetQuestStatus(quest->id) == SaveData::QuestStatus::started;
            eng::Object* marker = parent
                                      ? eng::TemplateRef(started ? notFinishedQuestIcon : notStartedQuestIcon)
                                            .Instantiate(parent, false)
                                      : nullptr;
            // Added even when no marker could be made, so the counts match and the list is not
            // rebuilt each frame.
            questIcons.emplace_back(marker, quest->GetPosition());
        }
    }
    for (auto& [marker, position] : questIcons)
        if (eng::Object* o = marker.Get()) MoveStickyIcon(*o, position.xy());
}

void MapNew::UpdateVavoIconPlace() {
    const OverworldVavo* duck = OverworldVavo::instance.Get();
    eng::Object* icon = vavoIcon.transform.Get();
    if (duck && icon)
        mapui::SetLocal(*icon, IconOffset(WorldToMapPosition(duck->GetObject().Position().xy())));
}

// Starts from the last point's icon and position but leaves the rest at its defaults, so the cell
// is worked out afresh.
MapNew::PointOfInterest MapNew::NewPointOfInterest() const {
    PointOfInterest point;
    if (!pointOfInterests.empty()) {
        point.icon = pointOfInterests.back().icon;
        point.position = pointOfInterests.back().position;
    }
    return point;
}

// Appends one entry per zone without a label or a place; UpdatePlaceName passes over entries
// without a label. A second call would add the zones again.
void MapNew::CreatePlaceNames() {
    for (const auto& zone : MapZones::mapZones()) {
        PlaceName place;
        place.mapZoneData = zone;
        placeNames.push_back(place);
    }
}
