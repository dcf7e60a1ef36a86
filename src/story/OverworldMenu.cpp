/*
 * Runs the pause menu from activation to the page that replaces it. OnEnable stops time and the
 * duck; each button goes through Leave, which plays the closing animation once and then calls the
 * chosen step. Close gives time and the duck back, while OpenPage hides the menu with time still
 * held. The objective box has its own pair of routines, kept apart by its transitioning flag.
 * MenuTutorial reveals the buttons in step with a counter in the dialogue's model. Loops here
 * count unscaled time, since the scaled clock stands still while the menu is open.
 */
#include "story/OverworldMenu.h"

#include <algorithm>
#include <cmath>

#include "core/input/GamepadSelectable.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "core/ui/TextEffects.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/ScreenRatio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "overworld/map/MapNew.h"
#include "profile/Objective.h"
#include "profile/SaveData.h"
#include "profile/SystemMenu.h"
#include "profile/Transition.h"
#include "shop/BagState.h"
#include "story/BigDialogue.h"
#include "story/CinematicSlidersState.h"
#include "story/QuestLogState.h"

// The flag is static and would outlast the menu object, so a session reset clears it; the instance
// reference has a reset of its own at program level.
ENG_STATE_RESET(session, "Overworld menu", [] { OverworldMenu::menuOpen = false; });
ENG_STATE_RESET(program, "Overworld menu instance", [] { OverworldMenu::instance = {}; });

