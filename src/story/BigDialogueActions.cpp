// What the box's buttons do: the model says which actions a press asks for; these carry them out
// (scene changes, shops and training lists, quests, the story's wired-in NPCs).
#include <algorithm>

#include "core/audio/Music.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/Message.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "overworld/Door.h"
#include "overworld/MapNewState.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/TrainingInterior.h"
#include "overworld/map/Map.h"
#include "overworld/map/MapNew.h"
#include "profile/ItemNotice.h"
#include "profile/Items.h"
#include "profile/Quest.h"
#include "profile/SaveData.h"
#include "profile/SaveTransfer.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/OverworldAnimation.h"
#include "story/QuestNPC.h"
#include "story/ShopKeeperNPC.h"
#include "story/TotemPole.h"
#include "story/TrainingNPC.h"

namespace {
using R = dialogue::Request;
// Returns a reference, so writes through it change the live profile and not a copy.
SaveData::SaveProfile& Profile() {
    return SaveData::currentSaveProfile;
}
// Centre point for the wipes, or the origin when no duck exists in the scene.
eng::Vec2 DuckPosition() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    return duck ? duck->GetObject().Position().xy() : eng::Vec2{};
}
// Names the scene a challenge quest is played in. Null means the quest has none, and Accept uses
// the result both as that test and as the scene name. A boss quest shares the ordinary race scene.
const char* ChallengeScene(Quest::Type type) {
    switch (type) {
        case Quest::Type::boss:
            return "Race";
        case Quest::Type::archery:
            return "Archery";
        case Quest::Type::caveSwing:
            return "CaveSwing";
        case Quest::Type::cloudBounce:
            return "CloudBounce";
        default:
            return nullptr;
    }
}
}  // namespace

// A press during the reveal only speeds it up; the action needs another press once the page is
// complete. AnimateMessage reads the speed at its next step and sets it back to 1 for each new
// page.
void BigDialogue::TopButton() {
    if (!showing) return;
    if (animatingMessage) {
        messageAnimationSpeed = 4;
        return;
    }
    Carry(model.TopButton(GetEngine().ActiveSceneName()));
}

// Also called from Update for a click above the box and for the back input, so those speed up an
// unfinished page before they can close anything.
void BigDialogue::BottomButton() {
    if (!showing) return;
    if (animatingMessage) {
        messageAnimationSpeed = 4;
        return;
    }
    Carry(model.BottomButton());
}

// Carries out the requests in the model's order. BattleFunc and RaceFunc destroy the box, so the
// handle is checked before each request, and the rest of the list is dropped once the box is gone.
void BigDialogue::Carry(const std::vector<dialogue::Request>& requests) {
    eng::Ref<BigDialogue> self(this);
    for (R r : requests) {
        if (!self.Get()) return;  // a scene change took the box away
        switch (r) {
            case R::next:
                Next();
                break;
            case R::close:
                Close();
                break;
            case R::battle:
                BattleFunc();
                break;
            case R::race:
                RaceFunc();
                break;
            case R::begin:
                Begin();
                break;
            case R::forfeit:
                Forfeit();
                break;
            case R::shop:
                Shop();
                break;
            case R::train:
                Train();
                break;
            case R::okay:
                Okay();
                break;
            case R::accept:
                Accept();
                break;
            case R::totem:
                Totem();
                break;
            case R::vozezTravel:
                VozezTravel();
                break;
            case R::flying:
                Flying();
                break;
            case R::swimming:
                Swimming();
                break;
            case R::decorateHouse:
                DecorateHouse();
                break;
            case R::moveMasterDove:
                MoveMasterDove();
                break;
            case R::wipeToCredits:
                PlayParentsScene();
                // Runs on this box, which has to outlive the wait for the credits to come.
                StartRoutine(WipeToCredits());
                break;
            case R::setObjective10:
                SaveData::SetObjective(10);
                break;
            case R::restartTime:
                // Undoes the stop made when the dialogue was opened.
                eng::Time::SetTimeScale(1);
                break;
            case R::openStorePage:
                TabOpener::OpenTab(eng::Settings::Get().String("pages.store"));
                break;
            case R::jellyCoin:
                Transition::ToScene("JellyCoin", Transition::Type::slider, 4);
                break;
            case R::cloudBounce:
                Transition::ToScene("CloudBounce", Transition::Type::slider, 4);
                break;
            // The road taken earlier decides the contest: a race if wentLeft, otherwise a battle.
            // For the battle the player is given weapon 1 and has it equipped, while the opponent
            // wears the look last put in the portrait, with weapon 2. The opponent's id is 143,
            // but progress is recorded under 147 either way.
            case R::vozezChallenge: {
                std::string scene = "Race";
                if (Profile().wentLeft) {
                    RaceState::mainNPCID = 143;
                } else {
                    scene = "Battle";
                    Items::AddToInventory<Weapon>(1);
                    Profile().appearance.weaponID = 1;
                    BattleState::enemyNPCID = 143;
                    BattleState::enemyAppearence = avatarDG;
                    BattleState::enemyAppearence.weaponID = 2;
                    if (currentNPC) BattleState::enemyStats = currentNPC->stats;
                    BattleState::enemyName = "VOZEZ";
                }
                Transition::ToScene(scene, Transition::Type::slider, 4);
                Profile().npcProgress[147] = 2;
                break;
            }
        }
    }
}

