// The target spawner: draws each target's level by the stage's rule, dresses and places it, turns
// and moves it, and clears it once its forks are all in.
#include <cmath>

#include "core/behaviours/SpriteShapes.h"
#include "core/tween/Animate.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/health/HealthBeginner.h"

namespace fruit_spawn {
using Level = FruitSpawn::Level;

bool Chance(float p) {
    return eng::GlobalRandom().Value() < p;
}

// An outline for a target's trigger, traced from its sprite's box: an ellipse a little inside it.
std::vector<eng::Vec2> OutlineOf(const eng::Sprite* sprite) {
    // Without a sprite a 2 by 2 box stands in, so the trigger still gets a usable shape.
    const eng::Vec2 size = sprite ? sprite->Size() : eng::Vec2{2, 2};
    std::vector<eng::Vec2> points;
    constexpr int kSides = 16;
    for (int k = 0; k < kSides; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / kSides;
        // Half the box would be a factor of 0.5, so 0.44 keeps the outline 12 percent inside it: a
        // width of 2 gives a radius of 0.88.
        points.push_back({std::cos(a) * size.x * 0.44f, std::sin(a) * size.y * 0.44f});
    }
    return points;
}

// Takes the reference by value and looks it up only after the wait, because the target may be
// destroyed in the meantime.
eng::Routine TriggerfyLater(eng::ObjectRef which) {
    co_await eng::WaitSeconds(0.1f);
    if (eng::Object* o = which.Get())
        if (auto* c = o->Get<eng::PolygonCollider2D>()) c->SetTrigger(true);
}
}  // namespace fruit_spawn

void FruitSpawn::Start() {
    instance = eng::Ref<FruitSpawn>(this);
    levelCode = TrainingGame::GetLevel();
    if (levelCode == 0) {
        if (eng::Object* o = lWardrobe.Get()) o->SetActive(false);
        if (eng::Object* o = rWardrobe.Get()) o->SetActive(false);
    }
    fruitsDestroyed = 0;
    // Must come before the fork count below, which reads the currentLevel chosen here. A bomb is
    // left out there because MakeTarget has already set its single fork.
    NewFruit();
    if (currentLevel && !currentLevel->bomb)
        ProjectilePrefabTriggerCollision::projectilesRemaining = currentLevel->forksRequired;
}

// Keeps the levels open at this count; the lower limit is included and the upper one is not, so a
// level with limits 3 and 6 is offered at 3, 4 and 5 cleared. The results point into the table
// itself, so the table must not be resized while they or currentLevel are in use.
std::vector<FruitSpawn::Level*> FruitSpawn::Allowed(std::vector<Level>& table, int cleared) {
    std::vector<Level*> out;
    for (Level& level : table)
        if (level.fruitsDestroyedRequirement <= cleared && cleared < level.stopSpawnAfterXFruitDestroyed)
            out.push_back(&level);
    return out;
}

// Draws evenly among the allowed levels, then falls back in steps: the whole table if none fits,
// then the easy table if this one is empty. The recursion goes one deep at most, since the second
// call is already on easyLevels. Null comes back only when both are empty.
FruitSpawn::Level* FruitSpawn::Pick(std::vector<Level>& table, const char* name) {
    std::vector<Level*> allowed = Allowed(table, fruitsDestroyed);
    if (allowed.empty()) {
        // A table with nothing for this count must not end the game: draw from all of it.
        eng::Log::Warning(std::string("Health Beginner: no ") + name + " level for " +
                          std::to_string(fruitsDestroyed) + " targets cleared; drawing from the whole table");
        for (Level& level : table) allowed.push_back(&level);
    }
    if (allowed.empty() && &table != &easyLevels) return Pick(easyLevels, "easy");
    if (allowed.empty()) return nullptr;
    return allowed[eng::GlobalRandom().Below(static_cast<uint32_t>(allowed.size()))];
}

