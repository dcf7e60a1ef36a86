/*
 * Drives an object's position, scale, rotation and opacity from one progress value, i, which runs
 * between 0 and 1. Start records both ends of each enabled channel; after that, one Tick per frame
 * advances i and writes the blended values. The playback methods change only i, playing and speed,
 * so their effect shows at the next write. The sign of speed is the direction of travel, shared by
 * bouncing and rewinding. Opacity goes through virtual methods, which lets AnimateUI swap the
 * targets and keep the rest.
 */
#include "core/tween/Animate.h"

#include <cmath>

#include "core/tween/TweenTargets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace {
// Given 5 and current 2, setting the end yields a run from 2 to 5, and setting the start yields 5
// to 2.
void TakeEnds(Animate::Positions set, float given, float current, float& start, float& end) {
    start = set == Animate::Positions::end ? current : given;
    end = set == Animate::Positions::end ? given : current;
}

// Not clamped, so a curve that rises above 1 overshoots: from 2 to 5 at 1.2 gives 5.6.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// A bounce or Rewind may have left speed negative, so its sign is reset to run forwards. A
// finished run-once tween still counts as playing, because Advance doesn't clear the flag; passing
// true then does nothing.
void Animate::Replay(bool onlyIfNotPlayingAlready) {
    if (onlyIfNotPlayingAlready && playing) return;
    playing = true;
    i = 0;
    speed = std::fabs(speed);
}

// Writing goes on while stopped, so the next tick puts the object back at the value its curves
// give for 0.
void Animate::Stop() {
    i = 0;
    playing = false;
}

// Keeps the fractional part: 2.25 becomes 0.25, and a whole number becomes 0. Whether the tween is
// playing doesn't change.
void Animate::GoToFrame(float frame) {
    i = std::fmod(frame, 1.0f);
}

// Plays backwards from the end. Advance tests for strictly more than 1, so starting at exactly 1
// isn't taken for a completed run.
void Animate::Rewind() {
    i = 1;
    playing = true;
    speed = -std::fabs(speed);
}

void Animate::OnMouseDown() {
    if (animateOnEvent != Events::onClick) return;
    playing = true;
    i = 0;
}

// Captures the ends once, from where the object stands now, so later replays reuse them. For an
// enabled channel this overwrites whatever its start and end fields held.
void Animate::Start() {
    if (animateOnEvent == Events::onLoad) {
        playing = true;
        // A random phase applies only to tweens that play on load.
        if (randomStart) i = eng::GlobalRandom().Value();
    }
    eng::Object& o = GetObject();
    const eng::Vec3 p = tween::LocalPosition(o);
    const eng::Vec3 s = o.LocalScale();
    if (animateXAxis) {
        TakeEnds(xPositionToSet, XPosition, p.x, startX, endX);
        if (xPositionToSet == Positions::start) tween::SetLocalPosition(o, {XPosition, p.y, p.z});
    }
    if (animateYAxis) {
        TakeEnds(yPositionToSet, yPosition, p.y, startY, endY);
        // Read again because the x channel may just have moved the object; using p.x would undo
        // that.
        eng::Vec3 now = tween::LocalPosition(o);
        // Unlike x, this channel is also placed at once when its end is the given value, at the
        // point on the curve for the current i.
        float y =
            yPositionToSet == Positions::start ? yPosition : Lerp(startY, endY, animationCurveY.Evaluate(i));
        tween::SetLocalPosition(o, {now.x, y, now.z});
    }
    if (animateScale) {
        // The y scale stands for both axes, so an object with unequal x and y scales takes on
        // equal ones when written. Its z scale is kept.
        TakeEnds(scaleToSet, scale, s.y, startScale, endScale);
        if (scaleToSet == Positions::start) o.SetLocalScale({scale, scale, s.z});
    }
    if (animateRotation) {
        TakeEnds(rotationToSet, rotation, o.LocalRotation(), startRotation, endRotation);
        if (rotationToSet == Positions::start) o.SetLocalRotation(rotation);
    }
    if (animateAlpha) {
        TakeEnds(alphaToSet, alpha, ReadAlpha(), startAlpha, endAlpha);
        if (alphaToSet == Positions::start) SetStartAlpha(alpha);
    }
    // Must follow the alpha block, whose TakeEnds would replace it. Zero or less means no
    // override.
    if (overrideStartAlpha > 0) startAlpha = overrideStartAlpha;
}

