// The friend search: the player's own five-letter code on show, and a friend's code typed or
// stepped letter by letter; two seconds after the last change a full code is looked up, a found
// duck's card rises into view, and a code the server lacks turns the letters red with a shake.
#include <algorithm>
#include <cmath>

#include "competitions/Arena.h"
#include "competitions/ArenaReplies.h"
#include "competitions/Badge.h"
#include "core/input/GamepadSelectable.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "profile/Encode.h"
#include "profile/SaveData.h"

namespace {
// In seconds of real time.
constexpr float kSearchPause = 2;
constexpr eng::Color kBlack{0, 0, 0, 1}, kRed{0.88f, 0.16f, 0.16f, 1};

// Smoothstep: 0, 0.5 and 1 map to themselves, while 0.25 gives about 0.16, so movement starts and
// ends gently. Expects t within 0 to 1.
float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

// Does nothing if the object or its RectTransform is missing, and leaves x alone.
void SetLocalY(eng::ObjectRef& ref, float y) {
    if (eng::Object* o = ref.Get())
        if (auto* rect = o->Get<eng::RectTransform>()) rect->anchoredPosition.y = y;
}
}  // namespace

std::string Arena::YourCodeText() {
    std::string code = Encode::NumberToCode(std::string_view(SaveData::currentSaveProfile.arenaVavoInfo.id));
    // The cast to unsigned char matters: toupper is undefined for negative values other than EOF,
    // which a plain char can hold.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "Your code: " + (code.empty() ? std::string("-") : code);
}

// Resets the typed code and the search state before showing the menu. With found cleared,
// UpdateFriendSearch lowers a card left up from an earlier visit.
void Arena::RaceFriends() {
    racing = true;
    codeInput.clear();
    currentLetter = 0;
    found = false;
    readyToSearch = true;
    if (eng::Text* t = yourCode.Get()) t->text = YourCodeText();
    SwitchMenu(friendSearch.Get());
}

void Arena::BattleFriends() {
    RaceFriends();
    // Has to follow the call, because RaceFriends sets racing to true.
    racing = false;
}

// Meant to run once per frame while the search is open: it applies input, redraws the letters,
// starts a lookup when due and then advances the slide.
void Arena::UpdateFriendSearch() {
    const std::string& typed = eng::Input::Get().InputString();
    const int length = static_cast<int>(codeInput.size());
    if (!typed.empty()) {
        Encode::Type(codeInput, currentLetter, typed, Encode::kCodeLength);
    } else {
        // Typed letters also press their keys; only untyped frames read the directions.
        const bool swipeRight = Input2::swipeRight(), swipeLeft = Input2::swipeLeft();
        const bool swipeUp = Input2::swipeUp(), swipeDown = Input2::swipeDown();
        // The cursor may go one past the last letter, onto the first empty box: with two letters
        // typed it stops at index 2. The min below holds it at the last box once the code is full.
        if (Input2::rightDown() || swipeRight) currentLetter = std::min(currentLetter + 1, length);
        if (Input2::leftDown() || swipeLeft) currentLetter = std::max(currentLetter - 1, 0);
        currentLetter = std::min(currentLetter, static_cast<int>(Encode::kCodeLength) - 1);
        const bool up = Input2::upDown() || swipeUp, down = Input2::downDown() || swipeDown;
        if (up || down) {
            Encode::Step(codeInput, currentLetter, up);
            // Lasts only for a full code; with fewer letters the branch further down shows the
            // caret again in the same call.
            if (eng::Image* s = selector.Get()) s->GetObject().SetActive(false);
            // A step counts as a swipe: the lookup waits until the player stops changing letters.
            Input2::timeLastSwiped = eng::Time::realtimeSinceStartup();
        }
    }
    // Covers the typed path as well, so the codeLetters index just below stays in range.
    currentLetter = std::clamp(currentLetter, 0, static_cast<int>(Encode::kCodeLength) - 1);

    if (eng::Image* s = selection.Get())
        if (eng::Text* label = codeLetters[static_cast<size_t>(currentLetter)].Get())
            if (eng::Object* box = label->GetObject().Parent())
                s->GetObject().Get<eng::RectTransform>()->anchoredPosition =
                    box->Get<eng::RectTransform>()->anchoredPosition;
    // Rewritten in full on every call, so boxes beyond the code's end are blanked. Capitals are
    // for display; codeInput keeps its own case.
    for (size_t i = 0; i < codeLetters.size(); ++i)
        if (eng::Text* label = codeLetters[i].Get())
            label->text =
                i < codeInput.size()
                    ? std::string(1,
                                  static_cast<char>(std::toupper(static_cast<unsigned char>(codeInput[i]))))
                    : std::string();

    if (codeInput.size() == Encode::kCodeLength) {
        const float now = eng::Time::realtimeSinceStartup();
        // A letter stepped at 10.0 s is looked up in the first frame after 12.0 s. Comparing with
        // lastCodeInput keeps an unchanged code from being sent again every two seconds.
        if (now - Input2::timeLastSwiped > kSearchPause && codeInput != lastCodeInput) {
            SearchForCode();
            Input2::timeLastSwiped = now;
            lastCodeInput = codeInput;
        }
    } else {
        for (auto& letter : codeLetters)
            if (eng::Text* label = letter.Get()) label->color = kBlack;
        // A code cut short drops the found duck and allows the next lookup.
        found = false;
        readyToSearch = true;
        if (eng::Image* s = selector.Get()) {
            s->GetObject().SetActive(true);
            // The caret marks the next empty box. Only x is copied, so it keeps its own height
            // under the boxes.
            if (codeInput.size() < codeLetters.size())
                if (eng::Text* next = codeLetters[codeInput.size()].Get())
                    if (eng::Object* box = next->GetObject().Parent())
                        s->GetObject().Get<eng::RectTransform>()->anchoredPosition.x =
                            box->Get<eng::RectTransform>()->anchoredPosition.x;
        }
    }

    // A full slide takes half a second and can turn back midway, as _i simply runs the other way.
    // Unscaled time keeps it moving when game time is slowed or stopped. Halfway, e is 0.5 and the
    // card is at -900 + 770 * 0.5 = -515.
    const float step = 2 * eng::Time::unscaledDeltaTime();
    _i = std::clamp(_i + (found ? step : -step), 0.0f, 1.0f);
    const float e = EaseInOut(_i);
    SetLocalY(letters, 30 + (225 - 30) * e);
    SetLocalY(foundChoice, -900 + (900 - 130) * e);
    SetLocalY(yourCodeBG, 230 + (620 - 230) * e);
    if (eng::Object* plate = yourCodeBG.Get()) plate->SetActive(e < 0.5f);
    // The hint under the letters gives way to the found duck's card.
    if (eng::Object* row = letters.Get())
        if (eng::Object* hint = row->FindChild("Hint")) hint->SetActive(e < 0.3f);
}

