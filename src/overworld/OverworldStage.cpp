#include "overworld/OverworldStage.h"

#include "core/ui/ButtonDL.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/ScreenSetup.h"
#include "overworld/MapZones.h"
#include "overworld/ObjectiveNotificationIcon.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "overworld/props/GroundItem.h"
#include "profile/Items.h"
#include "shop/InventoryScrollPanelState.h"

namespace {
using Fixed = SmoothFollowHardBoundaries::FixedPosition;
constexpr int kHudOrder = 20;

Fixed Room(eng::Vec3 middle, float size, float size43) {
    Fixed f;
    f.position = {middle.x, middle.y, -20};
    f.orthographicSize = size;
    f.differentSizeFor43 = true;
    f.orthographicSize43 = size43;
    f.softLight = true;
    f.lightSourcePosition = {middle.x, middle.y + 3, 0};
    return f;
}

// Boundary areas come from the map's "CameraBounds" rectangles: property `side` (bottom, top,
// left or right) and `boundaryValue`.
void ReadBoundaries(const eng::TileMap& map, CameraBoundaryAdjuster& adjuster) {
    const eng::ObjectLayer* layer = map.FindObjectLayer("CameraBounds");
    if (!layer) return;
    for (const eng::MapObject& o : layer->objects) {
        CameraBoundaryAdjuster::BoundaryArea a;
        a.xMin = o.position.x;
        a.xMax = o.position.x + o.size.x;
        a.yMin = o.position.y - o.size.y;
        a.yMax = o.position.y;
        a.boundaryValue = o.properties.GetFloat("boundaryValue", 0);
        const std::string side = o.properties.GetString("side");
        if (side == "bottom")
            adjuster.bottom.push_back(a);
        else if (side == "top")
            adjuster.top.push_back(a);
        else if (side == "left")
            adjuster.left.push_back(a);
        else if (side == "right")
            adjuster.right.push_back(a);
        else
            eng::Log::Warning("Overworld: a camera boundary area names side \"" + side +
                              "\"; expected bottom, top, left or right; it is skipped");
    }
}

eng::ParticleSystem* Ambient(eng::Engine& e, eng::Object* camera, const char* name, eng::Color a,
                             eng::Color b, float rate, eng::MinMax speed, eng::MinMax size, float gravity) {
    auto* p = e.CreateObject(name, camera)->AddBehaviour<eng::ParticleSystem>();
    p->GetObject().SetLocalPosition({0, 0, 20});
    p->playOnAwake = false;
    p->shape = eng::ParticleShape::Box;
    p->boxSize = {18, 10};
    p->rateOverTime = rate;
    p->startLifetime = {3, 5};
    p->startSpeed = speed;
    p->startSize = size;
    p->startColor = eng::MinMaxColor(a, b);
    p->gravityModifier = gravity;
    p->angularVelocity = {-90, 90};
    p->simulationSpace = eng::SimulationSpace::World;
    p->sortingOrder = 30000;
    p->maxParticles = 200;
    p->Stop();
    return p;
}
}  // namespace

namespace overworld {

eng::Object* BuildCamera(eng::Engine& e, const eng::TileMap& map) {
    eng::Object* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -20});
    auto* camera = cam->AddBehaviour<eng::Camera>();
    camera->orthographicSize = 4;
    camera->backgroundColor = {0.37f, 0.71f, 0.84f, 1};
    camera->cullingMask = ~(1u << eng::kOffscreenLayer);
    // Screens bound to the interface camera (the HUD, the dialogue box, menus, wipes) draw after
    // the whole map, so no roof or tree of a row in front ever covers them.
    auto* ui = e.CreateObject("UI Camera", cam)->AddBehaviour<eng::Camera>();
    ui->depth = 1;
    ui->clearFlags = eng::CameraClear::Nothing;
    ui->cullingMask = 1u << eng::kUiLayer;
    auto* follow = cam->AddBehaviour<SmoothFollowHardBoundaries>();
    follow->shop = Room({-93, -18, 0}, 3, 3.6f);
    follow->castle = Room({-108, -18, 0}, 3, 3.6f);
    follow->training = Room({-63, -18.2f, 0}, 2.5f, 2.5f);
    follow->cityDojo = Room({-78, -18.3f, 0}, 2.5f, 2.5f);
    ReadBoundaries(map, *cam->AddBehaviour<CameraBoundaryAdjuster>());
    cam->AddBehaviour<Overworld>();
    return cam;
}

