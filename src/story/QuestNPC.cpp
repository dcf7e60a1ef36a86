/*
 * Moves quests forward in the current save profile and then lets the base NPC do the talking.
 * Start finds the quest that belongs to the dialogue and reacts to race and archery results held
 * in static state. SetupAndSpeak runs CheckQuest first, so the saved step is up to date before
 * anything is said. The step and status live in the profile, not in the giver, and are looked up
 * by quest id when needed. The modelling job also keeps its target there, as three strings that
 * the photo and the check both read back.
 */
#include "story/QuestNPC.h"

#include <algorithm>
#include <charconv>

#include "competitions/RaceResultsState.h"
#include "competitions/RaceState.h"
#include "core/tween/MultiAnimate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "looks/AvatarGenerator.h"
#include "looks/VavoGraphics.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/TotemPolesState.h"
#include "profile/Items.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "story/Dialogue.h"
#include "training/ArcheryState.h"

namespace {
using Status = SaveData::QuestStatus;
constexpr int kWanderer = 137;
// These are NPC ids: CheckQuest compares them with id, not with the quest's id.
constexpr int kStepCountGivers[] = {5, 42};  // never complete a quest by the step count

SaveData::SaveProfile& Profile() {
    return SaveData::currentSaveProfile;
}
// The quest id doubles as the index into the saved list, so id 5 needs at least six entries. A
// negative or too large id gives null, which callers must expect. The pointer refers to an element
// of that list, so fetch it again rather than storing it.
SaveData::QuestData::Quest* SavedQuest(int id) {
    auto& quests = Profile().questData.quests;
    return id >= 0 && id < static_cast<int>(quests.size()) ? &quests[static_cast<size_t>(id)] : nullptr;
}
void SetStep(int id, int step) {
    if (auto* q = SavedQuest(id)) q->SetStep(step);
}
// The flag can only go from true to false, so one variable can cover several calls. Text must be a
// number to its last character: "12" passes, while "12a" clears ok although 12 is returned, and an
// empty string clears it too.
int ParseInt(const std::string& text, bool& ok) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    ok = ok && ec == std::errc() && p == end;
    return value;
}
}  // namespace

// Falls back to the dialogue's id while no quest has been resolved. The final -1 is turned into
// null by SavedQuest.
int QuestNPC::QuestId() const {
    if (quest) return quest->id;
    if (auto* qd = dynamic_cast<const QuestDialogue*>(dialogue.get())) return qd->questID;
    return -1;
}

SaveData::QuestData::Quest* QuestNPC::Saved() const {
    return SavedQuest(QuestId());
}

// Gives 0 when the dialogue is not a quest dialogue. Callers test for more than 0, because a fresh
// quest at step 0 would otherwise look as if it had reached its end.
int QuestNPC::GetQuestStepCount() const {
    auto* qd = dynamic_cast<const QuestDialogue*>(dialogue.get());
    return qd ? static_cast<int>(qd->steps.size()) : 0;
}

void QuestNPC::UpdateQuestName() {
    questName = quest ? quest->name : "";
}

void QuestNPC::Start() {
    NPC::Start();
    // A quest assigned beforehand is kept. The search does not stop at a match, so with duplicate
    // ids the last one loaded is used.
    if (!quest)
        if (auto* qd = dynamic_cast<const QuestDialogue*>(dialogue.get()))
            for (const auto& q : eng::GetAssets().LoadAll<Quest>("Quests"))
                if (q->id == qd->questID) quest = q;
    if (!quest) {
        eng::Log::Error(
            eng::LogText("QuestNPC ", id, ": expected a quest in \"Quests\" for its dialogue; found none"));
        return;
    }
    UpdateQuestName();
    auto& profile = Profile();
    if (id == kWanderer && !profile.wentLeft) GetObject().SetPosition({79, 0, 0});
    const int questId = quest->id;
    const auto* saved = Saved();
    if (!saved) return;
    // Moving the step to 2 also closes this condition, so a later Start that still finds the same
    // race result does not make the giver speak again.
    if (questId == kRivalQuest && saved->currentStep == 1 && RaceState::mainNPCID == kRival &&
        RaceResultsState::playerWonLastRace) {
        SetStep(kRivalQuest, 2);
        TurnAndSpeak();
    }
    // The step is not moved here, so the giver speaks up at each Start that finds it at 1.
    if (questId == kCloudBounceQuest && saved->currentStep == 1) TurnAndSpeak();
    // The win is used up before anything else, so the next Start does not complete the quest a
    // second time. Completion comes before speaking because the conversation should already find
    // the quest finished.
    if (questId == kArcheryQuest && ArcheryState::won) {
        ArcheryState::won = false;
        SaveData::CompleteQuest(kArcheryQuest);
        TurnAndSpeak();
    }
}

