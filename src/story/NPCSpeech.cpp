// The NPC's life on the overworld: the throttled visibility test, the neighbour test that turns
// both ducks, and the three-frame path from the talk input to the big box or the bubble.
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldState.h"
#include "overworld/OverworldVavo.h"
#include "profile/Items.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"
#include "story/DialogueModel.h"
#include "story/NPC.h"
#include "story/NPCStatsSetter.h"
#include "story/ShopKeeperNPC.h"
#include "story/SmallDialogue.h"

namespace {
using Dir = VavoGraphics::Direction;
// Slightly more than the one unit to the side tiles in Turn, so a duck standing square beside the
// NPC counts as near.
constexpr float kNearDistance = 1.1f;
constexpr float kTileTolerance = 0.1f;

// Compares each axis by itself, so the area is a square around b rather than a circle, and a
// difference equal to the tolerance fails.
bool NearBoth(eng::Vec2 a, eng::Vec2 b, float tolerance) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}
// Queued instructions count as walking; with no duck in the scene the answer is false.
bool DuckWalking() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    return duck && !duck->animationInstructions.empty();
}
}  // namespace

// An id outside the saved list reads as 0, so such an NPC counts as not yet beaten.
int NPC::progress() const {
    const auto& p = SaveData::currentSaveProfile.npcProgress;
    return id >= 0 && id < static_cast<int>(p.size()) ? p[id] : 0;
}

bool NPC::beatenEnemy() const {
    return dialogue && dialogue->Is<CompetitorDialogue>() && progress() == 2;
}

// The double modulo keeps negative ids in range: id 17 gives 1 and "NPC 2", id -1 gives 15 and
// "NPC 16".
std::string NPC::VoiceName(int npcId) {
    const int n = ((npcId % 16) + 16) % 16;
    return "NPC " + std::to_string(n + 1);
}

// The dialogue's type decides before its messages do: a competitor stays in the big box until
// progress 2 and a quest giver until the quest is complete, even if their message lists are empty.
// Only the remaining types fall through to the last line.
bool NPC::SpeaksSmall(const Dialogue& d, int npcId) {
    const auto& p = SaveData::currentSaveProfile;
    const int prog = npcId >= 0 && npcId < static_cast<int>(p.npcProgress.size()) ? p.npcProgress[npcId] : 0;
    if (d.Is<CompetitorDialogue>()) return prog == 2;
    if (d.Is<TutorialDialogue>()) return false;  // a lesson is read in the big box, step by step
    if (auto* qd = dynamic_cast<const QuestDialogue*>(&d)) return SaveData::QuestComplete(qd->questID);
    return d.messages.empty() || (npcId == 173 && p.stepsPushed);
}

// Pass 0 searches the lines already held; on a miss the folder is loaded and pass 1 searches
// again. If two dialogues share an id the earlier one in the list wins, and null means that none
// has it.
eng::AssetPtr<Dialogue> NPC::GetDialogue(int npcId) {
    // The folder is read once: an id without lines would otherwise reread it at every look-up.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& d : dialogues)
            if (d->id == npcId) return d;
        if (pass == 1 || dialoguesLoaded) break;
        dialoguesLoaded = true;
        for (const auto& d : eng::GetAssets().LoadAll<Dialogue>("Dialogue")) dialogues.push_back(d);
    }
    return nullptr;
}

void NPC::UpdateNPCInfo() {
    dialogue = GetDialogue(id);
    type = dialogue::TypeOf(dialogue.get());
}

// This also replaces a dialogue assigned from outside, which is why NestLessons assigns the
// guide's lines anew as it updates.
void NPC::UpdateAllNPCInfos() {
    for (NPC* npc : eng::Engine::Current().FindAll<NPC>()) npc->UpdateNPCInfo();
}

std::string NPC::DisplayName() const {
    if (overrideName) return npcName;
    return vavoGraphics ? vavoGraphics->appearance.GetName(id) : npcName;
}

void NPC::Awake() {
    vavoGraphics = GetObject().GetInChildren<VavoGraphics>(true);
    if (id == 36 && vavoGraphics) {
        auto& look = vavoGraphics->appearance;
        // The colour is looked up while costumeID still names the costume; clearing the id first
        // would lose the colour.
        if (auto costume = Items::GetItem<Costume>(look.costumeID))
            look.costumeColourID = Items::GetArmourColour(*costume);
        if (progress() == 2) look.costumeID = 0;
    }
}

void NPC::OnEnable() {
    if (icon.gameObject) iconRoutine_ = StartRoutine(icon.Animate());
}

void NPC::OnDestroy() {
    // The box outlives the scene's characters: a later speaker must not be read from a gone one.
    if (BigDialogue::currentNPC == this) BigDialogue::currentNPC = nullptr;
}

// SetStats needs the graphics found in Awake and reads the difficulty map at the NPC's placed
// position. The shift of a beaten NPC therefore comes last, or its level and prizes would follow
// the new spot.
void NPC::Start() {
    animator = GetObject().GetInChildren<eng::Animator>(true);
    NPCStatsSetter::SetStats(this);
    UpdateNPCInfo();
    if (moveAfterBeaten && progress() == 2)
        GetObject().SetPosition(GetObject().Position() + eng::Vec3(amountToMove.x, amountToMove.y, 0));
}

