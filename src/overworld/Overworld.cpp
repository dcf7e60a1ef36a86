/*
 * Fits the overworld scene to the live profile and moves the story on from what happened in other
 * scenes. Start does the immediate work: it places or hides objects, publishes the ground items,
 * checks the quests and starts CheckSkillObjectives. That routine waits for the scene to settle
 * before it changes objectives. Update then repeats the rules that can become true during play.
 * Results from other scenes arrive as static flags, and several are read in Start but cleared
 * later in the routine, so the order between the two matters.
 */
#include "overworld/Overworld.h"

#include <array>

#include "competitions/BattleState.h"
#include "competitions/RaceResultsState.h"
#include "competitions/RaceState.h"
#include "core/input/GamepadSelectable.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "overworld/MapNewState.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "overworld/props/GroundItem.h"
#include "profile/Items.h"
#include "profile/Objective.h"
#include "profile/Quest.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "shop/InventoryScrollPanelState.h"
#include "story/BigDialogueState.h"
#include "training/CaveSwingVavo.h"

namespace {
using Status = SaveData::QuestStatus;
// Quests whose ground items CheckQuests switches on while they are started.
constexpr int kCollectionQuests[] = {0, 1, 3, 4};
constexpr int kCloudBounceQuest = 20;
constexpr int kPassQuest = 24;
constexpr int kCaveSwingQuest = 23;
constexpr int kDashDaltonQuest = 9;

// The two ids are tested independently: with 83 in the race and 143 in the battle, both 83 and 143
// match.
bool LastChallengeWas(int npc) {
    return RaceState::mainNPCID == npc || BattleState::enemyNPCID == npc;
}
}  // namespace

// Every profile starts its session with these statics fresh, so nothing one game did leaks into
// the next game started in the same run.
ENG_STATE_RESET(session, "Overworld", [] {
    OverworldState::Reset();
    MapNewState::Reset();
    Overworld::staticGroundItems.clear();
});

// Works on the static list, which Start fills, so it must run after that. Refs to items that are
// gone are skipped but still counted in the log line.
void Overworld::SetGroundItemsActive(const Quest& quest) {
    eng::Log::Info(eng::LogText(staticGroundItems.size(), " ground items registered"));
    for (const eng::Ref<GroundItem>& ref : staticGroundItems) {
        GroundItem* item = ref.Get();
        if (!item) continue;
        // Ground items that aren't catalogued as quest items are passed over and keep their state.
        auto catalogued = Items::GetItem(item->id, ItemType::QuestItem);
        if (!catalogued) continue;
        for (const auto& wanted : quest.questItems)
            if (auto w = wanted.Get(); w && (w.get() == catalogued.get() || w->id == catalogued->id)) {
                item->GetObject().SetActive(true);
                break;
            }
    }
}

void Overworld::Awake() {
    instance = this;
}

