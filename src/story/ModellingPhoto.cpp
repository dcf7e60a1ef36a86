/*
 * Builds the pop-up from a template and runs it from opening to removal. The builder wires the
 * canvas, blur and animation list into the behaviour, Start opens it, and Update holds time at
 * zero, ramps the blur and watches for a press and release. The button and Update both end in
 * CloseButton, which lets the closing animation finish before Close restores time and destroys the
 * whole object.
 */
#include "story/ModellingPhoto.h"

#include <algorithm>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "looks/AvatarGenerator.h"
#include "story/QuestNPC.h"

namespace {
constexpr int kOrder = 190;
constexpr float kMaxBlur = 3, kBlurSpeed = 12;
constexpr eng::Color kStudio{0.62f, 0.8f, 0.93f, 1};  // the studio's backdrop paper
constexpr eng::Color kTape = palette::gold.WithAlpha(0.75f);

eng::Object* BuildPhoto(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot(QuestNPC::kPhotoTemplate, kOrder);
    auto* photo = root->AddBehaviour<ModellingPhoto>();
    // Start and Update reach the canvas and the blur only through these references, so they are
    // filled in here.
    photo->canvas = root->Get<eng::Canvas>();
    photo->blur = kit::Blur(root);

    eng::Object* card = kit::Card(root, "Card", {0, 20}, {720, 930}, palette::white);
    card->SetLocalRotation(-2.5f);
    eng::Object* print = kit::Node(card, "Print", {0, 90}, {620, 620});
    kit::AddImage(print, "", kStudio)->raycastTarget = false;
    eng::Object* shot = kit::Fill(print, "Portrait");
    shot->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    shot->AddBehaviour<AvatarGenerator>();
    eng::Object* tape = kit::Node(card, "Tape", {0, 455}, {240, 70});
    kit::AddImage(tape, "", kTape)->raycastTarget = false;
    tape->SetLocalRotation(4);
    kit::Label(card, "Title", "THE LOOK", 60, {0, -285}, {620, 80}, palette::ink);
    kit::Label(card, "Hint", "Hair, eyes and feathers just like this, please!", 34, {0, -368}, {640, 90},
               palette::inkSoft);

    kit::RaisedLook look;
    look.face = palette::go;
    look.firstSelection = true;
    ButtonDL* button = kit::RaisedButton(root, "Got It", "GOT IT", {0, -470}, {360, 110}, look);
    ModellingPhoto* self = photo;
    button->onClick.AddListener([self] { self->CloseButton(); });

    using P = UIAnimationGroup::Position;
    photo->animationGroup.animations = {{card, P::top, P::bottom},
                                        {&button->GetObject(), P::bottom, P::bottom}};
    return root;
}
}  // namespace

void ModellingPhoto::Start() {
    if (eng::Canvas* c = canvas.Get()) c->worldCamera = CameraFinder::ui();
    // The blur begins at nothing; Update brings it up frame by frame.
    if (eng::Image* b = blur.Get()) b->GetMaterial().SetFloat("_Size", 0);
    StartRoutine(animationGroup.Animate(true, nullptr, false));
    StartRoutine(GamepadSelectionController::SelectDefault(0.3f));
}

void ModellingPhoto::Update() {
    // The photo holds the game still for as long as it is open.
    eng::Time::SetTimeScale(0);
    // With the time scale at zero, scaled time would stand still, so the delay and the blur count
    // unscaled seconds.
    const float dt = eng::Time::unscaledDeltaTime();
    delay -= dt;
    if (!closing_ && delay < 0) {
        if (Input2::actionDown() || Input2::backDown()) pressed_ = true;
        // A press is remembered and closes on release, so the action button is no longer held when
        // the photo starts to go. A back press with action not held passes this test in the same
        // frame.
        if (pressed_ && (Input2::actionUp() || !Input2::action())) CloseButton();
    }
    if (eng::Image* b = blur.Get()) {
        float size = b->GetMaterial().GetFloat("_Size");
        // At 12 a second the blur needs 3 / 12 = 0.25 s to reach full size, and as long to clear;
        // the clamps stop it at exactly 3 and 0.
        size = closing_ ? std::max(0.0f, size - kBlurSpeed * dt) : std::min(kMaxBlur, size + kBlurSpeed * dt);
        b->GetMaterial().SetFloat("_Size", size);
    }
}

void ModellingPhoto::CloseButton() {
    // One release can arrive both through the button's click and through Update; the flag lets
    // just the first start the closing animation. It also turns the blur ramp round.
    if (closing_) return;
    closing_ = true;
    StartRoutine(animationGroup.Animate(
        false, [this] { Close(); }, false));
}

void ModellingPhoto::Close() {
    eng::Time::SetTimeScale(1);
    GetEngine().Destroy(&GetObject());
}

ENG_REGISTER(ModellingPhoto, void, [](eng::TypeBuilder<ModellingPhoto>& t) {
    t.Method("CloseButton", &ModellingPhoto::CloseButton);
})
ENG_TEMPLATE(QuestNPC::kPhotoTemplate, BuildPhoto)
