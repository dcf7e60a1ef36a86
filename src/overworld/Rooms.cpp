// The rooms below the map, dressed once when the overworld is built: the shop interior every shop
// door shares (its keeper takes the id and look of the shop entered), the castle room, the shared
// beginner training room with a set of scenery and a rug per skill, and the city dojo with its back
// passage and the trampoline duck. The keepers and trainers standing in them are the story's.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoRig.h"
#include "overworld/Door.h"
#include "overworld/DoorProps.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/Rooms.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "overworld/TrainingInterior.h"
#include "overworld/props/Castle.h"

namespace rooms {
namespace {
constexpr float kFigureScale = 0.3f;
// The rooms' walls and floors draw over the map's ground layers (orders 0 to 9), rugs over those.
constexpr int kBackdropOrder = 20;

// The point is in world coordinates even though the prop gets a parent, so callers add the room's
// middle themselves. The order comes from the prop's row plus 60, and extraOrder lifts a piece
// above others of its row.
eng::SpriteRenderer* Prop(eng::Engine& e, eng::Object* parent, const std::string& name,
                          const std::string& art, eng::Vec2 at, float scale = 1, int extraOrder = 0) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetPosition({at.x, at.y, 0});
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(art);
    r->sortingOrder = overworld::RowOrder(at.y) + 60 + extraOrder;
    return r;
}

// Makes the room's root at the plan's middle with its backdrop centred on it. The returned root is
// the parent for everything else in the room, so switching it off hides the room as a whole.
eng::Object* Room(eng::Engine& e, const RoomPlan& plan) {
    eng::Object* room = e.CreateObject(plan.name);
    room->SetPosition({plan.middle.x, plan.middle.y, 0});
    eng::Object* backdrop = e.CreateObject("Backdrop", room);
    backdrop->SetLocalPosition({0, 0, 0});
    auto* r = backdrop->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(plan.backdrop);
    r->SetSortingLayer("Background");
    r->sortingOrder = kBackdropOrder;
    return room;
}

// A position of (0, 0) counts as unset, and anything else is kept, so values already given to the
// camera win over the plan. Both sizes get the same number, which makes the view size independent
// of the screen's shape. For the shop this gives (-93, -18, -20) and 2.5.
void FillCameraPosition(SmoothFollowHardBoundaries::FixedPosition& fixed, const RoomPlan& plan) {
    if (fixed.position.x != 0 || fixed.position.y != 0) return;
    fixed.position = {plan.middle.x, plan.middle.y, -20};
    fixed.orthographicSize = fixed.orthographicSize43 = plan.cameraSize;
}

// Besides the furniture this hands the keeper's looks to the doors, which all share this one room.
// The shelves' and counter's x values are offsets from the middle, so the left shelf stands at
// -96.2, while their y values are absolute.
void BuildShop(eng::Engine& e) {
    const RoomPlan& plan = Plans()[0];
    eng::Object* room = Room(e, plan);
    const float x = plan.middle.x;
    Prop(e, room, "Shelf Left", "Rooms/Shelf", {x - 3.2f, -16.9f}, 0.6f);
    Prop(e, room, "Shelf Right", "Rooms/Shelf", {x + 3.2f, -16.9f}, 0.6f);
    Prop(e, room, "Shelf Far Left", "Rooms/Shelf", {x - 4.8f, -16.9f}, 0.6f);
    // The extra 40 draws the counter over other props of its row.
    Prop(e, room, "Counter", "Rooms/Counter", {x, -18.0f}, 0.55f, 40);
    Door::keeperAppearances = KeeperLooks();
}

// The chest's behaviour sits on the same object as its sprite and is given its prizes and both
// pictures here. The closed picture is the one the prop already shows.
void BuildCastle(eng::Engine& e) {
    const RoomPlan& plan = Plans()[1];
    eng::Object* room = Room(e, plan);
    const float x = plan.middle.x;
    Prop(e, room, "Banner Left", "Rooms/Banner", {x - 3, -16.1f}, 0.45f);
    Prop(e, room, "Banner Right", "Rooms/Banner", {x + 3, -16.1f}, 0.45f);
    Prop(e, room, "Torch Left", "Rooms/Torch", {x - 4.5f, -17.1f}, 0.6f);
    Prop(e, room, "Torch Right", "Rooms/Torch", {x + 4.5f, -17.1f}, 0.6f);
    eng::SpriteRenderer* chest = Prop(e, room, "Castle Chest", "Rooms/Props/Chest", {x, -17.8f}, 0.6f);
    auto* prizes = chest->GetObject().AddBehaviour<CastleChest>();
    prizes->chests = CastleChest::Plan();
    prizes->closed = eng::SpriteRef("Rooms/Props/Chest");
    prizes->open = eng::SpriteRef("Rooms/Props/Chest Open");
}

// Scenery of one skill: the art and where each piece stands, left of the rug then right of it.
struct SetArt {
    Skills::Skill skill;
    // Tells sets apart where the skill can't: speed appears twice, with id 1 for its own set and
    // id 8 for the trophy set.
    int id;
    const char* rug;
    // Each name is both the object's name and its file under "Rooms/Props/". The x is an offset
    // from the room's middle but the y is a world value, so {-4.5, -18.3} in the room at -63
    // stands at (-67.5, -18.3).
    std::vector<std::pair<const char*, eng::Vec2>> scenery;
};

// One entry per look of the shared room, with ids 0 to 8 used once each. The order in the list is
// not the order of the ids, as swimming has id 0 but comes near the end, so a set has to be found
// by its id and not by its place.
std::vector<SetArt> TrainingSets() {
    using S = Skills::Skill;
    return {
        {S::speed,
         1,
         "Rooms/Rug Speed",
         {{"Cone", {-4.5f, -18.3f}}, {"Hurdle", {-3.2f, -19.4f}}, {"Cone", {4.4f, -18.6f}}}},
        {S::strength,
         2,
         "Rooms/Rug Strength",
         {{"Dumbbell", {-4.2f, -18.5f}}, {"Punch Bag", {4.3f, -17.6f}}}},
        {S::health,
         3,
         "Rooms/Rug Health",
         {{"Medkit", {-4.3f, -18.4f}}, {"Plant", {4.5f, -17.4f}}, {"Plant", {-5.2f, -17.4f}}}},
        {S::endurance,
         4,
         "Rooms/Rug Endurance",
         {{"Rope Post", {-4.4f, -17.8f}}, {"Tyre", {4.2f, -19.2f}}, {"Tyre", {3.4f, -18.2f}}}},
        {S::special, 5, "Rooms/Rug Special", {{"Crystal", {-4.3f, -18.2f}}, {"Star Lamp", {4.4f, -17.6f}}}},
        {S::jumping,
         6,
         "Rooms/Rug Jumping",
         {{"Spring", {-4.2f, -18.6f}}, {"Box Step", {4.2f, -18.4f}}, {"Box Step", {-3.2f, -19.5f}}}},
        {S::flying, 7, "Rooms/Rug Flying", {{"Kite", {-4.4f, -17.4f}}, {"Windsock", {4.4f, -17.8f}}}},
        {S::swimming,
         0,
         "Rooms/Rug Swimming",
         {{"Buoy", {-4.3f, -18.6f}}, {"Paddle", {4.3f, -17.8f}}, {"Buoy", {3.3f, -19.4f}}}},
        {S::speed,
         8,
         "Rooms/Rug Trophy",
         {{"Poster Swim", {-2.2f, -16.6f}},
          {"Poster Fly", {2.2f, -16.6f}},
          {"Trophy Case", {-4.4f, -17.4f}},
          {"Trophy Case", {4.4f, -17.4f}}}},
    };
}

// Builds the scenery of all sets at once and leaves every piece hidden, so that TrainingInterior
// can show one set by switching objects instead of creating them.
void BuildTrainingRoom(eng::Engine& e) {
    const RoomPlan& plan = Plans()[2];
    eng::Object* room = Room(e, plan);
    const float x = plan.middle.x;
    // The room stays inactive while TrainingInterior is added and filled, and is switched on again
    // only when the rug and all sets are in place. Activating it earlier would expose a
    // half-filled interior.
    room->SetActive(false);
    auto* interior = room->AddBehaviour<TrainingInterior>();
    eng::SpriteRenderer* rug = Prop(e, room, "Rug", "Rooms/Rug Speed", {x, -18.8f}, 0.7f);
    // Prop gives a row order meant for standing things. The rug lies flat, so it moves to the
    // backdrop's layer, one order above it.
    rug->SetSortingLayer("Background");
    rug->sortingOrder = kBackdropOrder + 1;
    interior->rugObject = &rug->GetObject();
    for (const SetArt& art : TrainingSets()) {
        TrainingInterior::Sets set;
        set.skill = art.skill;
        set.id = art.id;
        set.rug.path = art.rug;
        for (const auto& [name, at] : art.scenery) {
            eng::SpriteRenderer* r =
                Prop(e, room, name, std::string("Rooms/Props/") + name, {x + at.x, at.y});
            r->GetObject().SetActive(false);
            // The interior holds plain pointers to the pieces. They are children of the same room,
            // as the interior itself is.
            set.scenery.push_back(&r->GetObject());
        }
        interior->sets.push_back(std::move(set));
    }
    room->SetActive(true);
}

// Sets up the room, then the trampoline and its duck as two separate objects that DojoTrampoline
// ties together.
void BuildDojo(eng::Engine& e) {
    const RoomPlan& plan = Plans()[3];
    eng::Object* room = Room(e, plan);
    const float x = plan.middle.x;
    eng::SpriteRenderer* floorMat = Prop(e, room, "Mat", "Rooms/Mat", {x, -18.9f}, 0.8f);
    floorMat->SetSortingLayer("Background");
    floorMat->sortingOrder = kBackdropOrder + 1;
    Prop(e, room, "Banner Left", "Rooms/Banner", {x - 2.6f, -16.1f}, 0.45f);
    Prop(e, room, "Banner Right", "Rooms/Banner", {x + 2.6f, -16.1f}, 0.45f);
    eng::SpriteRenderer* mat = Prop(e, room, "Trampoline", "Rooms/Trampoline", {x + 3.6f, -18.6f}, 0.6f);
    eng::Object* bouncer = e.CreateObject("Trampoline Duck", room);
    bouncer->SetPosition({x + 3.6f, -18.5f, 0});
    // The figure's scale goes on a holder between the duck's root and its rig, so the root that
    // the trampoline is given keeps a scale of 1.
    eng::Object* holder = e.CreateObject("Graphics Holder", bouncer);
    holder->SetLocalScale({kFigureScale, kFigureScale, 1});
    vavo::RigOptions options;
    // The rig is only for show: it is not the player and has no controller.
    options.isPlayer = false;
    options.mode = VavoGraphics::Mode::overworld;
    options.withController = false;
    // The duck's row offset is 70 against the 60 that Prop gives the trampoline.
    options.sortingOrderOffset = overworld::RowOrder(-18.7f) + 70;
    VavoGraphics* duck = vavo::CreateRig(e, holder, options);
    duck->SetAppearance(Look(3, 0, 0, 0, 0, 8, 4, 0.3f));
    duck->UpdateGraphics(false);
    auto* trampoline = mat->GetObject().AddBehaviour<DojoTrampoline>();
    trampoline->trampoline = mat;
    // Takes the picture Prop has just loaded, so the mat has to exist first.
    trampoline->trampolineNormal = mat->sprite;
    trampoline->trampolineBounced = eng::Sprites::Load("Rooms/Trampoline Bounced");
    trampoline->vavo = bouncer;
    trampoline->jumpHeight = 0.9f;
    trampoline->jumpSpeed = 0.8f;
    // One bounce over a time of 0 to 1: up to 1 at the middle, back to 0 at 0.92, and slightly
    // below it at the end. First and last values are both -0.08, so repeated bounces join without
    // a jump.
    eng::AnimationCurve bounce;
    bounce.AddKey({0, -0.08f, 0, 4});
    bounce.AddKey({0.5f, 1, 0, 0});
    bounce.AddKey({0.92f, 0, -4, -2});
    bounce.AddKey({1, -0.08f, -1, 0});
    trampoline->animationCurve = bounce;
    e.CreateObject("Back Exit", room)->AddBehaviour<BackExit>();
}

// The camera is filled last and is optional; without one the rooms are still built. The search
// covers a camera that has not yet set its instance, which happens in its Awake.
void BuildRooms(eng::Engine& e) {
    BuildShop(e);
    BuildCastle(e);
    BuildTrainingRoom(e);
    BuildDojo(e);
    SmoothFollowHardBoundaries* camera = SmoothFollowHardBoundaries::instance.Get();
    if (!camera) camera = e.FindFirst<SmoothFollowHardBoundaries>(true);
    if (camera) {
        FillCameraPosition(camera->shop, Plans()[0]);
        FillCameraPosition(camera->castle, Plans()[1]);
        FillCameraPosition(camera->training, Plans()[2]);
        FillCameraPosition(camera->cityDojo, Plans()[3]);
    }
}
}  // namespace

