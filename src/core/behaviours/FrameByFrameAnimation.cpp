/*
 * Plays a list of sprites by adding up fractional frames and showing the one at the whole part.
 * Start caches the renderer and loads the named frames, so it has to run before Update draws.
 * Running past the last index is what triggers the end action, and removal after `delay` counts
 * separately from the animation.
 */
#include "core/behaviours/FrameByFrameAnimation.h"

#include "core/util/BehaviourHelpers.h"
#include "engine/render/Render.h"

void FrameByFrameAnimation::Start() {
    spriteRenderer_ = GetObject().Get<eng::SpriteRenderer>();
    overworld = GetEngine().ActiveSceneName() == "Overworld";
    // Sprites already supplied by code take precedence; the named frames are then not loaded.
    if (frameSprites.empty())
        for (const auto& f : frames) frameSprites.push_back(eng::Sprites::Load(f.Name()));
}

void FrameByFrameAnimation::Update() {
    float dt = eng::Time::deltaTime();
    if (endAction == EndAction::loop) {
        // Adding 2 per second against a limit of 0.5 repeats the view test about every quarter
        // second rather than every frame.
        i += 2 * dt;
        if (i > 0.5f) {
            i = 0;
            eng::Camera* camera = eng::Camera::Main();
            onScreen = camera &&
                       behaviour_detail::InsideView(*camera, behaviour_detail::XY(GetObject().Position()), 1);
        }
        // In the overworld an off-screen loop stops here, which also holds back the removal
        // countdown below.
        if (!onScreen && overworld) return;
    }
    if (currentFrame >= 0 && currentFrame < static_cast<int>(frameSprites.size())) {
        if (spriteRenderer_) spriteRenderer_->sprite = frameSprites[currentFrame];
        // The fraction must survive between updates: 12 fps at 60 updates per second adds 0.2 each
        // time, so a sprite shows for about five updates.
        currentFrameReal += dt * fps;
        currentFrame = static_cast<int>(currentFrameReal);
    } else if (endAction == EndAction::hide) {
        if (spriteRenderer_) spriteRenderer_->sprite = nullptr;
    } else if (endAction == EndAction::loop) {
        // This update only rewinds; the last sprite stays up until the next one draws frame 0.
        // With stopOnFinalFrame no branch applies and the last sprite simply remains.
        currentFrame = 0;
        currentFrameReal = 0;
    }
    if (destroyAfterDelay) {
        delay -= dt;
        if (delay <= 0) GetEngine().Destroy(&GetObject());
    }
}

ENG_REGISTER(FrameByFrameAnimation, void, [](eng::TypeBuilder<FrameByFrameAnimation>& t) {
    t.Field("frames", &FrameByFrameAnimation::frames)
        .Field("endAction", &FrameByFrameAnimation::endAction)
        .Field("destroyAfterDelay", &FrameByFrameAnimation::destroyAfterDelay)
        .Field("delay", &FrameByFrameAnimation::delay)
        .Field("fps", &FrameByFrameAnimation::fps)
        .Field("currentFrame", &FrameByFrameAnimation::currentFrame);
})
