/*
 * Runs the menu that offers trainings and starts the chosen one's scene. Start opens a beginner
 * training directly on its page, while a pro one leads first to a menu of skills. A page change
 * hides the old page, and the callback of that animation refills the page through Init and
 * animates it back in. The callbacks hold an eng::Ref and check it, because the menu can be
 * destroyed before they run. The overworld is held from Start until OnDestroy.
 */
#include "training/TrainingList.h"

#include "core/ui/HoverEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Player.h"
#include "profile/Transition.h"
#include "story/TrainingNPCState.h"
#include "training/TrainingGame.h"
#include "training/TrainingWords.h"
#include "training/XPMeter.h"

namespace {
std::vector<eng::AssetPtr<TrainingInfo>>& List() {
    static std::vector<eng::AssetPtr<TrainingInfo>> list;
    return list;
}
// Kept apart from the list itself, so that a folder with no trainings also counts as loaded and is
// not searched again.
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

void SetActive(const eng::ObjectRef& o, bool active) {
    if (eng::Object* obj = o.Get()) obj->SetActive(active);
}

// Walks the skill numbers 1 to 8 as a ring: forwards from 8 comes to 1, backwards from 1 comes to
// 8.
Skills::Skill Step(Skills::Skill s, bool forwards) {
    int n = static_cast<int>(s) + (forwards ? 1 : -1);
    if (n > 8) n = 1;
    if (n < 1) n = 8;
    return static_cast<Skills::Skill>(n);
}
}  // namespace

const std::vector<eng::AssetPtr<TrainingInfo>>& TrainingList::trainingList() {
    if (!Loaded()) {
        List() = eng::GetAssets().LoadAll<TrainingInfo>("Training");
        Loaded() = true;
    }
    return List();
}

void TrainingList::ForgetTrainingList() {
    List().clear();
    Loaded() = false;
}

eng::AssetPtr<TrainingInfo> TrainingList::Find(Skills::Skill skill, TrainingInfo::Type type) {
    for (const auto& t : trainingList())
        if (t && t->skill == skill && t->type == type) return t;
    return nullptr;
}

// The result is passed to Transition::ToScene, so the scenes have to carry exactly these names.
std::string TrainingList::SceneName(const TrainingInfo& training) {
    return training_words::SkillWord(training.skill) +
           (training.type == TrainingInfo::Type::pro ? " Pro" : " Beginner");
}

// Finds the nearest skill in the given direction at level 50 or more, where the pro range begins.
// Eight steps bring the walk back to its start, so the ten tries reach every skill. If only the
// starting skill qualifies, or none does, the result is the starting skill.
Skills::Skill TrainingList::NextSkill(Skills::Skill from, bool forwards) {
    Skills::Skill s = from;
    for (int n = 0; n < 10; ++n) {
        s = Step(s, forwards);
        if (Player::GetLevel(s) >= 50) {
            if (forwards)
                eng::Log::Info("i=" + std::to_string(static_cast<int>(s)) +
                               " skill=" + std::string(training_words::SkillName(s)));
            return s;
        }
    }
    return from;
}

// The pointer leads into the skills vector and holds only while that is unchanged; null means the
// skill has no entry.
const TrainingList::SkillGraphic* TrainingList::GraphicOf(Skills::Skill skill) const {
    for (const SkillGraphic& g : skills)
        if (g.skill == skill) return &g;
    return nullptr;
}

void TrainingList::Start() {
    // Taken before the early return below, because OnDestroy gives it back on every way out, the
    // failed one included.
    OverworldVavoState::HoldForMenu(true);
    const auto& offered = TrainingNPCState::trainingInfo;
    currentTraining = offered ? Find(offered->skill, offered->type) : nullptr;
    if (!currentTraining) {
        eng::Log::Error("TrainingList: expected a \"Training\" asset for the trainer's training " +
                        (offered ? SceneName(*offered) : std::string("(none offered)")) + "; found none of " +
                        std::to_string(trainingList().size()) + ", so the menu closes");
        eng::Time::SetTimeScale(1);
        // Makes a later Close return at once and not ask for the destruction a second time.
        closing_ = true;
        GetEngine().Destroy(&GetObject());
        return;
    }
    eng::Log::Info("TrainingList: offered " + offered->Path() + ", showing " + currentTraining->Path());
    Init(currentTraining);
    // Init has just set pro from the training's type, so this test has to come after it.
    if (pro) {
        ProMenu();
        return;
    }
    SetActive(proMenu, false);
    SetActive(proMenuTitle, false);
    // The arrows lead only to pro trainings, as StepSkill looks up no other type, so a beginner
    // page goes without them.
    SetActive(prev, false);
    SetActive(next, false);
    StartRoutine(animationGroup.Animate(true, nullptr, true));
}

void TrainingList::ColourArrow(eng::Object* button, eng::Image* icon, Skills::Skill skill) {
    const SkillGraphic* g = GraphicOf(skill);
    if (!g) return;
    if (icon) {
        icon->sprite = g->icon;
        icon->color = g->colour;
    }
    if (button)
        if (auto* hover = button->Get<HoverEffects>()) {
            // The hover effect keeps its own colours, so they have to follow the icon's.
            hover->startTextColour = g->colour;
            hover->endImageColour = g->colour;
        }
}

