#include "profile/QuitListener.h"

#include "core/ui/UiBuild.h"
#include "core/util/CameraFinder.h"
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

void QuitListener::OnDestroy() {
    if (keeper_) --keepers_;
}

void QuitListener::Update() {
    if (!eng::Input::Get().GetKeyDown(eng::Key::Escape)) return;
    if (Transition::isTransitioning || IgnoresScene(GetEngine().ActiveSceneName())) return;
    if (eng::Time::Paused() || confirmation.Get()) return;
    confirmation = confirmationTemplate.Instantiate();
}

void QuitConfirmation::Start() {
    prevTimeScale = eng::Time::timeScale();
    eng::Time::SetTimeScale(0);
    if (eng::Canvas* c = canvas.Get()) c->worldCamera = CameraFinder::ui();
    StartRoutine(animationGroup.Animate(true, nullptr, false));
}

void QuitConfirmation::Yes() {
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
    eng::Object* root = uibuild::CanvasRoot("QuitConfirmation", 300);
    auto* dialog = root->AddBehaviour<QuitConfirmation>();
    dialog->canvas = root->Get<eng::Canvas>();
    uibuild::AddImage(root, "", {0.1f, 0.06f, 0.05f, 0.45f});

    eng::Object* card = uibuild::Node(root, "Card", {0, 0}, {900, 460});
    uibuild::Card(uibuild::Node(card, "Shadow", {0, -14}, {900, 460}), {0.1f, 0.06f, 0.05f, 0.3f});
    uibuild::Card(uibuild::Stretched(card, "Face"), uibuild::kCream);
    eng::Object* icon = uibuild::Node(card, "Icon", {0, 150}, {130, 130});
    uibuild::AddImage(icon, "Ui/Door Icon")->raycastTarget = false;
    uibuild::Label(card, "Question", "Leave the game?", 64, {0, 30}, {820, 90});
    uibuild::Label(card, "Note", "Your duck's progress is saved first.", 36, {0, -40}, {820, 60},
                   uibuild::kInk, eng::TextAnchor::MiddleCenter, false);
    uibuild::MakeButton(card, "Yes", "QUIT", {-190, -150}, {320, 110}, uibuild::kStop,
                        [dialog] { dialog->Yes(); });
    uibuild::MakeButton(card, "No", "STAY", {190, -150}, {320, 110}, uibuild::kGo,
                        [dialog] { dialog->No(); });
    using P = UIAnimationGroup::Position;
    dialog->animationGroup.animations = {{card, P::bottom, P::bottom}};
    return root;
}
}  // namespace

ENG_TEMPLATE(QuitListener::kTemplate, BuildQuitConfirmation)
