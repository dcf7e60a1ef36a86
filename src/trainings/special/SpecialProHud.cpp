// The find-the-duck labels and covers on the training canvas: the countdown at the top right, the
// praise for a fast find, the intro card, the camera flash, the pause cover and the fade between
// searches; and the poster's pin to the view.
#include "core/tween/Animate.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "trainings/special/SpecialProBuild.h"

namespace special_pro {
namespace {
// Under the frame's own panels, so its menus and results cover it.
eng::Object* Behind(eng::Object* o) {
    // Index 0 makes this the canvas's first child, drawn before its siblings. The object comes
    // back so the call can wrap the one that creates it.
    o->SetSiblingIndex(0);
    return o;
}

// With no trigger event the flash waits until other code plays it. One run takes the image's
// opacity from 1 to 0 in 0.45 s, so it leaves the image invisible again.
MultiAnimate* Flash(eng::Object* o) {
    auto* flash = o->AddBehaviour<MultiAnimate>();
    flash->animateOnEvent = MultiAnimate::AniEvent::none;
    flash->playOrder = MultiAnimate::PlayOrder::allAtOnce;
    MultiAnimate::AnimationSequence fade;
    fade.name = "Flash";
    fade.duration = 0.45f;
    fade.propertyToAnimate = MultiAnimate::Property::imageOpacity;
    fade.valueType = MultiAnimate::ValueType::absolute;
    fade.startValue = 1;
    fade.endValue = 0;
    fade.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    flash->animations.push_back(fade);
    return flash;
}
}  // namespace

// Builds the HUD and fills the matching references in `spawn`. Since each new piece goes to the
// back, the final order from the back is pause cover, timer, praise, black fade, intro card,
// flash. Moving a block here changes what covers what: the card must come before the fade to stay
// in front of it.
FindMeVavoUI* BuildSpecialProHud(eng::Engine&, eng::Object* canvas, SpecialVavoSpawn& spawn) {
    // Laid out back to front: each Behind() puts the newest at the back.
    eng::Object* flashNode = Behind(kit::Fill(canvas, "Flash"));
    kit::Picture(flashNode, "", eng::Color{1, 1, 1, 0});
    spawn.flash = Flash(flashNode);

    // The behaviour sits on the outer node, while the glass and title are children of the wipe.
    eng::Object* cardNode = Behind(kit::Fill(canvas, "Intro Card"));
    auto* card = cardNode->AddBehaviour<FindMeVavoUI>();
    eng::Object* wipe = kit::Fill(cardNode, "Wipe");
    eng::Image* back = kit::Picture(wipe, "", palette::plum);
    back->type = eng::ImageType::Filled;
    card->backGround = back;
    eng::Object* glassIcon = kit::Node(wipe, "Card Glass", {0, 90}, {300, 300});
    kit::Picture(glassIcon, std::string(kArt) + "Glass");
    card->vavo.Bind(glassIcon);
    eng::Object* title = kit::Node(wipe, "Card Title", {0, -160}, {1200, 140});
    kit::ShadowLabel(title, "Title", "FIND THE DUCK!", 96, {0, 0}, {1200, 140}, palette::gold);
    card->text.Bind(title);

    eng::Object* fade = Behind(kit::Fill(canvas, "Black Fade"));
    kit::Picture(fade, "", eng::Color{0, 0, 0, 0});
    auto* fadeTween = fade->AddBehaviour<AnimateUI>();
    fadeTween->animateAlpha = true;
    fadeTween->alphaToSet = Animate::Positions::end;
    fadeTween->alpha = 0.45f;
    fadeTween->animationDuration = 0.4f;
    spawn.blackFade = fadeTween;

    eng::Object* praise = Behind(kit::Anchored(canvas, "Speed Praise", {0.5f, 1}, {0, -250}, {900, 220}));
    spawn.speedText = kit::ShadowLabel(praise, "Speed Text", "", 64, {0, 0}, {900, 220}, palette::gold);
    // The shadow is looked up by the label's name plus " Shadow", so renaming "Speed Text" means
    // changing this string too. If the lookup fails the reference stays empty, hence the check
    // below.
    if (eng::Object* shadow = praise->FindChild("Speed Text Shadow"))
        spawn.speedTextShadow = shadow->Get<eng::Text>();
    spawn.speedText->GetObject().SetActive(false);
    if (eng::Text* s = spawn.speedTextShadow.Get()) s->GetObject().SetActive(false);

    eng::Object* timer = Behind(kit::Anchored(canvas, "Timer", {1, 1}, {-46, -176}, {150, 150}));
    kit::Picture(kit::Fill(timer, "Face"), "Trainings/Swimming/TimerFace");
    eng::Image* ring = kit::Picture(kit::Fill(timer, "Ring"), "Trainings/Swimming/TimerRing");
    ring->type = eng::ImageType::Filled;
    ring->fillMethod = eng::FillMethod::Radial360;
    spawn.spinner = ring;
    // The text "30" matches the starting value of the spawner's timer.
    spawn.timerText = kit::Label(timer, "Seconds", "30", 56, {0, 0}, {140, 80}, palette::white);

    eng::Object* cover = Behind(kit::Fill(canvas, "Pause Cover"));
    kit::Picture(cover, "", palette::plum);
    cover->SetActive(false);
    spawn.pauseCover.Bind(cover);
    return card;
}
}  // namespace special_pro

// Inset and scale both grow with the view, so the share of the screen stays put. At aspect 16:9
// and size 5.4 the defaults give x = -(9.6 - 1.95) = -7.65, about 80% of the half width; at size
// 6.3, s is 1.167 and x = -(11.2 - 2.275) = -8.925, again about 80%.
void PinToView::LateUpdate() {
    eng::Camera* cam = CameraFinder::main();
    if (!cam) return;
    const float size = cam->orthographicSize;
    const float s = size / baseSize;
    // Depth 10 puts the object on the crowd's plane, as the camera stands at z -10.
    GetObject().SetLocalPosition(
        {corner.x * (size * cam->Aspect() - inset.x * s), corner.y * (size - inset.y * s), 10});
    GetObject().SetLocalScale({s, s, 1});
}

ENG_REGISTER(PinToView, void, [](eng::TypeBuilder<PinToView>& t) {
    t.Field("corner", &PinToView::corner);
    t.Field("inset", &PinToView::inset);
    t.Field("baseSize", &PinToView::baseSize);
})
