// The sea, the lane prompts and the cave paintings of the speed climb.
#include "core/util/ExtensionMethods.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "training/TrainingGame.h"
#include "trainings/speed/SpeedBeginner.h"

// The static link is how the climbing duck finds the sea to compare heights.
void seaMotion::Awake() {
    instance = eng::Ref<seaMotion>(this);
}

void seaMotion::Start() {
    // Statics outlive a retry's reload; a new run's sea stands still until the first press.
    levelMovement = 0;
    keyPressed = false;
}

// Raises the sea per physics step once a press has set keyPressed. It stops when the duck is dead,
// and it keeps the sea centred at x 0.
void seaMotion::FixedUpdate() {
    if (VavoPlatformChange::dead) return;
    eng::Object& sea = GetObject();
    eng::Vec3 p = sea.Position();
    if (keyPressed) {
        // A fast climber cannot leave the sea far behind: with the duck at 40 and the sea at 20,
        // the sea jumps to 28.
        if (eng::Object* duck = vavo.Get(); duck && duck->Position().y - p.y > 12)
            p.y = duck->Position().y - 12;
        // The rise per step follows the number of presses until it exceeds 0.2; from then on it is
        // fixed and further presses no longer quicken it.
        if (levelMovement <= 0.2f) levelMovement = VavoPlatformChange::buttonsPressed / 500;
    }
    p.y += levelMovement;
    p.x = 0;
    sea.SetPosition(p);
}

void SpeedBeginnerUI::Start() {
    levelCode = TrainingGame::GetLevel();
    // The call goes by name, so SetUI must stay registered under that name at the end of this
    // file.
    Invoke("SetUI", 0.1f);
}

void SpeedBeginnerUI::SetUI() {
    if (dontSetUI) return;
    eng::ObjectLink* prompts[4] = {&L, &LM, &RM, &R};
    eng::ObjectLink* lanes[4] = {&platL, &platLM, &platRM, &platR};
    // Prompts are switched on from the left by count, so a stage with two lanes shows L and LM.
    // Each prompt with a lane object is moved to that lane's x.
    int shown = SpeedStageFor(levelCode).lanes;
    for (int i = 0; i < 4; ++i) {
        eng::Object* prompt = prompts[i]->Get();
        if (!prompt) continue;
        prompt->SetActive(i < shown);
        if (eng::Object* lane = lanes[i]->Get()) ExtensionMethods::SetPosX(*prompt, lane->Position().x);
    }
}

void SpeedBeginnerUI::Update() {
    if (VavoPlatformChange::buttonsPressed < 10) return;
    // Once the player has the hang of it, the prompts fade away.
    FadePrompts(GetObject());
}

// Walks the whole tree below the object and takes 0.005 of alpha per call, so an opaque sprite
// needs about 200 frames. A sprite that reaches zero is switched off, and inactive children are
// skipped along with what hangs below them.
void SpeedBeginnerUI::FadePrompts(eng::Object& object) {
    for (eng::Object* child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (auto* sprite = child->Get<eng::SpriteRenderer>()) {
            sprite->color.a -= 0.005f;
            if (sprite->color.a <= 0) child->SetActive(false);
        }
        FadePrompts(*child);
    }
}

void CavePaintingSpawner::Start() {
    // pos is the height of the last painting and value the climb needed before the next, drawn
    // between 6 and 25.
    pos = GetObject().Position().y;
    value = eng::GlobalRandom().Range(6.0f, 25.0f);
    // Rasterised now, so the climb never stutters when a painting first comes into view.
    loaded_.clear();
    for (const std::string& name : caveSprites) loaded_.push_back(eng::Sprites::Load(name));
}

void CavePaintingSpawner::Update() {
    eng::Object& self = GetObject();
    // Stopping on an empty list also protects the random pick below, which needs at least one
    // sprite.
    if (self.Position().y <= pos + value || loaded_.empty()) return;
    auto& random = eng::GlobalRandom();
    value = random.Range(6.0f, 25.0f);
    pos = self.Position().y;
    // The spawner itself moves sideways first, because the painting is created at its position, 11
    // further along z.
    ExtensionMethods::SetPosX(self, random.Range(-9.0f, 9.0f));
    eng::Object* painting =
        eng::Templates::Instantiate(paintingTemplate, self.Position() + eng::Vec3{0, 0, 11});
    if (!painting) return;
    if (auto* sprite = painting->Get<eng::SpriteRenderer>())
        sprite->sprite = loaded_[random.PickIndex(loaded_.size())];
}

ENG_REGISTER(seaMotion, void, [](eng::TypeBuilder<seaMotion>& t) { t.Field("vavo", &seaMotion::vavo); })
ENG_REGISTER(SpeedBeginnerUI, void, [](eng::TypeBuilder<SpeedBeginnerUI>& t) {
    t.Field("L", &SpeedBeginnerUI::L);
    t.Field("LM", &SpeedBeginnerUI::LM);
    t.Field("RM", &SpeedBeginnerUI::RM);
    t.Field("R", &SpeedBeginnerUI::R);
    t.Field("platL", &SpeedBeginnerUI::platL);
    t.Field("platLM", &SpeedBeginnerUI::platLM);
    t.Field("platRM", &SpeedBeginnerUI::platRM);
    t.Field("platR", &SpeedBeginnerUI::platR);
    t.Field("dontSetUI", &SpeedBeginnerUI::dontSetUI);
    t.Method("SetUI", &SpeedBeginnerUI::SetUI);
})
ENG_REGISTER(CavePaintingSpawner, void, [](eng::TypeBuilder<CavePaintingSpawner>& t) {
    t.Field("paintingTemplate", &CavePaintingSpawner::paintingTemplate);
    t.Field("caveSprites", &CavePaintingSpawner::caveSprites);
})
