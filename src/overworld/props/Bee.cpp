/*
 * Runs the bee as a chain of routines, each starting the next as it ends. Start removes the bee if
 * the profile is done with it, otherwise it launches FlyToPoint, which flies, rests, and then
 * starts another FlyToPoint or, for a duck in costume, FlyToVavo. FlyToVavo ends the chain by
 * giving the quest item and destroying the object. The flags resting_ and joining_ tell other code
 * which stage is running.
 */
#include "overworld/props/Bee.h"

#include <cmath>

#include "core/behaviours/FrameByFrameAnimation.h"
#include "core/ui/Message.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Angle.h"
#include "overworld/OverworldVavo.h"
#include "profile/ItemNotice.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

bool Bee::VavoIsWearingBeeCostume() {
    const auto& look = SaveData::currentSaveProfile.appearance;
    return look.costumeID == kCostume && look.hatID == kHat;
}

bool Bee::Gone() {
    return SaveData::QuestComplete(kQuest) || Items::InventoryContains<QuestItem>(kQuestItem);
}

void Bee::Wings(bool on) {
    if (FrameByFrameAnimation* wings = animation.Get()) wings->SetEnabled(on);
}

// Needs a non-empty list, which Start checks before the first flight. The point the bee already
// rests on may come up again.
eng::Vec3 Bee::RandomPoint() {
    return landingPoints[random.Below(static_cast<uint32_t>(landingPoints.size()))];
}

void Bee::Start() {
    if (Gone()) {
        eng::Destroy(&GetObject());
        return;
    }
    if (!animation) animation = GetObject().Get<FrameByFrameAnimation>();
    if (landingPoints.empty()) {
        eng::Log::Error("Bee: expected at least one landing point on \"" + GetObject().name +
                        "\"; the bee stays where it is");
        return;
    }
    StartRoutine(FlyToPoint(RandomPoint()));
}

// Progress i runs from 0 to 1 at 1 / distance per second, so the bee covers one unit of the
// straight line each second whatever the length.
eng::Routine Bee::FlyToPoint(eng::Vec3 landingPoint) {
    const eng::Vec3 start = GetObject().Position();
    const float distance = (landingPoint - start).Length();
    // A flight to the point it already rests on takes one frame: a speed of 1 / 0 would never land,
    // and landing at once would let a duck that scares it loop without the frame ever ending.
    const float speed = distance > 1e-4f ? 1 / distance : 0;
    eng::Vec3 scale = GetObject().LocalScale();
    // Flying right takes a negative x scale, flying left or straight up a positive one; abs keeps
    // repeated flights from flipping the sign back and forth.
    scale.x = landingPoint.x > start.x ? -std::abs(scale.x) : std::abs(scale.x);
    GetObject().SetLocalScale(scale);
    Wings(true);
    for (float i = 0; speed > 0 && i < 1;) {
        const float c = flightCurve.Evaluate(i);
        // The angle grows by 200 degrees per unit of distance: a flight of 9 units circles 1800
        // degrees, or five turns. The curve scales both the 3-unit arc and the circling, so they
        // vanish at the ends.
        const float a = i * 200 / speed * (eng::kTwoPi / 360);
        eng::Vec3 p = start + (landingPoint - start) * i;
        p.y += 3 * c;
        p.x += 0.5f * c * std::cos(a);
        p.y += 0.5f * c * std::sin(a);
        GetObject().SetPosition(p);
        i += eng::Time::deltaTime() * speed;
        co_await eng::NextFrame();
    }
    if (speed == 0) co_await eng::NextFrame();
    Wings(false);
    GetObject().SetPosition(landingPoint);
    const float rest = random.Range(5.0f, 10.0f);
    resting_ = true;
    for (float i = 0; i < rest;) {
        i += eng::Time::deltaTime();
        OverworldVavo* duck = OverworldVavo::instance.Get();
        if (duck &&
            (duck->GetObject().Position().xy() - GetObject().Position().xy()).Length() < kNoticeDistance) {
            if (VavoIsWearingBeeCostume()) {
                resting_ = false;
                StartRoutine(FlyToVavo());
                co_return;
            }
            // Leaves the rest early; the code below the loop then picks the next point, just as
            // when the time runs out.
            break;  // scared off
        }
        co_await eng::NextFrame();
    }
    resting_ = false;
    StartRoutine(FlyToPoint(RandomPoint()));
}

eng::Routine Bee::FlyToVavo() {
    joining_ = true;
    const eng::Vec3 start = GetObject().Position();
    Wings(true);
    for (float i = 0; i < 1;) {
        // The duck's position is read anew each frame because it may be walking. Progress grows by
        // 2 per second, so joining takes about half a second.
        if (OverworldVavo* duck = OverworldVavo::instance.Get())
            GetObject().SetPosition(start + (duck->GetObject().Position() - start) * i);
        i += 2 * eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
    // The item goes in before the notice looks it up, and from then on Gone() is true, so a bee
    // started later removes itself.
    Items::AddToInventory<QuestItem>(kQuestItem);
    if (auto item = Items::GetItem<QuestItem>(kQuestItem)) Message::ItemMessage(ItemNotice(*item));
    eng::Destroy(&GetObject());
}

ENG_REGISTER(Bee, void, [](eng::TypeBuilder<Bee>& t) { t.Field("landingPoints", &Bee::landingPoints); })
ENG_STATE_RESET(program, "Bee", [] { Bee::random.Seed(0xBEE); });
