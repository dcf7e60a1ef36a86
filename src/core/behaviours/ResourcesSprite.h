#pragma once
// Sprites named by path and loaded only when needed, so a scene never holds every large picture.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Record.h"

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

struct ResourcesSprite {
    std::string path;
    std::shared_ptr<eng::Sprite> storedSprite;
    bool setUp = false;
    ENG_RECORD(path)

    // Loaded on the first call and kept.
    std::shared_ptr<eng::Sprite> GetSprite();
    // Loaded anew and not kept, so it can be dropped once unused.
    std::shared_ptr<eng::Sprite> GetSpriteOnce() const;
    void ClearPath() {
        if (path.empty()) setUp = false;
    }
    void GetPath() {}
};

// Shows its sprite only while its object's position is on the main camera's screen.
class LoadResourceSpriteWhileOnScreen : public eng::Behaviour {
    ENG_BEHAVIOUR(LoadResourceSpriteWhileOnScreen)
  public:
    ResourcesSprite resourcesSprite;

    void Awake() override;
    void Update() override;

  private:
    eng::SpriteRenderer* spriteRenderer_ = nullptr;
};
