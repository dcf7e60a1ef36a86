#pragma once
// The general sequence tweener: a list of steps set up in the scene, each tweening one property of
// the object along a curve or firing bound actions, played one after another, all together, or one
// on request. MenuAnimate adds a whoosh as each step starts.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Record.h"
#include "engine/math/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"

class MultiAnimate : public eng::Behaviour {
    ENG_BEHAVIOUR(MultiAnimate)
  public:
    enum class PlayOrder { sequential = 0, allAtOnce = 1, single = 2 };
    enum class PlayMode { once = 0, loop = 1 };
    enum class AniEvent { onLoad = 0, onEnable = 1, none = 2 };
    enum class StopAction { none = 0, destroy = 1, setInactive = 2, disable = 3 };
    enum class Type { animation = 0, action = 1 };
    enum class Property {
        xAxis = 0,
        yAxis,
        scale,
        scaleX,
        scaleY,
        rotation,
        spriteOpacity,
        imageOpacity,
        textOpacity,
        textUIOpacity
    };
    enum class ValueType { relative = 0, absolute = 1 };
    enum class Position { start = 0, end = 1 };
    using MyEventType = eng::EventList;

    struct SoundEffect {
        std::string name = "Menu Whoosh 1";
        float pan = 0;
        float pitch = 1;
        float volume = 1;
        void Play() const;
        ENG_RECORD(name, pan, pitch, volume)
    };

    struct AnimationSequence {
        std::string name;
        enum Type type = Type::animation;
        float delay = 0;
        float duration = 1;
        Property propertyToAnimate = Property::xAxis;
        eng::AnimationCurve animationCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
        ValueType valueType = ValueType::relative;
        Position propertyToSet = Position::start;
        float property = 0;
        float startValue = 0;
        float endValue = 0;
        MyEventType action;
        bool playSoundEffect = false;
        SoundEffect soundEffect;
        ENG_RECORD(name, type, delay, duration, propertyToAnimate, animationCurve, valueType, propertyToSet,
                   property, startValue, endValue, action, playSoundEffect, soundEffect)
    };

    struct State {
        eng::Vec3 position;
        eng::Vec3 scale{1, 1, 1};
        float rotation = 0;
        float spriteOpacity = 0, imageOpacity = 0, textOpacity = 0, textUIOpacity = 0;
        State() = default;
        State(eng::Vec3 position, eng::Vec3 scale, float rotation, float spriteOpacity, float imageOpacity,
              float textOpacity, float textUIOpacity);
    };

    PlayOrder playOrder = PlayOrder::sequential;
    PlayMode playMode = PlayMode::once;
    AniEvent animateOnEvent = AniEvent::onLoad;
    bool ignoreTimeScale = false;
    std::vector<AnimationSequence> animations;
    StopAction sequentialStopAction = StopAction::none;
    bool paused = false;
    int currentAnimation = 0;
    State startState;
    bool isPlaying = false;

    void Play(bool fromBeginning);
    void Play(int animationID, bool fromStartState);
    void Play(const std::string& animationName, bool fromStartState);
    // A lone name would otherwise turn into Play(true).
    void Play(const char*) = delete;
    void PlayName(const std::string& animationName) { Play(animationName, true); }
    void Pause() { paused = true; }
    void Unpause() { paused = false; }
    // Stops every running step and puts the object back as it was made.
    void Stop();
    void GoToStartState();
    void GetStartAndEndValues(const AnimationSequence& step, float& start, float& end, Property property,
                              float currentValue) const;
    float CurrentValue(Property property) const;

    // The first component of kind T (anything with a colour) on the object or its children.
    template <typename T>
    float GetAlphaIfPossible() const {
        T* target = GetObject().GetInChildren<T>();
        return target ? target->color.a : 0.0f;
    }
    template <typename T>
    void SetAlphaIfPossible(float alpha) {
        if (T* target = GetObject().GetInChildren<T>()) target->color.a = alpha;
    }

    // Every start of a step goes through here, so a variant can wrap it.
    virtual eng::Routine PlayAnimation(AnimationSequence step);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The step itself: delay, sound, tween or actions, then the hand-off.
    eng::Routine RunStep(AnimationSequence step);

  private:
    void Write(Property property, float value);
    void StartStep(int index);
};

class MenuAnimate : public MultiAnimate {
    ENG_BEHAVIOUR(MenuAnimate)
  public:
    eng::Routine PlayAnimation(AnimationSequence step) override;
};
