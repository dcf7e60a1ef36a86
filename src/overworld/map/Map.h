#pragma once
// The older map view still standing in the scene. Its live part is the area reveal: a totem pole
// visited uncovers its whole area of the fog, found by colour in a 50 x 50 picture of the areas,
// sweeping up the map one row per frame. The view itself (a picture with the duck's marker and a
// tooltip per area) is kept for the scene's buttons; no game code opens it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace eng {
class Texture;
class Text;
}  // namespace eng

class Map : public eng::Behaviour {
    ENG_BEHAVIOUR(Map)
  public:
    struct Area {
        std::string name;  // as the totem poles name their areas
        eng::Color32 colour;
        eng::Ref<eng::Object> button;
    };

    static inline eng::Ref<Map> instance;
    // The profile's fog cells.
    static std::vector<int>& clearedPixels();
    static void SetClearedPixels(std::vector<int> cells);

    eng::Ref<eng::Object> mapView, inside, vavoPreview, tooltip;
    eng::Ref<eng::Text> tooltipText;
    std::vector<Area> areaColours;
    std::shared_ptr<eng::Texture> areas;  // one texel per fog cell, in its area's colour
    eng::Rect worldRect = eng::Rect::FromCenter({0, 80}, {255, 180});

    void UncoverArea(const std::string& areaName);
    eng::Routine UncoverColour(eng::Color32 colour);
    void UncoverAllAreas();

    void Open();
    void Close();
    // The older view's fast travel: only once quest 5 is finished.
    void FlyToTotem(const std::string& areaName);
    void MouseOver(const std::string& areaName);
    void MouseExit();
    void UpdateGraphics() {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