// Update and LateUpdate split on the same flag, so one of them ticks and the other does nothing.
// The late choice writes after the frame's Update work.
void Animate::Update() {
    if (!lateUpdate) Tick();
}

void Animate::LateUpdate() {
    if (lateUpdate) Tick();
}

void Animate::Tick() {
    if (playing) {
        // The delay runs down only while playing and isn't restored, so a later Replay starts
        // without it. Until it is used up nothing is written and clicks aren't looked at; the
        // frame that uses up the last of it still returns here.
        if (delay > 0) {
            delay -= ignoreTimeScale ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
            return;
        }
        Advance();
    }
    // Runs even when not playing, so the enabled channels are held at i and outside changes to
    // them are overwritten on the next tick.
    Write();
    // Checked after the write, so motion begins on the next tick. The click resumes from the
    // current i and doesn't reset it.
    if (animateOnEvent == Events::onAnyClick)
        if (auto* input = GetEngine().GetSystem<eng::Input>(); input && input->GetMouseButtonDown(0))
            playing = true;
}

void Animate::Advance() {
    // Progress is pinned to 0 before the step is added, so a real-time tween can still show one
    // frame's worth of movement.
    if (stopWithTimeScale && eng::Time::timeScale() < 0.5f) i = 0;
    // The first two moving frames run on game time even for a real-time tween.
    float dt = ignoreTimeScale && ready >= 2 ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
    // Speed counts runs per second: 2 crosses from 0 to 1 in half a second.
    i += speed * dt;
    ready += 1;
    if (i > 1) {
        switch (playMode) {
            case PlayModes::once:
                i = 1;
                // Tick still writes after this returns, so the object reaches its final values
                // before the behaviour goes quiet.
                if (disableUponCompletion) SetEnabled(false);
                break;
            case PlayModes::loop:
                // The overshoot is dropped: 1.03 restarts at 0, not 0.03.
                i = 0;
                break;
            case PlayModes::bounce:
                // At speed 2 with 0.1 second frames, 0.95 steps to 1.15, is held at 1, and the
                // next frame gives 0.8.
                i = 1;
                speed = -speed;
                break;
        }
    } else if (i < 0) {
        switch (playMode) {
            case PlayModes::once:
                i = 0;
                break;
            case PlayModes::loop:
                // A loop running backwards wraps to the end.
                i = 1;
                break;
            case PlayModes::bounce:
                i = 0;
                speed = std::fabs(speed);
                break;
        }
    }
}

// Each position channel reads the position afresh, so y keeps the x written just before it, and an
// axis that isn't animated keeps its own value.
void Animate::Write() {
    eng::Object& o = GetObject();
    if (animateXAxis) {
        eng::Vec3 p = tween::LocalPosition(o);
        tween::SetLocalPosition(o, {Lerp(startX, endX, animationCurveX.Evaluate(i)), p.y, p.z});
    }
    if (animateYAxis) {
        eng::Vec3 p = tween::LocalPosition(o);
        tween::SetLocalPosition(o, {p.x, Lerp(startY, endY, animationCurveY.Evaluate(i)), p.z});
    }
    if (animateScale) {
        float v = Lerp(startScale, endScale, animationCurveScale.Evaluate(i));
        o.SetLocalScale({v, v, o.LocalScale().z});
    }
    if (animateRotation)
        o.SetLocalRotation(Lerp(startRotation, endRotation, animationCurveRotation.Evaluate(i)));
    if (animateAlpha) WriteAlpha(Lerp(startAlpha, endAlpha, animationCurveAlpha.Evaluate(i)));
}

// The world-space label kind has no label of its own: it reads 0 and takes no writes.
float Animate::ReadAlpha() const {
    return objectType == AlphaType::spriteRenderer ? tween::FirstAlpha<eng::SpriteRenderer>(GetObject())
                                                   : 0.0f;
}

// Sets the object's own sprite alone, while WriteAlpha goes through the helper for all of them.
void Animate::SetStartAlpha(float value) {
    if (objectType != AlphaType::spriteRenderer) return;
    if (auto* own = GetObject().Get<eng::SpriteRenderer>()) own->color.a = value;
}

