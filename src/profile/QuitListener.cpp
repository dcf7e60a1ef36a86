#include "profile/QuitListener.h"

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "profile/SaveOnExit.h"
#include "profile/Transition.h"

ENG_REGISTER(QuitListener, void, nullptr)
ENG_REGISTER(QuitConfirmation, void, [](eng::TypeBuilder<QuitConfirmation>& t) {
    t.Method("Yes", &QuitConfirmation::Yes)
        .Method("No", &QuitConfirmation::No)
        .Method("Okay", &QuitConfirmation::Okay);
})

void QuitListener::Awake() {
    // The first listener lives for the whole run; copies placed in later scenes stay in them.
    if (keepers_ == 0) {
        keeper_ = true;
        ++keepers_;
        GetEngine().KeepOnLoad(ObjectPtr());
    }
}

void QuitListener::StartListening(eng::Engine& engine) {
    engine.CreateObject("Quit Listener")->AddBehaviour<QuitListener>();
}

void QuitListener::OnDestroy() {
    if (keeper_) --keepers_;
}

void QuitListener::Update() {
    if (!eng::Input::Get().GetKeyDown(eng::Key::Escape)) return;
    if (Transition::isTransitioning || IgnoresScene(GetEngine().ActiveSceneName())) return;
    if (eng::Time::Paused() || confirmation.Get()) return;
    // Escape is the keyboard's: the question shows its focus for it.
    if (Input2::lastActionType == Input2::ActionType::click) {
        Input2::gamepadMode = false;
        Input2::lastActionType = Input2::ActionType::keyboard;
    }
    confirmation = confirmationTemplate.Instantiate();
}

void QuitConfirmation::Start() {
    prevTimeScale = eng::Time::timeScale();
    eng::Time::SetTimeScale(0);
    if (eng::Canvas* c = canvas.Get()) c->worldCamera = CameraFinder::ui();
    // Once in place, the keyboard and the pad start on STAY.
    StartRoutine(animationGroup.Animate(
        true, [] { GamepadSelectionController::SelectDefault(); }, false));
}

void QuitConfirmation::Update() {
    if (!opened_) {
        opened_ = true;  // the Escape that opened the dialog is not the one that closes it
        return;
    }
    if (Input2::backDown()) No();
}

void QuitConfirmation::Yes() {
    eng::Log::Info("Leaving the game");
    SaveOnExit::QuitGame();
}

void QuitConfirmation::No() {
    SlideOutThen(prevTimeScale);
}

void QuitConfirmation::Okay() {
    SlideOutThen(1);
}

void QuitConfirmation::SlideOutThen(float timeScale) {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(animationGroup.Animate(
        false,
        [this, timeScale] {
            eng::Time::SetTimeScale(timeScale);
            GetEngine().Destroy(ObjectPtr());
        },
        false));
}

namespace {
eng::Object* BuildQuitConfirmation(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot("QuitConfirmation", 300);
    auto* dialog = root->AddBehaviour<QuitConfirmation>();
    dialog->canvas = root->Get<eng::Canvas>();
    kit::AddImage(root, "", palette::dim);

    eng::Object* card = kit::Card(root, "Card", {0, 0}, {900, 460});
    eng::Object* icon = kit::Node(card, "Icon", {0, 150}, {130, 130});
    kit::AddImage(icon, "Ui/Door Icon")->raycastTarget = false;
    kit::Label(card, "Question", "Leave the game?", 64, {0, 30}, {820, 90});
    kit::Label(card, "Note", "Your duck's progress is saved first.", 36, {0, -40}, {820, 60}, palette::ink,
               eng::TextAnchor::MiddleCenter, false);
    eng::Button* yes = kit::PillButton(card, "Yes", "QUIT", {-190, -150}, {320, 110}, palette::stop,
                                       [dialog] { dialog->Yes(); });
    eng::Button* no =
        kit::PillButton(card, "No", "STAY", {190, -150}, {320, 110}, palette::go, [dialog] { dialog->No(); });
    // Staying is the safe choice, so the keyboard and the pad start there.
    kit::MakeSelectable(&yes->GetObject());
    kit::MakeSelectable(&no->GetObject(), true);
    using P = UIAnimationGroup::Position;
    dialog->animationGroup.animations = {{card, P::bottom, P::bottom}};
    return root;
}
}  // namespace

ENG_TEMPLATE(QuitListener::kTemplate, BuildQuitConfirmation)

namespace {
// The game's one listener, made as it starts and kept for the whole run.
[[maybe_unused]] const bool kBootListener = [] {
    eng::AddEngineSetup(
        [](eng::Engine& engine, const eng::AppOptions&) { QuitListener::StartListening(engine); });
    return true;
}();
}  // namespace
