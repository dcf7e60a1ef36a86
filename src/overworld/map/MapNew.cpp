// The map screen's states, its camera and view movement, the gamepad pointer, and the order of the
// per-frame work. Icons, markers and place names are in MapNewIcons.cpp, the fog in
// MapNewSpaces.cpp.
#include "overworld/map/MapNew.h"

#include <algorithm>
#include <cmath>

#include "core/input/Input2.h"
#include "core/ui/ButtonDL.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Round.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UI.h"
#include "overworld/MapZoneData.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "overworld/map/MapUi.h"
#include "profile/SaveData.h"

namespace {
// Statics of the scene's map: a new scene makes new ones, a new game starts with no stale request.
ENG_STATE_RESET(program, "Map instance", [] { MapNew::instance = {}; });
// Runs per session rather than per program, so quest markers requested in one game do not carry
// over into the next.
ENG_STATE_RESET(session, "Map quest markers", [] { MapNewState::Reset(); });

eng::Vec2 MouseWorld() {
    eng::Camera* cam = CameraFinder::main();
    return cam ? ExtensionMethods::GetWorldMousePosition(*cam).xy() : eng::Vec2{};
}

// Width over height of the main camera's target. Without a camera it assumes 1920 x 1080, and a
// target of zero height gives 16:9 instead of a division by zero.
float ScreenAspect() {
    const eng::Camera* cam = CameraFinder::main();
    const eng::Vec2 size = cam ? cam->TargetSize() : eng::Vec2{1920, 1080};
    return size.y > 0 ? size.x / size.y : 16.0f / 9.0f;
}

// Smoothstep: slow at both ends, with 0, 0.5 and 1 mapped to themselves and 0.25 to about 0.156.
float Ease(float i) {
    return 3 * i * i - 2 * i * i * i;
}

// Pixels of the screen per interface unit of the map's canvas.
float CanvasPixels(const eng::Object* element) {
    const eng::Canvas* canvas = element ? eng::Canvas::Of(*element) : nullptr;
    return canvas ? canvas->ScaleFactor() : 1;
}

// A square picture a little larger than it shows, in steps that keep reallocations rare.
int TextureSide(float interfaceUnits, float pixelsPerUnit, int step, int most) {
    // Rounds up to a whole number of steps: 200 units at 1.5 pixels each need 300 pixels, which
    // with a step of 64 becomes 320. Small changes of the canvas scale therefore often keep the
    // same side.
    const int wanted =
        static_cast<int>(std::ceil(interfaceUnits * pixelsPerUnit / static_cast<float>(step))) * step;
    return std::clamp(wanted, step, most);
}
}  // namespace

void MapNew::Awake() {
    instance = this;
}

