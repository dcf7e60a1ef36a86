#pragma once
// A totem pole of the overworld and a signpost: both speak through the big box when the duck
// stands still on a tile beside them, once per approach. A pole speaks only until its area is
// visited; confirming it records the visit, opens the big map and reveals the area.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "looks/VavoGraphics.h"

class Dialogue;

namespace speakers {
// The duck stands idle within 0.1 of the point on both axes.
bool VavoIsNearPosition(eng::Vec2 position);
// Which way the duck must look to face `self` from the tile beside it, tried left, right, above,
// below; false when it stands on none of them.
bool FacingFromBeside(eng::Vec2 self, VavoGraphics::Direction& facing);
}  // namespace speakers

class TotemPole : public eng::Behaviour {
    ENG_BEHAVIOUR(TotemPole)
  public:
    eng::SpriteRef mapIcon{"Map/Map Icons:Icon_Totem"};
    eng::AssetPtr<Dialogue> totemDialogue;
    bool readyToSpeak = true;
    std::string areaName;
    bool visited = false;
    static inline eng::Ref<TotemPole> currentTotem;

    void AddMapIcon();
    void TurnAndSpeak(VavoGraphics::Direction direction);
    void Update() override;
};

class Signpost : public eng::Behaviour {
    ENG_BEHAVIOUR(Signpost)
  public:
    eng::AssetPtr<Dialogue> signpostDialogue;
    bool readyToSpeak = false;

    void TurnAndSpeak(VavoGraphics::Direction direction);
    void Update() override;
};
