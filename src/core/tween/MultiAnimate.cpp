/*
 * Runs a list of steps on one object, each step in a routine of its own that waits, plays a sound
 * and then tweens a property or invokes an action. The Play overloads and the scene events lead to
 * StartStep, which hands a copy of the step to the virtual PlayAnimation and from there to
 * RunStep. In sequential order RunStep starts the following step itself, so currentAnimation
 * carries the place in the list from one routine to the next. Awake has to record startState
 * before anything calls GoToStartState, since stopping, looping and disabling restore from it.
 */
#include "core/tween/MultiAnimate.h"

#include "core/audio/SFX.h"
#include "core/tween/TweenTargets.h"
#include "engine/core/Log.h"

void MultiAnimate::SoundEffect::Play() const {
    // SFX::Play takes volume before pitch, while the fields are declared pitch first; all are
    // floats, so a swap would still compile.
    SFX::Play(name, pan, volume, pitch);
}

MultiAnimate::State::State(eng::Vec3 position_, eng::Vec3 scale_, float rotation_, float spriteOpacity_,
                           float imageOpacity_, float textOpacity_, float textUIOpacity_)
    : position(position_),
      scale(scale_),
      rotation(rotation_),
      spriteOpacity(spriteOpacity_),
      imageOpacity(imageOpacity_),
      textOpacity(textOpacity_),
      textUIOpacity(textUIOpacity_) {}

void MultiAnimate::Awake() {
    const eng::Object& o = GetObject();
    // A kind of component the object lacks is recorded as 0, and textOpacity is 0 too, because
    // CurrentValue has no case for it.
    startState = State(tween::LocalPosition(o), o.LocalScale(), o.Rotation(),
                       GetAlphaIfPossible<eng::SpriteRenderer>(), CurrentValue(Property::imageOpacity),
                       CurrentValue(Property::textOpacity), CurrentValue(Property::textUIOpacity));
}

void MultiAnimate::Start() {
    if (animateOnEvent == AniEvent::onLoad) Play(true);
}

void MultiAnimate::OnEnable() {
    if (animateOnEvent == AniEvent::onEnable) Play(true);
}

// Only objects that replay on enabling are rewound. The pause is lifted as well, or the next
// OnEnable would start a tween that stands still.
void MultiAnimate::OnDisable() {
    if (animateOnEvent != AniEvent::onEnable) return;
    paused = false;
    currentAnimation = 0;
    GoToStartState();
}

void MultiAnimate::StartStep(int index) {
    StartRoutine(PlayAnimation(animations[static_cast<size_t>(index)]));
}

// Sequential and single order start one step here; in sequential order RunStep brings on the rest.
// After a full pass over three steps currentAnimation is 3, so Play(false) then starts nothing.
void MultiAnimate::Play(bool fromBeginning) {
    if (fromBeginning) currentAnimation = 0;
    if (playOrder == PlayOrder::allAtOnce) {
        for (size_t i = 0; i < animations.size(); ++i) StartStep(static_cast<int>(i));
    } else if (currentAnimation >= 0 && currentAnimation < static_cast<int>(animations.size())) {
        StartStep(currentAnimation);
    }
}

void MultiAnimate::Play(int animationID, bool fromStartState) {
    if (fromStartState) GoToStartState();
    // This stays in force after the call: steps still running no longer hand off to a next one or
    // loop. An ID out of range changes the order too, and logs an error.
    playOrder = PlayOrder::single;
    if (animationID >= 0 && animationID < static_cast<int>(animations.size()))
        StartStep(animationID);
    else
        eng::Log::Error("The animation with ID " + std::to_string(animationID) + " does not exist!");
}

void MultiAnimate::Play(const std::string& animationName, bool fromStartState) {
    bool found = false;
    // The search goes on after a match, so steps sharing a name are all started and run side by
    // side.
    for (size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].name != animationName) continue;
        found = true;
        Play(static_cast<int>(i), fromStartState);
    }
    if (!found) eng::Log::Error("Could not find aniamtion with name " + animationName);
}