void FollowDuck(eng::Object* camera, eng::Object* duck) {
    auto* follow = camera->Get<SmoothFollowHardBoundaries>();
    follow->target = duck;
    camera->SetPosition({duck->Position().x, duck->Position().y, -20});
}

eng::Object* BuildZones(eng::Engine& e, eng::Object* camera) {
    eng::Object* host = e.CreateObject("Map Zones");
    host->SetActive(false);
    auto* zones = host->AddBehaviour<MapZones>();
    // Entry k of the container list is zone k's; ids without an asset hold an empty path.
    auto& list = zones->culling.zoneContainers;
    for (const auto& zone : MapZones::mapZones()) {
        if (zone->id < 0) continue;
        if (list.size() <= static_cast<size_t>(zone->id)) list.resize(static_cast<size_t>(zone->id) + 1);
        list[static_cast<size_t>(zone->id)].path = zone->container;
    }
    for (size_t k = 0; k < list.size(); ++k) list[k].id = static_cast<int>(k);
    zones->caveRoofMaterial = eng::Material::Create();
    zones->leaves = Ambient(e, camera, "Leaves", {0.85f, 0.5f, 0.2f, 0.9f}, {0.6f, 0.75f, 0.25f, 0.9f}, 6,
                            {0.2f, 0.6f}, {0.1f, 0.18f}, 0.02f);
    zones->dust = Ambient(e, camera, "Dust", {0.85f, 0.75f, 0.55f, 0.35f}, {0.95f, 0.88f, 0.7f, 0.25f}, 8,
                          {0.3f, 0.8f}, {0.05f, 0.12f}, 0);
    zones->bugs = Ambient(e, camera, "Bugs", {1, 0.95f, 0.45f, 0.9f}, {0.75f, 1, 0.5f, 0.8f}, 4, {0.1f, 0.4f},
                          {0.04f, 0.08f}, 0);
    zones->sand = Ambient(e, camera, "Sand", {0.95f, 0.85f, 0.6f, 0.5f}, {1, 0.92f, 0.75f, 0.4f}, 14,
                          {1.0f, 2.0f}, {0.03f, 0.07f}, 0);

    eng::Object* overlay = kit::CanvasRoot("Night Overlay", kHudOrder - 1);
    overlay->Get<eng::Canvas>()->worldCamera = CameraFinder::ui();
    kit::AddImage(kit::Fill(overlay, "Night"), "", {0.05f, 0.07f, 0.25f, 0.38f})->raycastTarget = false;
    overlay->SetActive(false);
    zones->night = overlay;

    eng::Object* canvas = kit::CanvasRoot("Location Banner", kHudOrder + 1);
    canvas->Get<eng::Canvas>()->worldCamera = CameraFinder::ui();
    eng::Object* panel = kit::Node(canvas, "Panel", {0, 160}, {760, 120});
    auto* rect = panel->Get<eng::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    kit::Rounded(panel, palette::night.WithAlpha(0.88f))->raycastTarget = false;
    eng::Object* icon = kit::Node(panel, "Icon", {-300, 0}, {84, 84});
    eng::Image* image = kit::AddImage(icon, "Ui/Flag Icon");
    image->preserveAspect = true;
    image->raycastTarget = false;
    kit::Label(panel, "Name", "", 56, {40, 0}, {600, 100}, palette::cream);
    auto* banner = canvas->AddBehaviour<LocationBanner>();
    banner->panel = panel;
    zones->newLocationAnimation = banner;
    host->SetActive(true);
    return host;
}