// Returns a pointer to a table entry, not a copy, so a flag set on it here is still set the next
// time that entry is drawn.
FruitSpawn::Level* FruitSpawn::ChooseLevel() {
    timeLastSpawned = eng::Time::timeSinceLevelLoad();
    auto holdersOff = [this] {
        if (eng::Object* o = holdingL.Get()) o->SetActive(false);
        if (eng::Object* o = holdingR.Get()) o->SetActive(false);
    };
    Level* level = nullptr;
    // Comes before the stage rules, so 15 percent of draws are coins at every stage, and
    // previousBomb is left as it was.
    if (fruit_spawn::Chance(0.15f)) return Pick(coinLevels, "coin");
    switch (levelCode) {
        case 0:
            level = Pick(easyLevels, "easy");
            break;
        case 1:
            level = Pick(easyLevels, "easy");
            if (!level) break;
            if (fruit_spawn::Chance(0.4f)) {
                level->wallBounce = true;
                holdersOff();
            } else {
                // Written in this branch too, since the entry may carry the flag from an earlier
                // draw.
                level->wallBounce = false;
            }
            break;
        case 2:
            level = fruit_spawn::Chance(0.5f) ? Pick(mediumLevels, "medium") : Pick(easyLevels, "easy");
            break;
        case 3:
            // The second chance is rolled only if the first fails, so the shares here are 25
            // percent easy, 0.75 * 0.2 = 15 percent medium with a wall bounce, and 60 percent
            // hard.
            if (fruit_spawn::Chance(0.25f)) {
                level = Pick(easyLevels, "easy");
            } else if (fruit_spawn::Chance(0.2f)) {
                level = Pick(mediumLevels, "medium");
                if (level) level->wallBounce = true;
                holdersOff();
            } else {
                level = Pick(hardLevels, "hard");
            }
            break;
        default:
            level = Pick(easyLevels, "easy");
            // The first target is always from the easy table or a coin; bombs can come only after
            // one has been cleared.
            if (fruitsDestroyed > 0) {
                // One draw in four is a bomb, but never straight after another: previousBomb
                // blocks it until a non-bomb draw in this branch clears the flag.
                if (eng::GlobalRandom().Value() > 0.75f && !previousBomb) {
                    if (level) level->bomb = level->orbitingBlocker = true;
                    previousBomb = true;
                } else {
                    if (fruit_spawn::Chance(0.25f)) {
                        level = Pick(easyLevels, "easy");
                    } else if (fruit_spawn::Chance(0.2f)) {
                        level = Pick(mediumLevels, "medium");
                        if (level) level->wallBounce = true;
                    } else {
                        level = Pick(hardLevels, "hard");
                    }
                    previousBomb = false;
                }
            }
            break;
    }
    return level;
}

// Also reached by name through Invoke. If no level can be drawn, currentLevel keeps its old value
// and no target is made.
void FruitSpawn::NewFruit() {
    Level* level = ChooseLevel();
    if (!level) {
        eng::Log::Error("Health Beginner: the level tables are empty; no target made");
        return;
    }
    currentLevel = level;
    MakeTarget();
}

// Turns currentLevel into a live target and the shared state that goes with it: the barrier
// layout, the wall-bounce choice and the forks still needed. currentLevel must be set, as it is
// used without a check.
void FruitSpawn::MakeTarget() {
    using Collision = ProjectilePrefabTriggerCollision;
    Level& level = *currentLevel;
    auto& random = eng::GlobalRandom();
    if (level.orbitingBlocker) {
        // The number is cast straight to the enum, so the values 1 to 5 must remain the five
        // layouts.
        BombBarrier::barrierState = static_cast<BombBarrier::BarrierState>(random.RangeInclusive(1, 5));
        orbitingBlockerSpinSpeed = static_cast<float>(random.RangeInclusive(200, 499));
    } else {
        // Clears the ring left by an earlier target; BombBarrier::Update sees the change and hides
        // the parts.
        BombBarrier::barrierState = BombBarrier::BarrierState::none;
    }
    if (level.wallBounce) ProjectileSpawn::leftWall = random.Value() > 0.5f;
    const eng::Vec3 at = GetObject().Position();
    // A bomb needs one fork whatever its level says, gets the timer text linked in, and skips the
    // sprite and fork set-up below.
    if (level.bomb) {
        ProjectileSpawn::wallBounceSpawn = false;
        Collision::projectilesRemaining = 1;
        eng::Object* bomb = eng::Templates::Instantiate(bombPrefab, at);
        newFruit.Bind(bomb);
        if (auto* b = bomb ? bomb->Get<EnduranceBomb>() : nullptr)
            if (eng::Object* text = bombTimerText.Get())
                b->myText = eng::Ref<eng::Text>(text->Get<eng::Text>());
        fruitSpinSpeed = 0;
        // Zero is the value that lets Update spin and move the target; 1 holds it still. For a
        // bomb FruitSpin still has to run, as it also turns the ring.
        fruitOkayToSpin = 0;
        return;
    }
    ProjectileSpawn::wallBounceSpawn = level.wallBounce;
    Collision::projectilesRemaining = level.forksRequired;
    if (auto* counter = projectileCounterUI.Get<ForkCountText>()) counter->Reset();
    whichFruit = level.fruitID;
    const auto index = static_cast<size_t>(whichFruit);
    // An ID past the end of the list gives no target instead of reading outside it.
    eng::Object* target =
        index < fruitPrefabs.size() ? eng::Templates::Instantiate(fruitPrefabs[index], at) : nullptr;
    newFruit.Bind(target);
    fruitSpinSpeed = level.spinSpeed;
    fruitOkayToSpin = 0;
    if (!target) {
        eng::Log::Error("Health Beginner: no target template for fruit " + std::to_string(index));
        return;
    }
    ChangeSprite(*target);
    target->SetPosition(at);
    // The ready-made forks are the target's first children. They are switched on only after
    // ChangeSprite, which takes the first active child as the target's look and would otherwise
    // dress a fork.
    for (int k = 0; k < level.forksPreSpawnedInFruit; ++k)
        if (eng::Object* fork = target->Child(static_cast<size_t>(k))) fork->SetActive(true);
}

