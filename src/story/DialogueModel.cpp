#include "story/DialogueModel.h"

#include "core/input/Input2.h"
#include "core/ui/TextEffects.h"
#include "engine/core/Log.h"
#include "profile/Player.h"
#include "profile/Quest.h"

namespace dialogue {
namespace {
// Stand-ins for the "*" and "<" of outside text while the highlight markup is worked out.
constexpr std::string_view kStar = "\xEE\x80\x80";  // U+E000
constexpr std::string_view kOpen = "\xEE\x80\x81";  // U+E001
// After "<" a zero-width space keeps the label from reading a tag.
constexpr std::string_view kShownOpen = "<\xE2\x80\x8B";

// Hands out the live profile by reference, so a write through it changes the player's current save
// data.
SaveData::SaveProfile& Profile() {
    return SaveData::currentSaveProfile;
}

// The search resumes after the inserted text, so a replacement is never scanned again. In "a*b"
// the star at 1 becomes the three bytes of kStar and the next search starts at 4, on the "b".
// `what` must not be empty.
void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// Bytes in the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xE2 shifted right by 4 is 0xE, so three
    // bytes. A stray continuation byte counts as one, which keeps the walk moving forward on
    // malformed text.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Gives null both for an empty pointer and for another kind, so callers can chain it in else-if
// tests. The static cast is valid only because Is has just confirmed the kind.
template <typename T>
const T* As(const eng::AssetPtr<Dialogue>& d) {
    return d && d->Is<T>() ? static_cast<const T*>(d.get()) : nullptr;
}
}  // namespace

// None of the tested kinds derives from another, so the order of the tests does not matter. Jelly,
// cloud bounce, tutorial, totem and help dialogues match no test and come out as normal, as does
// null.
NPC::Type TypeOf(const Dialogue* d) {
    if (!d) return NPC::Type::normal;
    if (d->Is<BattleDialogue>()) return NPC::Type::battle;
    if (d->Is<RaceDialogue>()) return NPC::Type::race;
    if (d->Is<QuestDialogue>()) return NPC::Type::quest;
    if (d->Is<ShopDialogue>()) return NPC::Type::shop;
    if (d->Is<TrainingDialogue>()) return NPC::Type::training;
    if (d->Is<BossDialogue>()) return NPC::Type::boss;
    if (d->Is<VozezDialogue>()) return NPC::Type::vozez;
    return NPC::Type::normal;
}

// Names the three kinds instead of testing CompetitorDialogue, because VozezDialogue shares that
// base and must not count as a challenger.
bool IsChallenger(const Dialogue* d) {
    return d && (d->Is<BattleDialogue>() || d->Is<RaceDialogue>() || d->Is<BossDialogue>());
}

// Has to run before the text is merged into a page; afterwards its stars could no longer be told
// from the page's own highlight markers.
std::string PlainText(std::string_view text) {
    std::string out(text);
    ReplaceAll(out, "*", kStar);
    ReplaceAll(out, "<", kOpen);
    return out;
}

// Must run after Colourise, or a restored star would be taken for a highlight marker.
std::string ShowPlain(std::string_view colourised) {
    std::string out(colourised);
    ReplaceAll(out, kStar, "*");
    ReplaceAll(out, kOpen, kShownOpen);
    return out;
}

std::string Colourise(std::string_view input, bool noColour, std::string_view hex) {
    return ColouriseStars(input, noColour, hex);
}

std::string Hex(eng::Color colour) {
    return eng::ToHexRgb(eng::ToColor32(colour));
}

// Each step skips markup, then reveals at the first visible character. With "*Hi*, you" at speed
// 1, the first call passes the star and shows "H", the second shows "i", and the third passes the
// closing star, shows the comma and sets a wait of 0.25.
bool PageReveal::Step(int speed, float& wait) {
    wait = 0;
    speed = std::max(1, speed);
    while (index_ < page_.size()) {
        const char c = page_[index_];
        if (c == '*') {
            ++index_;
            continue;
        }
        if (c == '<') {
            // A tag costs no time; an inline sprite is one glyph and its cover falls with it.
            const size_t close = page_.find('>', index_);
            // A "<" with no ">" after it is not a tag; it falls through to the break and is
            // revealed like a letter.
            if (close != std::string::npos) {
                if (page_.compare(index_, 7, "<sprite") == 0) ++revealed_;
                index_ = close + 1;
                continue;
            }
        }
        break;
    }
    // Closing tags or stars at the end of the page may use up the rest of it, which leaves nothing
    // to reveal.
    if (index_ >= page_.size()) return false;
    const char c = page_[index_];
    ++revealed_;
    for (int n = 0; n < speed && index_ < page_.size(); ++n)
        index_ += SequenceLength(static_cast<unsigned char>(page_[index_]));
    // The pause depends on the character the step began with and shrinks with speed: a full stop
    // waits 0.5 seconds at speed 1 and 0.25 at speed 2.
    if (c == '.' || c == '?' || c == '!')
        wait = 0.5f / static_cast<float>(speed);
    else if (c == ',')
        wait = 0.25f / static_cast<float>(speed);
    return true;
}

// A speaker without a saved slot, such as npcId -1, gets a shared dummy that is reset to 0 on
// every such call. It therefore reads as no progress, and a write to it is not kept.
int& Model::Progress() const {
    static int none = 0;
    if (npcId < 0 || npcId >= static_cast<int>(Profile().npcProgress.size())) return none = 0;
    return Profile().npcProgress[npcId];
}

const QuestDialogue* Model::questDialogue() const {
    return As<QuestDialogue>(currentDialogue);
}

const Quest* Model::FindQuest(int questId) {
    for (const auto& q : eng::GetAssets().LoadAll<Quest>("Quests"))
        if (q->id == questId) return q.get();
    return nullptr;
}

const Quest* Model::GetCurrentQuest() const {
    const QuestDialogue* qd = questDialogue();
    return qd ? FindQuest(qd->questID) : nullptr;
}

// The quest id is used directly as the index into the saved quests, unlike FindQuest, which
// searches the assets by their id. The pointer leads into the live profile; it is null for other
// speakers and for ids outside the list.
SaveData::QuestData::Quest* Model::currentQuest() const {
    const QuestDialogue* qd = questDialogue();
    auto& quests = Profile().questData.quests;
    if (!qd || qd->questID < 0 || qd->questID >= static_cast<int>(quests.size())) return nullptr;
    return &quests[qd->questID];
}

bool Model::OnLastQuestStep() const {
    const QuestDialogue* qd = questDialogue();
    const auto* q = currentQuest();
    // Steps count from 0, so a dialogue with three steps is on its last one when the saved step is
    // 2.
    return qd && q && q->currentStep == static_cast<int>(qd->steps.size()) - 1;
}

bool Model::ReadyToStartQuest() const {
    const auto* q = currentQuest();
    const QuestDialogue* qd = questDialogue();
    if (!q || !qd) return false;
    // Quest 5 cannot start until the player has some flying XP, and it may be accepted at step 1
    // as well as at step 0.
    if (qd->questID == 5) {
        if (Player::GetXP(Skills::Skill::flying) < 1) return false;
        if (q->currentStep == 1) return true;
    }
    return q->currentStep == 0;
}

// For these types TopLabel and TopButton keep offering "ACCEPT" after the step has been started,
// so the challenge can be entered again.
bool Model::IsChallengeQuest() const {
    const Quest* quest = GetCurrentQuest();
    if (!quest) return false;
    using T = Quest::Type;
    return quest->type == T::boss || quest->type == T::archery || quest->type == T::cloudBounce ||
           quest->type == T::caveSwing;
}

// Resets the queue even when there is no dialogue, so pages of the previous speaker cannot linger.
// The kind picks the branch, and the saved progress, step, skill or coins pick the pages within
// it.
bool Model::Fill(const eng::AssetPtr<Dialogue>& d, int npc, std::string_view scene) {
    currentDialogue = d;
    npcId = npc;
    dialogueQueue.clear();
    bool stopTime = false;
    if (!d) return false;
    const auto& p = Profile();
    if (d->Is<RaceDialogue>() || d->Is<BattleDialogue>()) {
        // Any progress other than 0 means this competitor has been faced, and the whole queue
        // becomes the single lostMessage page.
        dialogueQueue = Progress() == 0 ? d->messages : Pages{As<CompetitorDialogue>(d)->lostMessage};
    } else if (auto* qd = As<QuestDialogue>(d)) {
        const auto* q = currentQuest();
        const int step = q ? q->currentStep : 0;
        // The saved step comes from the profile and the page list from the asset, so the two can
        // disagree. In that case the queue stays empty and the mismatch is logged.
        if (step < 0 || step >= static_cast<int>(qd->steps.size())) {
            eng::Log::Error(eng::LogText("BigDialogue: quest dialogue ", d->id, " has ", qd->steps.size(),
                                         " steps; the saved step ", step, " has no pages"));
        } else {
            const auto& s = qd->steps[step];
            dialogueQueue = q && q->stepStarted ? s.returnMessages : s.messages;
        }
    } else if (auto* td = As<TrainingDialogue>(d)) {
        // For pro training, objectives 15 and 19 override the skill test; under any other
        // objective the pages depend on whether some skill is over 50.
        if (td->proTraining) {
            if (p.currentObjectiveID == 15)
                dialogueQueue = td->secondVisitMessages;
            else if (p.currentObjectiveID == 19)
                dialogueQueue = td->thirdVisitMessages;
            else
                dialogueQueue = Player::Over50InAnySkill() ? td->messages : td->firstTimeMessages;
        } else {
            dialogueQueue = Player::GetLevel(td->skill) < 1 ? td->firstTimeMessages : td->messages;
        }
    } else if (auto* jd = As<JellyDialogue>(d)) {
        dialogueQueue = p.jellyCoins < 1 ? jd->noCoinsMessages : jd->messages;
    } else if (auto* cd = As<CloudBounceDialogue>(d)) {
        dialogueQueue = p.coins > 99 ? cd->messages : cd->noCoinsMessages;
    } else if (auto* tut = As<TutorialDialogue>(d)) {
        if (tutorialStep < 0 || tutorialStep >= static_cast<int>(tut->steps.size())) {
            eng::Log::Error(eng::LogText("BigDialogue: tutorial dialogue ", d->id, " has ", tut->steps.size(),
                                         " steps; step ", tutorialStep, " has no pages"));
        } else {
            dialogueQueue = tut->steps[tutorialStep].messages;
            // Outside the overworld the step advances as soon as its pages are queued; in the
            // overworld TopButton advances it on the press. Only one of the two may do so, or a
            // step would be skipped.
            if (scene != "Overworld") {
                ++tutorialStep;
                stopTime = true;
            }
        }
    } else if (auto* vd = As<VozezDialogue>(d)) {
        dialogueQueue = p.wentLeft ? vd->battledFirstMessages : vd->racedFirstMessages;
    } else if (auto* bd = As<BossDialogue>(d)) {
        // Only progress 1 brings up the boss's lostMessage; any other value queues the normal
        // pages.
        dialogueQueue = Progress() == 1 ? Pages{bd->lostMessage} : d->messages;
    } else {
        dialogueQueue = d->messages;
    }
    // Speakers 164 and 165 are a pair. Whichever is visited second loses the last page: with
    // talkedToParent at 165, three pages for 164 become two.
    if ((IsNPC(164) || IsNPC(165)) && talkedToParent == (IsNPC(164) ? 165 : 164) && !dialogueQueue.empty())
        dialogueQueue.pop_back();
    return stopTime;
}

// More than a lookup: on the choice page of NPC 129 it clears `decorated`, which then hides the
// top button on the last page and makes BottomButton ask for decorateHouse there.
std::string Model::TopLabel(bool& active) {
    active = true;
    auto hidden = [&] {
        active = false;
        return std::string();
    };
    const size_t left = dialogueQueue.size();
    const auto& p = Profile();
    if (npcId >= 0) {
        // With two pages left the two buttons offer a choice, "FLYING" here and "SWIMMING" in
        // BottomLabel. This has to come before the general "NEXT" test, which would otherwise
        // claim the page.
        if (IsNPC(129) && !p.trainingsChosen && left == 2) {
            decorated = false;
            return "FLYING";
        }
        if (IsNPC(129) && left == 1 && !decorated) return hidden();
        if (IsNPC(176) && left == 1) return "YES";
    }
    if (left > 1) return "NEXT";
    const Dialogue* d = currentDialogue.get();
    if (!d) return hidden();
    if (d->Is<BattleDialogue>()) return "BATTLE";
    if (d->Is<RaceDialogue>()) return "RACE";
    if (d->Is<QuestDialogue>()) {
        if (OnLastQuestStep()) return "OKAY";
        const auto* q = currentQuest();
        // The last step has already returned "OKAY", so this decides only earlier steps. A started
        // step that is not a challenge has nothing to accept, and the button hides.
        if (ReadyToStartQuest() && q && (!q->stepStarted || IsChallengeQuest())) return "ACCEPT";
        return hidden();
    }
    if (d->Is<ShopDialogue>()) return IsNPC(163) ? hidden() : "SHOP";
    if (auto* td = As<TrainingDialogue>(currentDialogue)) {
        if (!td->proTraining) return "TRAIN";
        if (!Player::Over50InAnySkill()) return "OKAY";
        if (p.currentObjectiveID == 19) return hidden();
        return "TRAIN";
    }
    if (d->Is<BossDialogue>()) return "Begin";
    if (d->Is<TotemDialogue>() || d->Is<TutorialDialogue>() || d->Is<VozezHelpDialogue>()) return "OKAY";
    if (auto* vd = As<VozezDialogue>(currentDialogue)) return vd->tutorial ? "OKAY" : hidden();
    if (d->Is<JellyDialogue>()) return p.jellyCoins >= 1 ? "OKAY" : hidden();
    if (d->Is<CloudBounceDialogue>()) return p.coins >= 100 ? "START" : hidden();
    return hidden();
}

std::string Model::BottomLabel() const {
    eng::Log::Debug(eng::LogText("BigDialogue: ", dialogueQueue.size(), " pages queued"));
    if (npcId >= 0) {
        if (IsNPC(129) && dialogueQueue.size() == 2 && !Profile().trainingsChosen) return "SWIMMING";
        if (currentDialogue && currentDialogue->Is<BossDialogue>() && Progress() != 0) return "FORFEIT";
    }
    return "CLOSE";
}

bool Model::BottomButtonAllowed() const {
    if (!currentDialogue || currentDialogue->Is<TutorialDialogue>()) return false;
    // With early closing off, the button appears once a single page, or none, is left.
    return !currentDialogue->noEarlyCloseButton || dialogueQueue.size() <= 1;
}

bool Model::TutorialBlocksTop() const {
    auto* tut = As<TutorialDialogue>(currentDialogue);
    if (!tut || dialogueQueue.size() > 1) return false;
    if (tutorialStep < 0 || tutorialStep >= static_cast<int>(tut->steps.size())) return false;
    return !tut->steps[tutorialStep].closable;
}

std::string Model::GetChallengeMedalCount() const {
    if (npcId < 0) return "";
    const bool left = Profile().wentLeft;
    // NPC 140 and the other speakers get opposite counts: after going left, 140 asks for 10 and
    // the others for 3; after going right it is the reverse.
    if (IsNPC(140)) return left ? "10" : "3";
    return left ? "3" : "10";
}

std::string Model::ReplacePlaceholders(std::string_view text) const {
    std::string s(text);
    ReplaceAll(s, "<skill>", Profile().flyFirst ? "flying" : "swimming");
    // The name is made inert first, so a player called "<x>" keeps that name when the later
    // replacements run.
    ReplaceAll(s, "<name>", PlainText(Profile().name));
    ReplaceAll(s, "<x>", GetChallengeMedalCount());
    ReplaceAll(s, "<Move>",
               Input2::GetString("Use the stick", "Tap where you want to go", "Use the stick",
                                 "Use the arrow keys", "Click where you want to go"));
    ReplaceAll(s, "<Action>", Input2::GetString("Press A", "Tap", "Press A", "Press space", "Click"));
    ReplaceAll(s, "<action>", Input2::GetString("Press A", "tap", "press A", "press space", "click"));
    ReplaceAll(s, "<actionsmall>", Input2::GetString("press", "tap", "press", "press", "click"));
    ReplaceAll(s, "<Actionsmall>", Input2::GetString("press", "Tap", "Press", "Press", "Click"));
    // These texts carry star pairs of their own, so placeholders must be filled in before
    // Colourise runs.
    ReplaceAll(s, "<menuaction>",
               Input2::GetString("Pressing the *+ button*", "Tapping on that *menu button* up there",
                                 "Pressing the *start button*", "Pressing the *M* key",
                                 "Clicking on that *menu button* up there"));
    return s;
}

void Model::RemoveMessage() {
    if (!dialogueQueue.empty()) dialogueQueue.erase(dialogueQueue.begin());
}

// Requests are carried out in list order. The special speakers come first because their choices
// fall on pages that the general rules would treat differently.
std::vector<Request> Model::TopButton(std::string_view scene) {
    using R = Request;
    const size_t left = dialogueQueue.size();
    auto& p = Profile();
    if (npcId >= 0) {
        if (IsNPC(129) && left == 2 && !p.trainingsChosen) return {R::flying};
        if (IsNPC(176) && left == 1) return {R::openStorePage};
    }
    if (left >= 2) return {R::next};
    const Dialogue* d = currentDialogue.get();
    if (!d) return {};
    if (d->Is<BattleDialogue>()) return {R::battle};
    if (d->Is<RaceDialogue>()) return {R::race};
    if (d->Is<ShopDialogue>()) return {R::shop};
    if (auto* td = As<TrainingDialogue>(currentDialogue)) {
        if (!td->proTraining) return {R::train};
        std::vector<R> out;
        if (p.currentObjectiveID == 19) out.push_back(R::moveMasterDove);
        if (p.currentObjectiveID >= 15) eng::Log::Info("setting gd progress to 2");
        p.npcProgress[148] = p.currentObjectiveID >= 15 ? 2 : 1;
        bool active = true;
        // Reuses the caption, so the press does what the label says; when the caption is hidden,
        // neither okay nor train is added.
        const std::string caption = TopLabel(active);
        if (caption == "OKAY") out.push_back(R::okay);
        if (caption == "TRAIN") out.push_back(R::train);
        return out;
    }
    if (d->Is<QuestDialogue>()) {
        std::vector<R> out;
        // On the last step this request goes in front of the accept or next added below, so one
        // press can ask for two things.
        if (OnLastQuestStep()) out.push_back(cannotCompleteQuestWithDialogue ? R::close : R::okay);
        const auto* q = currentQuest();
        if (ReadyToStartQuest() && q && (!q->stepStarted || IsChallengeQuest()))
            out.push_back(R::accept);
        else
            out.push_back(R::next);
        return out;
    }
    if (d->Is<BossDialogue>()) return {R::begin};
    if (d->Is<TotemDialogue>()) return {R::totem};
    if (d->Is<VozezDialogue>()) return {R::vozezChallenge};
    if (auto* tut = As<TutorialDialogue>(currentDialogue)) {
        std::vector<R> out{R::close};
        if (scene == "Overworld") {
            ++tutorialStep;
        } else {
            // Fill has already moved past the step on screen: after showing step 0, tutorialStep
            // is 1, so the flag to read belongs to step 0.
            const int shown = tutorialStep - 1;
            if (shown >= 0 && shown < static_cast<int>(tut->steps.size()) &&
                tut->steps[shown].restartTimeAfterMessages)
                out.push_back(R::restartTime);
        }
        return out;
    }
    if (d->Is<JellyDialogue>()) return p.jellyCoins >= 1 ? std::vector<R>{R::jellyCoin} : std::vector<R>{};
    if (d->Is<CloudBounceDialogue>())
        return p.coins >= 100 ? std::vector<R>{R::cloudBounce} : std::vector<R>{};
    if (d->Is<VozezHelpDialogue>()) return {R::close, R::vozezTravel};
    return {};
}

std::vector<Request> Model::BottomButton() {
    using R = Request;
    const size_t left = dialogueQueue.size();
    auto& p = Profile();
    std::vector<R> out;
    if (!decorated && left == 1) return {R::decorateHouse};
    if (IsNPC(129) && !p.trainingsChosen) {
        if (left == 2) return {R::swimming};
        out.push_back(R::close);
    }
    if ((IsNPC(164) || IsNPC(165)) && left <= 1) {
        const int other = IsNPC(164) ? 165 : 164;
        // The first of the pair to reach its last page is remembered. Finishing with the other one
        // then asks for the credits, while finishing with the same one again adds nothing.
        if (talkedToParent == 0) {
            talkedToParent = npcId;
        } else if (talkedToParent == other) {
            eng::Log::Info("Do final animation now!");
            out.push_back(R::wipeToCredits);
        }
    }
    if (p.currentObjectiveID == 15 && left <= 1) p.npcProgress[148] = 2;
    if (p.currentObjectiveID == 19 && left <= 1) out.push_back(R::moveMasterDove);
    // At this step of quest 5 the bottom button also does the top button's work, and those
    // requests go ahead of the close.
    if (IsNPC(101) && p.questData.quests[5].currentStep == 2) {
        auto top = TopButton("Overworld");
        out.insert(out.end(), top.begin(), top.end());
    }
    if (IsNPC(156)) {
        if (p.questData.quests[20].currentStep == 1) {
            auto top = TopButton("Overworld");
            out.insert(out.end(), top.begin(), top.end());
        }
        return out;
    }
    if ((IsNPC(57) || IsNPC(58)) && p.currentObjectiveID <= 10) out.push_back(R::setObjective10);
    // The caption chooses the closing request, so a boss's "FORFEIT" does not also close.
    const std::string caption = BottomLabel();
    if (caption == "CLOSE") out.push_back(R::close);
    if (caption == "FORFEIT") out.push_back(R::forfeit);
    if (caption == "SWIMMING") out.push_back(R::swimming);
    return out;
}

}  // namespace dialogue
