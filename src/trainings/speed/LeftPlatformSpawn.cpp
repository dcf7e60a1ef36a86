/*
 * Builds an endless climb of ledges in batches of ten, each on a random lane, and tells callers
 * which ledge comes next. Start makes the first batch and puts the duck on its first ledge; Update
 * adds another whenever the duck has climbed far enough. platformUp carries the height of the next
 * ledge across batches, and a ladder closing a batch raises it further. The stage table sets the
 * lanes, their positions and whether ladders appear, and also maps a screen position to a lane.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "training/Coin.h"
#include "training/TrainingGame.h"
#include "trainings/speed/SpeedBeginner.h"

namespace {
// Lane n runs from edge n - 1 to edge n across the screen; the slots after the last lane are
// padding.
constexpr std::array<float, 5> kTwo{0, 0.5f, 1, 1, 1}, kThree{0, 0.33f, 0.66f, 1, 1},
    kFour{0, 0.25f, 0.5f, 0.75f, 1};
// The lane count says how many positions are real; the zeros after them are unused.
const SpeedStage kStages[5] = {
    {2, {-3, 3, 0, 0}, kTwo, false},
    {2, {-3, 3, 0, 0}, kTwo, true},
    {3, {-6, 0, 6, 0}, kThree, false},
    {3, {-6, 0, 6, 0}, kThree, true},
    {4, {-6.5f, -2.25f, 2.25f, 6.5f}, kFour, true},
};
}  // namespace

const SpeedStage& SpeedStageFor(int stage) {
    return kStages[stage < 0 ? 0 : stage > 4 ? 4 : stage];
}

// Lanes count from 1, and an edge belongs to the lane on its right: with three lanes 0.2 gives 1,
// 0.33 gives 2 and 1 gives 3. Outside 0 to 1 the answer is -1.
int SpeedLaneAtViewportX(const SpeedStage& stage, float viewportX) {
    if (viewportX < 0 || viewportX > 1) return -1;
    for (int lane = 1; lane < stage.lanes; ++lane)
        if (viewportX < stage.bandEdges[lane]) return lane;
    return stage.lanes;
}

// Lane 1's spawner is this very object, so moving the spawners moves it too.
eng::Object* LeftPlatformSpawn::Spawner(int lane) const {
    switch (lane) {
        case 1:
            return &GetObject();
        case 2:
            return centerLeftPlatformSpawner.Get();
        case 3:
            return centerRightPlatformSpawner.Get();
        case 4:
            return rightPlatformSpawner.Get();
        default:
            return nullptr;
    }
}

void LeftPlatformSpawn::Start() {
    levelCode = TrainingGame::GetLevel();
    CreatePlatformsStart();
}

// Moves the stage's spawners up to the next ledge's height and draws its lane.
int LeftPlatformSpawn::PlatformLevels() {
    whichPlatformToSpawnVariable = 0.25f;
    const SpeedStage& stage = SpeedStageFor(levelCode);
    for (int lane = 1; lane <= stage.lanes; ++lane)
        if (auto* s = Spawner(lane)) s->SetPosition({stage.laneX[lane - 1], platformUp, 0});
    // Scaling the draw keeps the quarter-wide steps below equally likely for any lane count: with
    // two lanes it spans 0 to 0.5, so 0.3 picks lane 2 and lane 3 cannot come up.
    float scale = stage.lanes == 2 ? 0.5f : stage.lanes == 3 ? 0.75f : 1.0f;
    whichSidePlatform = eng::GlobalRandom().Value() * scale;
    if (whichSidePlatform <= whichPlatformToSpawnVariable) return 1;
    if (whichSidePlatform <= whichPlatformToSpawnVariable * 2) return 2;
    if (whichSidePlatform <= whichPlatformToSpawnVariable * 3) return 3;
    return 4;
}

void LeftPlatformSpawn::CreatePlatformsStart() {
    auto& random = eng::GlobalRandom();
    for (int i = 0; i < 10; ++i) {
        int lane = PlatformLevels();
        // Raised after the spawners were placed, so this ledge uses the old height. It also comes
        // before the skip below, so a missing spawner leaves a gap and the climb goes on.
        platformUp += kPlatformSpacing;
        eng::Object* spawner = Spawner(lane);
        if (!spawner) {
            eng::Log::Error("Speed Beginner: lane " + std::to_string(lane) + " has no spawner");
            continue;
        }
        eng::Vec3 at = spawner->Position();
        eng::Object* platform = eng::Templates::Instantiate(platformTemplate, at);
        platforms.push_back(platform ? eng::ObjectRef(platform) : eng::ObjectRef());
        // True for the first ledge of the run alone, since later batches append and old entries
        // are emptied, not erased.
        if (platforms.size() == 1 && vavo) {
            vavo.Get()->SetPosition(at + eng::Vec3{0, 0.25f, 0});
            vavoOriginalPos = vavo.Get()->Position();
            if (auto* duck = vavo.Get<VavoPlatformChange>()) duck->previousKeyToPress = lane;
        }
        // A coin has a 6 in 100 chance on lane 1 and 1 in 100 elsewhere.
        if (random.Value() < (lane == 1 ? 0.06f : 0.01f)) {
            if (eng::Object* coin = eng::Templates::Instantiate(coinTemplate, at + eng::Vec3{0, 1, 0}))
                if (auto* c = coin->Get<Coin>()) c->coinValue = 1;
        }
    }
    firstTenPlatformsSpawned = true;
    LadderSpawn();
}

// Must follow the batch: the ladder stands on its highest ledge, and platformUp then grows so that
// the next batch starts beyond the ladder.
void LeftPlatformSpawn::LadderSpawn() {
    if (!SpeedStageFor(levelCode).ladders) return;
    ladderSpawn = true;
    int pick = eng::GlobalRandom().RangeInclusive(0, 2);
    // In the same order as the names picked below; each height belongs to its ladder.
    static constexpr float kHeights[3] = {8.8f, 13.2f, 15.4f};
    const std::string& name = pick == 0 ? ladder5Template : pick == 1 ? ladder7Template : ladder8Template;
    eng::Object* last = nullptr;
    // Walks back past entries whose ledge was never made or is already gone.
    for (auto it = platforms.rbegin(); it != platforms.rend() && !last; ++it) last = it->Get();
    if (!last) return;
    eng::Templates::Instantiate(name, last->Position());
    if (ladderBasePosition) ladderBasePosition.Get()->SetPosition(last->Position());
    platformUp += kHeights[pick];
}

void LeftPlatformSpawn::Update() {
    eng::Object* duck = vavo.Get();
    if (!duck) return;
    // The height is compared with the one noted at the last batch. After the first trigger the
    // distance becomes 21.6, and the new mark is where the duck is now.
    if (duck->Position().y > vavoOriginalPos.y + howManyPlatforms) {
        howManyPlatforms = 21.6f;
        vavoOriginalPos = duck->Position();
        CreatePlatformsStart();
    }
}

// Finds the first ledge above the duck by less than one spacing, and falls back to the ladder's
// base. It also clears away ledges more than 5 below, so asking has a side effect.
eng::Object* LeftPlatformSpawn::GetNextPlatform() {
    eng::Object* duck = vavo.Get();
    if (!duck) return ladderBasePosition.Get();
    float y = duck->Position().y;
    eng::Object* found = nullptr;
    for (auto& ref : platforms) {
        eng::Object* p = ref.Get();
        if (!p) continue;
        float py = p->Position().y;
        if (py < y - 5) {
            eng::Destroy(p);
            // The emptied entry stays in the list, so the loop's references remain valid.
            ref = {};
        }
        if (!found && py > y && py < y + kPlatformSpacing) found = p;
    }
    return found ? found : ladderBasePosition.Get();
}

// Ledges do not record their lane, so it is recovered by comparing x with the spawners, within a
// small tolerance. The ladder's base, or no match, gives -1.
int LeftPlatformSpawn::GetNextPlatformNumber() {
    eng::Object* next = GetNextPlatform();
    if (!next || next == ladderBasePosition.Get()) return -1;
    float x = next->Position().x;
    for (int lane = 1; lane <= 4; ++lane) {
        eng::Object* s = Spawner(lane);
        if (s && std::abs(s->Position().x - x) <= (lane == 1 ? 0.01f : 0.1f)) return lane;
    }
    return -1;
}

ENG_REGISTER(LeftPlatformSpawn, void, [](eng::TypeBuilder<LeftPlatformSpawn>& t) {
    t.Field("coinTemplate", &LeftPlatformSpawn::coinTemplate);
    t.Field("platformTemplate", &LeftPlatformSpawn::platformTemplate);
    t.Field("centerLeftPlatformSpawner", &LeftPlatformSpawn::centerLeftPlatformSpawner);
    t.Field("centerRightPlatformSpawner", &LeftPlatformSpawn::centerRightPlatformSpawner);
    t.Field("rightPlatformSpawner", &LeftPlatformSpawn::rightPlatformSpawner);
    t.Field("vavo", &LeftPlatformSpawn::vavo);
    t.Field("ladder5Template", &LeftPlatformSpawn::ladder5Template);
    t.Field("ladder7Template", &LeftPlatformSpawn::ladder7Template);
    t.Field("ladder8Template", &LeftPlatformSpawn::ladder8Template);
    t.Field("ladderBasePosition", &LeftPlatformSpawn::ladderBasePosition);
})
