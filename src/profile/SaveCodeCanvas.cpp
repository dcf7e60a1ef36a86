/*
 * Turns each frame's typed text or direction input into changes to codeInput and currentLetter,
 * then redraws the letters and markers from them. A full code goes to the importer once input has
 * rested, and the answer returns through OnResult, which updates the screen or starts the move to
 * the overworld. Input2::timeLastSwiped is the shared clock for that rest: letter steps, lookups
 * and some of the answers restart it.
 */
#include "profile/SaveCodeCanvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/input/Input2.h"
#include "core/tween/TweenTargets.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "profile/Encode.h"
#include "profile/Transition.h"

ENG_REGISTER(SaveCodeCanvas, void,
             [](eng::TypeBuilder<SaveCodeCanvas>& t) { t.Method("Back", &SaveCodeCanvas::Back); })

namespace {
constexpr eng::Color kBlack{0, 0, 0, 1};
constexpr eng::Color kRed{0.88f, 0.16f, 0.16f, 1};
constexpr size_t kLength = SaveTransfer::kCodeLength;

float Now() {
    return eng::Time::realtimeSinceStartup();
}
}  // namespace

char SaveCodeCanvas::NextCharacter(char c) {
    return Encode::NextCharacter(c);
}

char SaveCodeCanvas::PrevCharacter(char c) {
    return Encode::PrevCharacter(c);
}

// Uses the assigned importer if there is one, then one on the same object, and adds one only as a
// last resort. The callback captures this, so the canvas has to outlive any result the importer
// still delivers.
void SaveCodeCanvas::Awake() {
    if (!importer.Get()) {
        SaveCodeImport* own = GetObject().Get<SaveCodeImport>();
        importer = own ? own : GetObject().AddBehaviour<SaveCodeImport>();
    }
    importer->onResult = [this](SaveCodeImport::Result r) { OnResult(r); };
}

void SaveCodeCanvas::OnEnable() {
    // Drawn by the UI camera of whichever scene holds the panel.
    if (eng::Canvas* canvas = eng::Canvas::Of(GetObject())) canvas->worldCamera = CameraFinder::ui();
    // Back leaves this flag set after closing, so without the reset a reopened panel could not be
    // closed again.
    closing_ = false;
    StartRoutine(animationGroup.Animate(true, nullptr, false));
    if (eng::Text* label = instructions.Get()) label->text = kInstructions;
}

void SaveCodeCanvas::Type(const std::string& typed) {
    Encode::Type(codeInput, currentLetter, typed, kLength);
}

void SaveCodeCanvas::Step(bool up) {
    Encode::Step(codeInput, currentLetter, up);
    if (eng::Image* s = selector.Get()) s->GetObject().SetActive(false);
    // A step counts as a swipe: the lookup waits until the player stops changing letters.
    Input2::timeLastSwiped = Now();
}

void SaveCodeCanvas::TintLetters(eng::Color colour) {
    for (auto& letter : codeLetters)
        if (eng::Text* label = letter.Get()) label->color = colour;
}