void MapNew::Start() {
    if (eng::Object* image = miniMap.Get()) rawImage = image->Get<eng::RawImage>();
    for (PlaceName& place : placeNames) {
        eng::Object* label =
            names.Get() ? eng::TemplateRef(nameTemplate).Instantiate(names.Get(), false) : nullptr;
        // Without a names parent no label is made and the place keeps whatever transform it had.
        if (!label) continue;
        if (auto* text = label->GetInChildren<eng::Text>(true))
            if (const MapZoneData* zone = place.mapZoneData.get()) {
                std::string upper = zone->areaName;
                // The character goes through unsigned char because std::toupper is undefined for
                // negative values, which bytes outside ASCII can have.
                std::transform(upper.begin(), upper.end(), upper.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                text->text = upper;
            }
        place.transform = label;
    }
    // Needs rawImage from the top of Start, since this call also hands the texture to it.
    UseBigTexture(false);
    if (SaveData::currentSaveProfile.completedTutorial) ShowMapPicture();
}

void MapNew::ShowMapPicture() {
    // Update calls this every frame once the tutorial is done, so the flag keeps the swap to a
    // single time. Without a renderer the flag stays false and a later frame tries again.
    if (pictureShown_) return;
    auto* renderer = GetObject().Get<eng::SpriteRenderer>();
    if (!renderer) return;
    if (auto sprite = mapSprite.GetSprite()) renderer->sprite = sprite;
    pictureShown_ = true;
}

// The order matters: input first changes dragOffset and the open state, then the camera is placed
// from them and held inside the map, and the icons and markers are updated last, so they follow
// this frame's view and not the previous one.
void MapNew::Update() {
    UpdateVavoIconFacing();
    UpdateTooltip();
    UpdatePointer();
    UpdateViewMovement();
    UpdateClearedPixels();

    OverworldVavo* duck = OverworldVavo::instance.Get();
    eng::Camera* camera = minimapCamera.Get();
    if (ReadyToShowMiniMap()) {
        // A tutorial finished during this visit still gets the full picture once the map shows.
        if (SaveData::currentSaveProfile.completedTutorial) ShowMapPicture();
        if (eng::Object* c = container.Get()) c->SetActive(true);
        if (camera && duck) {
            eng::Object& o = camera->GetObject();
            // The view is centred on the duck, moved by however far the player has scrolled, in
            // map units.
            const eng::Vec2 at = WorldToMapPosition(duck->GetObject().Position().xy()) + dragOffset;
            o.SetLocalPosition({at.x, at.y, 0});
            // The local position sets x and y within the parent; the world position is then read
            // back so that the depth can be fixed at -10 whatever the parent's transform is.
            const eng::Vec3 world = o.Position();
            o.SetPosition({world.x, world.y, -10});
        }
    } else {
        ClearIcons();
        if (eng::Object* c = container.Get()) c->SetActive(false);
    }
    KeepMiniMapUnclickable();

    // open changes at once on a key press, closed only when an animation ends. Together they cover
    // the big map and both the growing and the shrinking.
    if (open || !closed) {
        const eng::Vec2 at = camera ? camera->GetObject().LocalPosition().xy() : eng::Vec2{};
        // Farthest from the camera first, nearest last. The stable sort leaves points at equal
        // distance in their order, so they do not swap places from frame to frame.
        std::stable_sort(pointOfInterests.begin(), pointOfInterests.end(),
                         [at](const PointOfInterest& a, const PointOfInterest& b) {
                             return eng::Vec2::Distance(at, a.position) > eng::Vec2::Distance(at, b.position);
                         });
        ConstrainCameraToMapEdges();
    }

    // Nothing of the map shows while it is hidden, so no icon is made only to be destroyed.
    if (ReadyToShowMiniMap()) {
        UpdateIcons();
        UpdatePlaceNames();
        UpdateObjectiveMarker();
        UpdateQuestMarkers();
        UpdateVavoIconPlace();
        // Later siblings draw over earlier ones, so the objective marker ends above the other
        // icons and the duck's icon, moved after it, above the marker where they share a parent.
        if (eng::Object* marker = objectiveIcon.Get()) marker->SetAsLastSibling();
        if (eng::Object* icon = vavoIcon.transform.Get()) icon->SetAsLastSibling();
    }

    if (eng::RawImage* image = rawImage.Get())
        ExtensionMethods::MoveAlpha(*image, hovered ? 1.0f : (closed ? 0.7f : 1.0f), 1);
}

// The instance is cleared only if it is still this map, as a new scene's map may have taken the
// place already. Both render textures are released here because this object made them.
void MapNew::OnDestroy() {
    if (instance.Get() == this) instance = {};
    if (bigTexture_) bigTexture_->Release();
    if (smallTexture_) smallTexture_->Release();
}

// Also decides whether the map key may open the big map. Turning false hides the container and
// destroys the icons on the next Update, so all of these conditions must keep holding for the map
// to stay up.
bool MapNew::ReadyToShowMiniMap() const {
    const OverworldVavo* duck = OverworldVavo::instance.Get();
    return duck && duck->GetObject().Position().y > -5 && SaveData::currentSaveProfile.openedMenu &&
           !AtWildernessChallenge();
}

// True while any of the four challenge parts of the camera follower is enabled; without a follower
// there is no challenge.
bool MapNew::AtWildernessChallenge() {
    const SmoothFollowHardBoundaries* follow = SmoothFollowHardBoundaries::instance.Get();
    return follow && (follow->rockPush.enabled || follow->treadmills.enabled || follow->chasm.enabled ||
                      follow->zen.enabled);
}

// The map key: Tab, or the pad's view (select) button; the menu and back keys close the map too.
bool MapNew::MapKeyDown() const {
    const eng::Input& input = eng::Input::Get();
    if (input.GetKeyDown(eng::Key::Tab)) return true;
    const std::string kind = Input2::ControllerType();
    // The same button has a different number by pad: 8 on a PS pad, 6 on the others.
    return input.GetKeyDown(kind == "PS" ? "joystick button 8" : "joystick button 6");
}

void MapNew::UpdatePointer() {
    eng::Object* p = pointer.Get();
    if (!p) return;
    if (!(open && Input2::gamepadMode)) {
        p->SetActive(false);
        return;
    }
    // Each time the pointer comes back it starts from the centre, not from where it was last left.
    if (!p->ActiveSelf()) {
        mapui::SetLocal(*p, {0, 0});
        p->SetActive(true);
    }
    // Unscaled time, because OpenMap sets the time scale to 0 and the pointer would not move
    // otherwise. At full tilt it covers 500 interface units a second.
    eng::Vec2 at = mapui::Local(*p) + Input2::vector() * (eng::Time::unscaledDeltaTime() * 500);
    // The corner objects act as limits and apply in pairs. std::clamp needs its lower bound first,
    // so left must not lie to the right of right, nor bottom above top.
    if (left.Get() && right.Get())
        at.x = std::clamp(at.x, mapui::Local(*left.Get()).x, mapui::Local(*right.Get()).x);
    if (bottom.Get() && top.Get())
        at.y = std::clamp(at.y, mapui::Local(*bottom.Get()).y, mapui::Local(*top.Get()).y);
    mapui::SetLocal(*p, at);
}

void MapNew::UpdateViewMovement() {
    if (!open) {
        // After closing, the view glides back to the duck by a sixteenth of the remaining offset
        // per frame: 1.6 becomes 1.5, then about 1.41.
        dragOffset += -dragOffset / 16;
        if (ReadyToShowMiniMap() && !eng::Time::Paused() && MapKeyDown()) OpenMap();
        // Leaving here keeps the key press that has just opened the map from reaching the close
        // check below in the same frame.
        return;
    }
    if (Input2::backDown() || Input2::menuDown() || MapKeyDown()) CloseMap();
    dragOffset += eng::Vec2{Input2::horizontal() / 10, Input2::vertical() / 10};
    const eng::Input& input = eng::Input::Get();
    // Starting from the press position makes the first difference zero, so the view does not jump
    // to where the mouse was before.
    if (input.GetMouseButtonDown(0)) oldMousePosition = MouseWorld();
    // Subtracted, so that dragging to the right moves the camera left and the picture follows the
    // hand.
    if (input.GetMouseButton(0)) dragOffset -= (MouseWorld() - oldMousePosition) * scrollSpeed;
    oldMousePosition = MouseWorld();
}

void MapNew::ConstrainCameraToMapEdges() {
    eng::Camera* camera = minimapCamera.Get();
    if (camera) {
        // The camera size serves as half the visible width, and the frame shows less height, by
        // the screen's aspect. At size 1.3 on a 16:9 screen the centre may go 3 units sideways and
        // about 3.57 up or down. A size above 4.3 would cross the bounds, which std::clamp does
        // not allow.
        const float s = camera->orthographicSize;
        const float tall = s / ScreenAspect();
        eng::Object& o = camera->GetObject();
        eng::Vec3 p = o.LocalPosition();
        p.x = std::clamp(p.x, s - 4.3f, 4.3f - s);
        p.y = std::clamp(p.y, tall - 4.3f, 4.3f - tall);
        o.SetLocalPosition(p);
    }
    // The offset is limited as well as the camera, or pushing on at an edge would pile up scroll
    // that has to be undone before the view moves back.
    dragOffset.x = std::clamp(dragOffset.x, -4.0f, 4.0f);
    dragOffset.y = std::clamp(dragOffset.y, -6.0f, 6.0f);
}

// Does nothing when already open, so a second call starts no second animation. The world is
// stopped through the time scale, and the animation therefore runs on unscaled time.
void MapNew::OpenMap() {
    if (open) return;
    readyToFly = false;
    if (eng::Object* m = mask.Get())
        if (auto* button = m->Get<ButtonDL>()) button->noSFX = true;
    hovered = true;
    open = true;
    StartRoutine(AnimateMapOpening(false));
    eng::Time::SetTimeScale(0);
    // While the map is open the markers are children of the picture; CloseMap moves them back to
    // the container. Markers not yet made are skipped.
    if (eng::Object* image = miniMap.Get()) {
        if (eng::Object* marker = objectiveIcon.Get()) mapui::Reparent(*marker, *image);
        for (auto& [marker, position] : questIcons)
            if (marker.Get()) mapui::Reparent(*marker.Get(), *image);
    }
    // Brings the map in front of its siblings; CloseMap sends it behind them again.
    if (eng::Object* c = container.Get()) c->SetAsLastSibling();
}

// Undoes OpenMap: the game runs on at once, while the frame is still shrinking. closed stays false
// until that animation ends.
void MapNew::CloseMap() {
    if (!open) return;
    if (eng::Object* m = mask.Get())
        if (auto* button = m->Get<ButtonDL>()) button->noSFX = true;
    open = false;
    ClearIcons();
    if (eng::Object* marker = objectiveIcon.Get()) marker->SetActive(false);
    StartRoutine(AnimateMapOpening(true));
    eng::Time::SetTimeScale(1);
    if (eng::Object* c = container.Get()) {
        if (eng::Object* marker = objectiveIcon.Get()) mapui::Reparent(*marker, *c);
        for (auto& [marker, position] : questIcons)
            if (marker.Get()) mapui::Reparent(*marker.Get(), *c);
        c->SetAsFirstSibling();
    }
    tooltip.targetText.clear();
}

// Works on the current instance and does nothing without one. The objects are destroyed before the
// list is emptied, since the list is how they are found.
void MapNew::ClearIcons() {
    MapNew* map = instance.Get();
    if (!map) return;
    for (MapIcon& icon : map->mapIcons)
        if (eng::Object* o = icon.gameObject.Get()) o->GetEngine().Destroy(o);
    map->mapIcons.clear();
}

// No clamping: a t outside 0 to 1 continues the line beyond either layout, which BigLayout relies
// on for other screen shapes.
MapNew::SizeSettings MapNew::LerpSettings(const SizeSettings& a, const SizeSettings& b, float t) {
    auto lerp = [t](eng::Vec2 x, eng::Vec2 y) { return x + (y - x) * t; };
    SizeSettings s;
    s.maskPosition = lerp(a.maskPosition, b.maskPosition);
    s.maskSize = lerp(a.maskSize, b.maskSize);
    s.mapSize = lerp(a.mapSize, b.mapSize);
    s.closeButtonPosition = lerp(a.closeButtonPosition, b.closeButtonPosition);
    s.cameraSize = eng::LerpUnclamped(a.cameraSize, b.cameraSize, t);
    return s;
}

MapNew::SizeSettings MapNew::BigLayout() const {
    // Gives 0 at 4:3 and 1 at 16:9. A 16:10 screen gives 0.6, between the two layouts, and 21:9
    // gives 2.25, well past the wide one.
    const float t = (ScreenAspect() - 4.0f / 3.0f) / (4.0f / 9.0f);
    return LerpSettings(sizeAt43, sizeAt169, t);
}

// `e` runs from 0 (the mini-map) to 1 (the big map).
void MapNew::ApplyLayout(const SizeSettings& big, float e) {
    const eng::Vec2 small{kSmallFrame, kSmallFrame};
    if (eng::Object* m = mask.Get()) {
        mapui::SetLocal(*m, eng::Vec2::Lerp({}, big.maskPosition, e));
        mapui::SetSize(*m, eng::Vec2::Lerp(small, big.maskSize, e));
    }
    if (eng::Object* image = miniMap.Get()) mapui::SetSize(*image, eng::Vec2::Lerp(small, big.mapSize, e));
    if (eng::Camera* camera = minimapCamera.Get())
        camera->orthographicSize = eng::LerpUnclamped(kSmallCamera, big.cameraSize, e);
    // The picture is round on the mini-map and square on the big map, where the frame crops it.
    if (eng::RawImage* image = rawImage.Get()) image->GetMaterial().SetFloat("_Round", 1 - e);
    // The ring fades three times as fast as the map grows: alpha 0.4 at e = 0.2, and gone from a
    // third of the way on.
    if (eng::Object* ring = miniMapRing.Get())
        if (auto* art = ring->Get<eng::Image>()) art->color.a = std::clamp(1 - 3 * e, 0.0f, 1.0f);
    if (eng::Object* button = closeButton.Get()) button->SetActive(e > 0.5f);
    if (eng::Object* frame = bigMapFrame.Get()) {
        mapui::SetLocal(*frame, eng::Vec2::Lerp({}, big.maskPosition, e));
        // The border follows the mask's place and size but is 36 units wider and taller, so it
        // shows around the cropped picture.
        mapui::SetSize(*frame, eng::Vec2::Lerp(small, big.maskSize, e) + eng::Vec2{36, 36});
        frame->SetActive(e > 0.02f);
    }
}

// The picture is drawn at the size it shows: a small texture for the mini-map, a large one from
// the moment the map starts to grow until it has shrunk back.
void MapNew::UseBigTexture(bool big) {
    eng::Camera* camera = minimapCamera.Get();
    if (!camera) return;
    const float pixels = CanvasPixels(miniMap.Get());
    // A reference, so that a texture created below lands in the member itself.
    std::shared_ptr<eng::RenderTexture>& texture = big ? bigTexture_ : smallTexture_;
    const int side = big ? TextureSide(BigLayout().mapSize.x, pixels, 256, 2048)
                         : TextureSide(kSmallFrame, pixels, 64, 1024);
    // The texture is replaced only when the wanted side changes, for instance with the canvas
    // scale; otherwise the call just points the camera and the image at it.
    if (!texture || texture->Width() != side) {
        if (texture) texture->Release();
        texture = eng::RenderTexture::Create(side, side, 0, big ? "Big Map" : "Mini Map");
    }
    camera->targetTexture = texture;
    if (eng::RawImage* image = rawImage.Get()) image->texture = texture;
    // Released only now that the camera and the image use the small texture. The small one is kept
    // while the big map is open.
    if (!big && bigTexture_) {
        bigTexture_->Release();
        bigTexture_.reset();
    }
}

eng::Routine MapNew::AnimateMapOpening(bool closing) {
    // Closing during the opening leaves both routines running, so they are counted. Opened at 0 s
    // and closed at 0.4 s, the first ends at 1 s with one left, the second at 1.4 s with none.
    ++runningAnimations_;
    if (!closing) UseBigTexture(true);
    const SizeSettings big = BigLayout();
    if (eng::Object* button = closeButton.Get()) mapui::SetLocal(*button, big.closeButtonPosition);
    // Takes about one real second. The last step drawn falls short of 1, so the exact end layout
    // is applied after the loop.
    for (float i = 0; i < 1; i += eng::Time::unscaledDeltaTime()) {
        const float e = Ease(i);
        ApplyLayout(big, closing ? 1 - e : e);
        co_await eng::NextFrame();
    }
    readyToFly = true;
    ApplyLayout(big, closing ? 0 : 1);
    closed = closing;
    // The large picture goes once the last running animation has left the map small.
    if (--runningAnimations_ == 0 && closing && !open) UseBigTexture(false);
}

// The duck walks where the player clicks, except on the mini-map, which opens the big map: the
// frame's screen rectangle is one of the duck's non-clickable areas while it shows.
void MapNew::KeepMiniMapUnclickable() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    const eng::Object* frame = mask.Get();
    const eng::Canvas* canvas = frame ? eng::Canvas::Of(*frame) : nullptr;
    const eng::Camera* cam = CameraFinder::main();
    if (!duck || !canvas || !cam) return;
    auto& areas = duck->nonClickableAreas;
    // The index belongs to one duck's list. A new duck, or a list that has become shorter, gets a
    // fresh slot at the end; otherwise the same slot is overwritten every frame, so the list does
    // not grow.
    if (guardedDuck_ != duck || guardIndex_ >= areas.size()) {
        guardedDuck_ = duck;
        guardIndex_ = areas.size();
        areas.emplace_back();
    }
    // A hidden map keeps its slot with a rectangle outside the viewport instead of erasing it,
    // which would shift the entries after it.
    eng::Rect guard{-2, -2, 0, 0};  // nowhere on screen
    const eng::Object* c = container.Get();
    if (c && c->ActiveInHierarchy()) {
        // Two conversions for each corner: canvas units to screen pixels, then pixels to the
        // viewport.
        const eng::Rect r = frame->Get<eng::RectTransform>()->CanvasRect();
        const eng::Vec2 lo = cam->ScreenToViewportPoint(eng::Vec3(canvas->CanvasToScreen(r.Min()), 0)).xy();
        const eng::Vec2 hi = cam->ScreenToViewportPoint(eng::Vec3(canvas->CanvasToScreen(r.Max()), 0)).xy();
        guard = eng::Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    }
    areas[guardIndex_] = guard;
}

ENG_REGISTER(MapNew, void, [](eng::TypeBuilder<MapNew>& t) {
    // The names are written out as strings, so renaming a member in the class does not rename it
    // here.
    t.Field("scale", &MapNew::scale)
        .Field("scrollSpeed", &MapNew::scrollSpeed)
        .Field("sizeAt43", &MapNew::sizeAt43)
        .Field("sizeAt169", &MapNew::sizeAt169)
        .Field("wScaleX", &MapNew::wScaleX)
        .Field("wScaleY", &MapNew::wScaleY)
        .Field("wOffset", &MapNew::wOffset)
        .Field("mapSprite", &MapNew::mapSprite)
        .Method("OpenMap", &MapNew::OpenMap)
        .Method("CloseMap", &MapNew::CloseMap)
        .Method("Hover", &MapNew::Hover)
        .Method("UnHover", &MapNew::UnHover)
        .Method("TooltipHoverObjective", &MapNew::TooltipHoverObjective);
})