// Dropping the last page leaves the queue empty, which makes Update close the box. The bottom
// caption is otherwise set only on opening, so NPC 129 has it refreshed on each page.
void BigDialogue::Next() {
    RemoveMessage();
    if (model.npcId == 129 && bottomButtonText) bottomButtonText->text = GetBottomButtonLabel();
}

void BigDialogue::RemoveMessage() {
    model.RemoveMessage();
    // Must follow the removal, as the reveal starts from whatever page is at the front.
    StartReveal();
}

// Empties the queue instead of hiding the panel; Update sees that and plays the closing.
// StartReveal with no pages left just stops the running reveal and removes its covers.
void BigDialogue::Close() {
    model.decorated = true;
    model.dialogueQueue.clear();
    StartReveal();
}

void BigDialogue::BattleFunc() {
    // With no NPC the id is -1, and max keeps the index from going negative. The check on the next
    // line then leaves entry 0 unchanged.
    int& progress = Profile().npcProgress[std::max(0, model.npcId)];
    // Only lifts untouched progress: 0 becomes 1, while 2 stays 2.
    if (model.npcId >= 0 && progress <= 0) progress = 1;
    Transition::ToScene("Battle", Transition::Type::spotlight, 1, DuckPosition(), {0, 0});
    // Nothing more is handled, and the panel leaves the wipe's way.
    GetEngine().Destroy(&GetObject());
}

void BigDialogue::RaceFunc() {
    int& progress = Profile().npcProgress[std::max(0, model.npcId)];
    if (model.npcId >= 0 && progress <= 0) progress = 1;
    // A boss race is marked as under way before the scene changes; Forfeit takes the mark away
    // again.
    if (model.currentDialogue && model.currentDialogue->Is<BossDialogue>())
        OverworldVavo::halfwayThroughBossFight = true;
    Transition::ToScene("Race", Transition::Type::spotlight, 1, DuckPosition(), {0, 0});
    GetEngine().Destroy(&GetObject());
}

void BigDialogue::Begin() {
    eng::Log::Info("Begin");
    RaceFunc();
}

void BigDialogue::Forfeit() {
    OverworldVavo::halfwayThroughBossFight = false;
    // Sets progress to 1 outright, even from a higher value, unlike the start of a battle or race,
    // which never lowers it.
    if (model.npcId >= 0) Profile().npcProgress[model.npcId] = 1;
    Close();
}

void BigDialogue::Shop() {
    // The shop is a behaviour on the speaker's object, so it is looked up there and not cast from
    // the NPC pointer.
    if (currentNPC)
        if (auto* keeper = currentNPC->GetObject().Get<ShopKeeperNPC>()) keeper->OpenUI();
    Close();
    // Holds the game still behind the shop list after the dialogue has gone.
    eng::Time::SetTimeScale(0);
}

// Takes the panel away at once instead of letting it sink, so it does not overlap the training
// list. keepHidden stops Update from raising it again should pages be queued meanwhile; within
// this class only Awake lowers it.
void BigDialogue::Train() {
    showing = false;
    keepHidden = true;
    if (animations) animations->Play("Hide", true);
    if (panel) panel->SetActive(false);
    if (auto* trainer = currentNPC ? dynamic_cast<TrainingNPC*>(currentNPC) : nullptr)
        trainer->OpenUI();
    else
        eng::Log::Error("BigDialogue: TRAIN pressed but the speaker has no TrainingNPC");
    // showing is already false here, so Update finds nothing to close and does not play "Hide" a
    // second time.
    Close();
    eng::Time::SetTimeScale(0);
}