void Overworld::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void Overworld::Start() {
    auto& profile = SaveData::currentSaveProfile;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // The inventory check keeps the weapon from being added again at every scene start.
    if ((profile.wentLeft || profile.reachedWaterfallTown) && !Items::InventoryContains<Weapon>(1))
        Items::AddToInventory<Weapon>(1);
    if (!profile.trainingsChosen) {
        profile.stats.swimmingXP = 0;
        profile.stats.flyingXP = 0;
    }
    if (profile.currentObjectiveID >= 20)
        if (eng::Object* master = grandDojoMaster.Get()) {
            eng::Vec3 p = master->LocalPosition();
            master->SetLocalPosition({p.x, 0.1159992f, p.z});
        }
    // Only read here: CheckSkillObjectives still needs the flag to complete the quest, and clears
    // it.
    if (CaveSwingVavo::won && duck) duck->TeleportToPosition({-57, 70.5f}, false);
    // The button is moved out of sight, not switched off. Its y of 1000 also tells ShowMenuButton
    // that it was hidden, and the old y is saved for the way back.
    if (!profile.completedTutorial)
        if (eng::Object* button = menuButton.Get()) {
            eng::Vec3 p = button->LocalPosition();
            menuButtonRestY = p.y;
            button->SetLocalPosition({p.x, 1000, p.z});
        }
    // The flag is needed beside the id because the routine raises the objective at least two
    // seconds later; without it, the hidden objects would show until the next scene start.
    if (profile.currentObjectiveID > 21 || justSawCredits) {
        for (const auto& ref : objectsToHideIfGameBeaten)
            if (eng::Object* o = ref.Get()) o->SetActive(false);
        if (profile.avatarStats.GetTotalLevel() == 0)
            if (eng::Object* bouncer = arenaBouncer.Get()) bouncer->SetActive(true);
    }
    // Cleared at once so the cutscene plays for one scene start. This teleport comes after the
    // cave swing's, so it decides the position if both apply.
    if (justWonGrandTournament) {
        justWonGrandTournament = false;
        if (SmoothFollowHardBoundaries* cam = GetObject().Get<SmoothFollowHardBoundaries>())
            cam->outsideGrandTournament.enabled = true;
        if (eng::Object* scene = finalCutscene.Get()) scene->SetActive(true);
        if (duck) duck->TeleportToPosition({0, 153.5f}, false);
    }
    // Must come before CheckQuests, which switches items on through the static list.
    staticGroundItems = groundItems;
    CheckQuests();
    StartRoutine(CheckSkillObjectives());
    if (eng::Object* post = postProcessing.Get()) post->SetActive(true);
    if (profile.bridgeBroken || profile.reachedWaterfallTown) {
        // The route picks which of the two goes: the treadmill one on the left route, the heavy
        // gate one otherwise.
        if (eng::Object* o = (profile.wentLeft ? treadmillVavo : heavyGateVavo).Get()) o->SetActive(false);
        if (eng::Object* o = firstVozez.Get()) o->SetActive(false);
    }
    if (profile.wentLeft) {
        if (eng::Object* o = pathSplitVavo.Get()) o->SetPosition({62, 36, 0});
        if (eng::Object* o = raceTownTreadmills.Get()) o->SetActive(false);
    }
    // The third loss in a row brings the helper. The count restarts even if no free side was
    // found, so three more losses are needed for another try.
    if (lossesInARow > 2 && profile.currentObjectiveID <= 3) {
        GenerateVozezHelp();
        lossesInARow = 0;
    }
    // Meant for the return from the tutorial fight, before the menu was ever opened. The guide
    // keeps its own x and takes the saved overworld y, so it stands level with that position.
    if (LastChallengeWas(kTutorialGuide) && profile.currentObjectiveID <= 1 && !profile.openedMenu) {
        eng::Object* guide =
            (profile.wentLeft ? vozezLeftSidePostTutorial : vozezRightSidePostTutorial).Get();
        if (guide) {
            eng::Vec3 p = guide->Position();
            guide->SetPosition({p.x, profile.overworldPosition.y, p.z});
            guide->SetActive(true);
        }
        if (profile.wentLeft && duck && duck->vavoGraphics)
            duck->vavoGraphics->ChangeDirection(VavoGraphics::Direction::west);
    }
}

// Loads the quest assets once and shares them among the lookups.
void Overworld::CheckQuests() {
    if (RaceResultsState::playerWonLastRace && RaceState::mainNPCID == kDashDalton)
        SaveData::CompleteQuest(kDashDaltonQuest);
    const auto quests = eng::GetAssets().LoadAll<Quest>("Quests");
    for (int id : kCollectionQuests) SetCollectathonItems(id, quests);
}

// A quest not yet started or already complete changes nothing. The first asset with the id is
// used.
void Overworld::SetCollectathonItems(int id, const std::vector<eng::AssetPtr<Quest>>& quests) {
    if (SaveData::GetQuestStatus(id) != Status::started) return;
    for (const auto& quest : quests)
        if (quest && quest->id == id) return SetGroundItemsActive(*quest);
    eng::Log::Error(
        eng::LogText("Overworld: quest ", id,
                     " is started but \"Quests\" holds no asset with that id; its ground items stay hidden"));
}

