// The code-entry screen's layout: four letter boxes on a card, a frame round the box being edited,
// a blinking bar under the next empty one, a spinner while a lookup waits, and a back button.
#include <iterator>
#include <string>

#include "core/ui/Kit.h"
#include "profile/SaveCodeCanvas.h"

namespace {
constexpr float kBoxGap = 190;

}  // namespace

MultiAnimate* SaveCodeCanvas::AddShake(eng::Object* boxes) {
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

SaveCodeCanvas* SaveCodeCanvas::Build(eng::Object* canvasRoot) {
    eng::Object* screen = kit::Fill(canvasRoot, "Save Code Screen");
    screen->SetActive(false);  // opened by the system menu's import button
    kit::AddImage(screen, "", palette::dim);
    auto* code = screen->AddBehaviour<SaveCodeCanvas>();

    eng::Object* card = kit::Card(screen, "Card", {0, 0}, {1180, 700});
    eng::Object* tab = kit::Node(card, "Tab", {0, 300}, {560, 110});
    kit::Rounded(tab, palette::calm);
    kit::Label(tab, "Title", "BRING A DUCK OVER", 50, {0, 0}, {560, 110});
    code->instructions = kit::Label(card, "Instructions", kInstructions, 46, {0, 190}, {1100, 70});

    eng::Object* boxes = kit::Node(card, "Boxes", {0, 10}, {800, 240});
    eng::Object* selection = kit::Node(boxes, "Selection", {0, 0}, {196, 236});
    code->selection = kit::AddImage(selection, "Ui/Code Selection");
    code->selection->raycastTarget = false;
    for (size_t i = 0; i < SaveTransfer::kCodeLength; ++i) {
        float x = (static_cast<float>(i) - 1.5f) * kBoxGap;
        eng::Object* box = kit::Node(boxes, "Box " + std::to_string(i + 1), {x, 0}, {160, 200});
        kit::AddImage(box, "Ui/Code Box")->raycastTarget = false;
        code->codeLetters.push_back(kit::Label(box, "Letter", "", 120, {0, 6}, {160, 200}));
    }
    // The bar is placed by the box centre: its pivot sits 124 units above it.
    eng::Object* selector = kit::Node(boxes, "Selector", {0, 0}, {110, 16});
    selector->Get<eng::RectTransform>()->pivot = {0.5f, 0.5f + 124.0f / 16};
    code->selector = kit::Rounded(selector, palette::ink);
    code->selector->raycastTarget = false;
    AddShake(boxes);

    kit::Label(card, "Hint", "Type the letters, or step them with the arrows; Esc goes back", 32, {0, -160},
               {1100, 50}, palette::ink, eng::TextAnchor::MiddleCenter, false);
    eng::Object* spinner = kit::Node(card, "Spinner", {440, -250}, {90, 90});
    kit::AddImage(spinner, "Ui/Spinner")->raycastTarget = false;
    spinner->SetActive(false);
    code->loadingSpinner = spinner;
    eng::Button* back =
        kit::PillButton(card, "Back", "BACK", {0, -255}, {360, 110}, palette::stop, [code] { code->Back(); });
    // The screen's one button: the keyboard and the pad reach it, and it keeps their focus off
    // the screen behind.
    kit::MakeSelectable(&back->GetObject());

    using P = UIAnimationGroup::Position;
    code->animationGroup.animations = {{card, P::bottom, P::bottom}};
    return code;
}
