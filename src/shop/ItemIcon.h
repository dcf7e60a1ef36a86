#pragma once
// The picture of one item as the shop tiles, the shop's details, the dye shop and the bag draw it:
// the icon and its colour layer over their soft shadows, the overlay of pieces that change their
// icon with the colour, and the tier border round it. The item rules fill it in.
//
//   ItemIcon picture = ItemIcon::Build(tile, {0, 30}, 150);
//   picture.Show(*item);
#include "engine/core/Handle.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "engine/ui/Graphic.h"
#include "profile/Items.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

// An interface image as the item rules see it.
class UiSlotImage : public Items::SlotImage {
  public:
    explicit UiSlotImage(eng::Image* image) : image_(image) {}
    void SetShown(bool shown) override;
    void SetSprite(const eng::SpriteRef& sprite) override;
    void SetColour(eng::Color colour) override;
    void SetMaterial(const eng::MaterialRef& material) override;

  private:
    eng::Image* image_;
};

struct ItemIcon {
    static constexpr const char* kNormalBorder = "Ui/Tile Border";
    static constexpr const char* kRainbowBorder = "Ui/Tile Border Rainbow";

    eng::Ref<eng::Image> shadow, colourShadow, colour, icon, overlay, border;
    eng::SpriteRef rainbowBorder{kRainbowBorder}, normalBorder{kNormalBorder};

    // The layers in a square of `side` canvas units centred at `position`; the border frames it.
    static ItemIcon Build(eng::Object* parent, eng::Vec2 position, float side, bool withBorder = true);

    // The icon layers for the item (an owned hat or costume in its own colour).
    void Show(const Items::Item& item);
    // The border by the item's tier.
    void ShowBorder(const Items::Item& item);
    // Everything hidden (nothing chosen yet).
    void Hide();
};

// A white label that draws coin strings ("<sprite=2> 5") with the coin sprites, on one line.
eng::Text* CoinLabel(eng::Object* parent, const char* name, eng::Vec2 at, eng::Vec2 size, float fontSize);
