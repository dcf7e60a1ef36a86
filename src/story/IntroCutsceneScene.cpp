// The scene "IntroCutscene": the family's living room and the television close-up, the duck as the
// player made it, Mum, the subtitles and bubbles; the timeline "Timelines/Intro" plays it all.
#include "core/ui/Kit.h"
#include "core/ui/Palette.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoRig.h"
#include "profile/SaveData.h"
#include "story/IntroCutscene.h"

namespace intro_scene {
constexpr eng::Color kNight{0.11f, 0.09f, 0.17f, 1};
constexpr float kFloor = -2.6f;
// Where the screen sits on the television's picture, from its pivot, in units.
constexpr eng::Vec3 kScreenOnTv{-0.3f, 3.378f, 0};

// Position and scale are relative to the parent, so a scaled parent scales both. The renderer is
// returned so that callers can tint it or reach its object.
eng::SpriteRenderer* IntroSprite(eng::Engine& e, eng::Object* parent, const std::string& name,
                                 const std::string& sprite, eng::Vec3 at, float scale, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return r;
}

eng::Object* Television(eng::Engine& e, eng::Object* parent, eng::Vec3 at, float scale, int order) {
    eng::Object* tv = &IntroSprite(e, parent, "Tv", "Intro/Tv", at, scale, order)->GetObject();
    IntroSprite(e, tv, "Screen", "Intro/ScreenStatic", kScreenOnTv, 1, order + 1);
    return tv;
}

// The holder's origin is the point on the floor, and the rig is raised 2.05 inside it, which is
// 1.025 units at scale 0.5. To move or decorate the duck as a whole, use the holder, the parent of
// the returned rig.
VavoGraphics* Duck(eng::Engine& e, eng::Object* parent, const std::string& name, const VavoAppearance& look,
                   eng::Vec3 at, float scale, VavoGraphics::Direction facing, int order) {
    eng::Object* holder = e.CreateObject(name, parent);
    holder->SetLocalPosition(at);
    holder->SetLocalScale({scale, scale, 1});
    vavo::RigOptions options;
    // The object's name decides this, so renaming "Duck" in the caller would make the rig an
    // ordinary one.
    options.isPlayer = name == "Duck";
    options.direction = facing;
    options.sortingOrderOffset = order;
    VavoGraphics* g = vavo::CreateRig(e, holder, options);
    // The rig stands on its soles.
    g->GetObject().SetLocalPosition({0, 2.05f, 0});
    g->SetAppearance(look);
    g->ChangeDirection(facing);
    return g;
}

VavoAppearance MumsLook() {
    VavoAppearance mum;
    mum.bodyColourID = 6;
    mum.hairID = 5;
    mum.eyeID = 2;
    mum.costumeID = 0;
    mum.hatID = 0;
    return mum;
}

eng::Object* Bubble(eng::Object* canvas, const std::string& name, const std::string& text, eng::Vec2 at,
                    float fontSize, bool flip) {
    eng::Object* bubble = kit::Node(canvas, name, at, {640, 260});
    kit::Picture(bubble, "Intro/Bubble");
    // Mirrors the whole bubble, picture and text alike; the text is mirrored a second time below,
    // and -1 times -1 leaves it readable.
    if (flip) bubble->SetLocalScale({-1, 1, 1});
    eng::Text* t = kit::Label(bubble, "Text", text, fontSize, {0, 26}, {560, 170});
    if (flip) t->GetObject().SetLocalScale({-1, 1, 1});
    // Starts hidden; the timeline brings it up through its binding.
    bubble->SetActive(false);
    return bubble;
}

void BuildIntroCutscene(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, kNight);
    screen.mainCamera->orthographicSize = 5.4f;
    eng::CameraShake::Install(e);

    eng::Object* root = e.CreateObject("Intro");
    // Kept inactive while the scene is put together, so that IntroCutscene does not start before
    // its pointers and the timeline's bindings are in place.
    root->SetActive(false);
    auto* intro = root->AddBehaviour<IntroCutscene>();
    const VavoAppearance& look = SaveData::currentSaveProfile.appearance;