// readyToSearch is cleared as a lookup starts and set again by a failed reply, a shortened code or
// reopening the menu.
void Arena::SearchForCode() {
    if (eng::Image* s = selector.Get()) s->GetObject().SetActive(false);
    if (!readyToSearch) return;
    readyToSearch = false;
    const std::string id = Encode::CodeToNumber(codeInput);
    if (id.empty()) return;
    if (eng::Object* s = friendSpinner.Get()) s->SetActive(true);
    // The reply comes back through a callback holding this, so the arena must still exist when it
    // runs.
    GetVavo(id, [this](const std::string& reply) { GetVavoCallback(reply); });
}

// A reply containing "No duck" is not parsed at all; it and a reply that fails to parse both leave
// duck empty and share the failure path.
void Arena::GetVavoCallback(const std::string& reply) {
    if (eng::Object* s = friendSpinner.Get()) s->SetActive(false);
    std::optional<VavoInfo> duck;
    if (reply.find("No duck") == std::string::npos)
        duck = ArenaReplies::ParseVavoInfo(reply, Badge::ShortNames());
    if (duck) {
        // This flag alone starts the slide; UpdateFriendSearch raises the card on its following
        // calls.
        found = true;
        SetupOpponentChoice(friendChoice, *duck);
        // The pad's cursor goes to the challenge.
        if (eng::Object* card = foundChoice.Get())
            if (eng::Object* challenge = card->FindChild("Challenge"))
                if (auto* selectable = challenge->Get<GamepadSelectable>())
                    GamepadSelectionController::instance().Select(selectable);
        return;
    }
    // Not held by the server (or unreadable): red letters and a shake; a changed code is tried next.
    for (auto& letter : codeLetters)
        if (eng::Text* label = letter.Get()) label->color = kRed;
    readyToSearch = true;
    if (!codeLetters.empty())
        if (eng::Text* first = codeLetters[0].Get())
            if (eng::Object* box = first->GetObject().Parent())
                if (eng::Object* boxes = box->Parent())
                    if (auto* shake = boxes->Get<MultiAnimate>()) shake->Play(true);
}

void Arena::ChooseOpponentFriend() {
    // found turns false as soon as the code is shortened, so a press while the card is still
    // sliding away does nothing.
    if (found && friendChoice.filled) ChallengeOpponent(friendChoice);
}