// The margins widen the camera's view in world units on each side. Without a main camera the NPC
// counts as off screen.
bool NPC::OnScreen(float left, float right, float below, float above) const {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return false;
    const eng::Vec3 bl = cam->ViewportToWorldPoint({0, 0, 0});
    const eng::Vec3 tr = cam->ViewportToWorldPoint({1, 1, 0});
    const eng::Vec3 p = GetObject().Position();
    return p.x > bl.x - left && p.x < tr.x + right && p.y > bl.y - below && p.y < tr.y + above;
}

// Maps the level gap to 0 to 1, with 0.5 for equals: an NPC at 15 against a duck at 10 gives (5 +
// 10) / 20 = 0.75. Gaps beyond 10 levels are held at 0 or 1.
float NPC::GetAverageLevelDifferenceIndex() const {
    const float mine = Player::GetAverageLearnedLevel(stats);
    const float duck = Player::GetAverageLearnedLevel(SaveData::currentSaveProfile.stats);
    return (std::clamp(mine - duck, -10.0f, 10.0f) + 10) / 20;
}

void NPC::Update() {
    // The counter runs at double speed, so the 0.5 limit is passed about every quarter second.
    // Between tests onScreen keeps its last answer, and the margins let an NPC just outside the
    // view count already.
    i += 2 * eng::Time::deltaTime();
    if (i > 0.5f) {
        i = 0;
        onScreen = OnScreen(1, 1, 2, 1);
    }
    if (!onScreen) return;
    icon.Instantiate(GetObject(), *this);
    if (!interactable) return;

    // The icon is worked out afresh each frame and later choices override earlier ones:
    // competitor, then speech, then the click set in TurnDucks. An open bubble finally clears it.
    icon.state = "none";
    if ((dialogue::IsChallenger(dialogue.get()) && progress() < 2) ||
        (dialogue && dialogue->Is<TrainingDialogue>()))
        icon.state = "competitor";
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // While the big box is open the neighbour test is skipped, so the talk input cannot start a
    // second talk from here.
    if (!BigDialogue::showing) {
        // A giver with a quest still open shows its preview, the bubble stretched to the words.
        if (auto* qd = dynamic_cast<const QuestDialogue*>(dialogue.get());
            qd && !SaveData::QuestComplete(qd->questID)) {
            icon.state = "speech";
            icon.FitSpeech();
        }
        Turn();
        // A shopkeeper is also reached from a full unit below, farther than the half unit Turn
        // tests.
        if (duck && GetObject().Get<ShopKeeperNPC>() &&
            NearBoth(duck->GetObject().Position().xy(), GetObject().Position().xy() - eng::Vec2{0, 1},
                     kTileTolerance))
            TurnDucks(static_cast<int>(Dir::north), static_cast<int>(Dir::south));
    }
    if (SmallDialogue::showing) icon.state = "none";
    if (!duck) return;
    const eng::Vec2 d = duck->GetObject().Position().xy() - GetObject().Position().xy();
    // readyToSpeak makes leaving a one-time event: SetupAndSpeak clears it, and the first far
    // frame sets it and hides the bubble. Without the early return, every distant NPC on screen
    // would hide another's bubble each frame.
    if (std::sqrt(d.x * d.x + d.y * d.y) > kNearDistance) {
        if (readyToSpeak) return;
        readyToSpeak = true;
        SmallDialogue::Hide();
        if (duck->nearbyNPC == this) duck->nearbyNPC = nullptr;
    } else {
        duck->nearbyNPC = this;
    }
}

void NPC::Turn() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    // A passing duck turns nobody, but an NPC with autoSpeak tests it even in mid-walk.
    if (!duck->animationInstructions.empty() && !autoSpeak) return;
    const eng::Vec2 at = GetObject().Position().xy();
    const eng::Vec2 duckAt = duck->GetObject().Position().xy();
    // Offsets are the duck's place relative to the NPC, and the two directions make them face each
    // other: a duck at -1 on x looks east, the NPC west. The spots lie too far apart for two to
    // match at once.
    const struct {
        eng::Vec2 offset;
        Dir vavo, npc;
    } tiles[] = {{{-1, 0}, Dir::east, Dir::west},
                 {{1, 0}, Dir::west, Dir::east},
                 {{0, 0.5f}, Dir::south, Dir::north},
                 {{0, -0.5f}, Dir::north, Dir::south}};
    for (const auto& t : tiles)
        if (NearBoth(duckAt, at + t.offset, kTileTolerance))
            TurnDucks(static_cast<int>(t.vavo), static_cast<int>(t.npc));
}