// Waits two seconds and then for any transition to end. `profile` is a reference, so each rule
// below sees the objective as the rules above it left it.
eng::Routine Overworld::CheckSkillObjectives() {
    co_await eng::WaitSeconds(2);
    while (Transition::isTransitioning) co_await eng::NextFrame();
    auto& profile = SaveData::currentSaveProfile;
    // Leads to 23 if every quest is already done, otherwise to 22; Update moves 22 on to 23 once
    // the quests are complete.
    if (justSawCredits) {
        justSawCredits = false;
        SaveData::SetObjective(SaveData::AllQuestsComplete() ? 23 : 22);
    }
    if (CaveSwingVavo::won) {
        CaveSwingVavo::won = false;
        SaveData::CompleteQuest(kCaveSwingQuest);
    }
    // Goes through all skill objectives, not just the current one: a learned skill on objective 6
    // asks for 7 whatever the story has reached. SetObjective therefore has to cope with ids
    // already passed.
    for (const auto& objective : SaveData::objectives())
        if (objective && objective->beatenByLearningSkill &&
            profile.stats.GetLevel(objective->GetSkill()) > 0)
            SaveData::SetObjective(objective->id + 1);
    // The size test comes first because a profile may hold fewer than 148 progress entries.
    if (profile.npcProgress.size() > kSecondGuide && profile.npcProgress[kSecondGuide] == 2)
        SaveData::SetObjective(5);
    if (LastChallengeWas(kTutorialGuide)) {
        if (profile.currentObjectiveID == 4) {
            SaveData::SetObjective(5);
        } else {
            // The id is read again after this call, so a profile that is already further on gets
            // no menu tutorial.
            SaveData::SetObjective(1);
            if (profile.currentObjectiveID <= 1 && !profile.openedMenu) StartRoutine(MenuTutorialAfter(3));
        }
    }
    // Index 2 is the third entry of each tournament, hence the size tests. Each rule fires at one
    // exact objective, so an old win doesn't disturb a later stage.
    const auto& t = profile.tournamentData;
    if (profile.currentObjectiveID == 7 && t.eggIsland.size() > 2 && t.eggIsland[2])
        SaveData::SetObjective(8);
    if (profile.currentObjectiveID == 18 && t.city.size() > 2 && t.city[2]) SaveData::SetObjective(19);
    if (profile.currentObjectiveID == 21 && t.final.size() > 2 && t.final[2]) SaveData::SetObjective(22);
}

// Does nothing unless the button is at its hidden height. Without this test, a button that Start
// never moved would be set to `menuButtonRestY`'s initial 0.
void Overworld::ShowMenuButton() {
    eng::Object* button = menuButton.Get();
    if (!button || button->LocalPosition().y < 999) return;
    const eng::Vec3 p = button->LocalPosition();
    button->SetLocalPosition({p.x, menuButtonRestY, p.z});
}

// Counts real time, so a stopped time scale doesn't hold the tutorial back.
eng::Routine Overworld::MenuTutorialAfter(float realSeconds) {
    co_await eng::WaitRealSeconds{realSeconds};
    ShowMenuTutorial();
}

void Overworld::ShowMenuTutorial() {
    if (!menuTutorialDialogue) {
        eng::Log::Warning(
            "Overworld: expected the menu tutorial's dialogue, found none; the tutorial is skipped");
        return;
    }
    BigDialogueState::ShowTutorialDialogue(menuTutorialDialogue);
}

// Runs every frame while the duck is above y 0, so SetObjective must tolerate repeated and lower
// ids. Trainer progress 1 asks for 13 and progress 2 for 16; the pass quest then asks for 18.
void Overworld::PositionGatedRules() {
    const auto& profile = SaveData::currentSaveProfile;
    if (profile.npcProgress.size() > kProTrainer) {
        if (profile.npcProgress[kProTrainer] == 1) SaveData::SetObjective(13);
        if (profile.npcProgress[kProTrainer] == 2) SaveData::SetObjective(16);
    }
    if (SaveData::QuestComplete(kPassQuest)) SaveData::SetObjective(18);
    if (SaveData::AllQuestsComplete() && profile.currentObjectiveID == 22) SaveData::SetObjective(23);
}

