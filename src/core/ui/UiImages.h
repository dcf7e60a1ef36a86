#pragma once
// Interface images of the game's own: one whose hue turns with the scene's game time, and one that
// loads its sprite by path only when it is created.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

// Feeds "_HueShift" (seconds since the scene loaded, game time, modulo 1) to its own material
// each time it is drawn, so a hue-shifting shader cycles once a second.
class CustomImage : public eng::Image {
    ENG_BEHAVIOUR(CustomImage)
  protected:
    void Paint(Painter& painter) const override;
};

// A picture named by path, so a menu does not hold every large picture it might show.
class ImageOnDemand : public eng::Image {
    ENG_BEHAVIOUR(ImageOnDemand)
  public:
    std::string spritePath;

    void Start() override;
};
