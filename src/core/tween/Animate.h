#pragma once
// A per-frame tween of one object's local x, local y, x-and-y scale, rotation and opacity, each
// channel on its own curve over one shared progress that runs once, loops or bounces.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"

class Animate : public eng::Behaviour {
    ENG_BEHAVIOUR(Animate)
  public:
    enum class PlayModes { once = 0, loop = 1, bounce = 2 };
    // 2: a pointer press on the object's collider; 3: any press of the primary pointer button.
    enum class Events { none = 0, onLoad = 1, onClick = 2, onAnyClick = 3 };
    // The given value of a channel is its start or its end; the other end is where the object was.
    enum class Positions { start = 0, end = 1 };
    enum class AlphaType { spriteRenderer = 0, text = 1 };

    PlayModes playMode = PlayModes::once;
    Events animateOnEvent = Events::none;
    bool randomStart = false;
    float delay = 0;
    float speed = 1;
    float animationDuration = 1;
    bool ignoreTimeScale = false;
    bool stopWithTimeScale = false;
    bool whoosh = false, click = false;

    bool animateXAxis = false;
    eng::AnimationCurve animationCurveX = eng::AnimationCurve::Linear(0, 0, 1, 1);
    Positions xPositionToSet = Positions::end;
    float XPosition = 0, startX = 0, endX = 0;

    bool animateYAxis = false;
    eng::AnimationCurve animationCurveY = eng::AnimationCurve::Linear(0, 0, 1, 1);
    Positions yPositionToSet = Positions::end;
    float yPosition = 0, startY = 0, endY = 0;

    bool animateScale = false;
    eng::AnimationCurve animationCurveScale = eng::AnimationCurve::Linear(0, 0, 1, 1);
    Positions scaleToSet = Positions::end;
    float scale = 1, startScale = 0, endScale = 0;

    bool animateRotation = false;
    eng::AnimationCurve animationCurveRotation = eng::AnimationCurve::Linear(0, 0, 1, 1);
    Positions rotationToSet = Positions::end;
    float rotation = 0, startRotation = 0, endRotation = 0;

    bool animateAlpha = false;
    AlphaType objectType = AlphaType::spriteRenderer;
    eng::AnimationCurve animationCurveAlpha = eng::AnimationCurve::Linear(0, 0, 1, 1);
    Positions alphaToSet = Positions::end;
    float alpha = 0, startAlpha = 0, endAlpha = 0;

    bool playing = false;
    float i = 0;
    float overrideStartAlpha = 0;
    int ready = 0;
    bool lateUpdate = false;
    bool onlyWhenOnScreen = false;
    bool disableUponCompletion = false;

    void Play() { playing = true; }
    void Replay(bool onlyIfNotPlayingAlready);
    void Pause() { playing = false; }
    void Stop();
    void GoToFrame(float frame);
    void Rewind();
    bool IsAtStart() const { return i <= 0; }
    bool IsAtEnd() const { return i >= 1; }
    // A pointer press on the object's collider.
    void OnMouseDown();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

  protected:
    // The opacity channel's targets: sprites here, interface images and labels in AnimateUI.
    virtual float ReadAlpha() const;
    virtual void SetStartAlpha(float value);
    virtual void WriteAlpha(float value);

  private:
    void Tick();
    void Advance();
    void Write();
};

// The same tween for interface objects: its opacity channel drives interface images (kind 0) or
// the object's interface label (kind 1).
class AnimateUI : public Animate {
    ENG_BEHAVIOUR(AnimateUI)
  protected:
    float ReadAlpha() const override;
    void SetStartAlpha(float value) override;
    void WriteAlpha(float value) override;
};