// currentAnimation is left as it is, so in sequential order Play(false) takes up again at the step
// that was cut off.
void MultiAnimate::Stop() {
    StopAllRoutines();
    GoToStartState();
}

void MultiAnimate::GoToStartState() {
    eng::Object& o = GetObject();
    tween::SetLocalPosition(o, startState.position);
    o.SetLocalScale(startState.scale);
    o.SetRotation(startState.rotation);
    SetAlphaIfPossible<eng::SpriteRenderer>(startState.spriteOpacity);
    SetAlphaIfPossible<eng::Image>(startState.imageOpacity);
    SetAlphaIfPossible<eng::Text>(startState.textUIOpacity);
}

// A relative step runs between the current value and `property`, which is an end point and not a
// distance. With x at 5 and `property` at -300, Position::start gives -300 to 5 and Position::end
// gives 5 to -300. For a property the step does not animate, a relative step leaves start and end
// untouched.
void MultiAnimate::GetStartAndEndValues(const AnimationSequence& step, float& start, float& end,
                                        Property property, float currentValue) const {
    if (step.valueType == ValueType::absolute) {
        start = step.startValue;
        end = step.endValue;
    } else if (property == step.propertyToAnimate) {
        start = step.propertyToSet == Position::end ? currentValue : step.property;
        end = step.propertyToSet == Position::end ? step.property : currentValue;
    }
}

float MultiAnimate::CurrentValue(Property property) const {
    const eng::Object& o = GetObject();
    switch (property) {
        case Property::xAxis:
            return tween::LocalPosition(o).x;
        case Property::yAxis:
            return tween::LocalPosition(o).y;
        case Property::scale:
            // Uniform scale is read as the mean of x and y, so a scale of (2, 4) counts as 3;
            // Write then puts one value on all three axes.
            return (o.LocalScale().x + o.LocalScale().y) / 2;
        case Property::scaleX:
            return o.LocalScale().x;
        case Property::scaleY:
            return o.LocalScale().y;
        case Property::rotation:
            return o.LocalRotation();
        case Property::spriteOpacity:
            return GetAlphaIfPossible<eng::SpriteRenderer>();
        case Property::imageOpacity:
            return GetAlphaIfPossible<eng::Image>();
        case Property::textUIOpacity:
            return GetAlphaIfPossible<eng::Text>();
        default:
            return 0;  // there is no world-space label kind apart from the interface's labels
    }
}

void MultiAnimate::Write(Property property, float value) {
    eng::Object& o = GetObject();
    // Position and scale are read afresh on each write, so steps running together on x and y keep
    // each other's result.
    eng::Vec3 p = tween::LocalPosition(o);
    eng::Vec3 s = o.LocalScale();
    switch (property) {
        case Property::xAxis:
            tween::SetLocalPosition(o, {value, p.y, p.z});
            break;
        case Property::yAxis:
            tween::SetLocalPosition(o, {p.x, value, p.z});
            break;
        case Property::scale:
            o.SetLocalScale({value, value, value});
            break;
        case Property::scaleX:
            o.SetLocalScale({value, s.y, s.z});
            break;
        case Property::scaleY:
            o.SetLocalScale({s.x, value, s.z});
            break;
        case Property::rotation:
            o.SetRotation(value);
            break;
        case Property::spriteOpacity:
            SetAlphaIfPossible<eng::SpriteRenderer>(value);
            break;
        case Property::imageOpacity:
            SetAlphaIfPossible<eng::Image>(value);
            break;
        case Property::textUIOpacity:
            SetAlphaIfPossible<eng::Text>(value);
            break;
        default:
            break;
    }
}

// The step is passed by value, so the routine keeps its own copy across frames even if the list
// changes meanwhile.
eng::Routine MultiAnimate::PlayAnimation(AnimationSequence step) {
    return RunStep(std::move(step));
}

