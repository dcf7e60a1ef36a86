#pragma once
// Behaviours that tint or animate a sprite's colour through its renderer or its own material copy.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"

namespace eng {
class SpriteRenderer;
}

// Cycles the hue of the sprite's own material with the scene's game time.
class RotateHue : public eng::Behaviour {
    ENG_BEHAVIOUR(RotateHue)
  public:
    float speed = 0;
    static int HSVAAdjustId();

    void Update() override;
};

// Feeds the global "_UTime" with real seconds, so shaders keep moving while the game is paused.
class ShaderTime : public eng::Behaviour {
    ENG_BEHAVIOUR(ShaderTime)
  public:
    float i = 0;

    void Update() override;
};

// Copies a colour onto the object's sprite: another renderer's, or the player duck's body colour.
class CopyColour : public eng::Behaviour {
    ENG_BEHAVIOUR(CopyColour)
  public:
    eng::ObjectLink spriteRendererToCopy;
    bool update = false;
    bool playerBodyColour = false;
    bool image = false;

    // The player duck's body colour; the duck drawing writes it once a player duck is drawn.
    static inline eng::Color playerBody{1, 0, 0, 1};

    void Start() override;
    void Update() override;

  private:
    void Apply();
};

// Picks the two particle colours that belong to the sprite its object shows.
class InheritSpriteColourParticles : public eng::Behaviour {
    ENG_BEHAVIOUR(InheritSpriteColourParticles)
  public:
    struct SpriteColours {
        eng::SpriteRef sprite;
        std::vector<eng::Color> colours;
        ENG_RECORD(sprite, colours)
    };
    eng::Color colour1 = eng::Color::White();
    eng::Color colour2 = eng::Color::White();
    eng::ObjectLink spriteObject;
    std::vector<SpriteColours> spriteCols;

    void Start() override;
};
