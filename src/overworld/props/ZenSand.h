#pragma once
// A sand tile of the zen garden: the duck rakes it by walking across it (a line from the side it
// came in by to the side it left by) and a raked tile turns solid until the garden is reset.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Sprite.h"

// A side of a tile: (-1, 0) left, (1, 0) right, (0, 1) above, (0, -1) below.
struct Side {
    int x = 0, y = 0;
    bool operator==(const Side&) const = default;
};

class ZenSand : public eng::Behaviour {
    ENG_BEHAVIOUR(ZenSand)
  public:
    // The picture of a line between two sides; it serves both ways round.
    struct SandImage {
        std::shared_ptr<eng::Sprite> image;
        Side directionIn, directionOut;
    };

    Side directionIn, directionOut;
    bool vavoOnSpace = false;
    std::vector<SandImage> sandImages;
    eng::Ref<eng::Collider2D> collider;
    bool raked = false;
    std::shared_ptr<eng::Sprite> baseImage;

    // The side of the tile's centre that this offset points to.
    static Side SideOf(eng::Vec2 offset);
    // Whether a duck this far from the tile's centre stands on it.
    static bool OnTile(eng::Vec2 offset);
    // The picture for a line between these sides, either way round; null with none listed.
    std::shared_ptr<eng::Sprite> ImageFor(Side in, Side out) const;

    void ResetSand();
    void DrawSand();

    void Start() override;
    void Update() override;
};