eng::Routine MultiAnimate::RunStep(AnimationSequence step) {
    if (step.delay > 0) {
        if (ignoreTimeScale) {
            eng::WaitRealSeconds wait{step.delay};
            co_await wait;
        } else {
            eng::WaitSeconds wait{step.delay};
            co_await wait;
        }
    }
    if (step.playSoundEffect) step.soundEffect.Play();
    isPlaying = true;
    float progress = 0, start = 0, end = 0;
    // Values are taken after the delay, so a relative step starts from wherever the object is by
    // then. Trying each property in turn is fine, as only the animated one sets start and end in a
    // relative step, and an absolute step sets the same pair each time.
    for (int p = 0; p <= static_cast<int>(Property::textUIOpacity); ++p) {
        auto property = static_cast<Property>(p);
        GetStartAndEndValues(step, start, end, property, CurrentValue(property));
    }

    if (step.type == Type::action) {
        step.action.Invoke();
    } else {
        for (;;) {
            while (progress < 1) {
                // While paused the routine keeps waking each frame but neither advances nor
                // writes, so the tween resumes where it stood.
                if (!paused) {
                    float dt = ignoreTimeScale ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
                    // With a duration of 2 s, a frame of 0.5 s adds 0.25. A duration of 0 or less
                    // skips the division and goes straight to the curve's value at 1.
                    progress = step.duration > 0 ? progress + dt / step.duration : 1;
                    Write(step.propertyToAnimate,
                          start + (end - start) * step.animationCurve.Evaluate(progress));
                }
                co_await eng::NextFrame{};
            }
            // Only steps played all at once repeat here, each on its own and with the same start
            // and end as before. A sequential loop restarts further down once the whole list is
            // done, and a single step plays once whatever the mode.
            if (playMode != PlayMode::loop || playOrder != PlayOrder::allAtOnce) break;
            progress = 0;
            co_await eng::NextFrame{};
        }
    }

    if (playOrder == PlayOrder::sequential) {
        currentAnimation += 1;
        if (currentAnimation < static_cast<int>(animations.size())) {
            // The action invoked above may have switched the object off, so this is checked before
            // a new routine is started on it.
            if (!GetObject().ActiveInHierarchy()) {
                eng::Log::Warning(
                    "MultiAnimate - Couldn't start the next animation because the object is inactive at "
                    "step " +
                    std::to_string(currentAnimation) + " (" + GetObject().name + ")");
                co_return;
            }
            StartStep(currentAnimation);
        } else {
            switch (sequentialStopAction) {
                case StopAction::destroy:
                    GetEngine().Destroy(&GetObject());
                    break;
                case StopAction::setInactive:
                    GetObject().SetActive(false);
                    break;
                case StopAction::disable:
                    SetEnabled(false);
                    break;
                case StopAction::none:
                    break;
            }
            // The start state is restored first, so relative steps in the new pass begin from the
            // same values as in the first.
            if (playMode == PlayMode::loop && !animations.empty()) {
                currentAnimation = 0;
                GoToStartState();
                StartStep(0);
            }
        }
    }
    isPlaying = false;
}

eng::Routine MenuAnimate::PlayAnimation(AnimationSequence step) {
    // Sounds before the step's delay, since the delay is waited out inside RunStep; the step's own
    // sound effect comes after it.
    SFX::Play("Menu Whoosh 1");
    co_await RunStep(std::move(step));
}

ENG_REGISTER(MultiAnimate, void, [](eng::TypeBuilder<MultiAnimate>& t) {
    t.Field("playOrder", &MultiAnimate::playOrder)
        .Field("playMode", &MultiAnimate::playMode)
        .Field("animateOnEvent", &MultiAnimate::animateOnEvent)
        .Field("ignoreTimeScale", &MultiAnimate::ignoreTimeScale)
        .Field("animations", &MultiAnimate::animations)
        .Field("sequentialStopAction", &MultiAnimate::sequentialStopAction)
        .Method("PlayName", &MultiAnimate::PlayName)
        .Method("Pause", &MultiAnimate::Pause)
        .Method("Unpause", &MultiAnimate::Unpause)
        .Method("Stop", &MultiAnimate::Stop)
        .Method("GoToStartState", &MultiAnimate::GoToStartState);
})

ENG_REGISTER(MenuAnimate, MultiAnimate, [](eng::TypeBuilder<MenuAnimate>&) {})
