// The code-entry screen's layout: four letter boxes on a card, a frame round the box being edited,
// a blinking bar under the next empty one, a spinner while a lookup waits, and a back button.
#include <iterator>
#include <string>

#include "core/ui/UiBuild.h"
#include "profile/SaveCodeCanvas.h"

namespace {
constexpr float kBoxGap = 190;

// The boxes shake sideways when the server does not know the code.
MultiAnimate* Shake(eng::Object* boxes) {
    auto* shake = boxes->AddBehaviour<MultiAnimate>();
    shake->playOrder = MultiAnimate::PlayOrder::sequential;
    shake->animateOnEvent = MultiAnimate::AniEvent::none;
    shake->ignoreTimeScale = true;
    const float xs[] = {0, -36, 30, -20, 10, 0};
    for (size_t i = 0; i + 1 < std::size(xs); ++i) {
        MultiAnimate::AnimationSequence step;
        step.name = "shake " + std::to_string(i);
        step.propertyToAnimate = MultiAnimate::Property::xAxis;
        step.valueType = MultiAnimate::ValueType::absolute;
        step.startValue = xs[i];
        step.endValue = xs[i + 1];
        step.duration = 0.05f;
        shake->animations.push_back(step);
    }
    return shake;
}
}  // namespace

SaveCodeCanvas* SaveCodeCanvas::Build(eng::Object* canvasRoot) {
    eng::Object* screen = uibuild::Stretched(canvasRoot, "Save Code Screen");
    screen->SetActive(false);  // opened by the system menu's import button
    uibuild::AddImage(screen, "", {0.1f, 0.06f, 0.05f, 0.35f});
    auto* code = screen->AddBehaviour<SaveCodeCanvas>();

    eng::Object* card = uibuild::Node(screen, "Card", {0, 0}, {1180, 700});
    uibuild::Card(uibuild::Node(card, "Shadow", {0, -14}, {1180, 700}), {0.1f, 0.06f, 0.05f, 0.3f});
    uibuild::Card(uibuild::Stretched(card, "Face"), uibuild::kCream);
    eng::Object* tab = uibuild::Node(card, "Tab", {0, 300}, {560, 110});
    uibuild::Card(tab, uibuild::kCalm);
    uibuild::Label(tab, "Title", "BRING A DUCK OVER", 50, {0, 0}, {560, 110});
    code->instructions = uibuild::Label(card, "Instructions", kInstructions, 46, {0, 190}, {1100, 70});

    eng::Object* boxes = uibuild::Node(card, "Boxes", {0, 10}, {800, 240});
    eng::Object* selection = uibuild::Node(boxes, "Selection", {0, 0}, {196, 236});
    code->selection = uibuild::AddImage(selection, "Ui/Code Selection");
    code->selection->raycastTarget = false;
    for (size_t i = 0; i < SaveTransfer::kCodeLength; ++i) {
        float x = (static_cast<float>(i) - 1.5f) * kBoxGap;
        eng::Object* box = uibuild::Node(boxes, "Box " + std::to_string(i + 1), {x, 0}, {160, 200});
        uibuild::AddImage(box, "Ui/Code Box")->raycastTarget = false;
        code->codeLetters.push_back(uibuild::Label(box, "Letter", "", 120, {0, 6}, {160, 200}, {0, 0, 0, 1}));
    }
    // The bar is placed by the box centre: its pivot sits 124 units above it.
    eng::Object* selector = uibuild::Node(boxes, "Selector", {0, 0}, {110, 16});
    selector->Get<eng::RectTransform>()->pivot = {0.5f, 0.5f + 124.0f / 16};
    code->selector = uibuild::Card(selector, uibuild::kInk);
    code->selector->raycastTarget = false;
    Shake(boxes);

    uibuild::Label(card, "Hint", "Type the letters, or step them with the arrow keys", 32, {0, -160},
                   {1100, 50}, uibuild::kInk, eng::TextAnchor::MiddleCenter, false);
    eng::Object* spinner = uibuild::Node(card, "Spinner", {440, -250}, {90, 90});
    uibuild::AddImage(spinner, "Ui/Spinner")->raycastTarget = false;
    spinner->SetActive(false);
    code->loadingSpinner = spinner;
    uibuild::MakeButton(card, "Back", "BACK", {0, -255}, {360, 110}, uibuild::kStop,
                        [code] { code->Back(); });

    using P = UIAnimationGroup::Position;
    code->animationGroup.animations = {{card, P::bottom, P::bottom}};
    return code;
}
