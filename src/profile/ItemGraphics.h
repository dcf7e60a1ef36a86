#pragma once
// The worn look of a hat or costume: the sprites the duck drawing puts on its top and bottom
// layers in both drawing modes, and the palette its colour ids pick from.
#include <vector>

#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"

struct ItemGraphics {
    struct Sprites {
        eng::SpriteRef side;
        eng::SpriteRef front;
        eng::SpriteRef back;
        ENG_RECORD(side, front, back)
    };

    Sprites normalTop;
    Sprites overworldTop;
    Sprites normalBottom;
    Sprites overworldBottom;
    // Indexed by the item's colour id (the look's hatColourID or costumeColourID).
    std::vector<eng::Color> colours = {
        {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 0.9215686f, 0.01568628f, 1},
    };
    // The top layer swaps its sprites by colour id instead of the bottom layer being tinted.
    bool useDifferentTopGraphics = false;
    std::vector<Sprites> normalTopOptions;
    std::vector<Sprites> overworldTopOptions;

    ENG_RECORD(normalTop, overworldTop, normalBottom, overworldBottom, colours, useDifferentTopGraphics,
               normalTopOptions, overworldTopOptions)
};
