// "Quest Log Visit", "Bubble Visit" and "Thought Visit": Egg Island with the quest log open (a few quests
// finished and running, the first running one picked), or with Hen Harriet's speech bubble up, to
// look at both without playing up to them.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "profile/SaveData.h"
#include "story/QuestLogState.h"
#include "story/QuestsUI.h"
#include "story/SmallDialogue.h"

namespace {
bool BuildEggIsland(eng::Engine& e) {
    SaveData::SaveProfile& p = SaveData::currentSaveProfile;
    p.completedTutorial = true;
    p.overworldPosition = {-10, 4, 0};
    const eng::SceneInfo* overworld = eng::SceneRegistry::Get().Find("Overworld");
    if (!overworld || !overworld->build) {
        eng::Log::Error("The visit expected the scene \"Overworld\" to be registered, found none");
        return false;
    }
    overworld->build(e);
    return true;
}

void BuildQuestLogVisit(eng::Engine& e) {
    auto& quests = SaveData::currentSaveProfile.questData.quests;
    quests[0].status = SaveData::QuestStatus::finished;
    quests[1].status = SaveData::QuestStatus::started;
    quests[21].status = SaveData::QuestStatus::started;
    if (!BuildEggIsland(e)) return;
    QuestLogState::Open();
    if (QuestsUI* log = QuestsUI::instance.Get())
        log->QuestClick(SaveData::currentSaveProfile.questData.quests[22].status ==
                                SaveData::QuestStatus::notStarted
                            ? 22
                            : 1);
}

void BuildBubbleVisit(eng::Engine& e) {
    if (!BuildEggIsland(e)) return;
    eng::Object* harriet = e.Find("NPCs/NPC 10");
    if (!harriet) {
        eng::Log::Error("Bubble Visit: Hen Harriet is not on Egg Island");
        return;
    }
    SmallDialogue::target = eng::ObjectRef(harriet);
    VavoAppearance look;
    look.bodyColourID = 7;
    SmallDialogue::SetText("Thank you, *<name>*! My eggs are all home again.", look);
    SmallDialogue::Show();
}
}  // namespace

ENG_SCENE("Quest Log Visit", -1, BuildQuestLogVisit)
ENG_SCENE("Bubble Visit", -1, BuildBubbleVisit)

#include "story/ThoughtObjects.h"

namespace {
// "Thought Visit": the duck on Egg Island thinking the clock tower's line.
void BuildThoughtVisit(eng::Engine& e) {
    if (!BuildEggIsland(e)) return;
    for (ThoughtBubble* bubble : e.FindAll<ThoughtBubble>(true))
        bubble->SetText("The clock tower says it's quarter past 3. Time flies... and so will I!");
}
}  // namespace

ENG_SCENE("Thought Visit", -1, BuildThoughtVisit)

#include "story/BigDialogue.h"
#include "story/NPC.h"

namespace {
// "Dialogue Box Visit": Hen Harriet's big box, risen up over Egg Island.
void BuildDialogueBoxVisit(eng::Engine& e) {
    if (!BuildEggIsland(e)) return;
    eng::Object* harriet = e.Find("NPCs/NPC 10");
    NPC* npc = harriet ? harriet->Get<NPC>() : nullptr;
    if (!npc) {
        eng::Log::Error("Dialogue Box Visit: Hen Harriet is not on Egg Island");
        return;
    }
    BigDialogue::ShowDialogue(NPC::GetDialogue(10), npc);
}
}  // namespace

ENG_SCENE("Dialogue Box Visit", -1, BuildDialogueBoxVisit)