    // The living room: the television on the left, the duck on the rug, Mum by the door.
    eng::Object* room = e.CreateObject("Room", root);
    IntroSprite(e, room, "Backdrop", "Intro/LivingRoom", {0, 0, 0}, 1, -100);
    Television(e, room, {-5.6f, kFloor - 0.2f, 0}, 0.62f, 0);
    intro->vavo = Duck(e, room, "Duck", look, {-1.5f, kFloor, 0}, 0.5f, VavoGraphics::Direction::west, 40);
    // Hangs on the duck's holder, so it moves with the duck and shares its scale of 0.5: the
    // offset (-1.5, 3.4) comes to 0.75 left and 1.7 up, and the size 1.5 to 0.75. Order 30 keeps
    // it below the duck's 40.
    eng::Object* bindle = &IntroSprite(e, intro->vavo->GetObject().Parent(), "Bindle", "Intro/Bindle",
                                       {-1.5f, 3.4f, 0}, 1.5f, 30)
                               ->GetObject();
    bindle->SetActive(false);
    intro->mum =
        Duck(e, room, "Mum", MumsLook(), {4.6f, kFloor, 0}, 0.58f, VavoGraphics::Direction::west, 10);
    IntroSprite(e, room, "Stars", "Intro/Stars", {1.0f, kFloor + 1.3f, 0}, 0.8f, 90)
        ->GetObject()
        .SetActive(false);

    // The close-up: the television filling the view.
    eng::Object* close = e.CreateObject("Close Up", root);
    IntroSprite(e, close, "Wall", "Intro/White", {0, 0, 0}, 30, -100)->color = {0.96f, 0.85f, 0.66f, 1};
    // The position brings the screen, not the set, to the middle: 0.78 - 0.3 * 2.6 is 0 across,
    // and -7.98 + 3.378 * 2.6 is about 0.8 up.
    Television(e, close, {0.78f, -7.98f, 0}, 2.6f, 0);
    close->SetActive(false);

    // The white wipe at the end, in front of everything.
    auto* white = IntroSprite(e, root, "White", "Intro/White", {0, 0, 0}, 40, 500);
    // Fully transparent at first, so it hides nothing until its alpha is raised, although its
    // order of 500 puts it above the other sprites.
    white->color = {1, 1, 1, 0};

    // Subtitles, bubbles and the fast-forward mark on the interface.
    eng::Object* canvas = screen.canvas;
    // Hangs on the canvas and not on the root, so the root's being inactive does not hide it;
    // IntroCutscene::Start does, through Subtitle(-1).
    eng::Object* panel = kit::Anchored(canvas, "Subtitles", {0.5f, 0}, {0, 110}, {1500, 150});
    kit::Rounded(panel, {0.1f, 0.06f, 0.05f, 0.72f});
    intro->subtitleName = kit::Label(panel, "Speaker", "", 38, {0, 40}, {1400, 50}, palette::white);
    intro->subtitleText = kit::Label(panel, "Line", "", 40, {0, -22}, {1420, 80}, palette::white);
    intro->subtitles = panel;
    eng::Object* wish =
        Bubble(canvas, "Wish", "I want to become a Vavo-lete, just like Devevu!", {-90, 230}, 44, false);
    eng::Object* no = Bubble(canvas, "No", "No!", {560, 290}, 110, true);
    eng::Object* morning = kit::Card(canvas, "Morning", {0, 330}, {760, 130}, palette::cream);
    kit::Label(morning, "Caption", "The next morning...", 56, {0, 0}, {700, 110});
    morning->SetActive(false);
    eng::Object* ff = kit::Anchored(canvas, "Fast Forward", {1, 1}, {-130, -90}, {200, 100});
    kit::Rounded(ff, {0.1f, 0.06f, 0.05f, 0.6f});
    kit::Label(ff, "Mark", ">>", 64, {0, 0}, {200, 100}, palette::white);
    // Also outside the root: Start hides it, and Update shows it while the timeline runs fast.
    intro->fastForward = ff;
    eng::Object* hint = kit::Anchored(canvas, "Hint", {0.5f, 1}, {0, -50}, {620, 60});
    kit::Rounded(hint, {0.1f, 0.06f, 0.05f, 0.45f});
    kit::AddText(hint, "Hold F or the action to speed up", 30, {1, 1, 1, 0.9f});

    auto* director = root->AddBehaviour<eng::TimelinePlayer>();
    director->timeline = "Timelines/Intro.timeline.json";
    // The strings are the names under which the timeline looks for these objects, so they have to
    // match those in its file.
    director->Bind("Wish", wish);
    director->Bind("No", no);
    director->Bind("Morning", morning);
    director->Bind("Bindle", bindle);
    intro->playableDirector = director;
    // Comes last, because this sets the cutscene going and everything it uses must exist by now.
    root->SetActive(true);
}
}  // namespace intro_scene
using namespace intro_scene;

ENG_SCENE("IntroCutscene", -1, BuildIntroCutscene)