void BuildGroundItems(eng::Engine& e, const eng::TileMap& map, eng::Object* camera) {
    const eng::ObjectLayer* layer = map.FindObjectLayer("GroundItems");
    auto* story = camera->Get<Overworld>();
    if (!layer || !story) return;
    eng::Object* root = e.CreateObject("Ground Items");
    for (const eng::MapObject& o : layer->objects) {
        const int id = o.properties.GetInt("id", -1);
        const auto type = static_cast<GroundItem::Type>(
            o.properties.GetInt("type", static_cast<int>(GroundItem::Type::quest)));
        // A collection quest's item waits for its quest to be accepted; everything else (a hat, a clam,
        // a feather any passer-by may find) lies there from the start.
        const bool questItem = type == GroundItem::Type::quest;
        const bool waits = questItem && o.properties.GetBool("shownOnAccept", true);
        eng::Object* item =
            e.CreateObject(questItem ? eng::LogText("Ground Item ", id)
                                     : eng::LogText("Ground Item ", static_cast<int>(type), ":", id),
                           root);
        item->SetPosition({o.position.x, o.position.y, 0});
        item->SetActive(false);
        auto* ground = item->AddBehaviour<GroundItem>();
        ground->id = id;
        ground->type = type;
        ground->questID = o.properties.GetInt("questID", -1);
        auto* r = item->AddBehaviour<eng::SpriteRenderer>();
        const ItemType catalogue = type == GroundItem::Type::weapon    ? ItemType::Weapon
                                   : type == GroundItem::Type::hat     ? ItemType::Hat
                                   : type == GroundItem::Type::costume ? ItemType::Costume
                                                                       : ItemType::QuestItem;
        if (auto catalogued = Items::GetItem(id, catalogue))
            r->sprite = eng::Sprites::Load(catalogued->icon.Name());
        else
            eng::Log::Warning(eng::LogText("Overworld: the map lays item ", id, " (type ",
                                           static_cast<int>(type),
                                           ") on the ground; the catalogue has no such item"));
        if (!waits) item->SetActive(true);
        item->SetLocalScale({0.5f, 0.5f, 1});
        r->sortingOrder = overworld::RowOrder(o.position.y) + 50;
        story->groundItems.push_back(item->Get<GroundItem>());
    }
}

void BuildHud(eng::Engine&, eng::Object* camera) {
    auto* story = camera->Get<Overworld>();
    eng::Object* canvas = kit::CanvasRoot("Overworld HUD", kHudOrder);
    canvas->Get<eng::Canvas>()->worldCamera = CameraFinder::ui();
    eng::Object* menu = kit::TopLeft(canvas, "Menu Button", 30, 30, 150, 150);
    // The dot is the first child: the notification icon switches it.
    eng::Object* dot = kit::Node(menu, "Objective Dot", {58, 58}, {44, 44});
    kit::Rounded(dot, palette::stop)->raycastTarget = false;
    dot->SetActive(false);
    kit::Rounded(menu, palette::cream);
    kit::Label(menu, "Caption", "MENU", 38, {0, 0}, {150, 150});
    menu->AddBehaviour<ObjectiveNotificationIcon>();
    eng::Object* view = kit::TopLeft(canvas, "View Button", 200, 30, 150, 150);
    eng::Image* viewFace = kit::AddImage(view, "");
    viewFace->preserveAspect = true;
    auto* viewButton = view->AddBehaviour<ButtonDL>();
    viewButton->targetGraphic = viewFace;
    viewButton->onClick.AddListener([] {
        if (InventoryScrollPanelState::showViewable) InventoryScrollPanelState::showViewable();
    });
    kit::MakeSelectable(view);
    view->SetActive(false);
    if (story) {
        story->menuButton = menu;
        story->mainUiViewButton = view;
    }
}

}  // namespace overworld
