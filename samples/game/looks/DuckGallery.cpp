// "DuckGallery": a grid of random ducks, one column per facing, normal-mode rows above a row of
// top-down overworld ducks, all dressed in hats and costumes from the catalogue. They blink on their
// own, cycle through the animation states and now and then put on a happy or hurt face.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "looks/VavoRig.h"

namespace {
constexpr int kColumns = 4;
constexpr float kColumnSpacing = 5.2f, kRowSpacing = 6.2f;

class DuckGalleryCycler : public eng::Behaviour {
    ENG_BEHAVIOUR(DuckGalleryCycler)
  public:
    VavoGraphics* duck = nullptr;
    int step = 0;
    float interval = 2.5f;

    void Update() override {
        timer_ += eng::Time::deltaTime();
        // The roll is a trick in the air: one turn, then back on its feet, or a still of the
        // gallery catches a duck lying on its side.
        if (duck->currentAnimation == VavoGraphics::AnimationName::jumpRoll && timer_ >= kOneRoll)
            duck->currentAnimation = VavoGraphics::AnimationName::standingSide;
        if (timer_ < interval) return;
        timer_ = 0;
        ++step;
        if (duck->mode == VavoGraphics::Mode::normal)
            duck->currentAnimation = static_cast<VavoGraphics::AnimationName>(step % 8);
        if (step % 3 == 0) duck->Happy(0.8f);
        if (step % 5 == 0) duck->Hurt(0.6f, 0, false);
    }

  private:
    static constexpr float kOneRoll = 0.6f;  // the roll clip's length
    float timer_ = 0;
};

void BuildGallery(eng::Engine& engine) {
    eng::Object* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -10});
    auto* camera = cam->AddBehaviour<eng::Camera>();
    camera->backgroundColor = {0.80f, 0.91f, 0.86f, 1};
    camera->orthographicSize = 9.6f;

    eng::Random random(2026);
    constexpr VavoGraphics::Direction kFacings[kColumns] = {
        VavoGraphics::Direction::south, VavoGraphics::Direction::east, VavoGraphics::Direction::west,
        VavoGraphics::Direction::north};
    constexpr VavoGraphics::Mode kRows[] = {VavoGraphics::Mode::normal, VavoGraphics::Mode::normal,
                                            VavoGraphics::Mode::overworld};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            vavo::RigOptions options;
            options.isPlayer = false;
            options.direction = kFacings[col];
            options.mode = kRows[row];
            VavoGraphics* duck = vavo::CreateRig(engine, nullptr, options);
            duck->GetObject().SetPosition(
                {(col - (kColumns - 1) / 2.0f) * kColumnSpacing, (1 - row) * kRowSpacing - 1.2f, 0});
            duck->blinkTime = random.Range(0.0f, 3.0f);
            duck->SetAppearance(vavo::RandomDressedLook(random, 0.8f, 0.8f));
            auto* cycler = duck->GetObject().AddBehaviour<DuckGalleryCycler>();
            cycler->duck = duck;
            cycler->step = row * kColumns + col;
            cycler->interval = random.Range(2.0f, 3.0f);
            const auto first = static_cast<VavoGraphics::AnimationName>(cycler->step % 8);
            duck->currentAnimation = row == 2 || first == VavoGraphics::AnimationName::jumpRoll
                                         ? VavoGraphics::AnimationName::standingSide
                                         : first;
        }
    }
}
}  // namespace

ENG_REGISTER(DuckGalleryCycler, void, nullptr)
ENG_SCENE("DuckGallery", -1, BuildGallery)