void QuestNPC::TurnAndSpeak() {
    Turn();
    SetupAndSpeak();
}

// The shift is relative to the current position, so moved must hold it to one time; without the
// flag the giver would drift on every frame.
void QuestNPC::Update() {
    if (moveAfterBeaten && !moved && quest && SaveData::QuestComplete(quest->id)) {
        GetObject().SetPosition(GetObject().Position() + amountToMove);
        moved = true;
    }
    NPC::Update();
}

// Steps count from 0: with 3 dialogue steps the indices are 0 to 2, so a saved step of 3 is past
// the end.
bool QuestNPC::PastLastStep() const {
    const auto* saved = Saved();
    return saved && saved->status != Status::finished && GetQuestStepCount() > 0 &&
           saved->currentStep >= GetQuestStepCount();
}

void QuestNPC::SetupAndSpeak() {
    CheckQuest();
    if (dialogue && PastLastStep()) {
        // No dialogue step exists for this step: the giver only says its small line.
        OverworldVavo::currentTalkingTarget = id;
        Speak(dialogue->smallMessage, true);
        readyToSpeak = false;
        return;
    }
    NPC::SetupAndSpeak();
}

// The rules before the quest check act on fixed quest ids, so talking to any giver applies them,
// even one without a quest. The rules after it concern this giver's own quest, and the completion
// test comes last so that it sees steps moved earlier in the same call.
void QuestNPC::CheckQuest() {
    auto& profile = Profile();
    if (Items::InventoryContains<QuestItem>(12) && Items::InventoryContains<QuestItem>(13))
        SetStep(kKeyHalvesQuest, 1);
    // One of the two skills at level 10 is enough.
    if (Player::GetLevel(Skills::Skill::endurance) > 9 || Player::GetLevel(Skills::Skill::strength) > 9) {
        SetStep(kGateQuest, 1);
        SaveData::SetObjective(2);
    }
    // The test for step 0 keeps a rival quest already at step 2 from being set back to 1.
    if (Player::GetLevel(Skills::Skill::flying) >= 1)
        if (const auto* rival = SavedQuest(kRivalQuest); rival && rival->currentStep == 0)
            SetStep(kRivalQuest, 1);

    auto* saved = Saved();
    if (!quest || !saved) return;
    const int questId = quest->id;
    if (quest->type == Quest::Type::collectathon && saved->status != Status::notStarted &&
        Items::InventoryContainsQuestItems(quest->questItems)) {
        // Only the first required item is counted. An empty item list gives a count of 0, which
        // still lets the default case below advance.
        const auto first = quest->questItems.empty() ? nullptr : quest->questItems.front().Get();
        const int count = first ? Items::StackedCount<QuestItem>(first->id) : 0;
        const bool left = profile.wentLeft;
        bool advance = false;
        switch (questId) {
            // The two medal quests mirror each other by route. With 5 medals the race quest
            // advances if wentLeft is false (5 >= 3) but not if it is true (5 < 10); the battle
            // quest does the opposite.
            case kRaceMedalsQuest:
                advance = count >= (left ? 10 : 3);
                break;
            case kBattleMedalsQuest:
                advance = count >= (left ? 3 : 10);
                break;
            case 19:
            case 17:
                advance = count > 4;
                break;
            case 12:
                advance = count > 1;
                break;
            // For other quests, holding the required items is sufficient, and only step 0 is moved
            // on.
            default:
                advance = saved->currentStep == 0;
                break;
        }
        if (advance) saved->SetStep(1);
        if (questId == kTreasureQuest) HideViewButton();
    }
    if (quest->type == Quest::Type::story) {
        if (questId == kCartographerQuest) {
            if (CartographerComplete()) {
                eng::Log::Info("COMPLETE");
                saved->SetStep(1);
            } else {
                eng::Log::Info("BREAK");
            }
        } else if (questId == kModellingQuest) {
            // saved points at the live entry, so a step set inside this call is seen by the
            // completion test below.
            ModellingJob();
        }
    }
    const bool countGiver =
        std::find(std::begin(kStepCountGivers), std::end(kStepCountGivers), id) != std::end(kStepCountGivers);
    // A quest with one dialogue step that was just moved to step 1 matches its count of 1 and is
    // completed before the giver speaks.
    if (!countGiver && saved->status != Status::finished && saved->currentStep == GetQuestStepCount() &&
        GetQuestStepCount() > 0)
        SaveData::CompleteQuest(questId);
}

bool QuestNPC::CartographerComplete() const {
    const std::vector<std::string> areas = TotemPolesState::TotemAreaNames();
    // An overworld without totem poles has nothing to visit yet, which is not a finished tour.
    if (areas.empty()) return false;
    for (const std::string& area : areas)
        if (!Profile().totemData.IsTotemVisited(area)) return false;
    return true;
}

