// The swim's own labels on the training canvas: the speed dial and multiplier at the bottom left,
// the trick box under the coin message, and the timer under the pause button.
#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "engine/render/Render.h"
#include "trainings/swimming/SwimmingBeginner.h"
#include "trainings/swimming/SwimmingBuild.h"

namespace swimming {
namespace {
// Builds the swim's labels once and stores links to them in the duck's Player record, whose
// SteeringStep, FrameStep and RunTimer then drive them. The values set here are only starting
// states: the needle angle, label texts and ring fill are overwritten during play. Each panel goes
// to the back of the canvas, and the dial picture is handed back to the caller.
std::string Art(const char* name) {
    return std::string(kArt) + name;
}

// The points label grows and settles at every trick.
MultiAnimate* Pop(eng::Object* o) {
    // The event is none, so the animation waits until something plays it through pointsAnimation;
    // the scale then runs from 1.35 down to 1 in 0.3 s.
    auto* pop = o->AddBehaviour<MultiAnimate>();
    pop->animateOnEvent = MultiAnimate::AniEvent::none;
    pop->playOrder = MultiAnimate::PlayOrder::allAtOnce;
    MultiAnimate::AnimationSequence grow;
    grow.name = "Pop";
    grow.duration = 0.3f;
    grow.propertyToAnimate = MultiAnimate::Property::scale;
    grow.valueType = MultiAnimate::ValueType::absolute;
    grow.startValue = 1.35f;
    grow.endValue = 1;
    grow.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    pop->animations.push_back(grow);
    return pop;
}

// Under the frame's other panels, so its menus and results cover it.
eng::Object* Behind(eng::Object* o) {
    // Each call takes the lowest place, so the panel built last ends up furthest back.
    o->SetSiblingIndex(0);
    return o;
}
}  // namespace

eng::Image* BuildHud(eng::Engine&, eng::Object* canvas, SwimmingBeginnerVavo4& duck) {
    SwimmingBeginnerVavo4::Player& p = duck.player;

    eng::Object* speed = Behind(kit::Anchored(canvas, "Speed", {0, 0}, {40, 40}, {380, 330}));
    eng::Object* dialNode = kit::Node(speed, "Dial", {0, 40}, {360, 230});
    eng::Image* dial = kit::Picture(dialNode, Art("Dial50"));
    eng::Object* needle = kit::Node(dialNode, "Needle", {0, -81}, {40, 170});
    // Puts the turning point 12% up the needle, about 20 of its 170 units, right where the hub is
    // centred.
    kit::RectOf(needle)->pivot = {0.5f, 0.12f};
    kit::Picture(needle, Art("Needle"));
    // Matches the angle SteeringStep gives at speed 0.
    needle->SetLocalRotation(45);
    p.speedoNeedle.Bind(needle);
    eng::Object* hub = kit::Node(dialNode, "Hub", {0, -81}, {44, 44});
    kit::Picture(hub, "Ui/Dot", palette::accent);
    eng::Object* strip =
        kit::Card(speed, "Speed Strip", {0, -120}, {330, 80}, palette::night.WithAlpha(0.9f));
    p.speedText = kit::Label(strip, "Speed Label", "SPEED: x1", 40, {0, 0}, {320, 70}, palette::cream);

    eng::Object* box = Behind(
        kit::Card(canvas, "Trick Box", {0, -190}, {1160, 170}, palette::night.WithAlpha(0.82f), {0.5f, 1}));
    p.trickBox.Bind(box);
    p.trickName = kit::Label(box, "Trick Name", "", 36, {0, 40}, {1100, 70}, palette::cream);
    eng::Text* points = kit::Label(box, "Trick Points", "", 54, {0, -34}, {1100, 80}, palette::white);
    p.trickPoints = points;
    p.pointsAnimation = Pop(&points->GetObject());
    // FrameStep shows the box again once the trick name has text.
    box->SetActive(false);

    eng::Object* timer = Behind(kit::Anchored(canvas, "Timer", {1, 1}, {-46, -176}, {150, 150}));
    kit::Picture(kit::Fill(timer, "Face"), Art("TimerFace"));
    eng::Object* ringNode = kit::Fill(timer, "Ring");
    eng::Image* ring = kit::Picture(ringNode, Art("TimerRing"));
    ring->type = eng::ImageType::Filled;
    ring->fillMethod = eng::FillMethod::Radial360;
    p.spinner = ring;
    // The label has to stay a direct child of the timer: outside timer mode FrameStep switches off
    // the label's parent, which takes the face and ring with it.
    p.timerText = kit::Label(timer, "Seconds", "100", 50, {0, 0}, {140, 80}, palette::white);
    return dial;
}
}  // namespace swimming
