/*
 * Loads sprites by path, either cached in the record or afresh, and swaps a renderer's sprite in
 * and out as its object enters and leaves the screen.
 */
#include "core/behaviours/ResourcesSprite.h"

#include "core/util/BehaviourHelpers.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"

std::shared_ptr<eng::Sprite> ResourcesSprite::GetSprite() {
    if (!storedSprite) storedSprite = eng::Sprites::Load(path);
    eng::Log::Info("Sprite path: " + path);
    eng::Log::Info("Getting sprite: " + storedSprite->name);
    return storedSprite;
}

std::shared_ptr<eng::Sprite> ResourcesSprite::GetSpriteOnce() const {
    return eng::Sprites::Load(path);
}

void LoadResourceSpriteWhileOnScreen::Awake() {
    spriteRenderer_ = GetObject().Get<eng::SpriteRenderer>();
}

void LoadResourceSpriteWhileOnScreen::Update() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera || !spriteRenderer_) return;
    bool off = behaviour_detail::IsOffScreen(*camera, behaviour_detail::XY(GetObject().Position()));
    // The renderer's sprite doubles as the loaded flag, so loading and unloading happen on a
    // change and not on every frame.
    if (off && spriteRenderer_->sprite) {
        // The renderer lets go of the sprite before its path is unloaded, so it does not keep
        // drawing it.
        spriteRenderer_->sprite = nullptr;
        eng::Sprites::Unload(resourcesSprite.path);
    } else if (!off && !spriteRenderer_->sprite) {
        spriteRenderer_->sprite = resourcesSprite.GetSpriteOnce();
    }
}

ENG_REGISTER(LoadResourceSpriteWhileOnScreen, void, [](eng::TypeBuilder<LoadResourceSpriteWhileOnScreen>& t) {
    t.Field("resourcesSprite", &LoadResourceSpriteWhileOnScreen::resourcesSprite);
})