void BigDialogue::Okay() {
    if (const QuestDialogue* qd = model.questDialogue()) {
        const int id = qd->questID;
        // Quests 15 and 24 are not completed by this button; 24 is already finished when it is
        // accepted.
        if (id != 15 && id != 24) SaveData::CompleteQuest(id);
        const Quest* quest = model.GetCurrentQuest();
        // A collecting quest takes its items out of the inventory on hand-in, except for 21 and
        // 22, whose items the player keeps. Entries that do not resolve to an item are skipped.
        if (quest && quest->type == Quest::Type::collectathon && id != 21 && id != 22)
            for (const auto& item : quest->questItems)
                if (auto q = item.Get()) Items::RemoveFromInventory<QuestItem>(q->id, false);
    }
    Close();
}

// Needs both the quest's definition and its saved record. If either is missing it logs, closes the
// box and changes nothing.
void BigDialogue::Accept() {
    const Quest* quest = model.GetCurrentQuest();
    auto* saved = model.currentQuest();
    if (!quest || !saved) {
        eng::Log::Error("BigDialogue: ACCEPT pressed but the speaker's quest was not found");
        Close();
        return;
    }
    // Read before the status is changed below. It separates a first acceptance, which hands out
    // the starting items, from a retry of a challenge, which only goes to the scene again.
    const bool started = saved->status == SaveData::QuestStatus::started;
    if (const char* scene = ChallengeScene(quest->type)) {
        if (started)
            Transition::ToScene(scene, Transition::Type::slider, 4);
        else
            StartRoutine(Transition::ToScene(scene, 3));
    }
    if (!started) {
        for (const auto& item : quest->itemsGivenOnStart)
            if (auto q = item.Get()) Items::AddToInventory(q);
        saved->status = SaveData::QuestStatus::started;
        saved->stepStarted = true;
        Overworld::SetGroundItemsActive(*quest);
        // An objective quest moves the story on to objective 2; others just announce their name.
        if (quest->isAnObjective)
            SaveData::SetObjective(2);
        else
            Message::ShowQuestMessage(quest->name);
    }
    // Done as soon as it is accepted: the started status set above is overwritten, and quest item
    // 20 is handed over with its notice.
    if (quest->id == 24) {
        saved->status = SaveData::QuestStatus::finished;
        Items::AddToInventory<QuestItem>(20);
        if (auto item = Items::GetItem<QuestItem>(20)) Message::ItemMessage(ItemNotice(*item));
    } else if (quest->id == QuestNPC::kModellingQuest) {
        if (auto* giver = dynamic_cast<QuestNPC*>(currentNPC))
            giver->StartRoutine(giver->ShowPictureAfterDelay(0.25f));
        else
            eng::Log::Error(
                "BigDialogue: the modelling job was accepted from a speaker that is no quest giver; "
                "no photo shown");
    }
    // Raised because the quest's status may just have changed, and its map icon with it.
    MapNewState::updateQuestIcons = true;
    Close();
}

void BigDialogue::Totem() {
    TotemPole* pole = TotemPole::currentTotem.Get();
    const Map* older = Map::instance.Get();
    // The pole's area must match a name in the map's list exactly. Without a pole, a map or a
    // match, no visit is recorded and the box simply closes.
    const bool known = pole && older &&
                       std::any_of(older->areaColours.begin(), older->areaColours.end(),
                                   [&](const Map::Area& a) { return a.name == pole->areaName; });
    if (!known) {
        eng::Log::Error(pole ? "BigDialogue: the totem pole names the area \"" + pole->areaName +
                                   "\", which the map does not know; no visit is recorded"
                             : std::string("BigDialogue: a totem was confirmed with no pole spoken to"));
        Close();
        return;
    }
    // The area name is passed by value, so the routine keeps its own copy through the wait and
    // does not need the pole.
    StartRoutine(UncoverMapAfterDelay(1, pole->areaName));
    if (MapNew* map = MapNew::instance.Get()) map->OpenMap();
    Profile().totemData.VisitTotem(pole->areaName);
    pole->AddMapIcon();
    eng::Time::SetTimeScale(0);
    Close();
}