void TrainingList::Init(const eng::AssetPtr<TrainingInfo>& training) {
    if (!training) return;
    const Skills::Skill skill = training->skill;
    const bool isPro = training->type == TrainingInfo::Type::pro;
    const SkillGraphic* g = GraphicOf(skill);
    // A skill without an entry still gets its colour and icon from Skills, but the preview keeps
    // the picture it had.
    trainingColour = g ? g->colour : Skills::GetColour(skill);
    std::shared_ptr<eng::Sprite> icon = g ? g->icon : eng::Sprites::Load(Skills::GetIcon(skill).Name());
    if (auto* image = trainingIcon.Get()) {
        image->sprite = icon;
        image->color = trainingColour;
    }
    if (auto* t = trainingLevel.Get()) t->color = trainingColour;
    if (auto* t = maxLevel.Get()) t->color = trainingColour;
    if (auto* meter = xpMeter.Get()) meter->Init(skill, trainingColour, icon, true);
    if (auto* image = preview.Get())
        if (g) image->sprite = isPro ? g->proPreview : g->beginnerPreview;
    if (auto* t = titleType.Get()) t->text = std::string(training_words::SkillName(skill));
    if (auto* t = trainingLevel.Get()) t->text = std::string(isPro ? "pro" : "beginner") + " TRAINING";
    // At level 50 a beginner page shows kNoMoreLevels, while the pro page of the same skill still
    // shows "Max Level: 100".
    const int max = isPro ? 100 : 50;
    if (auto* t = maxLevel.Get())
        t->text =
            Player::GetLevel(skill) >= max ? std::string(kNoMoreLevels) : "Max Level: " + std::to_string(max);
    // StepSkill picks its target with the same NextSkill, so each arrow shows the skill it leads
    // to.
    ColourArrow(next.Get(), nextIcon.Get(), NextSkill(skill, true));
    ColourArrow(prev.Get(), prevIcon.Get(), NextSkill(skill, false));
    pro = isPro;
}

void TrainingList::ProMenu() {
    SetActive(prev, false);
    SetActive(next, false);
    SetActive(main, false);
    SetActive(mainTitle, false);
    SetActive(proMenu, true);
    SetActive(proMenuTitle, true);
    StartRoutine(proMenuAnimation.Animate(true, nullptr, true));
}

void TrainingList::ShowPage(const eng::AssetPtr<TrainingInfo>& training) {
    if (!training) {
        eng::Log::Error("TrainingList: expected a pro training asset for the chosen skill; found none");
        return;
    }
    currentTraining = training;
    Init(currentTraining);
    StartRoutine(animationGroup.Animate(true, nullptr, true));
}

// The id has to be the number of a Skills::Skill, as the callback casts it straight to one.
void TrainingList::ProTrainingButton(int id) {
    trainingID = id;
    eng::Ref<TrainingList> self(this);
    StartRoutine(proMenuAnimation.Animate(
        false,
        [self, id] {
            TrainingList* list = self.Get();
            if (!list) return;
            // Switched on before ShowPage starts the page's animation, reversing what ProMenu
            // switched off.
            SetActive(list->main, true);
            SetActive(list->mainTitle, true);
            SetActive(list->proMenu, false);
            SetActive(list->proMenuTitle, false);
            SetActive(list->prev, true);
            SetActive(list->next, true);
            list->ShowPage(Find(static_cast<Skills::Skill>(id), TrainingInfo::Type::pro));
        },
        false));
}

void TrainingList::NextButton() {
    StepSkill(true);
}

void TrainingList::PrevButton() {
    StepSkill(false);
}

void TrainingList::StepSkill(bool forwards) {
    if (!currentTraining) return;
    // Fixed at the press and carried into the callback. With no other skill at level 50 it is the
    // current one, and the same page slides out and in again.
    const Skills::Skill s = NextSkill(currentTraining->skill, forwards);
    eng::Ref<TrainingList> self(this);
    StartRoutine(animationGroup.Animate(
        false,
        [self, s] {
            if (TrainingList* list = self.Get()) list->ShowPage(Find(s, TrainingInfo::Type::pro));
        },
        false));
}

void TrainingList::StartButton() {
    // A press during a running scene change is ignored, so a double press loads one scene.
    if (!currentTraining || Transition::isTransitioning) return;
    TrainingGame::EnterFromStory(SceneName(*currentTraining));
}

void TrainingList::BackButton() {
    eng::Ref<TrainingList> self(this);
    // A pro page goes back one step to the pro menu and time stays as it is; a beginner page has
    // no menu behind it and closes.
    if (pro) {
        StartRoutine(animationGroup.Animate(
            false,
            [self] {
                if (TrainingList* list = self.Get()) list->ProMenu();
            },
            false));
        return;
    }
    // Time runs again while the page is still being hidden, but the overworld stays held until the
    // menu is destroyed.
    eng::Time::SetTimeScale(1);
    StartRoutine(animationGroup.Animate(
        false,
        [self] {
            if (TrainingList* list = self.Get()) list->Close();
        },
        false));
}

// Belongs to the pro menu, so it hides with proMenuAnimation where BackButton uses the page's
// animationGroup.
void TrainingList::CloseButton() {
    eng::Time::SetTimeScale(1);
    eng::Ref<TrainingList> self(this);
    StartRoutine(proMenuAnimation.Animate(
        false,
        [self] {
            if (TrainingList* list = self.Get()) list->Close();
        },
        false));
}

void TrainingList::Close() {
    // Two quick presses can start two hiding animations that both end here; only the first may
    // destroy the object.
    if (closing_) return;
    closing_ = true;
    GetEngine().Destroy(&GetObject());
}

void TrainingList::OnDestroy() {
    OverworldVavoState::HoldForMenu(false);
}

ENG_REGISTER(TrainingList, void, [](eng::TypeBuilder<TrainingList>& t) {
    t.Field("pro", &TrainingList::pro)
        .Field("trainingID", &TrainingList::trainingID)
        .Method("StartButton", &TrainingList::StartButton)
        .Method("BackButton", &TrainingList::BackButton)
        .Method("CloseButton", &TrainingList::CloseButton)
        .Method("NextButton", &TrainingList::NextButton)
        .Method("PrevButton", &TrainingList::PrevButton);
})
