// The consumables bar as the race and the battle show it: five slots along the bottom of the
// screen, each the item's picture over a cooldown dial, its count and the key that uses it.
#include "competitions/BattleConsumablesBar.h"

#include <algorithm>

#include "competitions/BattleConsumables.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/Kit.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace {
constexpr float kSlotSide = 130;
constexpr float kSlotStep = 160;

// Keys 1 to 5 use the slots, so a keyboard player need not leave the race's own keys.
class ConsumableKeys : public eng::Behaviour {
    ENG_BEHAVIOUR(ConsumableKeys)
  public:
    void Update() override {
        static constexpr eng::Key keys[BattleConsumables::kSlots] = {
            eng::Key::Alpha1, eng::Key::Alpha2, eng::Key::Alpha3, eng::Key::Alpha4, eng::Key::Alpha5};
        BattleConsumables* bar = GetObject().Get<BattleConsumables>();
        if (!bar) return;
        for (int k = 0; k < BattleConsumables::kSlots; ++k)
            if (eng::Input::Get().GetKeyDown(keys[k])) bar->UseConsumable(k);
    }
};

// The slot's ready flash: a bright ring that swells past the slot and fades, on real time so the
// tutorial's gift flashes while time is stopped. It hides itself when done.
class SlotReadyFlash : public eng::Behaviour {
    ENG_BEHAVIOUR(SlotReadyFlash)
  public:
    static constexpr float kLength = 0.45f;
    float age = 0;
    void OnEnable() override {
        age = 0;
        Show(0);
    }
    void Update() override {
        age += eng::Time::unscaledDeltaTime();
        Show(std::min(1.0f, age / kLength));
        if (age >= kLength) GetObject().SetActive(false);
    }

  private:
    void Show(float t) {
        const float s = 0.9f + 0.5f * t;
        GetObject().SetLocalScale({s, s, 1});
        for (eng::Image* image : GetObject().GetAllInChildren<eng::Image>()) image->color.a = 0.95f * (1 - t);
    }
};
}  // namespace

ENG_REGISTER(ConsumableKeys, void, nullptr)
ENG_REGISTER(SlotReadyFlash, void, nullptr)

eng::Object* BuildConsumablesBar(eng::Object* canvas, bool race) {
    const float width = kSlotStep * BattleConsumables::kSlots + 30;
    eng::Object* root = kit::Node(canvas, "Consumables", {0, 0}, {width, 210});
    auto* rect = root->Get<eng::RectTransform>();
    const eng::Vec2 anchor = race ? eng::Vec2{0, 0} : eng::Vec2{0.5f, 0};
    rect->SetAnchors(anchor, anchor);
    rect->pivot = anchor;
    rect->anchoredPosition = race ? eng::Vec2{30, 120} : eng::Vec2{0, 20};
    // The race bar sits smaller in its corner, clear of the rush prompt.
    if (race) root->SetLocalScale({0.85f, 0.85f, 1});
    kit::Rounded(kit::Fill(root, "Backing"), palette::night.WithAlpha(0.55f))->raycastTarget = false;

    root->SetActive(false);  // the slots are filled in before the bar wakes
    auto* bar = root->AddBehaviour<BattleConsumables>();
    bar->race = race;
    bar->consumables.resize(BattleConsumables::kSlots);
    eng::Ref<BattleConsumables> self(bar);
    for (int k = 0; k < BattleConsumables::kSlots; ++k) {
        auto& slot = bar->consumables[static_cast<size_t>(k)];
        slot.consumable = Items::GetItem<Consumable>(BattleConsumables::CatalogueId(race, k));
        const float x = -width / 2 + 15 + kSlotStep * (static_cast<float>(k) + 0.5f);
        eng::Object* o = kit::Node(root, "Slot " + std::to_string(k + 1), {x, 18}, {kSlotSide, kSlotSide});
        eng::Image* face = kit::Rounded(kit::Fill(o, "Face"), palette::cream);
        eng::Image* timer = kit::Rounded(kit::Node(o, "Timer", {0, 0}, {kSlotSide - 12, kSlotSide - 12}),
                                         palette::gold.WithAlpha(0.85f));
        timer->type = eng::ImageType::Filled;
        timer->fillMethod = eng::FillMethod::Radial360;
        timer->raycastTarget = false;
        slot.timerImage = timer;
        eng::Image* icon = kit::Picture(kit::Node(o, "Icon", {0, 4}, {96, 96}), "");
        icon->SetSharedMaterial(eng::Material::Create("Custom/HueRotate"));
        if (slot.consumable && slot.consumable->icon.IsSet())
            icon->sprite = eng::Sprites::Load(slot.consumable->icon.Name());
        icon->preserveAspect = true;
        slot.icon = icon;
        eng::Object* badge = kit::Node(o, "Count", {46, -46}, {56, 48});
        kit::Rounded(badge, palette::ink)->raycastTarget = false;
        slot.countText = kit::Label(badge, "Text", "0", 30, {0, 0}, {56, 48}, palette::white);
        kit::Label(o, "Key", std::to_string(k + 1), 26, {-50, 48}, {30, 30}, palette::inkSoft);
        kit::Label(root, "Name " + std::to_string(k + 1), slot.consumable ? slot.consumable->name : "", 21,
                   {x, -70}, {kSlotStep, 34}, palette::white)
            ->wrap = false;
        // Behind the slot's face, so the halo shows around it and never hides the item.
        eng::Object* flash = kit::Node(o, "Ready Flash", {0, 0}, {kSlotSide + 34, kSlotSide + 34});
        kit::Rounded(flash, palette::gold)->raycastTarget = false;
        kit::Rounded(kit::Node(flash, "Glow", {0, 0}, {kSlotSide + 14, kSlotSide + 14}), palette::white)
            ->raycastTarget = false;
        flash->SetAsFirstSibling();
        flash->AddBehaviour<SlotReadyFlash>();
        flash->SetActive(false);
        slot.readyFlash = flash;
        auto* button = o->AddBehaviour<ButtonDL>();
        button->targetGraphic = face;
        button->onClick.AddListener([self, k] {
            if (BattleConsumables* b = self.Get()) b->UseConsumable(k);
        });
        auto* hover = o->AddBehaviour<HoverEffects>();
        hover->changeColour = false;
        hover->scale = 1.08f;
        kit::MakeSelectable(o)->disableOnPause = true;
    }
    root->AddBehaviour<ConsumableKeys>();
    root->SetActive(true);
    return root;
}
