#pragma once
// A sprite flip-book at a set frame rate that stops, hides or loops at its end.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

class FrameByFrameAnimation : public eng::Behaviour {
    ENG_BEHAVIOUR(FrameByFrameAnimation)
  public:
    enum class EndAction { stopOnFinalFrame = 0, hide = 1, loop = 2 };
    // Scenes name the frames; code may also fill `frameSprites` before the first frame.
    std::vector<eng::SpriteRef> frames;
    std::vector<std::shared_ptr<eng::Sprite>> frameSprites;
    EndAction endAction = EndAction::stopOnFinalFrame;
    bool destroyAfterDelay = false;
    float delay = 0;
    float fps = 60;
    int currentFrame = 0;
    float currentFrameReal = 0;
    bool overworld = false;
    bool onScreen = true;
    float i = 0;

    void Start() override;
    void Update() override;

  private:
    eng::SpriteRenderer* spriteRenderer_ = nullptr;
};
