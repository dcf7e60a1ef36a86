// The map's objects in the "Overworld" scene: the picture with its fog and camera far below the
// world, the old view with the area reveal, and the interface: the round mini-map in the top-right
// corner, which grows into the big map, with its frame, close button, pad pointer, duck icon,
// objective marker and tooltip. What it shows of the world comes from the map content asset.
#include <cmath>
#include <functional>

#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoGraphicsHolder.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldParts.h"
#include "overworld/map/Map.h"
#include "overworld/map/MapContent.h"
#include "overworld/map/MapCover.h"
#include "overworld/map/MapNew.h"
#include "overworld/map/MapTemplates.h"
#include "profile/SaveData.h"

namespace {
constexpr int kMapOrder = 30;                 // over the HUD and the zone banner, under menus and pop-ups
constexpr eng::Vec3 kPictureAt{0, -8000, 0};  // far below anything else the game draws
constexpr eng::Vec2 kCorner{-225, -225};      // the mini-map's centre from the top-right corner
constexpr const char* kRoundShader = "Map/Round";
// Seen wherever neither the picture nor the fog covers the camera's view.
constexpr eng::Color kSea{0.36f, 0.62f, 0.78f, 1};

// Registers once; building the scene again finds the shader there. At "_Round" 1 the picture fades
// out between 0.494 and 0.5 from its centre. At 0 the fade starts at 0.744, beyond the corners at
// 0.707, so nothing is cut.
void RegisterRoundShader() {
    if (eng::Shader::Exists(kRoundShader)) return;
    // The mini-map is a disc: "_Round" 1 cuts the square picture to its inscribed circle, 0 keeps
    // it whole for the big map, whose frame crops it instead.
    eng::Shader::Register({kRoundShader, R"(
uniform float _Round;
void main() {
    vec4 c = Tint(texture(_MainTex, vUV), vColor * _Color);
    float radius = mix(0.75, 0.5, _Round);
    float r = length(vRawUV - vec2(0.5));
    fragColor = c * (1.0 - smoothstep(radius - 0.006, radius, r));
}
)"});
}

// The camera size whose picture fills `mapWidth` interface units at the map's icon scale, so icons
// sit on the places they mark: width = 2 s * scale * (1 + (s - 0.69) * 0.037).
float CameraSizeFor(float mapWidth, float scale) {
    // The width formula multiplied out is a * s * s + b * s = mapWidth, and this is its positive
    // root; scale must be above zero. At scale 245, a is 18.13 and b about 477.5, so a width of
    // 1760 gives a size of about 3.28 and 1280 gives about 2.45. The constants must stay the ones
    // ZoomFactor uses, or icons drift off their places as the map grows.
    const float a = 2 * scale * MapNew::scale2;
    const float b = 2 * scale * (1 - MapNew::kSmallCamera * MapNew::scale2);
    return (-b + std::sqrt(b * b + 4 * a * mapWidth)) / (2 * a);
}

// The big map for a screen `width` interface units wide (the canvas is always 1080 tall).
MapNew::SizeSettings BigLayoutFor(float width, float scale) {
    MapNew::SizeSettings s;
    const eng::Vec2 corner{width / 2 + kCorner.x, 540 + kCorner.y};
    const eng::Vec2 centre{0, -10};
    s.maskPosition = centre - corner;
    s.maskSize = {width - 160, 920};
    // The picture stays square, as wide as the mask and taller than it: 1760 by 1760 behind a 1760
    // by 920 opening, which crops the top and bottom.
    s.mapSize = {s.maskSize.x, s.maskSize.x};
    s.closeButtonPosition = {s.maskSize.x / 2 - 62, s.maskSize.y / 2 - 62};
    s.cameraSize = CameraSizeFor(s.mapSize.x, scale);
    return s;
}

// Four pixels at four to the unit make a sprite one unit wide, so PlaceFog can use the fog's size
// in map units directly as its scale.
std::shared_ptr<eng::Sprite> WhiteSprite() {
    auto texture = eng::Texture::Create(4, 4, "Map Fog Cover");
    texture->SetPixels32(std::vector<eng::Color32>(16, eng::Color32{255, 255, 255, 255}));
    texture->Apply();
    return eng::Sprite::Create(texture, 4);
}

// An unset reference gives null, which GetIcon passes on and UpdateIcons takes as nothing to draw.
std::shared_ptr<eng::Sprite> SpriteOf(const eng::SpriteRef& ref) {
    return ref.IsSet() ? eng::Sprites::Load(ref.Name()) : nullptr;
}

// Reaches only the children that exist at the call, so it has to run after the last of them is
// made.
void SetLayerDeep(eng::Object& o, int layer) {
    o.layer = layer;
    for (eng::Object* c : o.Children()) SetLayerDeep(*c, layer);
}

// Fills both views from the one asset. It must run before PlaceFog, which reads the world
// rectangle set here.
void ReadContent(const MapContent& content, MapNew& map, Map& old) {
    map.worldRect = eng::Rect::FromCenter(content.worldCentre, content.worldSize);
    old.worldRect = map.worldRect;
    map.mapSprite.path = content.picture.Name();
    for (const MapContent::Point& p : content.pointsOfInterest) {
        MapNew::PointOfInterest point;
        point.icon = SpriteOf(p.icon);
        point.alternateIcon = SpriteOf(p.alternateIcon);
        point.thirdIcon = SpriteOf(p.thirdIcon);
        point.differentIfWentLeft = p.differentIfWentLeft;
        point.differentIfFlyFirst = p.differentIfFlyFirst;
        point.loneTrainer = p.loneTrainer;
        point.position = p.position;
        map.pointOfInterests.push_back(point);
    }
    for (const MapContent::Place& p : content.placeNames) {
        MapNew::PlaceName place;
        // Zones are matched by id, and the last match wins. Without a match the name is dropped,
        // so the names kept here have their zone data.
        for (const auto& zone : MapZones::mapZones())
            if (zone && zone->id == p.zone) place.mapZoneData = zone;
        if (!place.mapZoneData) {
            eng::Log::Warning(eng::LogText("Map: a place name stands for zone ", p.zone,
                                           ", which has no zone asset; it is left out"));
            continue;
        }
        place.position = p.position;
        map.placeNames.push_back(place);
    }
    for (const MapContent::Area& a : content.areas) old.areaColours.push_back({a.name, a.colour, {}});
    old.areas = eng::Sprites::LoadTexture(content.areasPicture, true);
}

// The picture, its fog and its camera, drawn only by that camera.
void BuildPicture(eng::Engine& e, MapNew*& map, eng::Object*& root) {
    // The fog and the camera are children of this object, so their local positions are map
    // positions wherever the picture itself stands.
    root = e.CreateObject("World Map");
    root->SetPosition(kPictureAt);
    root->AddBehaviour<eng::SpriteRenderer>();
    map = root->AddBehaviour<MapNew>();

    eng::Object* fog = e.CreateObject("Fog", root);
    auto* cover = fog->AddBehaviour<eng::SpriteRenderer>();
    cover->sprite = WhiteSprite();
    // One above the picture's default order, so the fog covers it.
    cover->sortingOrder = 1;
    MapCover::RegisterShader();
    cover->SetMaterial(eng::Material::Create(MapCover::kShader, "Map Fog"));
    fog->AddBehaviour<MapCover>();

    eng::Object* eye = e.CreateObject("Mini Map Camera", root);
    auto* camera = eye->AddBehaviour<eng::Camera>();
    camera->orthographicSize = MapNew::kSmallCamera;
    // A mask with a single bit: the camera sees the offscreen layer and nothing else of the world.
    camera->cullingMask = 1u << eng::kOffscreenLayer;
    camera->backgroundColor = kSea;
    camera->depth = -10;
    map->minimapCamera = camera;
    // Comes last, once fog and camera exist; an object left on another layer would be missing from
    // the map.
    SetLayerDeep(*root, eng::kOffscreenLayer);
}

// Stretches the fog over the world rectangle, so its 50 by 50 cells line up with the ones
// WorldToPixelPoint counts. The default rectangle runs from about (-4.40, -4.41) to (4.40, 4.39)
// on the map, so the cover is about 8.8 units on each side.
void PlaceFog(MapNew& map) {
    eng::Object* fog = map.GetObject().FindChild("Fog");
    if (!fog) return;
    const eng::Vec2 lo = map.WorldToMapPosition(map.worldRect.Min());
    const eng::Vec2 hi = map.WorldToMapPosition(map.worldRect.Max());
    const eng::Vec2 centre = (lo + hi) * 0.5f;
    fog->SetLocalPosition({centre.x, centre.y, 0});
    fog->SetLocalScale({hi.x - lo.x, hi.y - lo.y, 1});
}

// The head is tinted and the features are drawn over it untinted. A face starts hidden;
// UpdateVavoIconFacing shows the one that matches the duck's direction.
eng::Object* Face(eng::Object* icon, const char* name, const char* features, eng::Color body) {
    eng::Object* face = kit::Node(icon, name, {0, 0}, {64, 64});
    kit::Picture(kit::Node(face, "Head", {0, 0}, {64, 64}), "Map/Vavo Icon:Head", body);
    kit::Picture(kit::Node(face, "Features", {0, 0}, {64, 64}), features);
    face->SetActive(false);
    return face;
}

void BuildVavoIcon(MapNew& map, eng::Object* parent) {
    eng::Object* icon = kit::Node(parent, "Vavo Icon", {0, 0}, {64, 64});
    kit::Picture(kit::Node(icon, "Glow", {0, 0}, {92, 92}), "Map/Vavo Icon:Glow");
    // The icon's head takes the duck's own body colour.
    const eng::Color body = VavoGraphicsHolder::Shared()
                                .BodyColourAt(SaveData::currentSaveProfile.appearance.bodyColourID)
                                .colour;
    map.vavoIcon.transform = icon;
    map.vavoIcon.up = Face(icon, "Up", "Map/Vavo Icon:Up", body);
    map.vavoIcon.down = Face(icon, "Down", "Map/Vavo Icon:Down", body);
    map.vavoIcon.left = Face(icon, "Left", "Map/Vavo Icon:Left", body);
    map.vavoIcon.right = Face(icon, "Right", "Map/Vavo Icon:Right", body);
}

void BuildTooltip(MapNew& map, eng::Object* parent) {
    eng::Object* tip = kit::Node(parent, "Tooltip", {0, 0}, {10, 10});
    // Starts at zero size, which hides it until UpdateTooltip has a text to show.
    tip->SetLocalScale({0, 0, 1});
    eng::Object* triangle = kit::Node(tip, "Triangle", {0, 0}, {34, 34});
    kit::Picture(triangle, "Map/Tooltip Triangle", palette::night);
    eng::Object* inside = kit::Node(tip, "Inside", {0, 0}, {330, 70});
    // The box must not catch the pointer, or it could come between the pointer and the icon it
    // names.
    kit::Rounded(inside, palette::night)->raycastTarget = false;
    eng::Text* text = kit::Label(inside, "Text", "", 34, {0, 0}, {310, 64}, palette::cream);
    map.tooltip.transform = tip;
    map.tooltip.inside = inside;
    map.tooltip.triangle = triangle;
    map.tooltip.textMesh = text;
    // Left and right name the screen edge the pointer is near, not the side the box is on. The box
    // is 330 wide, so at 185 it spans 20 to 350 to the pointer's right, and at -185 the same to
    // its left.
    map.tooltip.positionLeft = {185, 62};
    map.tooltip.positionRight = {-185, 62};
    map.tooltip.trianglePositionLeft = {30, 30};
    map.tooltip.trianglePositionRight = {-30, 30};
    map.tooltip.rotationLeft = 0;
    map.tooltip.rotationRight = 90;
}

// The pad pointer keeps inside the frame by these four markers, pinned to its edges.
void BuildPointer(MapNew& map, eng::Object* frame) {
    // Each marker is anchored to one edge, so it follows the frame as the mask grows, 40 units
    // inside it.
    auto edge = [frame](const char* name, eng::Vec2 anchor, eng::Vec2 inset) {
        eng::Object* o = kit::Node(frame, name, inset, {1, 1});
        kit::RectOf(o)->SetAnchors(anchor, anchor);
        return o;
    };
    map.left = edge("Left Limit", {0, 0.5f}, {40, 0});
    map.right = edge("Right Limit", {1, 0.5f}, {-40, 0});
    map.bottom = edge("Bottom Limit", {0.5f, 0}, {0, 40});
    map.top = edge("Top Limit", {0.5f, 1}, {0, -40});
    eng::Object* pointer = kit::Node(frame, "Pointer", {0, 0}, {72, 72});
    kit::Picture(pointer, "Map/Pointer");
    pointer->SetActive(false);
    map.pointer = pointer;
}

// The interface calls the map through a handle, so a call after the map has gone does nothing.
template <typename F>
std::function<void()> OnMap(MapNew& map, F call) {
    return [ref = eng::Ref<MapNew>(&map), call] {
        if (MapNew* m = ref.Get()) call(*m);
    };
}

void BuildScreen(MapNew& map) {
    eng::Object* canvas = kit::CanvasRoot("Map Screen", kMapOrder);
    auto* c = canvas->Get<eng::Canvas>();
    c->worldCamera = CameraFinder::ui();
    // Matches the height alone, so the canvas stays 1080 tall on a screen of any shape;
    // BigLayoutFor counts on that.
    c->matchWidthOrHeight = 1;

    eng::Object* group =
        kit::Anchored(canvas, "Map", {1, 1}, kCorner, {MapNew::kSmallFrame, MapNew::kSmallFrame});
    // With the pivot in the middle, kCorner places the centre. The frame of 345 then leaves 225 -
    // 172.5 = 52.5 units to the top and right edges of the screen.
    kit::RectOf(group)->pivot = {0.5f, 0.5f};
    map.container = group;

    eng::Object* frame = kit::Node(group, "Big Frame", {0, 0}, {MapNew::kSmallFrame, MapNew::kSmallFrame});
    kit::Card(frame, "Card", {0, 0}, {10, 10}, palette::cream);
    kit::RectOf(frame->FindChild("Card"))->Stretch();
    frame->SetActive(false);
    map.bigMapFrame = frame;

    // Siblings are drawn in the order they are made: the big frame lies under the mask, while the
    // ring, the objective marker and the tooltip lie over it.
    eng::Object* mask = kit::Node(group, "Mask", {0, 0}, {MapNew::kSmallFrame, MapNew::kSmallFrame});
    kit::AddImage(mask, "", eng::Color{0, 0, 0, 0});
    mask->AddBehaviour<eng::Mask>();
    auto* click = mask->AddBehaviour<ButtonDL>();
    click->noSFX = true;
    // The whole mask is the button that opens the map. It stays a button on the big map, where
    // OpenMap does nothing because the map is already open.
    click->SetListener(OnMap(map, [](MapNew& m) { m.OpenMap(); }));
    auto* hover = mask->AddBehaviour<HoverButton>();
    hover->onMouseEnter.AddListener(OnMap(map, [](MapNew& m) { m.Hover(); }));
    hover->onMouseExit.AddListener(OnMap(map, [](MapNew& m) { m.UnHover(); }));
    map.mask = mask;

    eng::Object* picture = kit::Node(mask, "Mini Map", {0, 0}, {MapNew::kSmallFrame, MapNew::kSmallFrame});
    auto* raw = picture->AddBehaviour<eng::RawImage>();
    // Lets the pointer through to the mask behind, which takes the click and the hover.
    raw->raycastTarget = false;
    raw->color.a = 0.7f;
    RegisterRoundShader();
    raw->SetMaterial(eng::Material::Create(kRoundShader, "Mini Map"));
    // The map starts small, so it starts as a disc.
    raw->GetMaterial().SetFloat("_Round", 1);
    map.miniMap = picture;

    eng::Object* labels = kit::Node(picture, "Names", {0, 0}, {10, 10});
    map.names = labels;
    map.nameTemplate = map_templates::kPlaceName;
    map.mapIconTemplate = map_templates::kIcon;
    map.notStartedQuestIcon = map_templates::kQuestNotStarted;
    map.notFinishedQuestIcon = map_templates::kQuestStarted;
    BuildVavoIcon(map, picture);

    eng::Object* ring =
        kit::Node(group, "Ring", {0, 0}, {MapNew::kSmallFrame + 34, MapNew::kSmallFrame + 34});
    kit::Picture(ring, "Map/Mini Map Ring");
    map.miniMapRing = ring;

    // Hangs on the group beside the mask, so the mask does not crop it. On the rim, 170 from the
    // centre, this 62-wide marker reaches past the frame's half side of 172.5.
    eng::Object* marker = kit::Node(group, "Objective Marker", {0, 0}, {62, 74});
    kit::AddImage(marker, "Map/Objective Marker")->preserveAspect = true;
    auto* objectiveHover = marker->AddBehaviour<HoverButton>();
    objectiveHover->onMouseEnter.AddListener(OnMap(map, [](MapNew& m) { m.TooltipHoverObjective(); }));
    objectiveHover->onMouseExit.AddListener(OnMap(map, [](MapNew& m) { m.TooltipUnhover(); }));
    map.objectiveIcon = marker;

    // A child of the mask, so its position is counted from the middle of the big frame: (818, 398)
    // at a width of 1920.
    ButtonDL* close = kit::IconButton(mask, "Close Button", "Map/Close", {0, 0}, 96, 54, palette::cream);
    close->SetListener(OnMap(map, [](MapNew& m) { m.CloseMap(); }));
    map.closeButton = &close->GetObject();
    close->GetObject().SetActive(false);  // shown once the map has grown
    BuildPointer(map, mask);
    BuildTooltip(map, group);
}

// The order counts: the picture makes the map, the content sets its world rectangle, the fog is
// fitted to that rectangle, and the screen is then tied to the finished map.
void BuildMapScreen(eng::Engine& e) {
    const auto content = eng::GetAssets().Load<MapContent>(MapContent::kPath);
    MapNew* map = nullptr;
    eng::Object* root = nullptr;
    BuildPicture(e, map, root);
    Map* old = e.CreateObject("Old Map")->AddBehaviour<Map>();
    // Without the asset the rest is still built, with the world rectangle the map starts with.
    if (content)
        ReadContent(*content, *map, *old);
    else
        eng::Log::Error(std::string("Map: expected the map content at ") + MapContent::kPath +
                        "; the map shows no picture, icons or place names");
    // At a height of 1080, widths of 1440 and 1920 are 4:3 and 16:9, the two shapes the big layout
    // is worked out from.
    map->sizeAt43 = BigLayoutFor(1440, map->scale);
    map->sizeAt169 = BigLayoutFor(1920, map->scale);
    // A drag moves the picture about as far as the pointer moves over it.
    map->scrollSpeed = 0.55f;
    PlaceFog(*map);
    BuildScreen(*map);
}
}  // namespace

ENG_OVERWORLD_PART("Map", BuildMapScreen);