void Overworld::Update() {
    const auto& profile = SaveData::currentSaveProfile;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!Transition::isTransitioning) {
        if (duck && duck->GetObject().Position().y > 0) PositionGatedRules();
        // Ignored during transitions, before objective 1 and while time stands still.
        const bool key = Input2::menuDown() || eng::Input::Get().GetKeyDown(eng::Key::Escape);
        // A page that holds time (the bag, the map, a notice) takes the key for itself.
        if (key && profile.currentObjectiveID > 0 && eng::Time::timeScale() > 0)
            if (eng::Object* m = menu.Get()) {
                m->SetActive(true);
                StartRoutine(GamepadSelectionController::Select(inventoryButton, 0.3f));
            }
    }
    // The quest's object is moved far left and stays active, while its counterpart is active
    // exactly when the quest is complete.
    const bool cloudBounceDone = SaveData::QuestComplete(kCloudBounceQuest);
    if (cloudBounceDone)
        if (eng::Object* o = cloudBounceQuest.Get()) {
            eng::Vec3 p = o->Position();
            o->SetPosition({-1000, p.y, p.z});
        }
    if (eng::Object* o = cloudBounceNonQuest.Get()) o->SetActive(cloudBounceDone);
    // An item that isn't a quest item hides the button, a viewable quest item shows it with its
    // icon, and a quest item that can't be viewed leaves the button as it was.
    if (const auto& item = InventoryScrollPanelState::currentViewableItem) {
        if (eng::Object* button = mainUiViewButton.Get()) {
            if (!item->Is<QuestItem>()) {
                button->SetActive(false);
            } else if (item->viewable) {
                button->SetActive(true);
                if (auto* image = button->Get<eng::Image>())
                    image->sprite = eng::Sprites::Load(item->icon.Name());
            }
        }
    } else if (eng::Object* button = mainUiViewButton.Get()) {
        // Nothing left to look at (the last clue was dug up): no view button.
        button->SetActive(false);
    }
    // Set each frame, so on the right route nothing else can keep this object elsewhere.
    if (!profile.wentLeft)
        if (eng::Object* o = vozezTownReturn.Get()) o->SetPosition({-54, 1.5f, 0});
    // Puts the time scale back to 1 on the first frame without a transition, once per scene. Later
    // pauses are left alone because `doOnce` stays false.
    if (!Transition::isTransitioning && doOnce) {
        doOnce = false;
        eng::Time::SetTimeScale(1);
    }
}

// From (10, 4) it tries (9, 4), (11, 4), (10, 4.5) and (10, 3.5). If all four are blocked, no
// helper appears.
void Overworld::GenerateVozezHelp() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Current();
    if (!duck || !physics || vozezHelpPrefab.empty()) return;
    const eng::Vec2 at = duck->GetObject().Position().xy();
    auto blocked = [&](eng::Vec2 offset) {
        for (const auto& hit : physics->LinecastAll(at, at + offset))
            if (hit.collider && &hit.collider->GetObject() != &duck->GetObject()) return true;
        return false;
    };
    // Tried left, right, up, down; the first free side gets the helper.
    for (eng::Vec2 offset : std::array<eng::Vec2, 4>{{{-1, 0}, {1, 0}, {0, 0.5f}, {0, -0.5f}}})
        if (!blocked(offset)) {
            eng::Templates::Instantiate(vozezHelpPrefab, eng::Vec3(at + offset, 0));
            return;
        }
}

// The match is case-sensitive, and images without a sprite are skipped.
void Overworld::SearchForBG() {
    auto images = eng::Engine::Current().FindAll<eng::Image>();
    eng::Log::Info(eng::LogText("searching... ", images.size()));
    for (eng::Image* image : images)
        if (image->sprite && image->sprite->name.find("Gray") != std::string::npos)
            eng::Log::Info(image->GetObject().name);
    eng::Log::Info(eng::LogText(images.size(), " objects searched"));
}

// Changes the live profile: quest 23 is set back to not started so that completing it runs again.
// The id doubles as an index, so the list needs at least 24 entries.
void Overworld::TestQuestCompleteMessage() {
    auto& quests = SaveData::currentSaveProfile.questData.quests;
    if (quests.size() > kCaveSwingQuest) quests[kCaveSwingQuest].status = Status::notStarted;
    SaveData::CompleteQuest(kCaveSwingQuest);
}

ENG_REGISTER(Overworld, void, [](eng::TypeBuilder<Overworld>& t) {
    t.Field("vozezHelpPrefab", &Overworld::vozezHelpPrefab)
        .Method("ShowMenuTutorial", &Overworld::ShowMenuTutorial)
        .Method("SearchForBG", &Overworld::SearchForBG)
        .Method("TestQuestCompleteMessage", &Overworld::TestQuestCompleteMessage);
})
