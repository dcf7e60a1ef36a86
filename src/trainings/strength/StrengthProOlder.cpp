// The older kitchens. The first: `SpawnIngredient` names the next ingredient in words, throws a
// glowing orb to the waiter after a recipe, and its sword duck `StrengthProVavo` jumps on a curve
// and spins; nothing there reports a cut or a miss, so they change nothing. The second:
// `StrengthProV2Vavo` charges its jump while the action is held and plays with the current spawner.
#include "trainings/strength/StrengthProOlder.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/ColourBehaviours.h"
#include "core/input/Input2.h"
#include "core/ui/AlignToSide.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Render.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "training/Coin.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthPro.h"

namespace strength_pro_older {
// An empty part has to be refused, because find reports an empty string as present in every name
// and anything would then match.
bool NameHas(const eng::Object& o, const std::string& part) {
    return !part.empty() && o.name.find(part) != std::string::npos;
}
// A direction of length 1 in the plane, from an angle anywhere in a full turn, so the factor the
// caller multiplies by is the whole strength.
eng::Vec3 RandomUnit() {
    const float a = eng::GlobalRandom().Range(0.0f, 6.2831853f);
    return {std::cos(a), std::sin(a), 0};
}
}  // namespace strength_pro_older

// Gives the number of recipes that may be drawn, counted from the start of the list: 5 at stage 0,
// 10 at stages 1 and 2, all from stage 3. It is capped by the list, so 7 recipes at stage 1 give 7
// and an index drawn below it is valid.
int SpawnIngredient::RecipeRange(int stage, int recipeCount) {
    const int range = stage <= 0 ? 5 : stage <= 2 ? 10 : recipeCount;
    return std::min(range, recipeCount);
}

void SpawnIngredient::Start() {
    levelCode = TrainingGame::GetLevel();
    // The range is still empty when the first recipe is drawn, so a run always opens on the first.
    currentRecipe = 0;
    // A copy, because the cook book is used up from the front while the recipe itself must stay
    // whole for the next time it is drawn.
    if (!recipes.empty()) cookBook = recipes[0].ingredientSprite;
    ShowNext();
    if (eng::Object* w = waiter.Get()) {
        // Flight sets the waiter's x from waiterPosX, so the aligner is stopped before that
        // resting place is read; otherwise the two would compete for the position.
        if (auto* align = w->Get<AlignToSide>()) align->update = false;
        waiterPosX = w->Position().x;
    }
    upperBound = RecipeRange(levelCode, static_cast<int>(recipes.size()));
}

// The front of the cook book is the ingredient needed next. This has to run after each change to
// the book, or the sprite and the text would show the old one. Either display may be absent.
void SpawnIngredient::ShowNext() {
    if (cookBook.empty()) return;
    nextIngedientInRecipe = cookBook[0];
    currentIngredient = IngredientName(cookBook[0]);
    if (eng::Object* holder = spriteHolder.Get())
        if (auto* r = holder->Get<eng::SpriteRenderer>()) r->sprite = eng::Sprites::Load(cookBook[0]);
    if (eng::Object* text = ingredientText.Get())
        if (auto* t = text->Get<eng::Text>()) t->text = "Next Ingredient: " + currentIngredient;
}