// Dresses the target from the entries that match its fruit. Coins choose by forks required, so the
// sprite tells the player the count, while other fruit draws at random.
void FruitSpawn::ChangeSprite(eng::Object& target) {
    for (const IngredientSprite& entry : ingredientSprites) {
        if (entry.fruitID != whichFruit || entry.spriteOverrides.empty()) continue;
        if (whichFruit == FruitType::coin) {
            const int required = currentLevel ? currentLevel->forksRequired : 1;
            // One fork gives index 0, five or more give 4, and the next step limits that to the
            // list: 3 forks with two sprites gives min(2, 1) = 1.
            const size_t k = required <= 5 ? static_cast<size_t>(std::max(required, 1) - 1) : 4;
            eng::Log::Debug("Coin sprite Change");
            const SpriteOverride& o = entry.spriteOverrides[std::min(k, entry.spriteOverrides.size() - 1)];
            if (auto* r = target.Get<eng::SpriteRenderer>()) r->sprite = eng::Sprites::Load(o.sprite.Name());
            for (eng::Object* child : target.Children())
                if (child->ActiveSelf())
                    if (auto* r = child->Get<eng::SpriteRenderer>()) {
                        r->sprite = eng::Sprites::Load(o.sprite.Name());
                        break;
                    }
            return;
        }
        const SpriteOverride& o = entry.spriteOverrides[eng::GlobalRandom().Below(
            static_cast<uint32_t>(entry.spriteOverrides.size()))];
        eng::Object* look = nullptr;
        for (eng::Object* child : target.Children())
            if (child->ActiveSelf()) {
                look = child;
                break;
            }
        // A target with its own polygon gets a new trigger cut to the new sprite's size. The
        // root's renderer only supplies that sprite and is then disabled, so the child alone is
        // drawn. The scale goes on the root here and the child returns to 1, otherwise it would
        // apply twice; without a polygon the child carries the scale itself.
        if (auto* old = target.Get<eng::PolygonCollider2D>()) {
            GetEngine().Destroy(old);
            auto* own = target.Get<eng::SpriteRenderer>();
            if (!own) own = target.AddBehaviour<eng::SpriteRenderer>();
            own->sprite = eng::Sprites::Load(o.sprite.Name());
            target.SetLocalScale({o.scale, o.scale, 1});
            auto* shaped = target.AddBehaviour<eng::PolygonCollider2D>();
            shaped->SetPoints(fruit_spawn::OutlineOf(own->sprite.get()));
            shaped->SetTrigger(true);
            own->SetEnabled(false);
            if (look) look->SetLocalScale({1, 1, 1});
        } else if (look) {
            look->SetLocalScale({o.scale, o.scale, 1});
        }
        if (look)
            if (auto* r = look->Get<eng::SpriteRenderer>()) r->sprite = eng::Sprites::Load(o.sprite.Name());
    }
}

