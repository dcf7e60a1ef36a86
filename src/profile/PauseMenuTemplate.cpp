// The "PauseMenu" template: a frosted backdrop and a card with the two buttons, which drops in
// from above and falls away below when the menu closes.
#include "core/ui/Kit.h"
#include "profile/PauseMenu.h"

namespace {
constexpr int kPauseOrder = 150;

// "in" drops the panel from above to where it rests; "out" sends it down past the screen.
MultiAnimate* SlideOf(eng::Object* panel, float restY) {
    auto* slide = panel->AddBehaviour<MultiAnimate>();
    slide->playOrder = MultiAnimate::PlayOrder::single;
    slide->animateOnEvent = MultiAnimate::AniEvent::none;
    slide->ignoreTimeScale = true;
    MultiAnimate::AnimationSequence in, out;
    in.name = "in";
    out.name = "out";
    for (auto* step : {&in, &out}) {
        step->propertyToAnimate = MultiAnimate::Property::yAxis;
        step->valueType = MultiAnimate::ValueType::absolute;
        step->duration = 0.2f;
    }
    in.startValue = restY + 1200;
    in.endValue = restY;
    in.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    out.startValue = restY;
    out.endValue = restY - 1200;
    out.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    slide->animations = {in, out};
    return slide;
}

eng::Object* BuildPauseMenu(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot("PauseMenu", kPauseOrder);
    auto* menu = root->AddBehaviour<PauseMenu>();
    menu->canvas = root->Get<eng::Canvas>();
    // The backdrop sits on the root, so it draws under everything and the card is the first child.
    menu->blur = kit::AddImage(root, "", palette::frost);
    menu->blur->SetMaterial(eng::Material::Create("Custom/BLUR"));
    menu->blur->GetMaterial().SetFloat("_Size", 0);

    eng::Object* card = kit::Card(root, "Card", {0, 0}, {760, 640});
    eng::Object* tab = kit::Node(card, "Tab", {0, 250}, {420, 110});
    kit::Rounded(tab, palette::accent);
    kit::Label(tab, "Title", "PAUSED", 62, {0, 0}, {420, 110});
    eng::Object* icon = kit::Node(card, "Icon", {0, 115}, {120, 120});
    kit::AddImage(icon, "Ui/Pause Icon")->raycastTarget = false;

    eng::Button* resume = kit::PillButton(card, "Continue", "CONTINUE", {0, -40}, {520, 120}, palette::go,
                                          [menu] { menu->Continue(); });
    eng::Button* quit =
        kit::PillButton(card, "Quit", "QUIT", {0, -200}, {520, 120}, palette::stop, [menu] { menu->Quit(); });
    // The keyboard and the pad start on CONTINUE.
    kit::MakeSelectable(&resume->GetObject(), true);
    kit::MakeSelectable(&quit->GetObject());
    menu->bottomButtonLabel = kit::CaptionOf(quit);

    menu->animations = {SlideOf(card, 0)};
    return root;
}
}  // namespace

ENG_TEMPLATE(PauseMenu::kTemplate, BuildPauseMenu)