void SpawnIngredient::Update() {
    // A time scale below a half counts as frozen. Nothing moves or spawns, and a raised cut flag
    // waits for the run to go on.
    if (eng::Time::timeScale() < 0.5f) return;
    if (ingredientCut && !cookBook.empty()) {
        // Lowered at once, so that one cut moves the recipe on by one step and not by one each
        // frame.
        ingredientCut = false;
        if (cookBook.size() > 1) {
            // A cut in the middle of a recipe earns the stage plus 5, so 7 at stage 2.
            TrainingGame::AddXP(static_cast<float>(levelCode + 5));
            cookBook.erase(cookBook.begin());
        } else {
            TrainingGame::CollectCoin(1, GetObject().Position());
            // The last index times 10 plus 10 comes to 10 for each ingredient: a recipe of four
            // has last = 3 and earns 40.
            const int last = static_cast<int>(recipes[currentRecipe].ingredientSprite.size()) - 1;
            TrainingGame::AddXP(static_cast<float>(10 * last + 10));
            // A plain draw, so the same recipe can come twice in a row.
            currentRecipe = upperBound > 0 ? eng::GlobalRandom().Range(0, upperBound) : 0;
            cookBook = recipes[currentRecipe].ingredientSprite;
            cutPos = vavo ? vavo.Get()->Position() : eng::Vec3{};
            // Zero starts the orb's flight and a negative value means no flight. The place of the
            // cut is stored just before, as the duck moves on while the orb is in the air.
            orbTimer = 0;
        }
        ShowNext();
    }
    Flight();
    timerToSpawn -= eng::Time::deltaTime();
    if (timerToSpawn <= 0) Spawn();
    // A needed ingredient getting past marks the miss, which nothing in this kitchen reads.
    if (eng::Object* newest = objectToDetect.Get())
        if (!cookBook.empty() && newest->name == IngredientName(cookBook[0]) && newest->Position().x < -4)
            StrengthProVavo::deathByMissedIngredent = true;
}

// Runs the delivery in two parts, one after the other: the orb flies, and on its arrival the
// waiter takes his steps. Each timer adds half the frame time and ends at 1, so either part lasts
// 2 seconds.
void SpawnIngredient::Flight() {
    const float dt = eng::Time::deltaTime();
    eng::Object* orb = orbEffect.Get();
    eng::Object* w = waiter.Get();
    if (orbTimer >= 0 && orb && w) {
        orbTimer += dt / 2;
        const float t = std::min(1.0f, orbTimer);
        // The height ends at -3 whenever orby reaches 1, wherever the cut was made: from a height
        // of 2 it is 2 - 1 * (2 + 3) = -3.
        orb->SetPosition({orbx.Evaluate(t) * (w->Position().x - 3 - cutPos.x),
                          cutPos.y - orby.Evaluate(t) * (cutPos.y + 3), -5});
        if (orbTimer >= 1) {
            if (eng::Object* c = confetti.Get()) {
                c->SetPosition(orb->Position());
                if (auto* ps = c->Get<eng::ParticleSystem>()) ps->Play();
            }
            SFX::Play("Confetti");
            // The orb isn't destroyed but parked out of view, ready for the next recipe.
            orb->SetPosition({-20, -20, -5});
            orbTimer = -1;
            waiterTimer = 0;
            moveNPCVavo = true;
        }
    }
    if (moveNPCVavo && w) {
        waiterTimer += dt / 2;
        const float t = std::min(1.0f, waiterTimer);
        const eng::Vec3 p = w->Position();
        // Worked out from the stored resting x and not from the current one, so repeated walks
        // can't add up to a drift.
        w->SetPosition({waiterPosX + 3 * NPCVavoCurve.Evaluate(t), p.y, p.z});
        // He turns round at 0.6 of the walk, 1.2 seconds after it began.
        if (eng::Object* look = npcAnimation.Get())
            if (auto* g = look->GetInChildren<VavoGraphics>())
                g->direction = t < 0.6f ? VavoGraphics::Direction::east : VavoGraphics::Direction::west;
        if (waiterTimer >= 1) moveNPCVavo = false;
    }
}