// The order matters: input first, then the drawing that reflects it, and the lookup last, because
// a full code returns early and skips the marker for the next empty box.
void SaveCodeCanvas::Update() {
    const std::string& typed = eng::Input::Get().InputString();
    const int length = static_cast<int>(codeInput.size());
    if (!typed.empty()) {
        Type(typed);
    } else {
        // Typed letters also press their keys; only untyped frames read the directions. Each swipe
        // test is polled every frame, as it keeps the press it measures from.
        const bool swipeRight = Input2::swipeRight(), swipeLeft = Input2::swipeLeft();
        const bool swipeUp = Input2::swipeUp(), swipeDown = Input2::swipeDown();
        // The cursor may go one past the last letter entered, onto the next empty box. With two
        // letters in, length is 2 and the cursor stops at index 2; with all four in, length is 4
        // and the clamp below holds it at 3.
        if (Input2::rightDown() || swipeRight) currentLetter = std::min(currentLetter + 1, length);
        if (Input2::leftDown() || swipeLeft) currentLetter = std::max(currentLetter - 1, 0);
        currentLetter = std::min(currentLetter, static_cast<int>(kLength) - 1);
        if (Input2::upDown() || swipeUp)
            Step(true);
        else if (Input2::downDown() || swipeDown)
            Step(false);
    }
    // Escape or the pad's back leaves; Backspace stays the letters' own.
    if (eng::Input::Get().GetKeyDown(eng::Key::Escape) || eng::Input::Get().GetButtonDown("Fire3")) Back();
    // Clamped again because Type and Step can move the cursor after the first clamp, and the box
    // lookup below indexes with it.
    currentLetter = std::min(currentLetter, static_cast<int>(kLength) - 1);

    if (eng::Image* s = selection.Get())
        if (currentLetter < static_cast<int>(codeLetters.size()))
            if (eng::Text* label = codeLetters[static_cast<size_t>(currentLetter)].Get())
                if (eng::Object* box = label->GetObject().Parent())
                    tween::SetLocalPosition(s->GetObject(), tween::LocalPosition(*box));

    // Boxes beyond the entered letters are set to empty text, so a deleted letter disappears in
    // the same frame.
    for (size_t i = 0; i < codeLetters.size(); ++i)
        if (eng::Text* label = codeLetters[i].Get())
            label->text = i < codeInput.size() ? std::string(1, codeInput[i]) : std::string();

    // Turned by unscaled time, so the spinner does not depend on the time scale.
    if (eng::Object* spinner = loadingSpinner.Get(); spinner && spinner->ActiveSelf())
        spinner->SetLocalRotation(spinner->LocalRotation() - 360 * eng::Time::unscaledDeltaTime());

    SaveCodeImport* request = importer.Get();
    if (!request) return;
    if (codeInput.size() == kLength) {
        // The importer settles the wait for this code, given the usual 2 seconds as its starting
        // point.
        const float pause = request->PauseBefore(codeInput, kSearchPause);
        // Comparing with lastCodeInput stops a full code that stays on screen from being looked up
        // again every frame.
        if (Now() - Input2::timeLastSwiped > pause && codeInput != request->lastCodeInput) {
            SearchForCode();
            Input2::timeLastSwiped = Now();
            request->lastCodeInput = codeInput;
        }
        return;
    }
    // An incomplete code clears the red left by a failed lookup and lets the importer search
    // again.
    TintLetters(kBlack);
    request->readyToSearch = true;
    if (eng::Image* s = selector.Get()) {
        s->GetObject().SetActive(true);
        // A blink marks the next empty box.
        float blink = std::round(0.5f + 0.5f * std::sin(10 * Now()));
        s->color.a = blink;
        if (codeInput.size() < codeLetters.size())
            if (eng::Text* next = codeLetters[codeInput.size()].Get())
                if (eng::Object* box = next->GetObject().Parent())
                    tween::SetLocalPosition(s->GetObject(), tween::LocalPosition(*box));
    }
}

// Does nothing more than hide the marker while the importer is not ready; the spinner starts only
// if the importer accepts the request.
void SaveCodeCanvas::SearchForCode() {
    if (eng::Image* s = selector.Get()) s->GetObject().SetActive(false);
    SaveCodeImport* request = importer.Get();
    if (!request || !request->readyToSearch) return;
    if (request->SearchForCode(codeInput))
        if (eng::Object* spinner = loadingSpinner.Get()) spinner->SetActive(true);
}

void SaveCodeCanvas::OnResult(SaveCodeImport::Result result) {
    using Result = SaveCodeImport::Result;
    // While the lookup is still waiting the spinner has to stay on; every other result stops it.
    if (result == Result::waiting) return;
    if (eng::Object* spinner = loadingSpinner.Get()) spinner->SetActive(false);
    auto say = [this](const char* text) {
        if (eng::Text* label = instructions.Get()) label->text = text;
    };
    switch (result) {
        case Result::notFound:
            TintLetters(kRed);
            // Restarts the rest period, so a further lookup waits its full pause from this answer.
            Input2::timeLastSwiped = Now();
            if (!codeLetters.empty())
                if (eng::Text* first = codeLetters[0].Get())
                    if (MultiAnimate* shake = first->GetObject().GetInParent<MultiAnimate>())
                        shake->Play(true);
            break;
        case Result::imported:
            Transition::ToScene("Overworld", Transition::Type::slider, 4, {0, 0}, {0, 0});
            break;
        case Result::failed:
            // The clock restarts here too, which spaces out repeated tries while the connection is
            // down.
            Input2::timeLastSwiped = Now();
            say("NO CONNECTION - TRYING AGAIN");
            break;
        case Result::undecodable:
            say("THAT SAVE COULD NOT BE READ");
            break;
        case Result::noFreeSlot:
            say("EVERY NEST IS FULL - FREE ONE FIRST");
            break;
        default:
            break;
    }
}

// A second press during the slide-out is ignored, so the closing animation is not started twice.
void SaveCodeCanvas::Back() {
    if (closing_) return;
    closing_ = true;
    StartRoutine(animationGroup.Animate(
        false,
        [this] {
            // Runs as the animation's callback rather than at once, since deactivating the panel
            // straight away would hide the slide-out. The time scale is set to 1, not to whatever
            // it was when the panel opened.
            GetObject().SetActive(false);
            eng::Time::SetTimeScale(1);
        },
        false));
}
