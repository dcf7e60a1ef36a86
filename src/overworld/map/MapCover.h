#pragma once
// The fog over the map picture: a sprite the size of the world rectangle whose shader reads a
// 50 x 50 texture of the profile's cleared cells (alpha 129 cleared, 126 covered) and the duck's
// offset from the map's centre. The texture is rebuilt when a cell clears and whenever the duck
// has moved a hundredth of the map since the last rebuild.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace eng {
class SpriteRenderer;
class Texture;
}  // namespace eng

class MapCover : public eng::Behaviour {
    ENG_BEHAVIOUR(MapCover)
  public:
    static constexpr const char* kShader = "Map/Fog";
    static inline eng::Ref<MapCover> instance;
    static int VavoPosition();  // the shader property "_VavoPosition"

    eng::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<eng::Color32> pixels;
    std::shared_ptr<eng::Texture> texture;
    eng::Vec2 vavoPos;
    int rebuilds = 0;  // how often the texture was rebuilt (tests and the benchmark read it)

    void UpdateMap();
    static void RegisterShader();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