void SpawnIngredient::Spawn() {
    auto& random = eng::GlobalRandom();
    // The same as 4.5 divided by the multiplier: 4.5 seconds between spawns at 1, and 1.8 at 2.5.
    const float pause = 3 / (StrengthProVavo::multiplier / 1.5f);
    const eng::Vec3 at = GetObject().Position();
    const float r = random.Value();
    // One spawn in ten is special. Up to stage 1 that is a coin; from stage 2 a coin and a spike
    // share it evenly, about 5 in 100 each. The next branch tests the same roll and is reached
    // when the coin wasn't chosen.
    if (r < 0.1f && (levelCode <= 1 || random.Chance(0.5f))) {
        if (eng::Object* c =
                eng::Templates::Instantiate(coin, at + eng::Vec3{0, random.Range(-2.0f, 2.0f), 0})) {
            if (auto* cc = c->Get<Coin>()) cc->autoValue = true;
            // The template may come without a body, so one is added. Kinematic keeps gravity off
            // it, and the coin drifts left at a steady height.
            auto* rb = c->Get<eng::Rigidbody2D>();
            if (!rb) rb = c->AddBehaviour<eng::Rigidbody2D>();
            rb->SetKinematic(true);
            rb->SetVelocity({-5 * StrengthProVavo::multiplier, 0});
        }
    } else if (r < 0.1f) {
        SpikeSpawn = true;
    } else if (!cookBook.empty()) {
        // Drawn from what is left of the recipe, so the needed one grows likelier as it shrinks:
        // with four different ingredients left it is one in four, with one left it is certain.
        const std::string& sprite = cookBook[random.Range(0, static_cast<int>(cookBook.size()))];
        if (eng::Object* o =
                eng::Templates::Instantiate(ingredient, at + eng::Vec3{0, random.Range(-2.0f, 2.0f), 0})) {
            if (auto* rr = o->Get<eng::SpriteRenderer>()) rr->sprite = eng::Sprites::Load(sprite);
            // Update compares this name with the needed ingredient's, so both must come from
            // IngredientName. The link below holds the newest spawn alone, and older ones are no
            // longer watched.
            o->name = IngredientName(sprite);
            objectToDetect.Bind(o);
        }
    }
    timerToSpawn = pause;
}

void StrengthProVavo::Start() {
    startPos = GetObject().Position();
}

void StrengthProVavo::Update() {
    if (eng::Time::timeScale() < 0.5f || dead) return;
    const float dt = eng::Time::deltaTime();
    // Grows by 1 in 75 seconds, so from 1 it takes about 112 seconds to pass 2.5. The spawner
    // reads the same value for its pause and the coin's speed, so the whole kitchen quickens with
    // the duck.
    if (multiplier <= 2.5f) multiplier += dt / 75;
    eng::Object& self = GetObject();
    eng::Object* s = sword.Get();
    if (state == State::standing) {
        if (s) s->SetLocalRotation(-20);
        if (Input2::actionDown()) {
            state = State::jumping;
            cutOnce = true;
            jumpTimer = 0;
        }
        // Leaving here also keeps the press that starts a jump from being read as a cut in the
        // same frame.
        return;
    }
    // A jump ends at 1, so it lasts 2 seconds at a multiplier of 1 and 0.8 seconds at 2.5.
    jumpTimer += 0.5f * multiplier * dt;
    const eng::Vec3 p = self.Position();
    self.SetPosition({p.x, startPos.y + 4 * vavoJump.Evaluate(jumpTimer), p.z});
    if (s && !cut) s->SetLocalRotation(60 * swordCurve.Evaluate(jumpTimer));
    // A second press starts the spin, but just above height 0 and once in a jump: cutOnce is set
    // at take-off and used up here.
    if (Input2::actionDown() && self.Position().y > 0 && !cut && cutOnce) {
        cut = true;
        cutOnce = false;
        cutTimer = 0;
    }
    if (cut) {
        cutTimer += multiplier / 1.5f * dt;
        self.SetRotation(-360 * vavoCut.Evaluate(cutTimer));
        // The timer runs at two thirds of the multiplier, so at 1 the spin lasts 0.75 seconds.
        if (cutTimer >= 0.5f) {
            cut = false;
            self.SetRotation(0);
        }
    }
    if (eng::TrailRenderer* trail = swordTrail.Get()) trail->emitting = cut;
    if (jumpTimer >= 1) {
        state = State::standing;
        // Landing sets the exact starting height, since the last frame may have run past the end
        // of the curve, and ends a spin that is still under way.
        self.SetPosition({p.x, startPos.y, p.z});
        self.SetRotation(0);
        cut = false;
    }
}

