#include "story/NestLessons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"
#include "story/Dialogue.h"
#include "story/NPC.h"
#include "story/Vozez.h"

namespace nest_lessons {
constexpr float kNestBelow = -13;  // the Nest's yard lies below this row
constexpr float kOnSpot = 0.3f;

float Distance(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

int& Counter() {
    return BigDialogue::Ensure().model.tutorialStep;
}

bool BoxOpen() {
    const BigDialogue* box = BigDialogue::instance.Get();
    return BigDialogueState::showing || (box && !box->model.dialogueQueue.empty());
}

void BuildNestLessons(eng::Engine& e) {
    const auto& p = SaveData::currentSaveProfile;
    if (p.completedTutorial || p.nestLesson <= 0) return;
    auto steps = eng::GetAssets().Load<Dialogue>(NestLessons::kSteps);
    if (!steps || !steps->Is<TutorialDialogue>()) {
        eng::Log::Warning(eng::LogText("Nest: no tutorial steps at \"", NestLessons::kSteps,
                                       "\"; the guide keeps her plain lines"));
        return;
    }
    e.CreateObject("Nest Lessons")->AddBehaviour<NestLessons>()->steps = steps;
}
}  // namespace nest_lessons
using namespace nest_lessons;

int NestLessons::NestCoinsTaken() {
    int n = 0;
    for (const std::string& id : SaveData::currentSaveProfile.collectedCoins) {
        const size_t gap = id.find(' ');
        if (gap == std::string::npos) continue;
        if (std::atof(id.c_str() + gap + 1) / 2 < kNestBelow) ++n;
    }
    return n;
}

NPC* NestLessons::Guide() const {
    for (NPC* npc : GetEngine().FindAll<NPC>())
        if (npc->id == Vozez::kNpcId && npc->GetObject().Position().y < kNestBelow) return npc;
    return nullptr;
}

void NestLessons::Start() {
    const int mark =
        std::clamp(SaveData::currentSaveProfile.nestLesson, 1, SaveData::SaveProfile::kNestLessonMarks);
    lesson = static_cast<Lesson>(mark - 1);
    resumed_ = lesson != Lesson::greeting;
    Keep();
    // Between lessons she only reminds the duck what is left, in her bubble.
    reminder_ = std::make_shared<Dialogue>();
    reminder_->id = Vozez::kNpcId;
    reminder_->smallMessage = steps ? steps->smallMessage : "";
}

void NestLessons::Show(int step) {
    BigDialogue::Ensure().model.dialogueQueue.clear();
    Counter() = step;
    BigDialogue::ShowTutorialDialogue(steps);
}

void NestLessons::Advance() {
    lesson = static_cast<Lesson>(static_cast<int>(lesson) + 1);
    Keep();
}

void NestLessons::Keep() {
    auto& p = SaveData::currentSaveProfile;
    p.nestLesson = static_cast<int>(lesson) + 1;
    // Before the menu's lessons only forced saves are written: this one keeps the duck's place.
    SaveData::Save(true);
}

void NestLessons::Update() {
    if (SaveData::currentSaveProfile.completedTutorial) {
        GetEngine().Destroy(&GetObject());
        return;
    }
    const OverworldVavo* duck = OverworldVavo::instance.Get();
    NPC* guide = Guide();
    if (!duck || !guide) return;
    // Only the talking lesson is read from her in person; a refresh of the NPCs' lines must not
    // bring her plain ones back.
    guide->dialogue = lesson == Lesson::talking ? steps : eng::AssetPtr<Dialogue>(reminder_);
    if (BoxOpen()) return;
    if (resumed_) {
        // Back mid-way: after a moment she repeats the step that set the lesson under way.
        wait_ += eng::Time::deltaTime();
        if (wait_ < kFirstWords) return;
        resumed_ = false;
        Show(static_cast<int>(lesson) - 1);
        return;
    }
    if (lesson == Lesson::done) return;
    const eng::Vec2 at = duck->GetObject().Position().xy();
    switch (lesson) {
        case Lesson::greeting:
            wait_ += eng::Time::deltaTime();
            if (wait_ < kFirstWords) return;
            Show(0);
            break;
        case Lesson::moving:
            if (Distance(at, guide->GetObject().Position().xy()) > kNear) return;
            Show(1);
            break;
        case Lesson::talking:
            // Her talk reads step 2; closing it moves the counter on.
            if (Counter() < 3) {
                Counter() = 2;
                return;
            }
            break;
        case Lesson::coins:
            // Coins scooped up before the lesson count: the yard has only so many within reach.
            if (NestCoinsTaken() < kCoins) return;
            Show(3);
            break;
        case Lesson::manhole:
            if (Distance(at, kManhole) < kOnSpot) inManhole_ = true;
            if (!inManhole_ || Distance(at, kManholeLanding) > kOnSpot) return;
            Show(4);
            break;
        case Lesson::done:
            return;
    }
    Advance();
}

ENG_REGISTER(NestLessons, void, nullptr)
ENG_OVERWORLD_PART("Nest Lessons", BuildNestLessons);
