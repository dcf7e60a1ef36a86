// "Transition Sample A" and "Transition Sample B": two small scenes that hand over to each other
// with each wipe in turn (slider, spotlight closing on the duck, shift), so the wipes can be
// watched and screenshotted mid-way. A meadow by day and a pond by night.
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace {
constexpr const char* kSceneA = "Transition Sample A";
constexpr const char* kSceneB = "Transition Sample B";
constexpr eng::Vec2 kDuckA{-3, -1.5f}, kDuckB{3.5f, -2.2f};

// Waits for the screen to uncover and a moment more, then wipes to the other sample scene with the next wipe
// of the cycle.
class TransitionSampleDriver : public eng::Behaviour {
    ENG_BEHAVIOUR(TransitionSampleDriver)
  public:
    static inline int wipesPlayed = 0;
    std::string nextScene;
    eng::Vec2 duckHere, duckThere;
    float wait = 0.5f;  // real seconds before the wipe starts

    void Start() override { StartRoutine(Run()); }

  private:
    eng::Routine Run() {
        // The wipe that brought us here is still uncovering; a request now would be dropped.
        eng::WaitUntil settled{[] { return !Transition::isTransitioning; }};
        co_await settled;
        eng::WaitRealSeconds pause{wait};
        co_await pause;
        constexpr std::array<Transition::Type, 3> kCycle{
            Transition::Type::slider, Transition::Type::spotlight, Transition::Type::shiftRight};
        Transition::Type type = kCycle[static_cast<size_t>(wipesPlayed++) % kCycle.size()];
        float speed = type == Transition::Type::slider ? 4.0f : 1.0f;
        Transition::ToScene(nextScene, type, speed, duckHere, duckThere);
    }
};

eng::SpriteRenderer* AddSprite(eng::Engine& e, const char* sprite, eng::Vec3 at, float scale, int order) {
    eng::Object* o = e.CreateObject(sprite);
    o->SetPosition(at);
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return r;
}

void AddTitle(eng::Engine& e, eng::Object* canvas, const char* title, eng::Color color) {
    eng::Object* o = e.CreateObject("Title", canvas);
    o->layer = eng::kUiLayer;
    auto* rt = o->AddBehaviour<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {1200, 140};
    rt->anchoredPosition = {0, -60};
    auto* text = o->AddBehaviour<eng::Text>();
    text->text = title;
    text->fontSize = 96;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = color;
}

void AddDriver(eng::Engine& e, const char* next, eng::Vec2 here, eng::Vec2 there) {
    auto* driver = e.CreateObject("Sample Driver")->AddBehaviour<TransitionSampleDriver>();
    driver->nextScene = next;
    driver->duckHere = here;
    driver->duckThere = there;
}

// A profile past the tutorial, as a loaded game would have, so the changes into the pond show the
// phone; the pond's objective below 0 keeps the way back short.
void SetSampleProfile(bool showPhone) {
    SaveData::currentSaveProfile.completedTutorial = true;
    SaveData::currentSaveProfile.currentObjectiveID = showPhone ? 0 : -1;
}

void BuildSampleA(eng::Engine& e) {
    SetSampleProfile(true);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.55f, 0.8f, 0.98f, 1});
    for (float x : {-6.8f, 0.0f, 6.8f}) AddSprite(e, "Samples/Hill", {x, -5.2f, 0}, 1.4f, -5);
    AddSprite(e, "Samples/Cloud", {-4.5f, 3, 0}, 1.2f, -8);
    AddSprite(e, "Samples/Cloud", {4, 2.2f, 0}, 0.9f, -8);
    AddSprite(e, "Samples/Duck", {kDuckA.x, kDuckA.y - 0.8f, 0}, 0.8f, 2);
    AddTitle(e, screen.canvas, "Meadow", {0.2f, 0.25f, 0.45f, 1});
    AddDriver(e, kSceneB, kDuckA, kDuckB);
}

void BuildSampleB(eng::Engine& e) {
    SetSampleProfile(false);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.1f, 0.12f, 0.3f, 1});
    for (auto [x, y, s] :
         {std::array{-6.0f, 3.5f, 0.5f}, {-2.0f, 2.5f, 0.35f}, {2.5f, 2.0f, 0.45f}, {5.5f, 2.8f, 0.4f}})
        AddSprite(e, "Samples/Star", {x, y, 0}, s, -8);
    for (float x : {-6.8f, 0.0f, 6.8f})
        AddSprite(e, "Samples/Hill", {x, -5.4f, 0}, 1.4f, -5)->color = {0.25f, 0.3f, 0.55f, 1};
    AddSprite(e, "Samples/Crate", {-4, -3.2f, 0}, 0.8f, 0);
    AddSprite(e, "Samples/Duck", {kDuckB.x, kDuckB.y - 0.8f, 0}, 0.8f, 2);
    AddTitle(e, screen.canvas, "Night Pond", {1, 0.9f, 0.55f, 1});
    AddDriver(e, kSceneA, kDuckB, kDuckA);
}
}  // namespace

ENG_REGISTER(TransitionSampleDriver, void, nullptr)
ENG_SCENE(kSceneA, -1, BuildSampleA)
ENG_SCENE(kSceneB, -1, BuildSampleB)
