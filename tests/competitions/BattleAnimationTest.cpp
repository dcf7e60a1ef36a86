/*
 * Checks what a fight puts on screen: each weapon's animation set, the missiles and hit effects it
 * launches, and the numbers that rise from a hit. Some tests only calculate positions and angles;
 * others place objects in a TestWorld and step it until they arrive or remove themselves. A launch
 * writes the wand's rolled element into the caller's variable, and GetHitPrefab later reads it to
 * choose the effect. Animation sets, item catalogue, asset root and damage canvas outlive a single
 * test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "competitions/BattleAnimation.h"
#include "competitions/BattleEffects.h"
#include "engine/TempFolder.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"

namespace {
using HitType = BattleAnimation::HitType;

// The caches are emptied before a test as well as after it, so a set loaded by some other test
// cannot be taken for this one's. Rendering and animation are installed because effects, missiles
// and numbers need them to be drawn and moved.
class BattleAnimationTest : public ::testing::Test {
  protected:
    BattleAnimationTest() {
        BattleAnimation::Forget();
        Items::ForgetCatalogue();
        eng::AddRenderSystem(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
    }
    ~BattleAnimationTest() override {
        // Some tests point the asset store at a folder of their own, so the usual root is restored
        // here. The static canvas is cleared because the screen it refers to goes away with this
        // test's world.
        eng::ResetAssets(eng::AssetRoot());
        Items::ForgetCatalogue();
        BattleAnimation::Forget();
        Damage::canvas.Reset();
    }
    eng::TestWorld world;
};

// Counts a clip's events by the function they call. A clip carries one "Hit" or "Shoot" event per
// blow, so the sum of the two is the number of hits in the attack.
int EventCount(const eng::AnimationClip& clip, std::string_view function) {
    return static_cast<int>(std::count_if(clip.events.begin(), clip.events.end(),
                                          [&](const eng::ClipEvent& e) { return e.function == function; }));
}

// Gives the latest time and does not depend on the order of the events. A clip without such an
// event gives -1, which no real event time can be.
float LastEvent(const eng::AnimationClip& clip, std::string_view function) {
    float last = -1;
    for (const eng::ClipEvent& e : clip.events)
        if (e.function == function) last = std::max(last, e.time);
    return last;
}

// The hit number wraps round the list: with three places, hits 0 to 4 land at 1, 2, 3, 1 and 2. An
// empty list gives the origin, where a plain remainder would divide by zero.
TEST_F(BattleAnimationTest, HitLocationsAreUsedInTurn) {
    BattleAnimation::AnimationData data;
    data.hitLocations = {{1, 0}, {2, 0}, {3, 0}};
    std::vector<float> xs;
    for (int hit = 0; hit < 5; ++hit) xs.push_back(data.HitLocation(hit).x);
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 1, 2}));
    data.hitLocations.clear();
    EXPECT_EQ(data.HitLocation(4), eng::Vec2(0, 0));
}

// The attacker moves by curve value times distance, starting from -3.87 or, for the opponent,
// 3.87. The curve ends at 0.5, so the default distance of 6 gives a move of 3. Halfway along, a
// distance of 8 gives 0.25 * 8 = 2.
TEST_F(BattleAnimationTest, AttackersAdvanceTowardEachOther) {
    BattleAnimation::AnimationData data;
    data.xCurve = eng::AnimationCurve::Linear(0, 0, 1, 0.5f);
    EXPECT_FLOAT_EQ(data.AttackerX(0, true), -3.87f);
    EXPECT_FLOAT_EQ(data.AttackerX(1, true), 3 - 3.87f);
    EXPECT_FLOAT_EQ(data.AttackerX(1, false), 3.87f - 3);
    EXPECT_FLOAT_EQ(data.AttackerX(0.5f, false, 8), 3.87f - 2);
}

// The tint lives in one material shared by all effects, so each placement sets it anew, and it has
// to be read before the next effect is placed. The critical hit sets the first value to -0.4, and
// the ordinary one after it brings it back to 0.
TEST_F(BattleAnimationTest, HitEffectsAreMirroredForTheOpponentAndTintedWhenCritical) {
    const BattleHitPrefabs& p = BattleHitPrefabs::Defaults();
    eng::Object* mine = PlaceHitEffect(p, HitType::fire, -1, {3, -1}, false, true);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Position(), eng::Vec3(3, -1, 0));
    EXPECT_GT(mine->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(BattleHitMaterial()->GetVector("_HSVAAdjust").x, -0.4f);
    eng::Object* theirs = PlaceHitEffect(p, HitType::fire, -1, {-3, -1}, true, false);
    // A negative x scale mirrors the picture for a hit that comes from the other side.
    EXPECT_LT(theirs->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(BattleHitMaterial()->GetVector("_HSVAAdjust").x, 0);
    EXPECT_EQ(theirs->name, "Hit Fire");
}

TEST_F(BattleAnimationTest, HitSoundAndBoombox) {
    BattleAnimation::AnimationData data;
    EXPECT_EQ(data.GetSoundEffect(), "Hit 2");
    // A boombox attack returns an empty name in place of the usual hit sound, so the caller has to
    // accept that there is nothing to play.
    data.boomboxNormal = true;
    EXPECT_EQ(data.GetSoundEffect(), "");
}

// A wand element from 0 to 3 wins over the attack's own hit type: a plank with element 1 shows
// fire. Any other value, such as -1 for no wand or 4, falls back to the hit type.
TEST_F(BattleAnimationTest, WandElementChoosesTheHitEffect) {
    const BattleHitPrefabs& p = BattleHitPrefabs::Defaults();
    struct Row {
        HitType type;
        int wand;
        const eng::TemplateRef& expected;
    } rows[] = {
        {HitType::small, 0, p.water},   {HitType::plank, 1, p.fire},   {HitType::bomb, 2, p.electricity},
        {HitType::lightning, 3, p.ice}, {HitType::small, -1, p.small}, {HitType::freezeRay, -1, p.freezeRay},
        {HitType::hose, -1, p.hose},    {HitType::big, 4, p.big},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GetHitPrefab(p, r.type, r.wand).Name(), r.expected.Name())
            << static_cast<int>(r.type) << " wand " << r.wand;
    // Goes through the hit types by number, 0 to 10, so each must have a template that can be
    // instantiated and whose first child carries the sprite.
    for (int t = 0; t <= 10; ++t) {
        const eng::TemplateRef& ref = p.Of(static_cast<HitType>(t));
        eng::Object* fx = ref.Instantiate(eng::Vec3{1, 1, 0});
        ASSERT_NE(fx, nullptr) << ref.Name();
        // One shared material, so a critical hit tints every effect at once.
        EXPECT_EQ(fx->Child(0)->Get<eng::SpriteRenderer>()->SharedMaterial(), BattleHitMaterial())
            << ref.Name();
    }
    world.StepSeconds(1.5f);
    EXPECT_EQ(world.Find("Hit Small"), nullptr);  // the effects remove themselves
    EXPECT_EQ(world.Find("Hit Lightning"), nullptr);
}

// The element is rolled once at launch and kept by the caller, so that all hits of that attack
// look alike. Launching something that is not a wand sets it back to -1; without that, the pebble
// would still strike with the wand's effect.
TEST_F(BattleAnimationTest, WandMissileRollsItsElementAndItStaysUntilTheNextLaunch) {
    BattleAnimation::MissileInfo wand;
    wand.magicWand = true;
    wand.prefabs = {eng::TemplateRef("Battle Wand Water"), eng::TemplateRef("Battle Wand Fire"),
                    eng::TemplateRef("Battle Wand Electricity"), eng::TemplateRef("Battle Wand Ice")};
    wand.time = 0.2f;
    BattleAnimation::MissileInfo pebble;
    pebble.prefab = eng::TemplateRef("Battle Missile Pebble");
    pebble.time = 0.2f;

    // Both generators have the same seed, so the twin foretells the roll. This holds only while
    // the launch makes PickIndex(4) its first draw.
    eng::Random random(4), twin(4);
    // 7 is not an element, so a launch that forgot to write its roll would be noticed.
    int element = 7;
    int arrived = 0;
    BattleMissile::AnimateMissile(world.GetEngine(), wand, false, 0, random, element, nullptr,
                                  [&] { ++arrived; });
    EXPECT_EQ(element, static_cast<int>(twin.PickIndex(4)));
    const int rolled = element;
    // Half a second is well past the flight time of 0.2, and the arrival callback must have run
    // exactly once.
    world.StepSeconds(0.5f);
    EXPECT_EQ(arrived, 1);
    // Later hits without a launch keep the rolled element's effect.
    const BattleHitPrefabs& p = BattleHitPrefabs::Defaults();
    const eng::TemplateRef* byElement[] = {&p.water, &p.fire, &p.electricity, &p.ice};
    EXPECT_EQ(GetHitPrefab(p, HitType::small, element).Name(), byElement[rolled]->Name());

    BattleMissile::AnimateMissile(world.GetEngine(), pebble, false, 0, random, element, nullptr,
                                  [&] { ++arrived; });
    EXPECT_EQ(element, -1);
    EXPECT_EQ(GetHitPrefab(p, HitType::small, element).Name(), p.small.Name());

    std::set<int> seen;
    // With four equally likely elements, the chance that one is missing after 200 draws is about 4
    // * 0.75^200, far too small to matter.
    for (int i = 0; i < 200; ++i) {
        int e = -1;
        wand.GetPrefab(random, e);
        seen.insert(e);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

// Position is start plus distance times curve. At the end x is -2.5 + 5.6 = 3.1, and at the middle
// y is -1 + 1.5 = 0.5. For the opponent x changes sign, giving -3.1.
TEST_F(BattleAnimationTest, MissileFollowsItsCurvesAndHitsOnArrival) {
    BattleAnimation::MissileInfo info;
    info.prefab = eng::TemplateRef("Battle Missile Rocket");
    info.time = 0.5f;
    info.xCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    // Slopes of 4, 0 and -4 at the three keys make this the parabola 4t(1 - t), which rises to 1
    // at the middle and is level there.
    info.yCurve = eng::AnimationCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
    info.startPosition = {-2.5f, -1};
    info.distance = {5.6f, 1.5f};
    info.rotateToPath = true;

    EXPECT_EQ(BattleMissile::PathPoint(info, 0, false), eng::Vec2(-2.5f, -1));
    EXPECT_NEAR(BattleMissile::PathPoint(info, 0.5f, false).y, 0.5f, 1e-5f);
    EXPECT_NEAR(BattleMissile::PathPoint(info, 1, false).x, 3.1f, 1e-5f);
    EXPECT_NEAR(BattleMissile::PathPoint(info, 1, true).x, -3.1f, 1e-5f);
    // The angle is in degrees, measured counter-clockwise from pointing right.
    EXPECT_FLOAT_EQ(BattleMissile::PathAngle({0, 0}, {1, 1}), 45);
    EXPECT_FLOAT_EQ(BattleMissile::PathAngle({0, 0}, {-1, 0}), 180);

    int arrived = 0, element = -1;
    eng::Random random(1);
    BattleMissile* m = BattleMissile::AnimateMissile(world.GetEngine(), info, false, 0, random, element,
                                                     nullptr, [&] { ++arrived; });
    ASSERT_NE(m, nullptr);
    eng::Object* rocket = &m->GetObject();
    EXPECT_GT(rocket->LocalRotation(), 0);  // rising at launch
    world.StepSeconds(0.25f);
    // After 0.25 of 0.5 seconds the rocket is halfway: -2.5 + 2.8 = 0.3. The tolerance leaves room
    // for the movement of a frame or so.
    EXPECT_NEAR(rocket->Position().x, 0.3f, 0.15f);
    EXPECT_NEAR(rocket->LocalRotation(), 0, 8);  // level at the top of the arc
    EXPECT_EQ(arrived, 0);
    // This brings the total to 0.6 seconds, past the flight time of 0.5. On arrival the callback
    // runs once and the missile removes itself.
    world.StepSeconds(0.35f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(world.Find("Missile Rocket"), nullptr);
}

// All three missiles share one description, and only the side and the weapon id differ. The
// boomerang keeps its positive scale even when the opponent throws it, while its path is mirrored
// like any other.
TEST_F(BattleAnimationTest, OpponentMissilesFaceLeftExceptTheBoomerang) {
    BattleAnimation::MissileInfo info;
    info.prefab = eng::TemplateRef("Battle Missile Pebble");
    info.time = 1;
    info.xCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    info.startPosition = {-2, 0};
    info.distance = {4, 0};
    info.rotationSpeed = 90;
    eng::Random random(1);
    int element = -1;
    // The lambdas hold this local by reference and may be called while the world is stepped, so it
    // has to outlive the stepping below.
    bool enemyAttacking = true;
    auto* shot = BattleMissile::AnimateMissile(
        world.GetEngine(), info, true, 5, random, element, [&] { return enemyAttacking; }, nullptr);
    auto* boomerang = BattleMissile::AnimateMissile(
        world.GetEngine(), info, true, BattleMissile::boomerangWeaponID, random, element,
        [&] { return enemyAttacking; }, nullptr);
    // Both callbacks may be null, as here: the missile then has nobody to ask or to tell.
    auto* mine =
        BattleMissile::AnimateMissile(world.GetEngine(), info, false, 5, random, element, nullptr, nullptr);
    EXPECT_LT(shot->GetObject().LocalScale().x, 0);
    EXPECT_GT(boomerang->GetObject().LocalScale().x, 0);
    EXPECT_GT(mine->GetObject().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(shot->GetObject().Position().x, 2);  // the path mirrored: it starts on the right
    EXPECT_FLOAT_EQ(mine->GetObject().Position().x, -2);
    // 90 degrees a second for half a second makes 45. The flight lasts a full second, so the
    // missile is still there to be measured.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(mine->GetObject().LocalRotation(), 45, 3);  // spins at its own speed
}

// Ties the animation files to the item catalogue. A weapon whose hit count changes needs clips
// with the same number of events, and a new weapon id needs a set and a higher limit in this loop.
TEST_F(BattleAnimationTest, EveryWeaponHasALoadableSetWithMatchingHits) {
    for (int id = 0; id <= 30; ++id) {
        const BattleAnimation& set = BattleAnimation::For(id);
        EXPECT_EQ(set.weaponID, id);
        ASSERT_TRUE(set.IdleClip()) << id;
        EXPECT_TRUE(set.IdleClip()->loop) << id;
        ASSERT_TRUE(set.DodgeClip()) << id;
        auto weapon = Items::GetItem<Weapon>(id);
        for (bool special : {false, true}) {
            const BattleAnimation::AnimationData& data = set.Get(special);
            auto clip = data.Clip();
            ASSERT_TRUE(clip) << id << (special ? " special" : " normal");
            EXPECT_FALSE(clip->loop);
            EXPECT_FALSE(data.hitLocations.empty()) << id;
            EXPECT_TRUE(std::filesystem::exists(eng::AssetRoot() + "/Audio/SFX/" + data.soundEffect + ".wav"))
                << id << " " << data.soundEffect;
            const int hits = EventCount(*clip, "Hit") + EventCount(*clip, "Shoot");
            // Without a catalogue entry for the id, as when fighting unarmed, one hit is expected.
            const int expected =
                !weapon ? 1 : (special ? weapon->specialAttackHitCount : weapon->attackHitCount);
            EXPECT_EQ(hits, expected) << id << (special ? " special" : " normal");
            // The curve has to be 0 at both ends, so that the attacker sets off from its own place
            // and is back there when the attack is over.
            EXPECT_FLOAT_EQ(data.xCurve.Evaluate(0), 0) << id;
            EXPECT_FLOAT_EQ(data.xCurve.Evaluate(1), 0) << id;
            if (EventCount(*clip, "Shoot") > 0) {
                EXPECT_TRUE(data.shootsMissile) << id;
                // The attack's clip outlasts its last missile's flight.
                EXPECT_LT(LastEvent(*clip, "Shoot") + data.missileInfo.time, clip->length) << id;
                const auto& m = data.missileInfo;
                if (m.magicWand) {
                    // One prefab for each element. The list is indexed by the rolled number, so
                    // its order has to match the one GetHitPrefab uses: water, fire, electricity,
                    // ice.
                    EXPECT_EQ(m.prefabs.size(), 4u) << id;
                    for (const auto& ref : m.prefabs) EXPECT_NE(ref.Instantiate(), nullptr) << ref.Name();
                } else {
                    EXPECT_NE(m.prefab.Instantiate(), nullptr) << id << " " << m.prefab.Name();
                }
            }
        }
    }
    EXPECT_TRUE(BattleAnimation::For(25).special.missileInfo.magicWand);
    EXPECT_TRUE(BattleAnimation::For(20).normal.boomboxNormal);
    // Checked after the loop, so that a problem met while loading any of the sets, clips or
    // prefabs counts.
    EXPECT_TRUE(eng::GetAssets().Problems().empty());
}

// An id above the range, far above it or below zero gives the set of weapon 0 instead of nothing,
// so callers can use the returned reference without a check. The log names the id that was asked
// for.
TEST_F(BattleAnimationTest, UnknownWeaponFightsUnarmed) {
    for (int id : {31, 999, -4}) {
        const BattleAnimation& set = BattleAnimation::For(id);
        EXPECT_EQ(set.weaponID, 0) << id;
        EXPECT_EQ(set.idle, BattleAnimation::For(0).idle);
    }
    EXPECT_TRUE(world.Logged("No battle animation for weapon 999"));
}

// Of two sets for weapon 0 the first, A, is kept. C has a negative id, and D breaks off in the
// middle of its JSON. Both are left out, so weapon 3 ends up with the set of weapon 0.
TEST_F(BattleAnimationTest, BrokenDuplicateAndNegativeSetsAreLoggedAndLeftOut) {
    testing_support::TempFolder folder;
    folder.Write("BattleAnimations/A 00.json", R"({"kind": "BattleAnimation", "weaponID": 0, "idle": "a"})");
    folder.Write("BattleAnimations/B 00.json", R"({"kind": "BattleAnimation", "weaponID": 0, "idle": "b"})");
    folder.Write("BattleAnimations/C 02.json", R"({"kind": "BattleAnimation", "weaponID": -2, "idle": "c"})");
    folder.Write("BattleAnimations/D 03.json", R"({"kind": "BattleAnimation", "weaponID": 3, "idle": )");
    eng::ResetAssets(folder.Path());
    // The sets are cached apart from the asset store. Changing the root alone would leave the
    // earlier sets in use, so they must be forgotten as well.
    BattleAnimation::Forget();
    EXPECT_EQ(BattleAnimation::For(0).idle, "a");
    EXPECT_EQ(BattleAnimation::For(3).idle, "a");
    EXPECT_TRUE(world.Logged("are both for weapon 0"));
    EXPECT_TRUE(world.Logged("has weapon id -2"));
    EXPECT_FALSE(eng::GetAssets().Problems().empty());  // the file that does not read

    // This folder does not exist, so there is not even a set for weapon 0 to fall back on. A
    // built-in one without clips takes its place, and HasClip tells callers that there is nothing
    // to play.
    eng::ResetAssets(folder.Path() + "/none");
    BattleAnimation::Forget();
    EXPECT_EQ(BattleAnimation::For(4).weaponID, 0);  // the built-in empty set
    EXPECT_FALSE(BattleAnimation::For(4).normal.HasClip());
}

// No screen is created here, so the number has no canvas to be attached to. It must log that and
// disappear rather than stay in the world.
TEST_F(BattleAnimationTest, ANumberWithNoCanvasRemovesItself) {
    Damage* d = Damage::Spawn(world.GetEngine());
    ASSERT_NE(d, nullptr);
    d->Init(5, {0, 0, 0}, Items::Element::water, false);
    world.Step(2);
    EXPECT_TRUE(world->FindAll<Damage>(true).empty());
    EXPECT_TRUE(world.Logged("found no canvas"));
}

// The first word of the set's name, "Swing", must match the whole first word of a clip's name.
// "Swingset Idle" begins with the same letters and is offered last, so a plain prefix test would
// be caught out.
TEST_F(BattleAnimationTest, FindAnimationsTakesTheClipsOfTheSetsFirstWord) {
    eng::ResetAssets(eng::GetAssets().Root());
    auto set = eng::GetAssets().Load<BattleAnimation>("BattleAnimations/Swing 07 Frying Pan");
    ASSERT_TRUE(set);
    // Works on a copy, since the loaded set is shared through the asset store. Clone returns a
    // pointer to the base type, so ownership is released and taken over again under the real type.
    auto copy = std::unique_ptr<BattleAnimation>(static_cast<BattleAnimation*>(set->Clone().release()));
    copy->idle.clear(), copy->normal.animation.clear(), copy->special.animation.clear();
    copy->FindAnimations({"Animations/Battle/Swing Idle.clip.json", "Animations/Battle/Swing Hit.clip.json",
                          "Animations/Battle/Swing Special.clip.json", "Animations/Battle/Shot Hit.clip.json",
                          "Animations/Battle/Swingset Idle.clip.json"});
    EXPECT_EQ(copy->idle, "Animations/Battle/Swing Idle.clip.json");
    EXPECT_EQ(copy->normal.animation, "Animations/Battle/Swing Hit.clip.json");
    EXPECT_EQ(copy->special.animation, "Animations/Battle/Swing Special.clip.json");

    copy->idle.clear(), copy->normal.animation.clear();
    // Without a list the clips are looked up among the assets themselves, and the result must be
    // the same as what the file already says.
    copy->FindAnimations();
    EXPECT_EQ(copy->idle, set->idle);
    EXPECT_EQ(copy->normal.animation, set->normal.animation);
}

// A number left of the centre leans by 0 to 44 degrees and one on the right by -45 to -1. Exactly
// 0 counts as right. The many draws are there to reach the ends of both ranges.
TEST_F(BattleAnimationTest, NumbersLeanAndDriftAwayFromTheCentre) {
    eng::Random random(9);
    for (int i = 0; i < 500; ++i) {
        const float left = Damage::LeanDegrees(-0.01f, random);
        EXPECT_TRUE(left >= 0 && left <= 44);
        const float right = Damage::LeanDegrees(0, random);
        EXPECT_TRUE(right >= -45 && right <= -1);
    }
    // The sign of x decides the direction, so numbers on the left move further left and those on
    // the right further right.
    EXPECT_LT(Damage::DriftStep(-1, 1, 0.1f), 0);
    EXPECT_GT(Damage::DriftStep(1, 1, 0.1f), 0);
    EXPECT_FLOAT_EQ(Damage::DriftStep(2, 0.5f, 0.1f), 25);
}

TEST_F(BattleAnimationTest, DamageNumberShowsItsValueAndLeavesTheScreen) {
    // The screen has to exist before the first Spawn, because it supplies the canvas that the
    // number becomes a child of.
    eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), eng::Color::Black());
    Damage* hit = Damage::Spawn(world.GetEngine());
    ASSERT_NE(hit, nullptr);
    hit->Init(12, {-3, 1, 0}, Items::Element::fire, true);
    EXPECT_EQ(hit->text->text, "12");
    EXPECT_EQ(hit->text->color, hit->InfoOf(Items::Element::fire)->colour);
    EXPECT_TRUE(hit->criticalBG->ActiveSelf());
    EXPECT_TRUE(hit->icon->GetObject().ActiveSelf());
    EXPECT_EQ(hit->GetObject().Parent(), screen.canvas);
    EXPECT_EQ(hit->GetObject().SiblingIndex(), 0);
    EXPECT_GE(hit->GetObject().LocalRotation(), 0);

    Damage* heal = Damage::Spawn(world.GetEngine());
    // This form of Init takes text, icon and colour directly instead of deriving them from a value
    // and an element, and it has no critical background.
    heal->Init("+75", {3, 1, 0}, eng::SpriteRef("Battle/Drop"), eng::Color::Green());
    EXPECT_EQ(heal->text->text, "+75");
    EXPECT_FALSE(heal->criticalBG->ActiveSelf());
    EXPECT_LT(heal->GetObject().LocalRotation(), 0);

    auto* hitRect = hit->GetObject().Get<eng::RectTransform>();
    auto* healRect = heal->GetObject().Get<eng::RectTransform>();
    world.StepSeconds(0.3f);
    EXPECT_NEAR(hit->GetObject().LocalScale().x, 1.5f, 0.05f);
    // The positions are noted after the first 0.3 seconds and compared half a second later, so
    // only the drift between those two moments is measured.
    const float hitX = hitRect->anchoredPosition.x, healX = healRect->anchoredPosition.x;
    world.StepSeconds(0.5f);
    EXPECT_LT(hitRect->anchoredPosition.x, hitX);
    EXPECT_GT(healRect->anchoredPosition.x, healX);
    world.StepSeconds(6);
    EXPECT_TRUE(world->FindAll<Damage>(true).empty());

    Damage::Spawn(world.GetEngine())->Init(3, {0, 0, 0}, Items::Element::none, false);
    // HideAll clears numbers that are still in flight. The step after it lets the removal take
    // effect before they are counted.
    Damage::HideAll(world.GetEngine());
    world.Step(1);
    EXPECT_TRUE(world->FindAll<Damage>(true).empty());
}

// The second call finds the weapon object already under the parent and returns it instead of
// adding another. Id 0 must clear the sprite, or an unarmed duck would go on holding the previous
// weapon, and an id without an item shows nothing either.
TEST_F(BattleAnimationTest, StaticWeaponShowsTheWeaponsIcon) {
    eng::Object* graphics = world.Create("Graphics");
    eng::Object* w = AddStaticWeapon(world.GetEngine(), graphics, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name, kStaticWeaponName);
    EXPECT_TRUE(w->Get<eng::SpriteRenderer>()->sprite);
    EXPECT_EQ(AddStaticWeapon(world.GetEngine(), graphics, 0), w);
    EXPECT_FALSE(w->Get<eng::SpriteRenderer>()->sprite);
    AddStaticWeapon(world.GetEngine(), graphics, 77);
    EXPECT_FALSE(w->Get<eng::SpriteRenderer>()->sprite);
}
}  // namespace