void FruitSpawn::Update() {
    // Nothing spins or is cleared while the game is paused or slowed below half speed.
    if (eng::Time::timeScale() < 0.5f) return;
    eng::Object* target = newFruit.Get();
    using Collision = ProjectilePrefabTriggerCollision;
    // The count reaching zero marks a cleared target. The old one is destroyed and the next is
    // made after the same half second.
    if (Collision::projectilesRemaining == 0) {
        if (HealthBeginnerVavo* duck = HealthBeginnerVavo::instance.Get())
            if (VavoGraphics* look = duck->vavoAnimation.Get()) look->Happy(1);
        if (target) {
            if (auto* animate = target->Get<Animate>()) animate->Rewind();
            GetEngine().Destroy(target, 0.5f);
        }
        Invoke("NewFruit", 0.5f);
        ProjectileSpawn::firstProjectile = true;
        ++fruitsDestroyed;
        fruitOkayToSpin = 1;
        // Anything but zero, so the clearing steps run once; MakeTarget later puts in the new
        // count.
        Collision::projectilesRemaining = -1;
        pitch = 1;
    } else if (fruitOkayToSpin == 0 && target) {
        FruitSpin(*target);
        FruitMove(*target);
    }
    if (target) {
        // A fork's push springs back, and a travelling target is held toward the middle.
        const eng::Vec3 p = target->Position();
        // Closes an eighth of the distance per frame: a target 8 away is 7 away after one frame
        // and 6.125 after two. It runs after FruitMove, so a swing to x = 4 around a spawner at 0
        // ends up at 3.5.
        target->SetPosition(p + (GetObject().Position() - p) * 0.125f);
    }
}

// Turns the ring first, whichever way the target itself turns. A steady target adds to its angle
// each frame; one that changes direction has its angle set outright from a sine, swinging up to
// speedChangeModeSpinAmount each way.
void FruitSpawn::FruitSpin(eng::Object& target) {
    const float dt = eng::Time::deltaTime();
    if (currentLevel && currentLevel->orbitingBlocker)
        if (eng::Object* blocker = orbitingBlocker.Get())
            blocker->SetLocalRotation(blocker->LocalRotation() + orbitingBlockerSpinSpeed * dt);
    if (!currentLevel || !currentLevel->changesDirection) {
        target.SetLocalRotation(target.LocalRotation() + fruitSpinSpeed * dt);
        return;
    }
    target.SetLocalRotation(std::sin(i) * currentLevel->speedChangeModeSpinAmount);
    // Here spinSpeed sets the pace of the swing: 300 advances the sine by one radian a second,
    // about 6.3 seconds for a full swing.
    i += dt * currentLevel->spinSpeed / 300;
}

// Swings the target around x = 0 and sets its depth to -2. At moveSpeedX 1, increase gains 60 a
// second, which is 0.6 radians and so about 10.5 seconds a cycle. Nothing here resets increase, so
// the next moving target picks up the swing where the last one stopped.
void FruitSpawn::FruitMove(eng::Object& target) {
    if (!currentLevel || currentLevel->moveSpeedX <= 0) return;
    const float x = std::sin(increase / 100) * currentLevel->distanceMovedX;
    increase += currentLevel->moveSpeedX * eng::Time::deltaTime() * 60;
    target.SetPosition({x, target.Position().y, -2});
}

void FruitSpawn::FruitSpinChangeClockwise() {
    if (!currentLevel) return;
    // Tested before the step, so the speed can pass the limit once: with a spinSpeed of 100 and a
    // step of 30, -90 goes to -120. Only a later call then flips the flags. One call in five
    // leaves the speed alone, which makes the change uneven.
    if (fruitSpinSpeed > -currentLevel->spinSpeed) {
        if (eng::GlobalRandom().Value() > 0.2f) fruitSpinSpeed -= currentLevel->speedChangeModeSpinAmount;
    } else {
        maxSpeedClock = true;
        maxSpeedAnti = false;
    }
}

void FruitSpawn::Triggerfy(eng::Object* target) {
    if (!target) return;
    // Hands over a reference instead of the raw pointer, which might not outlive the wait.
    StartRoutine(fruit_spawn::TriggerfyLater(eng::ObjectRef(target)));
}

ENG_REGISTER(FruitSpawn, void, [](eng::TypeBuilder<FruitSpawn>& t) {
    t.Field("previousBomb", &FruitSpawn::previousBomb);
    t.Field("pitch", &FruitSpawn::pitch);
    t.Field("increase", &FruitSpawn::increase);
    // Update asks for this method by name through Invoke, so the string must stay the same as the
    // one used there.
    t.Method("NewFruit", &FruitSpawn::NewFruit);
    t.Method("FruitSpinChangeClockwise", &FruitSpawn::FruitSpinChangeClockwise);
    t.Method("FruitSpinChange", &FruitSpawn::FruitSpinChange);
    t.Method("FruitSpinChangeAntiClockwise", &FruitSpawn::FruitSpinChangeAntiClockwise);
})
