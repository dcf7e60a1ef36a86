// The box's frame-by-frame life: opening and closing two frames after its queue fills or empties,
// the captions and their colours, closing by a click above it or the back input, the top
// button's slide, and the page reveal that lifts one cover per letter.
#include "story/BigDialogue.h"

#include <algorithm>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/HoverEffects.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "looks/AvatarGenerator.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoGraphicsHolder.h"
#include "story/CinematicSlidersState.h"
#include "story/NPC.h"
#include "story/QuestNPC.h"

namespace {
// Must equal the panel's kBand, since a covered letter reads as absent only while both colours are
// the same. Change them together, or every hidden letter shows up as a block.
constexpr eng::Color kCover{0.145f, 0.145f, 0.145f, 1};
// X positions of the top button at slide value 0 and 1. The second is where the panel builder
// places it, so an eased value of 0.5 gives 170 - 320 * 0.5 = 10.
constexpr float kSlideFrom = 170, kSlideTo = -150;
constexpr const char* kGuideName = "Vozez";

// Screens below the story open the box through its state contract.
[[maybe_unused]] const bool kHooked = [] {
    BigDialogueState::showDialogue = [](const eng::AssetPtr<Dialogue>& dialogue) {
        // The cast picks the NPC overload. A bare nullptr would fit the private eng::Object*
        // overload equally well and fail to compile.
        BigDialogue::ShowDialogue(dialogue, static_cast<NPC*>(nullptr));
    };
    BigDialogueState::showTutorialDialogue = [](const eng::AssetPtr<Dialogue>& dialogue) {
        BigDialogue::ShowTutorialDialogue(dialogue);
    };
    // The returned value exists only so that initialising kHooked runs the two assignments during
    // static initialisation.
    return true;
}();
}  // namespace

// Whether the box is up or held hidden is the session's; which box and which speaker the program's.
ENG_STATE_RESET(session, "Big dialogue", [] {
    BigDialogueState::Reset();
    CutSceneTransition::start = false;
});
ENG_STATE_RESET(session, "Cinematic sliders", [] { CinematicSlidersState::Reset(); });
ENG_STATE_RESET(program, "Big dialogue box", [] {
    BigDialogue::instance = {};
    BigDialogue::currentNPC = nullptr;
});

namespace {
// A button's resting colour with white text; hovering swaps the two.
void ColourButton(eng::Button* button, eng::Color colour) {
    if (!button) return;
    // Set on the parts too: the hover behaviour may take its resting colours from them at start.
    if (auto* image = button->GetObject().GetInChildren<eng::Image>(true)) image->color = colour;
    if (auto* text = button->GetObject().GetInChildren<eng::Text>(true)) text->color = eng::Color::White();
    if (auto* hover = button->GetObject().Get<HoverEffects>()) hover->SetColours(colour, eng::Color::White());
}
}  // namespace

// Body ids whose highlight comes from the eyes instead of the body palette. The range is
// inclusive: 37 and 40 are grey, 36 and 41 are not.
bool BigDialogue::IsGrey(int body) {
    return body == 26 || body == 27 || (body >= 37 && body <= 40);
}

// Grey bodies are tested before the palette lookup, so their ids need no palette entry. Any other
// id outside the palette, such as -1, gets the fixed blue instead of reading past the array.
eng::Color BigDialogue::HighlightColour() const {
    if (IsGrey(avatarDG.bodyColourID)) return eng::HsvToRgb(avatarDG.eyeHue, 0.8f, 0.8f, false);
    const auto& colours = VavoGraphicsHolder::Shared().bodyColours;
    const int body = avatarDG.bodyColourID;
    if (body < 0 || body >= static_cast<int>(colours.size())) return {0.27f, 0.45f, 0.81f, 1};
    return colours[body].GetHighlightColour();
}

// Totem and tutorial pages use a fixed blue because their show methods leave avatarDG alone, which
// may still describe an earlier speaker.
eng::Color BigDialogue::GetButtonColour() const {
    const Dialogue* d = model.currentDialogue.get();
    if (d && (d->Is<TotemDialogue>() || d->Is<TutorialDialogue>())) return {0.27f, 0.45f, 0.81f, 1};
    return HighlightColour();
}

// Tutorial pages have their own highlight. Other pages, a totem's included, follow HighlightColour
// even where the button colour is fixed.
std::string BigDialogue::Colourise(const std::string& text, bool noColour) const {
    const Dialogue* d = model.currentDialogue.get();
    const std::string hex = d && d->Is<TutorialDialogue>() ? "7BBEF1" : dialogue::Hex(HighlightColour());
    return dialogue::Colourise(text, noColour, hex);
}