// Reads the strings in the order ModellingJob writes them: eye, body, hair. {"3", "20", "7"} gives
// eyeID 3, bodyColourID 20 and hairID 7. Fewer than three entries, or one that does not parse,
// yields nothing.
std::optional<VavoAppearance> QuestNPC::ModellingTarget() {
    const auto& target = Profile().modellingQuestDVavoGraphics;
    if (target.size() < 3) return std::nullopt;
    bool ok = true;
    VavoAppearance look;
    look.hatColourID = look.costumeColourID = 0;
    look.eyeID = ParseInt(target[0], ok);
    look.bodyColourID = ParseInt(target[1], ok);
    look.hairID = ParseInt(target[2], ok);
    look.eyeHue = 0;
    if (!ok) return std::nullopt;
    return look;
}

void QuestNPC::ModellingJob() {
    auto& profile = Profile();
    // A new target is rolled at each conversation until the quest starts. After that it must stay
    // fixed, because the photo and the comparison both read it.
    if (SaveData::GetQuestStatus(kModellingQuest) == Status::notStarted) {
        eng::Log::Info("Setting model picture");
        eng::Random& random = eng::GlobalRandom();
        const int eye = random.RangeInclusive(0, 11);
        const int body = random.RangeInclusive(0, 44);
        const int hair = random.RangeInclusive(0, 11);
        profile.modellingQuestDVavoGraphics = {std::to_string(eye), std::to_string(body),
                                               std::to_string(hair)};
    }
    const std::optional<VavoAppearance> target = ModellingTarget();
    if (!target) {
        eng::Log::Error(
            "QuestNPC: expected the modelling target as three whole numbers; the check is skipped");
        return;
    }
    // Uses the giver's own art when it has some and the shared set otherwise, since body colours
    // are compared by the names found there.
    const VavoGraphicsHolder& art =
        vavoGraphics && vavoGraphics->graphics ? *vavoGraphics->graphics : VavoGraphicsHolder::Shared();
    const auto& look = profile.appearance;
    // Colours that share a name count as the same colour.
    const bool match =
        target->hairID == look.hairID && target->eyeID == look.eyeID &&
        art.BodyColourAt(target->bodyColourID).name == art.BodyColourAt(look.bodyColourID).name;
    if (!match) return;
    eng::Log::Info("COMPLETE");
    Items::RemoveFromInventory<QuestItem>(kPhotoItem, false);
    HideViewButton();
    SetStep(kModellingQuest, 1);
}

void QuestNPC::HideViewButton() {
    if (Overworld* overworld = Overworld::instance.Get())
        if (eng::Object* button = overworld->mainUiViewButton.Get()) button->SetActive(false);
}

// Checks the target before creating the photo, so a bad target leaves no empty photo on screen.
void QuestNPC::ShowPicture() {
    const std::optional<VavoAppearance> target = ModellingTarget();
    if (!target) {
        eng::Log::Error("QuestNPC: the modelling photo needs a target of three whole numbers; none is shown");
        return;
    }
    eng::Object* photo = eng::Templates::Instantiate(kPhotoTemplate);
    if (!photo) {
        eng::Log::Error(std::string("QuestNPC: expected the template \"") + kPhotoTemplate +
                        "\"; no photo shown");
        return;
    }
    if (auto* portrait = photo->GetInChildren<AvatarGenerator>(true))
        portrait->Generate(*target, false, false);
}

eng::Routine QuestNPC::ShowPictureAfterDelay(float delay) {
    co_await eng::WaitSeconds{delay};
    ShowPicture();
}

// The reference is resolved after the wait because the picture may have been destroyed during
// those five seconds.
eng::Routine QuestNPC::HidePicture(eng::ObjectRef picture) {
    co_await eng::WaitSeconds{5};
    if (eng::Object* p = picture.Get())
        if (auto* animate = p->Get<MultiAnimate>()) animate->Play("Hide", true);
}

// The action is requested by message name, so renaming its handler would not show up as a compile
// error here.
eng::Routine QuestNPC::StartAnimation(float time) {
    co_await eng::WaitRealSeconds{time};
    GetObject().SendMessage("PlayNextAction");
}

ENG_REGISTER(QuestNPC, NPC, [](eng::TypeBuilder<QuestNPC>& t) {
    t.Field("questName", &QuestNPC::questName)
        .Field("CannotCompleteQuestWithDialogue", &QuestNPC::CannotCompleteQuestWithDialogue)
        .Method("UpdateQuestName", &QuestNPC::UpdateQuestName);
})
