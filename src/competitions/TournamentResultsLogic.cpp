/*
 * Plays the reveal of the player's final place and then settles the tournament's shared state.
 * Start puts the stage in its hidden opening state and launches RunAnimation, which runs the
 * timeline and starts the short fade routines beside itself. The static position picks the winning
 * or losing ending, and revealed opens the way for Update to accept the action key. Continue then
 * lets CloseTournament reset the statics and name the next scene, in that order, before the
 * transition begins.
 */
#include <cmath>

#include "competitions/Battle.h"
#include "competitions/Tournament.h"
#include "competitions/TournamentResults.h"
#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/input/GamepadSelectable.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldState.h"
#include "profile/Transition.h"

namespace {
constexpr int kGrandChampionId = 2;

void Alpha(eng::Image* image, float a) {
    if (image) image->color.a = a;
}
void Alpha(eng::SpriteRenderer* sprite, float a) {
    if (sprite) sprite->color.a = a;
}
// Interface objects move by their anchored position, world ones by their local position.
void Place(eng::Object* o, eng::Vec3 at) {
    if (!o) return;
    if (auto* rect = o->Get<eng::RectTransform>())
        rect->anchoredPosition = at.xy();
    else
        o->SetLocalPosition(at);
}
}  // namespace

void TournamentResults::Start() {
    Music::CrossFade("", 1);
    if (vavo && !vavoGraphics) vavoGraphics = vavo->GetInChildren<VavoGraphics>();
    ApplyBG(preDrumRoll);
    Place(vavo, vavoStartPosition);
    Place(title, titleStartPosition);
    for (eng::SpriteRenderer* s : spotlights) Alpha(s, 0);
    Alpha(whiteFlash, 0);
    // The scene builds these objects active, so they are switched off here before the first wait
    // of RunAnimation.
    for (eng::Object* o : {confetti, tears, firstPlace, notFirstPlace, continueButton})
        if (o) o->SetActive(false);
    StartRoutine(RunAnimation());
}

void TournamentResults::Update() {
    if (revealed && continueButton && continueButton->ActiveSelf() && Input2::actionDown()) Continue();
}

// The colour is recorded even without a camera, because CrossFadeBG takes its starting point from
// current.
void TournamentResults::ApplyBG(BGColour c) {
    current = c;
    if (background) background->backgroundColor = eng::HsvToRgb(c.hue, c.saturation, c.value, false);
}

eng::Routine TournamentResults::RunAnimation() {
    co_await eng::WaitSeconds{2};
    const eng::AnimationCurve ease = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The step is placed before the exit test, so the frame that brings t to 1 still moves both
    // objects to the end of the curve.
    for (float t = 0;;) {
        t += eng::Time::deltaTime();
        const float k = ease.Evaluate(t);
        Place(title, eng::Vec3::Lerp(titleStartPosition, titleEndPosition, k));
        Place(vavo, eng::Vec3::Lerp(vavoStartPosition, vavoEndPosition, k));
        if (t >= 1) break;
        co_await eng::NextFrame{};
    }
    StartRoutine(CrossFadeBG(drumRoll, 0.5f));
    StartRoutine(FadeSpotlights(true, 0.5f));
    SFX::Play("Drumroll");
    // The two half-second fades end well inside this wait, so the reveal's fades start from
    // settled values and no two routines write the same colour at once.
    co_await eng::WaitSeconds{3};

    StartRoutine(FadeSpotlights(false, 0.25f));
    StartRoutine(WhiteFlash(0.4f));
    if (continueButton) {
        continueButton->SetActive(true);
        if (auto* s = continueButton->Get<GamepadSelectable>())
            GamepadSelectionController::instance().Select(s);
    }
    revealed = true;
    if (position == 1) {
        if (confetti) confetti->SetActive(true);
        SFX::Play("Confetti");
        StartRoutine(CrossFadeBG(won, 0.25f));
        if (vavoGraphics) {
            vavoGraphics->Happy(999);
            vavoGraphics->currentAnimation = VavoGraphics::AnimationName::celebrationHop;
        }
        if (firstPlace) firstPlace->SetActive(true);
        Music::CrossFade("Winner", 1);
    } else {
        StartRoutine(CrossFadeBG(lost, 0.25f));
        if (notFirstPlaceText) notFirstPlaceText->text = PlaceString(position);
        if (vavoGraphics) vavoGraphics->Hurt(999, 0, false);
        if (tears) tears->SetActive(true);
        if (notFirstPlace) notFirstPlace->SetActive(true);
        Music::CrossFade("Loser", 1);
    }
}