// Placeholders are filled in before colouring, so highlights also work on the inserted text.
// AnimateMessage runs the same chain itself, so a change here has to be made there too.
std::string BigDialogue::PageMarkup(const std::string& page) const {
    return dialogue::ShowPlain(Colourise(model.ReplacePlaceholders(page), false));
}

std::string BigDialogue::GetTopButtonLabel() {
    return model.TopLabel(topButtonActive);
}

// The look is copied even without a portrait, as the highlight colours are read from it. Update
// colours the buttons only when the box opens, so a call after that changes later page highlights
// but not the buttons.
void BigDialogue::SetPortrait(const VavoGraphics& speaker) {
    avatarDG = speaker.appearance;
    if (portrait) portrait->Generate(avatarDG, false, false);
}

void BigDialogue::Awake() {
    instance = eng::Ref<BigDialogue>(this);
    showing = false;
    keepHidden = false;
}

void BigDialogue::OnDestroy() {
    // Only the registered box may clear the shared state. Otherwise an old box destroyed late
    // would unregister its successor and mark it as not showing.
    if (instance.Get() == this) {
        instance = {};
        showing = false;
    }
}

void BigDialogue::ShowDialogue(const eng::AssetPtr<Dialogue>& d, NPC* npc) {
    BigDialogue& box = Ensure();
    // Set before the private overload runs, which reads the speaker's id from here for the model.
    currentNPC = npc;
    auto* giver = dynamic_cast<QuestNPC*>(npc);
    // Worked out anew for each NPC, so a speaker who is no quest giver turns off what the last one
    // left set.
    box.model.cannotCompleteQuestWithDialogue = giver && giver->CannotCompleteQuestWithDialogue;
    if (npc) {
        if (box.vavoName) box.vavoName->text = dialogue::ShowPlain(dialogue::PlainText(npc->DisplayName()));
        eng::Object* image = npc->id == 148 && box.masterImage ? box.masterImage : box.avatarImage;
        // A lesson asked of the guide in person carries her tutorial portrait, as every other lesson.
        if (d && d->Is<TutorialDialogue>() && box.vozezImage) {
            image = box.vozezImage;
            if (box.vavoName) box.vavoName->text = kGuideName;
        }
        box.ShowDialogue(d, image);
    } else {
        box.ShowDialogue(d, box.avatarImage);
    }
}

void BigDialogue::ShowDialogue(const eng::AssetPtr<Dialogue>& d, const std::string& name) {
    BigDialogue& box = Ensure();
    if (box.vavoName) box.vavoName->text = dialogue::ShowPlain(dialogue::PlainText(name));
    box.ShowDialogue(d, box.avatarImage);
}

void BigDialogue::ShowTutorialDialogue(const eng::AssetPtr<Dialogue>& d) {
    BigDialogue& box = Ensure();
    currentNPC = nullptr;  // the guide speaks as the tutorial, not as whoever talked last
    // Every tutorial line is the guide's, in whichever scene it is shown.
    if (box.vavoName) box.vavoName->text = kGuideName;
    box.ShowDialogue(d, box.vozezImage ? box.vozezImage : box.avatarImage);
}

void BigDialogue::ShowTotemDialogue(const eng::AssetPtr<Dialogue>& d) {
    BigDialogue& box = Ensure();
    if (box.vavoName) box.vavoName->text = "Totem Pole";
    box.ShowDialogue(d, box.totemImage);
}

void BigDialogue::ShowSignpostDialogue(const eng::AssetPtr<Dialogue>& d) {
    BigDialogue& box = Ensure();
    if (box.vavoName) box.vavoName->text = "Signpost";
    box.ShowDialogue(d, box.signpostImage ? box.signpostImage : box.avatarImage);
}

// Common end of all the show calls. It fills the queue and starts the reveal but does not raise
// the panel; Update does that when it finds pages waiting.
void BigDialogue::ShowDialogue(const eng::AssetPtr<Dialogue>& d, eng::Object* imageObject) {
    for (eng::Object* o : {avatarImage, totemImage, vozezImage, signpostImage, masterImage})
        if (o) o->SetActive(o == imageObject);
    if (topButton) topButton->SetInteractable(true);
    StartRoutine(GamepadSelectionController::SelectDefault(0.2f));
    // -1 stands for no NPC, and the button actions check for a negative id before they write
    // progress.
    const int npc = currentNPC ? currentNPC->id : -1;
    const bool stopTime = model.Fill(d, npc, GetEngine().ActiveSceneName());
    // Time is only ever stopped here. It starts again through the model's restartTime request, so
    // the slides and the reveal have to run on unscaled time.
    if (stopTime) eng::Time::SetTimeScale(0);
    StartReveal();
}