void StrengthProVavo::Death() {
    // A second hit while falling must not end the run again.
    if (dead) return;
    dead = true;
    if (VavoGraphics* look = vavoAnimation.Get()) look->Hurt(99, 0, false);
    if (auto* rb = GetObject().Get<eng::Rigidbody2D>()) {
        rb->SetKinematic(false);
        rb->SetConstraints(eng::FreezeNone);
        rb->SetAngularVelocity(100);
    }
    // These flags are static and would otherwise carry a pending cut or spike into the next run.
    SpawnIngredient::canCutThisFruit = SpawnIngredient::ingredientCut = SpawnIngredient::SpikeSpawn = false;
    deathByMissedIngredent = false;
    multiplier = 1;
    TrainingGame::EndGameInSeconds(2);
}

// The charge is full after half a second: no hold gives 2, a quarter of a second 4.25, and 0.5 or
// more 6.5. Longer holds add nothing.
float StrengthProV2Vavo::JumpPower(float held) {
    const float t = std::clamp(2 * held, 0.0f, 1.0f);
    return 2 + (6.5f - 2) * t;
}

void StrengthProV2Vavo::Start() {
    jumpSpeedMultiplier = 1;
    startPos = GetObject().Position();
}

void StrengthProV2Vavo::Update() {
    if (eng::Time::timeScale() < 0.5f) return;
    const float dt = eng::Time::deltaTime();
    // Tested before the return for a dead duck, because it falls due while the duck is dead.
    if (resetAt_ >= 0 && eng::Time::time() >= resetAt_) {
        resetAt_ = -1;
        if (auto* spawner = GetEngine().FindFirst<IngredientSpawnerV2>()) spawner->ResetVariables();
        StrengthProVavoV3::dead = false;
    }
    if (dead) {
        // The trigger handler just sets `dead`; the fall itself is played from here, once, on the
        // next update.
        if (!deathPlayed_) Die();
        return;
    }
    jumpSpeedMultiplier += dt / 300;
    IngredientSpawnerV2::standing = state == State::standing;
    eng::Object& self = GetObject();
    VavoGraphics* look = animator.Get();
    switch (state) {
        case State::standing:
            if (Input2::actionDown()) {
                state = State::preparingJump;
                timeHeld = 0;
            }
            break;
        case State::preparingJump:
            if (Input2::action()) timeHeld = std::min(1.0f, timeHeld + dt);
            // The crouch deepens with the charge.
            self.SetLocalScale({1, 1 - 0.15f * std::min(1.0f, 2 * timeHeld), 1});
            if (look) look->currentAnimation = VavoGraphics::AnimationName::standingSide;
            // The second test also catches a release whose own frame was missed, for example while
            // the update was skipped by the frozen time above. Without it the duck could stay
            // crouched.
            if (Input2::actionUp() || !Input2::action()) {
                jumpPower = JumpPower(timeHeld);
                state = State::airbourne;
                jumpTimer = 0;
                jumped = false;
                self.SetLocalScale({1, 1, 1});
            }
            break;
        case State::airbourne:
        case State::jumping: {
            jumpTimer += jumpSpeedMultiplier * dt;
            const eng::Vec3 p = self.Position();
            self.SetPosition({p.x, startPos.y + jumpCurve.Evaluate(jumpTimer) * jumpPower, p.z});
            const float half = std::min(jumpTimer, 1.0f);
            // Leans up to 20 degrees at the middle of the jump and back to 0 at the end: 40 * 0.25
            // = 10 on the way up, 40 * (1 - 0.75) = 10 on the way down.
            self.SetRotation(half < 0.5f ? 40 * half : 40 * (1 - half));
            if (Input2::actionDown() && !jumped) {
                // One cut for each jump. The sword then stays armed until landing, where `cutting`
                // and canDie are lowered together.
                jumped = true;
                cutting = true;
                IngredientSpawnerV2::canDie = true;
            }
            if (eng::TrailRenderer* trail = swordTrail.Get()) trail->emitting = cutting;
            if (jumpTimer >= 1) {
                state = State::standing;
                self.SetPosition({p.x, startPos.y, p.z});
                self.SetRotation(0);
                cutting = false;
                IngredientSpawnerV2::canDie = false;
                if (eng::TrailRenderer* trail = swordTrail.Get()) trail->emitting = false;
            }
            break;
        }
    }
}

