// The tower builders: storey by storey from a catalogue that grows harder as the climb goes on, and
// the older one that stacks whole hand-made sections picked by stage.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "training/TrainingGame.h"
#include "trainings/jumping/JumpingBeginner.h"

namespace jumping_tower {
// The 0 for a missing duck does not trigger building, as both Update methods check for the duck
// before asking.
float DuckY() {
    JumpingBeginnerVavo* duck = JumpingBeginnerVavo::instance.Get();
    return duck ? duck->GetObject().Position().y : 0;
}
}  // namespace jumping_tower

// Returns indexes into pieces. It works from its arguments alone, so the rules can be tried
// without a running tower. The result may be empty, which AddStorey has to handle.
std::vector<int> JumpingBeginnerPlatformSpawnV2::AllowedPieces(const std::vector<LevelPiece>& pieces,
                                                               int stage, int placed, int scaler,
                                                               const LevelPiece* last,
                                                               const LevelPiece* beforeLast) {
    std::vector<int> allowed;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const LevelPiece& p = pieces[i];
        if (p.level > stage) continue;
        // The first two storeys take any easy piece of the stage, with no look at spike runs,
        // since fewer than three storeys cannot form one.
        if (placed < 2) {
            if (p.difficulty == Type::easy) allowed.push_back(static_cast<int>(i));
            continue;
        }
        // Refuses a third storey in a row with spikes at the same wall. After two that are deadly
        // on the left, a piece with spikes on both sides is ruled out too.
        const bool leftRun = last && beforeLast && last->leftDeath && beforeLast->leftDeath && p.leftDeath;
        const bool rightRun =
            last && beforeLast && last->rightDeath && beforeLast->rightDeath && p.rightDeath;
        if (leftRun || rightRun) continue;
        // Medium pieces need a scaler of 10 and hard ones 25, and a hard piece cannot follow
        // another hard one.
        const bool ok =
            p.difficulty == Type::easy || (p.difficulty == Type::medium && scaler >= 10) ||
            (p.difficulty == Type::hard && scaler >= 25 && !(last && last->difficulty == Type::hard));
        if (ok) allowed.push_back(static_cast<int>(i));
    }
    return allowed;
}

// These ten storeys leave difficultyScaler alone, so the climb starts with whatever difficulty the
// field was set to.
void JumpingBeginnerPlatformSpawnV2::Start() {
    levelCode = TrainingGame::GetLevel();
    for (int i = 0; i < 10; ++i) AddStorey();
}

void JumpingBeginnerPlatformSpawnV2::Update() {
    if (!JumpingBeginnerVavo::instance) return;
    // The builder's own position is the foot of the next storey. Once the duck is within 15 of it,
    // three more are added, lifting it by 12.
    if (jumping_tower::DuckY() > GetObject().Position().y - 15) {
        for (int i = 0; i < 3; ++i) {
            AddStorey();
            // Raised after each storey, so a batch can cross a threshold: starting at 9, the first
            // of three is still picked without medium pieces and the other two may use them.
            difficultyScaler += 1;
        }
    }
}

void JumpingBeginnerPlatformSpawnV2::AddStorey() {
    std::vector<int> allowed =
        AllowedPieces(levelPieces, levelCode, storeysPlaced, difficultyScaler, prevoiusPiece, finalPiece);
    int pick = -1;
    if (!allowed.empty()) {
        pick = allowed[eng::GlobalRandom().Below(static_cast<uint32_t>(allowed.size()))];
    } else {
        // A catalogue with nothing allowed still gets a storey to stand on: its first easy one.
        for (size_t i = 0; i < levelPieces.size() && pick < 0; ++i)
            if (levelPieces[i].difficulty == Type::easy && !levelPieces[i].leftDeath &&
                !levelPieces[i].rightDeath)
                pick = static_cast<int>(i);
        eng::Log::Warning("Jumping tower: no storey allowed here; an easy one stands in");
        // Leaves without moving the builder or counting a storey, so the same place is tried again
        // on a later call.
        if (pick < 0) return;
    }
    const LevelPiece& piece = levelPieces[static_cast<size_t>(pick)];
    const eng::Vec3 at = GetObject().Position();
    eng::Templates::Instantiate(piece.levelTemplate, at);
    GetObject().SetPosition(at + eng::Vec3{0, jumping::kStoreyHeight, 0});
    // The older piece has to be saved before the newer one replaces it. Both are pointers into
    // levelPieces, so that list must not grow or be reordered once building has begun.
    if (prevoiusPiece) finalPiece = prevoiusPiece;
    prevoiusPiece = &piece;
    storeysPlaced += 1;
}

// First and last section for a stage, both included. Stages outside 0 to 4 are clamped. The last
// band runs to the end of the list, 23 to 25 for 26 sections; with fewer than 24 it stays at 23,
// so the range is not reversed and AddSection's own check catches the missing section.
std::array<int, 2> JumpingBeginnerPlatforms::SectionBand(int stage, int count) {
    switch (std::clamp(stage, 0, 4)) {
        case 0:
            return {0, 4};
        case 1:
            return {6, 10};
        case 2:
            return {12, 16};
        case 3:
            return {18, 22};
        default:
            return {23, std::max(23, count - 1)};
    }
}

void JumpingBeginnerPlatforms::Start() {
    levelCode = TrainingGame::GetLevel();
    AddSection();
}

void JumpingBeginnerPlatforms::Update() {
    if (!JumpingBeginnerVavo::instance) return;
    // A section of four storeys lifts the builder by 16, so one is normally enough to get more
    // than 15 ahead again.
    if (jumping_tower::DuckY() > GetObject().Position().y - 15) AddSection();
}

void JumpingBeginnerPlatforms::AddSection() {
    const std::array<int, 2> band = SectionBand(levelCode, static_cast<int>(sections.size()));
    whichSection = eng::GlobalRandom().RangeInclusive(band[0], band[1]);
    // Guards a list shorter than the bands expect: the first section is used instead, and an empty
    // list builds nothing.
    if (whichSection < 0 || whichSection >= static_cast<int>(sections.size())) {
        eng::Log::Warning("Jumping tower: no section " + std::to_string(whichSection) +
                          "; the first stands in");
        whichSection = 0;
        if (sections.empty()) return;
    }
    // Each storey goes where the builder stands and then moves it up, so the next section begins
    // right on top of this one.
    for (const std::string& piece : sections[static_cast<size_t>(whichSection)].pieces) {
        const eng::Vec3 at = GetObject().Position();
        eng::Templates::Instantiate(piece, at);
        GetObject().SetPosition(at + eng::Vec3{0, jumping::kStoreyHeight, 0});
    }
}

ENG_REGISTER(JumpingBeginnerPlatformSpawnV2, void, [](eng::TypeBuilder<JumpingBeginnerPlatformSpawnV2>& t) {
    t.Field("difficultyScaler", &JumpingBeginnerPlatformSpawnV2::difficultyScaler);
})
ENG_REGISTER(JumpingBeginnerPlatforms, void, [](eng::TypeBuilder<JumpingBeginnerPlatforms>& t) {
    t.Field("whichSection", &JumpingBeginnerPlatforms::whichSection);
})