// Restarts the reveal for whatever page is now at the front. A stopped routine never reaches its
// own cleanup, so its covers and its animatingMessage flag are cleared here; a flag left set would
// make both buttons only speed up text. With an empty queue the old text stays while the panel
// sinks.
void BigDialogue::StartReveal() {
    if (reveal_) StopRoutine(reveal_);
    reveal_ = {};
    ClearCovers();
    animatingMessage = false;
    if (model.dialogueQueue.empty()) return;
    reveal_ = StartRoutine(AnimateMessage(model.dialogueQueue.front()));
}

void BigDialogue::ClearCovers() {
    for (auto& c : covers)
        if (eng::Object* o = c.Get()) GetEngine().Destroy(o);
    covers.clear();
}

// Takes the page by value because the queue may drop its front page while this routine is
// suspended.
eng::Routine BigDialogue::AnimateMessage(std::string page) {
    messageAnimationSpeed = 1;
    animatingMessage = true;
    const std::string walked = model.ReplacePlaceholders(page);
    if (mainText) {
        mainText->text = dialogue::ShowPlain(Colourise(walked, false));
        // The text is laid out transparent for one frame, so its letter rectangles can be measured
        // without the whole page flashing up. It turns opaque only once the covers are in place.
        mainText->color = mainText->color.WithAlpha(0);
    }
    co_await eng::NextFrame();
    ClearCovers();
    if (mainText) {
        eng::Object* layer = coverLayer;
        for (const eng::CharacterRect& r : mainText->CharacterRects()) {
            eng::Object* o = GetEngine().CreateObject("cover", layer ? layer : &mainText->GetObject());
            o->layer = mainText->GetObject().layer;
            auto* rt = o->AddBehaviour<eng::RectTransform>();
            // Anchored to the layer's corner, so the measured centre can be used directly as the
            // position.
            rt->anchorMin = rt->anchorMax = {0, 0};
            rt->anchoredPosition = r.rect.Center();
            rt->sizeDelta = r.rect.Size() + eng::Vec2{3, 3};  // glyph edges bleed past their boxes
            auto* image = o->AddBehaviour<eng::Image>();
            // A space gets a cover as well, only an invisible one, so that cover n keeps matching
            // character n in the count below.
            image->color = r.ch == U' ' ? kCover.WithAlpha(0) : kCover;
            image->raycastTarget = false;
            covers.push_back(eng::ObjectRef(o));
        }
        // Remembers how far the panel had risen when the letters were measured; SlidePanel moves
        // the layer by the difference from then on.
        coverOffset_ = panelOffset_;
        mainText->color = mainText->color.WithAlpha(1);
    }
    dialogue::PageReveal reveal(walked);
    float wait = 0;
    while (reveal.Step(messageAnimationSpeed, wait)) {
        // The reveal's count can exceed the number of covers: 12 revealed with 10 covers lifts 10.
        // With no text object there are none, and the loop only keeps time.
        const int shown = std::min<int>(reveal.revealed(), static_cast<int>(covers.size()));
        for (int n = 0; n < shown; ++n)
            if (eng::Object* o = covers[n].Get()) o->SetActive(false);
        // Real seconds, because the dialogue may have stopped game time. A wait of zero still
        // yields a frame, so each pass gives control back, and a press that raises the speed
        // counts from the next step.
        if (wait > 0)
            co_await eng::WaitRealSeconds(wait);
        else
            co_await eng::NextFrame();
    }
    ClearCovers();
    animatingMessage = false;
}

// Viewport height runs from 0 at the bottom to 1 at the top, so a click at 0.3 counts and one at
// exactly 0.25 does not. Without a main camera no click counts.
bool BigDialogue::PressedOutside() const {
    const eng::Input& in = eng::Input::Get();
    if (!in.GetMouseButtonDown(0)) return false;
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return false;
    return cam->ScreenToViewportPoint(eng::Vec3(in.MousePosition(), 0)).y > 0.25f;
}

