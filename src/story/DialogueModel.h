#pragma once
// The big box's rules without pixels: which pages a dialogue queues for the live profile, the two
// captions, placeholders and highlights, the letter reveal's pacing and what each button asks for.
// The box (BigDialogue) carries one model and carries out the requests it hands back.
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetStore.h"
#include "engine/math/Color.h"
#include "profile/SaveData.h"
#include "story/Dialogue.h"
#include "story/NPC.h"

class Quest;

namespace dialogue {

// The NPC type an asset's kind makes; no asset is a plain NPC.
NPC::Type TypeOf(const Dialogue* dialogue);
// Race, battle and boss dialogues wear the challenge icon.
bool IsChallenger(const Dialogue* dialogue);

// Text from outside the dialogue (a typed name) made inert: its "*" and "<" show as typed.
std::string PlainText(std::string_view text);
// Pairs of "*" become bold and coloured (`hex`, six digits) or only bold with `noColour`.
std::string Colourise(std::string_view text, bool noColour, std::string_view hex);
// Turns the stand-ins left by PlainText back into characters the label shows literally.
std::string ShowPlain(std::string_view colourised);
std::string Hex(eng::Color colour);

// What the buttons ask the box to do, in the order given.
enum class Request {
    next,
    close,
    battle,  // progress raised to 1, spotlight into "Battle"
    race,    // the same into "Race"; a boss also sets the half-way flag
    begin,   // the boss's "Begin": a race
    forfeit,
    shop,
    train,
    okay,
    accept,
    totem,
    vozezTravel,
    vozezChallenge,  // the guide's tutorial race or battle
    flying,
    swimming,
    openStorePage,
    jellyCoin,    // "JellyCoin" by slider
    cloudBounce,  // "CloudBounce" by slider
    decorateHouse,
    moveMasterDove,
    wipeToCredits,
    setObjective10,
    restartTime,  // a tutorial step that hands time back
};

// The letter reveal of one page, stepped by a clock: walks the page, raises the count of shown
// letters and says how long to wait before the next step.
class PageReveal {
  public:
    explicit PageReveal(std::string page) : page_(std::move(page)) {}
    // One step: false once the walk is past the end. `wait` is 0 for "one frame".
    bool Step(int speed, float& wait);
    int revealed() const { return revealed_; }
    bool done() const { return index_ >= page_.size(); }

  private:
    std::string page_;
    size_t index_ = 0;
    int revealed_ = 0;
};

class Model {
  public:
    Pages dialogueQueue;
    eng::AssetPtr<Dialogue> currentDialogue;
    int npcId = -1;  // -1 when the speaker is not an NPC
    int tutorialStep = 0;
    bool decorated = true;
    int talkedToParent = 0;
    bool cannotCompleteQuestWithDialogue = false;

    // Fills the queue for this dialogue and speaker. `scene` is the loaded scene's name. Returns
    // true when time must stop (a tutorial step shown outside the overworld).
    bool Fill(const eng::AssetPtr<Dialogue>& dialogue, int npc, std::string_view scene);

    // The top caption; `active` is cleared when the top button hides.
    std::string TopLabel(bool& active);
    std::string BottomLabel() const;
    // Whether the bottom (close) button shows, and so whether a click outside closes early.
    bool BottomButtonAllowed() const;
    // A tutorial page whose step may not be closed hides the top button on its last page.
    bool TutorialBlocksTop() const;

    std::string ReplacePlaceholders(std::string_view text) const;
    std::string GetChallengeMedalCount() const;

    // The presses, as requests for the box. The model changes only profile data itself.
    std::vector<Request> TopButton(std::string_view scene);
    std::vector<Request> BottomButton();
    // Drops the page on screen.
    void RemoveMessage();

    // Quest queries for a quest giver's dialogue (none for other speakers).
    const QuestDialogue* questDialogue() const;
    const Quest* GetCurrentQuest() const;
    SaveData::QuestData::Quest* currentQuest() const;
    bool ReadyToStartQuest() const;
    bool IsChallengeQuest() const;
    // The saved step is the dialogue's last one.
    bool OnLastQuestStep() const;
    static const Quest* FindQuest(int questId);

  private:
    bool IsNPC(int id) const { return npcId == id; }
    int& Progress() const;
};

}  // namespace dialogue