void StrengthProV2Vavo::OnTriggerBegin(const eng::Collision2D& trigger) {
    using namespace strength_pro_older;
    eng::Object* other = trigger.otherObject;
    if (!other || other->IsDestroyed()) return;
    if (other->tag == "Finish")
        if (eng::Object* splat = splatEffect.Get())
            if (auto* ps = splat->Get<eng::ParticleSystem>()) ps->Play();
    // Tested before the sword, so a ball ends the run whether or not the duck is cutting.
    if (NameHas(*other, "Ball")) {
        dead = true;
        eng::Templates::Instantiate(explosion, other->Position());
        eng::ShakeCamera(RandomUnit() * 0.15f, 0.15f);
        GetEngine().Destroy(other);
        return;
    }
    if (!cutting || dead) return;
    const eng::Vec3 at = other->Position();
    // objectToCut holds a sprite path, so it is cut down to the file name first:
    // "Trainings/StrengthPro/Tomato" matches an object whose name contains "Tomato". While it is
    // empty nothing matches.
    if (NameHas(*other, IngredientName(IngredientSpawnerV2::objectToCut))) {
        CutRightIngredient(*other, smokePuff, cutEffect);
    } else if (auto* body = other->Get<eng::Rigidbody2D>();
               body && body->GetBodyType() != eng::BodyType::Static && other->tag != "Coin") {
        // This duck's armed sword is unforgiving: anything else that moves and meets it is the end
        // (the counter and the walls are the kitchen, not things to cut).
        dead = true;
        eng::Templates::Instantiate(cutEffect, at);
        GetEngine().Destroy(other);
    }
}

void StrengthProV2Vavo::Die() {
    // Set first, so that Update plays the death once although `dead` stays true.
    deathPlayed_ = true;
    PlayCookDeath(GetObject(), sword.Get(), wing.Get(), animator.Get(), stars);
    TrainingGame::EndGameInSeconds(2);
    // Half a second before the run ends, so the flags shared with the spawner are cleared while
    // this duck is still being updated.
    resetAt_ = eng::Time::time() + 1.5f;
    jumpSpeedMultiplier = 1;
}

ENG_REGISTER(SpawnIngredient, void, [](eng::TypeBuilder<SpawnIngredient>& t) {
    t.Field("recipes", &SpawnIngredient::recipes);
    t.Field("ingredient", &SpawnIngredient::ingredient);
    t.Field("coin", &SpawnIngredient::coin);
    t.Field("timerToSpawn", &SpawnIngredient::timerToSpawn);
})
ENG_REGISTER(StrengthProVavo, void,
             [](eng::TypeBuilder<StrengthProVavo>& t) { t.Method("Death", &StrengthProVavo::Death); })
ENG_REGISTER(StrengthProV2Vavo, void, [](eng::TypeBuilder<StrengthProV2Vavo>& t) {
    t.Field("cutEffect", &StrengthProV2Vavo::cutEffect);
    t.Field("stars", &StrengthProV2Vavo::stars);
    t.Field("smokePuff", &StrengthProV2Vavo::smokePuff);
    t.Field("explosion", &StrengthProV2Vavo::explosion);
    t.Method("EndCut", &StrengthProV2Vavo::EndCut);
})

ENG_STATE_RESET(program, "Older Strength Pro kitchens", [] {
    // Statics outlive the scene's objects, so a fresh start has to put them back by hand. A new
    // static that belongs to a run needs a line here too.
    SpawnIngredient::canCutThisFruit = SpawnIngredient::ingredientCut = SpawnIngredient::SpikeSpawn = false;
    StrengthProVavo::multiplier = 1;
    StrengthProVavo::deathByMissedIngredent = false;
    StrengthProV2Vavo::jumpSpeedMultiplier = 1;
});
