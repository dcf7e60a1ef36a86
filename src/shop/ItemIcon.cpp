/*
 * Draws one item as stacked images and lets the item rules paint them through small adapters.
 * Build makes the layers once and keeps references to them. Show and ShowBorder wrap those images
 * in UiSlotImage for the length of a call and hand them to Items, which picks sprites, colours and
 * materials. Build must run first, since the references stay empty until then.
 */
#include "shop/ItemIcon.h"

#include "core/ui/Kit.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

void UiSlotImage::SetShown(bool shown) {
    if (image_) image_->GetObject().SetActive(shown);
}

void UiSlotImage::SetSprite(const eng::SpriteRef& sprite) {
    // An unset reference clears the picture instead of loading anything.
    if (image_) image_->sprite = sprite.IsSet() ? eng::Sprites::Load(sprite.Name()) : nullptr;
}

void UiSlotImage::SetColour(eng::Color colour) {
    if (image_) image_->color = colour;
}

void UiSlotImage::SetMaterial(const eng::MaterialRef& material) {
    if (!image_) return;
    image_->SetSharedMaterial(material.IsSet() ? eng::Material::Named(material.Name()) : nullptr);
}

namespace {
eng::Image* ItemIconLayer(eng::Object* parent, const char* name, eng::Vec2 at, float side,
                          eng::Color colour) {
    eng::Image* image = kit::Picture(kit::Node(parent, name, at, {side, side}), "", colour);
    image->preserveAspect = true;
    return image;
}
}  // namespace

ItemIcon ItemIcon::Build(eng::Object* parent, eng::Vec2 position, float side, bool withBorder) {
    ItemIcon out;
    eng::Object* root = kit::Node(parent, "Item Icon", position, {side, side});
    if (withBorder) {
        eng::Image* frame = kit::Picture(kit::Node(root, "Border", {0, 0}, {side, side}), kNormalBorder);
        frame->type = eng::ImageType::Sliced;
        out.border = frame;
    }
    // The art fills 72% of the square, leaving room for the border: side 150 gives layers of 108,
    // with shadows shifted by 4.5 right and 6 down.
    const float art = side * 0.72f;
    const eng::Vec2 drop{side * 0.03f, -side * 0.04f};
    out.shadow = ItemIconLayer(root, "Shadow", drop, art, palette::shadow);
    out.colourShadow = ItemIconLayer(root, "Colour Shadow", drop, art, palette::shadow);
    // The colour layer tints the dyeable part over the drawn icon.
    out.icon = ItemIconLayer(root, "Icon", {0, 0}, art, eng::Color::White());
    out.colour = ItemIconLayer(root, "Colour", {0, 0}, art, eng::Color::White());
    out.overlay = ItemIconLayer(root, "Overlay", {0, 0}, art, eng::Color::White());
    out.overlay->GetObject().SetActive(false);
    return out;
}

void ItemIcon::Show(const Items::Item& item) {
    UiSlotImage main(icon.Get()), mainShadow(shadow.Get()), mainColour(colour.Get()),
        secondShadow(colourShadow.Get()), extra(overlay.Get());
    // Hide switches these two off, so they are switched on again here; the other three layers are
    // left to the item rules.
    main.SetShown(true);
    mainShadow.SetShown(true);
    Items::SetArmourColour(item, main, mainShadow, mainColour, secondShadow, extra);
}

void ItemIcon::ShowBorder(const Items::Item& item) {
    // A picture built with withBorder false has no frame to colour.
    if (!border) return;
    UiSlotImage frame(border.Get());
    Items::ColourBorder(item, frame, rainbowBorder, normalBorder);
}

void ItemIcon::Hide() {
    // The border is not in this list, so an empty picture keeps its frame.
    for (auto* ref : {&shadow, &colourShadow, &colour, &icon, &overlay})
        if (eng::Image* image = ref->Get()) image->GetObject().SetActive(false);
}

eng::Text* CoinLabel(eng::Object* parent, const char* name, eng::Vec2 at, eng::Vec2 size, float fontSize) {
    eng::Text* t = kit::Label(parent, name, "", fontSize, at, size, palette::white);
    t->spriteAsset = "Ui/Coins";
    t->wrap = false;
    return t;
}