eng::Routine BigDialogue::UncoverMapAfterDelay(float delay, std::string areaName) {
    // Real seconds, because Totem stops game time right after starting this. The map is looked up
    // after the wait, so one that has gone by then is simply skipped.
    co_await eng::WaitRealSeconds(delay);
    if (Map* older = Map::instance.Get()) older->UncoverArea(areaName);
}

// Two fixed destinations, chosen by the road taken earlier: (-33, 2) if wentLeft, otherwise (22,
// 5).
void BigDialogue::VozezTravel() {
    Transition::ToOverworldPosition(Profile().wentLeft ? eng::Vec2{-33, 2} : eng::Vec2{22, 5}, nullptr);
}

// The choice is stored before SetSecondaryTrainings is called, so it is in place by then. Swimming
// does the same with flyFirst false; keep the two in step.
void BigDialogue::Flying() {
    eng::Log::Info("you chose flying");
    if (auto* room = TrainingInterior::instance.Get()) room->settingSwimFlyDialogue = false;
    Profile().trainingsChosen = true;
    Profile().flyFirst = true;
    TrainingNPC::SetSecondaryTrainings();
    Next();
}

void BigDialogue::Swimming() {
    eng::Log::Info("you chose swimming");
    if (auto* room = TrainingInterior::instance.Get()) room->settingSwimFlyDialogue = false;
    Profile().trainingsChosen = true;
    Profile().flyFirst = false;
    TrainingNPC::SetSecondaryTrainings();
    Next();
}

// Records that the trainings are chosen but leaves flyFirst as it was and does not turn the page.
void BigDialogue::Yes() {
    if (auto* room = TrainingInterior::instance.Get()) room->settingSwimFlyDialogue = false;
    Profile().trainingsChosen = true;
    TrainingNPC::SetSecondaryTrainings();
}

// Wipes to the spot where the duck already stands, and Decorate runs from the transition's
// callback. The callback holds a handle and not a bare this, so it does nothing if the box has
// gone by then.
void BigDialogue::DecorateHouse() {
    eng::Ref<BigDialogue> self(this);
    Transition::ToOverworldPosition(DuckPosition(), [self] {
        if (BigDialogue* box = self.Get()) box->Decorate();
    });
    Close();
}

void BigDialogue::Decorate() {
    model.decorated = true;
    Door::Training(Door::loneTrainerDoor.Get());
}

void BigDialogue::MoveMasterDove() {
    eng::Log::Info("Moving master dove");
    eng::Ref<BigDialogue> self(this);
    Transition::ToOverworldPosition(DuckPosition(), [self] {
        // Takes the same care as DecorateHouse: the routine starts only if the box still exists
        // when the transition calls back.
        if (BigDialogue* box = self.Get()) box->StartRoutine(box->MoveMasterDoveAndSetObjective());
    });
}

eng::Routine BigDialogue::MoveMasterDoveAndSetObjective() {
    if (TrainingNPC* master = TrainingNPC::proTrainer.Get()) {
        eng::Vec3 p = master->GetObject().LocalPosition();
        // Only the height changes; x and z are written back as they were.
        master->GetObject().SetLocalPosition({p.x, 0.1159992f, p.z});
    }
    co_await eng::WaitSeconds(1);
    // Reached even when there is no trainer to move, so the story still goes on.
    SaveData::SetObjective(20);
}

void BigDialogue::PlayParentsScene() {
    // The parents act out their scene while the credits wait their ten seconds.
    eng::Object* npc = currentNPC ? &currentNPC->GetObject() : nullptr;
    // Playing from the parent takes in the speaker's siblings as well; a speaker without a parent
    // plays only the animations beneath itself. With no speaker nothing plays, but the credits
    // still follow.
    eng::Object* family = npc && npc->Parent() ? npc->Parent() : npc;
    if (!family) return;
    for (OverworldAnimation* scene : family->GetAllInChildren<OverworldAnimation>(true)) scene->Play();
}

eng::Routine BigDialogue::WipeToCredits() {
    co_await eng::WaitRealSeconds(10);
    Music::CrossFade("", 1);
    // Looked up after the wait, so the wipe closes on where the camera is by then, or on the
    // origin without one.
    eng::Camera* cam = eng::Camera::Main();
    const eng::Vec2 at = cam ? cam->GetObject().Position().xy() : eng::Vec2{};
    Transition::ToScene("Credits", Transition::Type::spotlight, 0.5f, at);
}