// Runs every frame the duck stands on a talking spot, so the icon and the turn come first and the
// talk waits for the input.
void NPC::TurnDucks(int vavoDirection, int npcDirection) {
    icon.state = "click";
    Turn(npcDirection);
    if (autoSpeak) {
        // Cleared before the routine starts, so the automatic talk happens once and later ones
        // need the input.
        autoSpeak = false;
        OverworldVavo::Stop(false);
        StartRoutine(PrepareToSpeak(vavoDirection));
        return;
    }
    if (!Input2::actionDown() || eng::Time::timeScale() <= 0.5f) return;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (Input2::lastActionType == Input2::ActionType::click && duck && duck->MouseIsInNonClickableArea())
        return;
    StartRoutine(PrepareToSpeak(vavoDirection));
}

// Safe to call every frame: a turn under way or an unchanged direction does nothing. A direction
// refused during a turn is not stored, so the caller has to ask again.
void NPC::Turn(int direction) {
    if (!vavoGraphics || turning || static_cast<int>(vavoGraphics->direction) == direction) return;
    readyToSpeak = true;
    turning = true;
    StartRoutine(ChangeDirection(direction));
    if (auto* hop = GetObject().GetInChildren<MultiAnimate>()) hop->Play(false);
}

// turning stays set through the delay and is cleared last, which keeps Turn from starting
// overlapping changes.
eng::Routine NPC::ChangeDirection(int direction) {
    co_await eng::WaitSeconds(0.1f);
    if (vavoGraphics) vavoGraphics->ChangeDirection(static_cast<Dir>(direction));
    if (animator && animator->GetInteger("Direction") != direction)
        animator->SetInteger("Direction", direction);
    turning = false;
}

// The state is tested again after the frame's wait, since the duck may have set off or time may
// have been halted since the input. An open box blocks the talk unless interruptCurrentDialogue is
// set.
eng::Routine NPC::PrepareToSpeak(int vavoDirection) {
    co_await eng::NextFrame();
    if (DuckWalking() || eng::Time::timeScale() <= 0.5f) co_return;
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->Turn(static_cast<Dir>(vavoDirection));
    if (!BigDialogue::showing || interruptCurrentDialogue) SetupAndSpeak();
}

void NPC::SetupAndSpeak() {
    OverworldVavo::currentTalkingTarget = id;
    if (!dialogue) {
        eng::Log::Error(eng::LogText("ERROR - no dialogue found for NPC ", id));
    } else if (SpeaksSmall(*dialogue, id)) {
        Speak(dialogue->smallMessage, true);
    } else {
        Speak(dialogue);
    }
    // Arms the leave test in Update, which hides the bubble once the duck walks away.
    readyToSpeak = false;
}

void NPC::Speak(const eng::AssetPtr<Dialogue>& d) {
    eng::Log::Info("Trying to speak big");
    StartRoutine(SpeakIfNotMoving(d));
}

// The dialogue is taken by value so the routine holds its own reference across the wait. The
// walking test is repeated because another frame has passed.
eng::Routine NPC::SpeakIfNotMoving(eng::AssetPtr<Dialogue> d) {
    co_await eng::NextFrame();
    if (DuckWalking()) co_return;
    UpdateBigDialogueDG();
    BigDialogue::ShowDialogue(d, this);
    HandOver();
    PlayVoice();
}

// Fills both the race and the battle state, whichever the dialogue may lead to. An NPC without
// graphics hands over a default appearance.
void NPC::HandOver() const {
    const VavoAppearance look = vavoGraphics ? vavoGraphics->appearance : VavoAppearance();
    RaceState::mainNPCID = id;
    RaceState::mainNPCAppearance = look;
    RaceState::mainNPCStats = stats;
    RaceState::areaType = raceArea;
    BattleState::enemyNPCID = id;
    BattleState::enemyAppearence = look;
    BattleState::enemyStats = stats;
    BattleState::enemyName = DisplayName();
    BattleState::arenaType = battleArena;
    // A copy: the results and the chest change the list they are given, never this NPC's own.
    OverworldState::currentPrizes = prizes;
}

void NPC::PlayVoice() const {
    const std::string voice = VoiceName(id);
    // Ids 16 apart share a voice name, so the stop can also concern another NPC's voice.
    SFX::Stop(voice);
    SFX::Play(voice, GetObject().Position(), false, 1, 1);
}

// Tests the view afresh and without margins instead of using the throttled onScreen, so an NPC
// outside the picture opens no bubble.
void NPC::Speak(const std::string& text, bool playSFX) {
    if (!OnScreen(0, 0, 0, 0)) return;
    StartRoutine(SpeakSmallIfNotMoving(text, playSFX));
}

// The text is copied into the routine, because a reference could be gone by the time the wait
// ends.
eng::Routine NPC::SpeakSmallIfNotMoving(std::string text, bool playSFX) {
    co_await eng::NextFrame();
    if (DuckWalking()) co_return;
    if (playSFX) PlayVoice();
    eng::Log::Info("Trying to speak small");
    SmallDialogue::target = eng::ObjectRef(&GetObject());
    SmallDialogue::SetText(text, vavoGraphics ? vavoGraphics->appearance : VavoAppearance());
    SmallDialogue::Show();
}

void NPC::UpdateBigDialogueDG() {
    if (BigDialogue* box = BigDialogue::instance.Get(); box && vavoGraphics) box->SetPortrait(*vavoGraphics);
}