// Seven whole numbers in a row mean that two swapped arguments still compile, so check the order
// against the parameters. Colours follow the part they belong to.
VavoAppearance Look(int hair, int hat, int hatColour, int costume, int costumeColour, int body, int eye,
                    float hue) {
    VavoAppearance a;
    a.hairID = hair;
    a.hatID = hat;
    a.hatColourID = hatColour;
    a.costumeID = costume;
    a.costumeColourID = costumeColour;
    a.bodyColourID = body;
    a.eyeID = eye;
    a.eyeHue = hue;
    return a;
}

// Reads as hair 6, hat 11 in colour 2, costume 10 in colour 4, body colour 37, eyes 16 and eye hue
// 0.92.
VavoAppearance KeeperLook() {
    return Look(6, 11, 2, 10, 4, 37, 16, 0.92f);
}

// The place in the list is the building type, so entries must not be reordered.
std::vector<VavoAppearance> KeeperLooks() {
    return {
        Look(1, 9, 2, 9, 0, 20, 5, 0.08f),     // weapons: helmet and armour
        Look(4, 5, 4, 17, 3, 42, 13, 0.8f),    // hats and costumes: top hat and party dress
        Look(8, 14, 0, 13, 1, 6, 9, 0.55f),    // battle items: viking helmet and fur
        Look(2, 1, 1, 5, 1, 28, 3, 0.35f),     // race items: cap and tracksuit
        Look(3, 15, 3, 14, 5, 33, 11, 0.62f),  // dyes: beret and painter smock
        Look(2, 0, 1, 0, 5, 32, 11, 0.77f),    // the salon's stylist
    };
}

// Built on first use and kept, so references to it stay valid. The builders and the camera fill
// pick rooms by index, so the order is fixed. The middles of the training room and dojo are
// repeated as constants in SmoothFollowHardBoundaries.cpp and have to change together with these.
// Rooms are 15 apart, which keeps neighbours out of a view of size 2.5.
const std::vector<RoomPlan>& Plans() {
    static const std::vector<RoomPlan> plans = {
        {"Shop Room", "Rooms/Shop Room", {-93, -18}, 2.5f},
        {"Castle Room", "Rooms/Castle Room", {-108, -18}, 2.5f},
        {"Training Room", "Rooms/Training Room", {-63, -18.2f}, 2.5f},
        {"City Dojo", "Rooms/Dojo Room", {-78, -18.3f}, 2.5f},
    };
    return plans;
}

void Build(eng::Engine& engine) {
    BuildRooms(engine);
}
}  // namespace rooms

ENG_OVERWORLD_PART("Rooms", rooms::Build);