void BigDialogue::SlideTopButton() {
    if (!topButton) return;
    const float before = i;
    // Six units a second gives a full slide in about a sixth of a second; a 0.05 s frame moves it
    // by 0.3.
    i = std::clamp(i + (topButtonActive ? 6.0f : -6.0f) * eng::Time::unscaledDeltaTime(), 0.0f, 1.0f);
    eng::Object& o = topButton->GetObject();
    if (auto* rt = o.Get<eng::RectTransform>())
        rt->anchoredPosition.x =
            kSlideFrom + (kSlideTo - kSlideFrom) * ExtensionMethods::EaseOut().Evaluate(i);
    // The ActiveSelf checks make each switch happen once, so the gamepad selection is reset only
    // when the button comes or goes, not every frame.
    if (i <= 0.01f && o.ActiveSelf()) {
        o.SetActive(false);
        GamepadSelectionController::SelectDefault();
    } else if (i > 0.01f && !o.ActiveSelf()) {
        o.SetActive(true);
        GamepadSelectionController::SelectDefault();
    }
    (void)before;
}

void BigDialogue::SlidePanel() {
    constexpr float kSlideSeconds = 0.22f, kDrop = 300;
    // A frame of 0.055 s moves the slide by 0.25. The clamp lets a reopened box rise from wherever
    // its sinking had got to.
    slide_ =
        std::clamp(slide_ + (showing ? 1 : -1) * eng::Time::unscaledDeltaTime() / kSlideSeconds, 0.0f, 1.0f);
    if (!panel) return;
    auto* rt = panel->Get<eng::RectTransform>();
    // The resting height is read once, before the first offset is written. Reading it later would
    // take a shifted position as rest, and the panel would drift.
    if (rt && !panelRestKnown_) {
        panelRestY_ = rt->anchoredPosition.y;
        panelRestKnown_ = true;
    }
    panelOffset_ = -kDrop * (1 - ExtensionMethods::EaseOut().Evaluate(slide_));
    if (rt) rt->anchoredPosition.y = panelRestY_ + panelOffset_;
    // Covers measured at an offset of -120 need the layer at +120 once the panel rests, or they
    // would trail below their letters.
    if (coverLayer)
        if (auto* layer = coverLayer->Get<eng::RectTransform>())
            layer->anchoredPosition.y = panelOffset_ - coverOffset_;
    // Switched off only after the slide has run out, so the closing movement stays visible.
    if (!showing && slide_ <= 0 && panel->ActiveSelf()) panel->SetActive(false);
}

// Opening and closing both follow from the queue: other methods fill or clear it, and this one
// notices.
void BigDialogue::Update() {
    if (model.dialogueQueue.empty()) {
        if (showing) {
            // The first empty frame only arms the close, and the second carries it out. Pages
            // queued in between disarm it below, so one dialogue can follow another without the
            // box dropping.
            if (!readyToHide) {
                readyToHide = true;
            } else {
                showing = false;
                readyToHide = false;
                if (animations) animations->Play("Hide", true);
            }
        }
        topButtonActive = false;
        SlideTopButton();
        SlidePanel();
        return;
    }
    const std::string caption = GetTopButtonLabel();
    if (topButtonText) topButtonText->text = caption;
    // While keepHidden is set, pages can wait in the queue without raising the panel. Colours and
    // the bottom caption are set once per opening, not per page.
    if (!showing && !keepHidden) {
        showing = true;
        if (panel) panel->SetActive(true);
        if (animations) animations->Play("Show", true);
        ColourButton(topButton, GetButtonColour());
        if (bottomButtonText) bottomButtonText->text = GetBottomButtonLabel();
        ColourButton(bottomButton, eng::HsvToRgb(0, 0.8f, 0.9f, false));
    }
    const bool bottomAllowed = model.BottomButtonAllowed();
    // Comes after the caption call so that the tutorial's block has the last word on the button.
    if (model.TutorialBlocksTop()) topButtonActive = false;
    if (bottomButton) bottomButton->GetObject().SetActive(bottomAllowed);
    readyToHide = false;
    SlideTopButton();
    SlidePanel();
    if (!showing) return;
    // Clicks above the box are ignored until it is fully up, so the click that opened it cannot
    // also close it.
    const bool playing = (animations && animations->isPlaying) || slide_ < 1;
    if (bottomAllowed && !playing && PressedOutside()) {
        BottomButton();
        // Returns so that a back press in the same frame does not trigger the bottom button twice.
        // The back input itself does not wait for the slide.
        return;
    }
    if (bottomAllowed && Input2::backDown()) BottomButton();
}

ENG_REGISTER(BigDialogue, void, [](eng::TypeBuilder<BigDialogue>& t) {
    t.Method("TopButton", &BigDialogue::TopButton);
    t.Method("BottomButton", &BigDialogue::BottomButton);
    t.Method("Next", &BigDialogue::Next);
    t.Method("Close", &BigDialogue::Close);
})
