#pragma once
// Developer scaffolds for looks and maps in test scenes (developer builds only): nothing in the game
// creates, finds or calls them, and none touches the profile or saves anything.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/tilemap/TileMap.h"

namespace eng {
class Text;
class TilemapRenderer;
}  // namespace eng
class VavoGraphics;

// A left click gives `graphics` a random look (clothes included) and shows a random name for it.
class NameTest : public eng::Behaviour {
    ENG_BEHAVIOUR(NameTest)
  public:
    eng::Ref<VavoGraphics> graphics;
    eng::Ref<eng::Text> text;
    void Update() override;
    void Shuffle();
    void TestMusic(const std::string& name);  // cross-fades the music to that clip
    void TestDip(const std::string& name);    // plays it as a stinger over the music
};

// Walks its object along x with the "Horizontal" axis and turns the drawn duck through the front.
class AnimationTest : public eng::Behaviour {
    ENG_BEHAVIOUR(AnimationTest)
  public:
    static constexpr float kTurnSeconds = 0.1f;
    eng::Ref<VavoGraphics> vavoGraphics;
    bool turning = false;
    void Update() override;

  private:
    float turnLeft_ = 0;
    int turnTo_ = -1;  // the facing the turn ends on
};

// The catalogue's hats given the costumes' colour tables, index by index. The catalogue is read-only
// while the game runs, so the tool reports the tables for a content change instead of rewriting them.
class TEMPcostumehatcolourcopy : public eng::Behaviour {
    ENG_BEHAVIOUR(TEMPcostumehatcolourcopy)
  public:
    struct Copied {
        int hatId = 0;
        std::vector<eng::Color> colours;
    };
    std::vector<Copied> copied;  // what the last Copy() gave each hat
    void Copy();
    // Pairs the i-th hat with the i-th costume; stops at the shorter list (with a warning when the
    // hats run out first).
    static std::vector<Copied> Pair(const std::vector<std::pair<int, std::vector<eng::Color>>>& costumes,
                                    const std::vector<int>& hatIds);
};

// Outlines its object's polygon collider in world space, each point offset by the object's position.
class DebugDrawCollider : public eng::Behaviour {
    ENG_BEHAVIOUR(DebugDrawCollider)
  public:
    void Update() override;
    // The outline's segments: each point to the next and the last back to the first.
    static std::vector<std::pair<eng::Vec2, eng::Vec2>> Outline(const std::vector<eng::Vec2>& points,
                                                                eng::Vec2 offset);
};

// Looks up the tile under the pointer every frame (a cost probe for map lookups).
class TIlemapTest : public eng::Behaviour {
    ENG_BEHAVIOUR(TIlemapTest)
  public:
    eng::Ref<eng::TilemapRenderer> tilemap;
    eng::Cell lastCell{};  // the cell last looked at
    void Start() override;
    void Update() override;
};