eng::Routine TournamentResults::FadeSpotlights(bool fadeIn, float time) {
    for (float t = 0; t < 1;) {
        t += eng::Time::deltaTime() / time;
        // Full strength is half opacity: with time 0.5 and a frame of 0.1 s, t grows by 0.2 and
        // alpha by 0.1.
        for (eng::SpriteRenderer* s : spotlights) Alpha(s, (fadeIn ? t : 1 - t) * 0.5f);
        co_await eng::NextFrame{};
    }
}

eng::Routine TournamentResults::WhiteFlash(float time) {
    for (float t = 0; t < 1;) {
        t += eng::Time::deltaTime() / time;
        Alpha(whiteFlash, std::max(0.0f, 1 - t));
        co_await eng::NextFrame{};
    }
}

eng::Routine TournamentResults::CrossFadeBG(BGColour newColour, float time) {
    const BGColour old = current;
    for (float t = 0; t < 1;) {
        t += eng::Time::deltaTime() / time;
        // Clamping makes the last step land exactly on newColour. Hue is blended as a plain
        // number, so going from drumRoll to won it falls from 0.7 through 0.41 to 0.12 rather than
        // wrapping past 1.
        const float k = std::min(t, 1.0f);
        ApplyBG({old.hue + (newColour.hue - old.hue) * k,
                 old.saturation + (newColour.saturation - old.saturation) * k,
                 old.value + (newColour.value - old.value) * k});
        co_await eng::NextFrame{};
    }
}

// First place has no suffix here, as RunAnimation calls this just for the other places; 2 gives
// "2<size=10>nd</size>".
std::string TournamentResults::PlaceString(int place) {
    const char* suffix = place == 2 ? "nd" : place == 3 ? "rd" : "th";
    return std::to_string(place) + "<size=10>" + suffix + "</size>";
}

std::string TournamentResults::CloseTournament() {
    using T = Tournament;
    const bool won = position == 1;
    // This case must be tested before the general champion win below, which would match it too and
    // lead to "Prize".
    if (T::facingChampion && T::tournamentId == kGrandChampionId && won) {
        // Progress is kept per venue, so the flag is set before tournamentId goes back to 0.
        T::SetProgressComplete(2);
        T::facingChampion = T::inTournament = false;
        T::tournamentId = 0;
        T::currentRound = 0;
        T::currentPoints = {};
        position = 1;
        OverworldState::justWonGrandTournament = true;
        return "Overworld";
    }
    Battle::inMotherFight = false;
    Battle::beatenMother = false;
    // Marks a won race league alone, and reads facingChampion before the branches below clear it.
    if (won && !T::battle && !T::facingChampion) T::justWonRaceTournament = true;
    T::currentPoints = {};
    if (T::facingChampion && won) {
        // Clearing first leaves an empty prize list, not an earlier one, when Venue returns null.
        OverworldState::currentPrizes.clear();
        if (const TournamentVenue* venue = T::Venue()) OverworldState::currentPrizes = venue->championPrizes;
        T::currentRound = 0;
        T::facingChampion = T::inTournament = false;
        T::SetProgressComplete(2);
        return "Prize";
    }
    if (T::facingChampion) {
        // A lost champion battle: the next visit starts clean rather than as a champion round.
        T::facingChampion = T::inTournament = false;
        T::currentRound = 0;
    }
    // A finished league or bracket comes here with inTournament and currentRound untouched,
    // whether won or lost.
    return "Tournament";
}

std::string TournamentResults::Continue() {
    // The button and Update can both call this. CloseTournament must not run again during a
    // transition: after a champion win facingChampion is already false, so a second pass would
    // take another branch.
    if (Transition::isTransitioning) return "";
    const std::string next = CloseTournament();
    Transition::ToScene(next, Transition::Type::slider, 4);
    return next;
}

ENG_REGISTER(TournamentResults, void, [](eng::TypeBuilder<TournamentResults>& t) {
    t.Method("Continue", &TournamentResults::Continue);
})