void Animate::WriteAlpha(float value) {
    if (objectType == AlphaType::spriteRenderer) tween::SetAllAlpha<eng::SpriteRenderer>(GetObject(), value);
}

// With no label on the object this reads 0, which then becomes the captured end of the fade.
float AnimateUI::ReadAlpha() const {
    if (objectType == AlphaType::spriteRenderer) return tween::FirstAlpha<eng::Image>(GetObject());
    auto* label = GetObject().Get<eng::Text>();
    return label ? label->color.a : 0.0f;
}

void AnimateUI::SetStartAlpha(float value) {
    if (objectType == AlphaType::spriteRenderer) {
        if (auto* own = GetObject().Get<eng::Image>()) own->color.a = value;
    } else if (auto* label = GetObject().Get<eng::Text>()) {
        label->color.a = value;
    }
}

void AnimateUI::WriteAlpha(float value) {
    if (objectType == AlphaType::spriteRenderer)
        tween::SetAllAlpha<eng::Image>(GetObject(), value);
    else if (auto* label = GetObject().Get<eng::Text>())
        label->color.a = value;
}

// Running state such as playing, i and ready is registered beside the settings.
ENG_REGISTER(Animate, void, [](eng::TypeBuilder<Animate>& t) {
    using A = Animate;
    t.Field("playMode", &A::playMode)
        .Field("animateOnEvent", &A::animateOnEvent)
        .Field("randomStart", &A::randomStart)
        .Field("delay", &A::delay)
        .Field("speed", &A::speed)
        .Field("animationDuration", &A::animationDuration)
        .Field("ignoreTimeScale", &A::ignoreTimeScale)
        .Field("stopWithTimeScale", &A::stopWithTimeScale)
        .Field("whoosh", &A::whoosh)
        .Field("click", &A::click)
        .Field("animateXAxis", &A::animateXAxis)
        .Field("animationCurveX", &A::animationCurveX)
        .Field("xPositionToSet", &A::xPositionToSet)
        .Field("XPosition", &A::XPosition)
        .Field("startX", &A::startX)
        .Field("endX", &A::endX)
        .Field("animateYAxis", &A::animateYAxis)
        .Field("animationCurveY", &A::animationCurveY)
        .Field("yPositionToSet", &A::yPositionToSet)
        .Field("yPosition", &A::yPosition)
        .Field("startY", &A::startY)
        .Field("endY", &A::endY)
        .Field("animateScale", &A::animateScale)
        .Field("animationCurveScale", &A::animationCurveScale)
        .Field("scaleToSet", &A::scaleToSet)
        .Field("scale", &A::scale)
        .Field("startScale", &A::startScale)
        .Field("endScale", &A::endScale)
        .Field("animateRotation", &A::animateRotation)
        .Field("animationCurveRotation", &A::animationCurveRotation)
        .Field("rotationToSet", &A::rotationToSet)
        .Field("rotation", &A::rotation)
        .Field("startRotation", &A::startRotation)
        .Field("endRotation", &A::endRotation)
        .Field("animateAlpha", &A::animateAlpha)
        .Field("objectType", &A::objectType)
        .Field("animationCurveAlpha", &A::animationCurveAlpha)
        .Field("alphaToSet", &A::alphaToSet)
        .Field("alpha", &A::alpha)
        .Field("startAlpha", &A::startAlpha)
        .Field("endAlpha", &A::endAlpha)
        .Field("playing", &A::playing)
        .Field("i", &A::i)
        .Field("overrideStartAlpha", &A::overrideStartAlpha)
        .Field("ready", &A::ready)
        .Field("lateUpdate", &A::lateUpdate)
        .Field("onlyWhenOnScreen", &A::onlyWhenOnScreen)
        .Field("disableUponCompletion", &A::disableUponCompletion)
        .Method("Play", &A::Play)
        .Method("Replay", &A::Replay)
        .Method("Pause", &A::Pause)
        .Method("Stop", &A::Stop)
        .Method("Rewind", &A::Rewind)
        .Method("OnMouseDown", &A::OnMouseDown);
})

ENG_REGISTER(AnimateUI, Animate, [](eng::TypeBuilder<AnimateUI>&) {})