namespace {
constexpr float kPopSeconds = 1;
// World heights of the mini-map: the low one when shown, the high one when moved out of the way.
constexpr float kMiniMapLow = 330, kMiniMapHigh = 770;

void SetScale(eng::Object* o, float s) {
    if (o) o->SetLocalScale({s, s, s});
}

// Interface pieces keep their place in their rectangle; anything else in its local position.
void SetLocalY(eng::Object* o, float y) {
    // Null is accepted, so callers can pass the result of Get() unchecked.
    if (!o) return;
    if (auto* rect = o->Get<eng::RectTransform>()) {
        rect->anchoredPosition.y = y;
        return;
    }
    eng::Vec3 p = o->LocalPosition();
    o->SetLocalPosition({p.x, y, p.z});
}

void SetSize(const eng::ObjectRef& ref, eng::Vec2 size) {
    if (eng::Object* o = ref.Get())
        if (auto* rect = o->Get<eng::RectTransform>()) rect->SetSize(size);
}

GamepadSelectable* SelectableIn(const eng::ObjectRef& container) {
    eng::Object* o = container.Get();
    return o ? o->GetInChildren<GamepadSelectable>(true) : nullptr;
}

// 3t² - 2t³: flat at both ends.
float Smooth(float t) {
    // Outside 0 to 1 the cubic turns back on itself, hence the clamp. 0.25 gives 0.0625 * 2.5,
    // about 0.156; 0.5 gives 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A reference into the dialogue's model, so the walk-through can both watch the counter and move
// it on. It is fetched afresh on each use rather than kept across frames.
int& TutorialStep() {
    return BigDialogue::Ensure().model.tutorialStep;
}
}  // namespace

std::string OverworldMenu::Colourise(std::string_view input) {
    return ColouriseStars(input, false, kHighlight);
}

bool OverworldMenu::TouchesObjectiveBand(eng::Vec2 viewport) {
    // The middle half of the width and the top quarter of the height, edges excluded: (0.5, 0.8)
    // is inside, (0.5, 0.75) is not.
    return viewport.x > 0.25f && viewport.x < 0.75f && viewport.y > 0.75f;
}

void OverworldMenu::Awake() {
    instance = this;
}

void OverworldMenu::OnDestroy() {
    // Cleared only while it still points here, so destroying an older menu does not wipe out a
    // newer one's registration.
    if (instance.Get() == this) instance = {};
    menuOpen = false;
}

void OverworldMenu::OnEnable() {
    // Leave sets this and nothing else clears it; without the reset, the buttons would stay dead
    // the second time the menu opens.
    leaving_ = false;
    openedFrame_ = eng::Time::frameCount();
    StartRoutine(menuAnimation.Animate(true, nullptr, false));
    if (eng::Text* t = buttonText.Get()) t->text = "CLOSE";
    eng::Time::SetTimeScale(0);
    menuOpen = true;
    // Clicks on the menu must not walk the duck underneath it.
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->stopped = true;
    ResetObjectiveBox();
    if (!SaveData::currentSaveProfile.openedMenu) StartRoutine(MenuTutorial());
}

void OverworldMenu::OnDisable() {
    // Time and the duck are left as they are, because the menu is also disabled when one of its
    // pages takes over.
    menuOpen = false;
}

// Snaps the box shut without animation at every opening. A transitioning flag left over from an
// interrupted fold would make ToggleObjectiveBox ignore every press.
void OverworldMenu::ResetObjectiveBox() {
    ObjectiveBox& box = objectiveBox;
    if (eng::Text* d = box.description.Get()) d->GetObject().SetActive(false);
    // An objective the game has no asset for (an edited or imported profile) shows an empty box.
    const eng::AssetPtr<Objective> objective = SaveData::currentObjective();
    if (!objective)
        eng::Log::Warning(eng::LogText("Overworld menu: no objective asset has id ",
                                       SaveData::currentSaveProfile.currentObjectiveID,
                                       "; the objective box stays empty"));
    if (eng::Text* t = box.title.Get()) t->text = objective ? objective->GetObjective() : "";
    if (eng::Text* d = box.description.Get())
        d->text = objective ? Colourise(objective->GetDescription()) : "";
    SetLocalY(mainMenu.Get(), 0);
    SetSize(box.bg, box.closedSize);
    box.open = box.transitioning = false;
}

void OverworldMenu::Update() {
    // At 0, the squarer end, the button row sits 130 lower and the menu is unscaled; at 1 the row
    // is at 0, the menu 115 lower and 1.25 times as large. Halfway that is -65, -57.5 and 1.125.
    // Computed every frame, so a change of window shape is followed while the menu is open.
    const float t = Aspect::Lerp(0, 1, true);
    eng::Object& self = GetObject();
    SetLocalY(&self, -115 * t);
    SetLocalY(buttonRow.Get(), kRowDrop43 * (1 - t));
    const float scale = 1 + 0.25f * t;
    self.SetLocalScale({scale, scale, 1});
    // Set again each frame, so anything else that restarts time is overruled while the menu is
    // active.
    eng::Time::SetTimeScale(0);
    if (eng::Object* button = objectiveButtonContainer.Get()) {
        if (objectiveBox.open || objectiveBox.transitioning) {
            button->SetLocalRotation(0);
        } else {
            i += eng::Time::unscaledDeltaTime();
            // The fractional part repeats the curve every second: 3.25 reads it at 0.25. The value
            // is doubled, so 1.5 on the curve turns the button by 3.
            button->SetLocalRotation(2 * objectiveBox.shakeCurve.Evaluate(i - std::floor(i)));
        }
    }
    // The key that opened the menu this frame is not also the key that closes it.
    if (!inTutorial && eng::Time::frameCount() != openedFrame_ && (Input2::menuDown() || Input2::backDown()))
        CloseButton();
}

// The first press wins: pressing quests and then map during the closing animation opens only the
// quests. The step runs after the animation, so the lambda copies the member pointer instead of
// referring to this call's parameter.
void OverworldMenu::Leave(void (OverworldMenu::*then)()) {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(menuAnimation.Animate(
        false, [this, then] { (this->*then)(); }, false));
}

void OverworldMenu::CloseButton() {
    Leave(&OverworldMenu::Close);
}

void OverworldMenu::Close() {
    GetObject().SetActive(false);
    if (eng::Text* t = buttonText.Get()) t->text = "MENU";
    // This lasts only because the menu is already inactive; Update would set the scale back to 0.
    eng::Time::SetTimeScale(1);
    // A transition or a scripted scene with the bars up holds the duck for its own purposes, so
    // closing the menu must not free it.
    if (!Transition::isTransitioning && !CinematicSliders::on)
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->stopped = false;
}

void OverworldMenu::InventoryButton() {
    Leave(&OverworldMenu::Inventory);
}
void OverworldMenu::QuestsButton() {
    Leave(&OverworldMenu::Quests);
}
void OverworldMenu::SystemButton() {
    Leave(&OverworldMenu::System_);
}

void OverworldMenu::MapButton() {
    // Decided at the press: a room's fixed view has no map.
    const SmoothFollowHardBoundaries* camera = SmoothFollowHardBoundaries::instance.Get();
    // Follows the same course as Leave, guard included, but ends in a notice, which a plain member
    // pointer could not express. Without a camera the press goes on to the map.
    if (camera && camera->fixedPosition()) {
        if (leaving_) return;
        leaving_ = true;
        StartRoutine(menuAnimation.Animate(
            false,
            [this] {
                Message::ShowMessage(noMapTitle, noMapBody);
                GetObject().SetActive(false);
                if (eng::Text* t = buttonText.Get()) t->text = "MENU";
            },
            false));
        return;
    }
    Leave(&OverworldMenu::Map);
}

// Each page takes over the held time and sets it going again when it closes.
void OverworldMenu::OpenPage(eng::Object* page, void (*elsewhere)()) {
    // Deactivating runs OnDisable, so menuOpen is already false when the page comes up. The
    // fallback is a plain function pointer, so the lambdas passed in cannot capture anything.
    GetObject().SetActive(false);
    if (eng::Text* t = buttonText.Get()) t->text = "MENU";
    if (page)
        page->SetActive(true);
    else
        elsewhere();
    // Comes last, so the hold stands whatever the page's opening did to the time scale.
    eng::Time::SetTimeScale(0);
}

void OverworldMenu::Inventory() {
    OpenPage(inventory.Get(), [] { BagState::Open(); });
}

void OverworldMenu::EnsureOptions() {
    // Once the page exists it is used again. A failed build leaves the reference empty, so the
    // next press tries once more.
    if (system.Get()) return;
    eng::Object* options = eng::Templates::Instantiate(SystemMenu::kTemplate);
    SystemMenu* page = options ? options->GetInChildren<SystemMenu>(true) : nullptr;
    if (!page) {
        eng::Log::Warning("Overworld menu: the options page could not be built");
        return;
    }
    system = &page->GetObject();
    // One template supplies both pages, which is why Quests also calls this method before opening
    // its own.
    quests = page->quests.Get();
}

void OverworldMenu::Quests() {
    EnsureOptions();
    OpenPage(quests.Get(), [] { QuestLogState::Open(); });
}

void OverworldMenu::System_() {
    EnsureOptions();
    OpenPage(system.Get(), [] { eng::Log::Warning("Overworld menu: this scene has no options page"); });
}

void OverworldMenu::Map() {
    // With no page to activate, OpenPage goes straight to the function, which asks the map screen
    // to open itself.
    OpenPage(nullptr, [] {
        if (MapNew* map = MapNew::instance.Get())
            map->OpenMap();
        else
            eng::Log::Warning("Overworld menu: this scene has no map screen");
    });
}

void OverworldMenu::ToggleObjectiveBox() {
    ObjectiveBox& box = objectiveBox;
    // Presses during a fold are dropped, since both routines write the same size, offset and text
    // alpha.
    if (box.transitioning) return;
    if (box.open) {
        StartRoutine(CloseBox());
        return;
    }
    auto& profile = SaveData::currentSaveProfile;
    // Only opening records the current objective as opened; closing leaves the profile alone.
    profile.openedObjectiveID = profile.currentObjectiveID;
    StartRoutine(OpenBox());
}

void OverworldMenu::SetBoxPhase(float eased) {
    const ObjectiveBox& box = objectiveBox;
    SetSize(box.bg, box.closedSize + (box.openSize - box.closedSize) * eased);
    SetLocalY(mainMenu.Get(), kMenuDrop * eased);
}

void OverworldMenu::SetDescriptionAlpha(float a) {
    if (eng::Text* d = objectiveBox.description.Get()) d->color.a = a;
}

// Two phases of a quarter second each, as t grows by 4 per second: first the box unfolds, then the
// text fades in.
eng::Routine OverworldMenu::OpenBox() {
    ObjectiveBox& box = objectiveBox;
    box.transitioning = true;
    for (float t = 0; t < 1; t += 4 * eng::Time::unscaledDeltaTime()) {
        SetBoxPhase(Smooth(t));
        co_await eng::NextFrame();
    }
    // The loop stops at or past 1 without drawing that state, so the end position is set
    // explicitly.
    SetBoxPhase(1);
    // Made transparent before it is activated, or the text would flash at its old alpha for a
    // frame.
    SetDescriptionAlpha(0);
    if (eng::Text* d = box.description.Get()) d->GetObject().SetActive(true);
    for (float t = 0; t < 1; t += 4 * eng::Time::unscaledDeltaTime()) {
        SetDescriptionAlpha(t);
        co_await eng::NextFrame();
    }
    SetDescriptionAlpha(1);
    box.transitioning = false;
    box.open = true;
}

// The opening in reverse: the text fades and is switched off first, so it never hangs outside the
// shrinking box.
eng::Routine OverworldMenu::CloseBox() {
    ObjectiveBox& box = objectiveBox;
    box.transitioning = true;
    for (float t = 0; t < 1; t += 4 * eng::Time::unscaledDeltaTime()) {
        SetDescriptionAlpha(1 - t);
        co_await eng::NextFrame();
    }
    if (eng::Text* d = box.description.Get()) d->GetObject().SetActive(false);
    for (float t = 0; t < 1; t += 4 * eng::Time::unscaledDeltaTime()) {
        SetBoxPhase(1 - Smooth(t));
        co_await eng::NextFrame();
    }
    SetBoxPhase(0);
    box.transitioning = false;
    box.open = false;
}

eng::Routine OverworldMenu::PopIn(eng::ObjectRef container) {
    for (float t = 0; t < kPopSeconds; t += eng::Time::unscaledDeltaTime()) {
        // The container is looked up on every frame and SetScale ignores null, so an unset one
        // merely takes up its second and the walk-through goes on.
        SetScale(container.Get(), bounceIn.Evaluate(t / kPopSeconds));
        co_await eng::NextFrame();
    }
    SetScale(container.Get(), bounceIn.Evaluate(1));
}

// The objective button is handled apart because the walk-through enables it earlier than the other
// four.
void OverworldMenu::SetSelectablesActive(bool on, bool withObjective) {
    for (eng::ObjectRef* c :
         {&inventoryButtonContainer, &questsButtonContainer, &mapButtonContainer, &systemButtonContainer})
        if (GamepadSelectable* s = SelectableIn(*c)) s->active = on;
    if (withObjective)
        if (GamepadSelectable* s = SelectableIn(objectiveButtonContainer)) s->active = on;
}

bool OverworldMenu::TutorialTouchedObjective() const {
    if (!Input2::actionDown()) return false;
    // The pad and the keys press through the page once the page's own button has gone.
    if (Input2::gamepadMode || Input2::lastActionType != Input2::ActionType::click) {
        BigDialogue* box = BigDialogue::instance.Get();
        // A missing dialogue or button counts as gone, so pad and key players are not stuck
        // waiting for it to hide.
        return !(box && box->topButton && box->topButton->GetObject().ActiveInHierarchy());
    }
    eng::Camera* cam = CameraFinder::main();
    if (!cam) return false;
    const eng::Vec2 viewport =
        cam->ScreenToViewportPoint(eng::Vec3(eng::Input::Get().MousePosition(), 0)).xy();
    eng::Log::Info(eng::LogText("menu tutorial pointer at ", viewport.x, ", ", viewport.y));
    return TouchesObjectiveBand(viewport);
}

eng::Routine OverworldMenu::MenuTutorial() {
    if (!tutorialDialogue) {
        // Without its pages the walk-through could never end and the menu never close: skip it.
        eng::Log::Error(
            "Overworld menu: expected the menu tutorial's dialogue, found none; the walk-through is skipped");
        // Marked as done all the same, so the missing dialogue is reported once and not at every
        // opening.
        SaveData::currentSaveProfile.openedMenu = true;
        co_return;
    }
    // Keeps Update from closing the menu on the menu or back key until the walk-through ends.
    inTutorial = true;
    for (eng::ObjectRef* c : {&inventoryButtonContainer, &questsButtonContainer, &mapButtonContainer,
                              &systemButtonContainer, &objectiveButtonContainer})
        if (eng::Object* o = c->Get()) o->SetLocalScale({0, 0, 1});
    SetSelectablesActive(false, true);

    BigDialogue& box = BigDialogue::Ensure();
    // Old pages are dropped and the counter starts at 1 before the first page shows, because the
    // loop below compares against exactly that value.
    box.model.dialogueQueue.clear();
    TutorialStep() = 1;
    BigDialogue::ShowTutorialDialogue(tutorialDialogue);
    eng::Ref<GamepadSelectable> top;
    if (box.topButton) top = box.topButton->GetObject().Get<GamepadSelectable>();
    StartRoutine(GamepadSelectionController::Select(top, 0.5f));
    if (eng::Object* cover = interactionCover.Get()) cover->SetActive(true);

    int step = 1;
    // Each round waits until the counter leaves the current step, pops in one button and then
    // shows the next page. This loop only reads the counter; the dialogue has to move it on, or
    // the round never ends.
    for (eng::ObjectRef* c : {&inventoryButtonContainer, &questsButtonContainer, &mapButtonContainer,
                              &systemButtonContainer, &objectiveButtonContainer}) {
        while (TutorialStep() == step) co_await eng::NextFrame();
        ++step;
        co_await PopIn(*c);
        BigDialogue::ShowTutorialDialogue(tutorialDialogue);
    }
    // Only this button becomes selectable; the other four stay off until the lesson is over.
    if (GamepadSelectable* s = SelectableIn(objectiveButtonContainer)) s->active = true;

    for (;;) {
        if (TutorialTouchedObjective()) break;
        co_await eng::NextFrame();
    }
    ToggleObjectiveBox();
    // With one step per page the counter stands at 6 after the five buttons, so this makes it 7,
    // the value waited on below.
    ++TutorialStep();
    BigDialogue::ShowTutorialDialogue(tutorialDialogue);
    while (TutorialStep() == 7) co_await eng::NextFrame();

    // Starts the closing animation without waiting for it, so the flags below are settled while
    // the menu is still folding away.
    CloseButton();
    SaveData::currentSaveProfile.openedMenu = true;
    if (eng::Object* cover = interactionCover.Get()) cover->SetActive(false);
    if (Overworld* story = Overworld::instance.Get()) {
        const bool left = SaveData::currentSaveProfile.wentLeft;
        if ((left ? story->vozezLeftSidePostTutorial : story->vozezRightSidePostTutorial).Get())
            eng::Log::Info("Overworld menu: the guide's walk after the menu lesson is not built yet");
    }
    // The objective button is left out because it was already enabled before the touch was
    // awaited.
    SetSelectablesActive(true, false);
    inTutorial = false;
}

// Despite the name, true brings the map back: the eased value then runs from 1 down to 0, from 770
// to 330. An eased value of 0.5 puts it at 550.
eng::Routine OverworldMenu::HideMiniMap(bool show) {
    for (float t = 0; t < 1; t += eng::Time::unscaledDeltaTime()) {
        const float eased = ExtensionMethods::EaseIn().Evaluate(show ? 1 - t : t);
        if (eng::Object* m = miniMap.Get()) {
            eng::Vec3 p = m->Position();
            m->SetPosition({p.x, kMiniMapLow + (kMiniMapHigh - kMiniMapLow) * eased, p.z});
        }
        co_await eng::NextFrame();
    }
}

// The registered page methods are the button versions, so a press by name still passes the guard
// against leaving twice.
ENG_REGISTER(OverworldMenu, void, [](eng::TypeBuilder<OverworldMenu>& t) {
    t.Field("inTutorial", &OverworldMenu::inTutorial)
        .Method("CloseButton", &OverworldMenu::CloseButton)
        .Method("InventoryButton", &OverworldMenu::InventoryButton)
        .Method("QuestsButton", &OverworldMenu::QuestsButton)
        .Method("MapButton", &OverworldMenu::MapButton)
        .Method("SystemButton", &OverworldMenu::SystemButton)
        .Method("ToggleObjectiveBox", &OverworldMenu::ToggleObjectiveBox);
})
