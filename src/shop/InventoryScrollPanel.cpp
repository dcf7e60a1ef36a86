/*
 * Fills the bag's item list one tab at a time, shows the chosen item's details and carries out its
 * equip, use and view actions. Init builds tiles from the inventory, and a click on one comes back
 * through PrepareDetails, which stores a copy of the entry. ShowDetails, Equip and Use work from
 * that copy and do nothing while it is empty, but mastery and colour are read again from the live
 * entry. While the panel is active and closing is false, LateUpdate holds the time scale at 0, so
 * whoever closes the bag must set closing first.
 */
#include "shop/InventoryScrollPanel.h"

#include <cmath>
#include <cstdio>

#include "core/audio/Music.h"
#include "core/input/GamepadSelectionController.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/Kit.h"
#include "core/ui/Message.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "overworld/OverworldVavoState.h"
#include "profile/ItemMastery.h"
#include "profile/ItemNotice.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Skills.h"
#include "shop/InventoryCanvas.h"
#include "shop/InventoryItem.h"

namespace {
// Skips an empty handle, so a layout may leave a part out.
void BagShow(const eng::ObjectRef& o, bool shown) {
    if (eng::Object* object = o.Get()) object->SetActive(shown);
}

// Up to seven significant digits, as the details write their numbers.
std::string BagNumber(float v) {
    // The %g format drops trailing zeros, so 12.0 is written "12" and 7.5 stays "7.5". From ten
    // million up it changes to exponent form, as in "1e+07".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(v));
    return buffer;
}

// Fills one row and shows it; ShowDetails hides all the rows beforehand. An unset icon clears the
// sprite, so the last item's picture can't remain beside the new text.
void BagStat(const InventoryScrollPanel::StatDetails& row, const std::string& text, bool mastered,
             const eng::SpriteRef& icon) {
    BagShow(row.gameObject, true);
    if (eng::Text* t = row.stat.Get()) {
        t->text = text;
        t->color = mastered ? palette::gold : palette::white;
    }
    if (eng::Image* i = row.icon.Get()) i->sprite = icon.IsSet() ? eng::Sprites::Load(icon.Name()) : nullptr;
}

eng::SpriteRef ElementIcon(Items::Element element) {
    // Indexed by the enum's value, so the order here must match Element. A value outside the table
    // falls back to "None".
    static const char* names[5] = {"None", "Water", "Ice", "Fire", "Electricity"};
    const int e = static_cast<int>(element);
    return eng::SpriteRef(std::string("Battle/Elements/") + names[e >= 0 && e < 5 ? e : 0]);
}

template <typename T>
std::vector<Items::OwnedItem*> BagUniques(int tab) {
    (void)tab;
    return Items::GetInventoryUniques<T>();
}
}  // namespace

// Four columns 164 apart and rows 160 apart, each row starting 8 further left than the one above.
// Tile 5 is in row 1, column 1, which gives x = 164 - 8 = 156 and y = 150 - 160 = -10.
eng::Vec2 InventoryScrollPanel::TilePosition(int i) {
    const int row = i / 4;
    return {static_cast<float>((i % 4) * 164 - row * 8), static_cast<float>(150 - row * 160)};
}

// Up to eight tiles, two full rows, need no scrolling. Past that the division is whole-number: 9
// to 11 tiles give 36, and 12 to 15 give 196.
float InventoryScrollPanel::ScrollHeight(int tiles) {
    if (tiles <= 8) return 0;
    return 36.0f + static_cast<float>((tiles - 8) / 4) * 160.0f;
}

// Shows the total over all hits, not the power of one: 12.5 power with 3 hits reads "+37.5".
std::string InventoryScrollPanel::AttackText(const Weapon& weapon, bool specialAttack, bool mastered) {
    const int hits = specialAttack ? weapon.specialAttackHitCount : weapon.attackHitCount;
    return "+" +
           BagNumber(ItemMastery::WeaponPower(weapon, specialAttack, mastered) * static_cast<float>(hits));
}

std::string InventoryScrollPanel::DefenceText(const Items::Armour& armour, bool mastered) {
    // Protection is a fraction. In the default rounding mode nearbyint takes halves to the even
    // number, so 0.125 becomes 12.5 and reads "+12%".
    const float percent = ItemMastery::ArmourProtection(armour.protection, mastered) * 100;
    return "+" + std::to_string(static_cast<int>(std::nearbyint(percent))) + "%";
}

std::string InventoryScrollPanel::MasteryText(float m) {
    return std::to_string(static_cast<int>(std::nearbyint(m * 100))) + "% MASTERED";
}

// The edges of a spot count as inside, and the first spot that fits wins. The result points into
// the table, and null means there is nothing to dig here.
const InventoryScrollPanel::DigSpot* InventoryScrollPanel::DigSpotAt(eng::Vec2 at) {
    // The step of the trail is what the duck carries: each spot answers only its own clue, so a
    // restarted game never digs up a second map piece or a chest without its clue.
    for (const DigSpot& spot : kDigSpots)
        if (at.x >= spot.xMin && at.x <= spot.xMax && at.y >= spot.yMin && at.y <= spot.yMax &&
            Items::InventoryContains<QuestItem>(spot.needs))
            return &spot;
    return nullptr;
}

// A destroyed tile can still be listed among its parent's children, for instance just after Init
// has cleared the list, so those are left out.
std::vector<eng::Object*> InventoryScrollPanel::Tiles() const {
    std::vector<eng::Object*> tiles;
    if (eng::Object* parent = content.Get())
        for (eng::Object* child : parent->Children())
            if (!child->IsDestroyed() && child->Get<InventoryItem>()) tiles.push_back(child);
    return tiles;
}

// Each opening starts afresh: no item chosen, the intro in place of the details, and the weapons
// tab. Clearing closing lets LateUpdate hold the pause again.
void InventoryScrollPanel::OnEnable() {
    closing = false;
    item.reset();
    BagShow(intro, true);
    BagShow(main, false);
    Init("weapons");
}

void InventoryScrollPanel::Init(const std::string& tab) {
    eng::Object* list = content.Get();
    if (!list) {
        eng::Log::Error("InventoryScrollPanel: expected a content object for the tiles, found none");
        return;
    }
    for (eng::Object* child : list->Children()) GetEngine().Destroy(child);
    // Registered on each fill, because a tile's Click finds its way back to PrepareDetails through
    // this handle.
    InventoryItem::inventoryScrollPanel = eng::Ref<InventoryScrollPanel>(this);
    // Stays -1 for a name that is not in kTabs. The list is then empty, while currentTab and the
    // tab colours keep their last values.
    int id = -1;
    for (int t = 0; t < 5; ++t)
        if (tab == kTabs[t]) id = t;
    std::vector<Items::OwnedItem*> entries;
    switch (id) {
        case 0:
            entries = BagUniques<Weapon>(id);
            break;
        case 1:
            entries = BagUniques<Hat>(id);
            break;
        case 2:
            entries = BagUniques<Costume>(id);
            break;
        case 3:
            entries = BagUniques<Consumable>(id);
            break;
        case 4:
            entries = BagUniques<QuestItem>(id);
            break;
        default:
            break;
    }
    if (id >= 0) {
        currentTab = id;
        SelectTab(id);
    }
    // The tab's own name is used in the notice, so an empty weapons tab reads "NO weapons".
    if (eng::Text* empty = inventoryEmpty.Get()) empty->text = entries.empty() ? "NO " + tab : "";
    int i = 0;
    for (Items::OwnedItem* entry : entries) {
        eng::Object* tile = eng::Templates::Instantiate(InventoryItem::kTemplate, list);
        // Ends the loop, since later entries would ask for the same template. From here on i
        // counts the tiles really made, and the scroll height is worked out from it.
        if (!tile) break;
        if (auto* rect = tile->Get<eng::RectTransform>()) rect->anchoredPosition = TilePosition(i);
        GamepadSelectable* selectable = tile->Get<GamepadSelectable>();
        if (!selectable) selectable = kit::MakeSelectable(tile);
        // The bag runs with time stopped, so its tiles must stay selectable during a pause.
        selectable->disableOnPause = false;
        if (auto* inventoryItem = tile->Get<InventoryItem>()) inventoryItem->Init(*entry, i);
        ++i;
    }
    // The scroll panel may sit on the list itself or on one of its ancestors, so the search climbs
    // until it meets one.
    VavoDesignerScrollPanel* panel = nullptr;
    for (eng::Object* o = list; o && !panel; o = o->Parent()) panel = o->Get<VavoDesignerScrollPanel>();
    if (panel) panel->height = ScrollHeight(i);
    // The bar is faint up to eight tiles, the same limit below which ScrollHeight returns 0.
    // Change the two together.
    if (eng::Object* bar = scrollbar.Get())
        for (eng::Image* image : bar->GetAllInChildren<eng::Image>(true)) image->color.a = i > 8 ? 1 : 0.2f;
    // Runs after the new height is set, and only on a panel that has already started.
    if (panel && panel->Started()) panel->Init(false);
}

void InventoryScrollPanel::SelectTab(int id) {
    for (size_t t = 0; t < tabs.size(); ++t) {
        eng::Image* tab = tabs[t].Get();
        if (!tab) continue;
        const bool selected = static_cast<int>(t) == id;
        const eng::Color c = selected ? tabSelectedColour : tabNotSelectedColour;
        const eng::Color text = selected ? palette::white : palette::ink;
        tab->color = c;
        // The hover effect is given the new colours as well; otherwise it would go on working with
        // those of the tab's earlier state.
        if (auto* hover = tab->GetObject().Get<HoverEffects>()) hover->UpdateColours(c, text);
        if (eng::Object* label = tab->GetObject().FindChild("Label"))
            if (auto* caption = label->Get<eng::Text>()) caption->color = text;
    }
}

void InventoryScrollPanel::PrepareDetails(const Items::OwnedItem& chosen, eng::Color borderColor) {
    item = chosen;
    if (eng::Image* tier = icon.border.Get()) tier->color = borderColor;
    ShowDetails();
}

void InventoryScrollPanel::ShowDetails() {
    if (!item || !item->item) return;
    const Items::Item& it = *item->item;
    // The live entry, so mastery and colour are what the bag holds now.
    const Items::OwnedItem* live = InventoryItem::LiveEntry(it);
    // Falls back to the copy when the inventory no longer holds the item, as after the last one is
    // used up.
    const float m = live ? live->mastery : item->mastery;
    const bool mastered = m >= 1;
    UpdateEquippedState();
    BagShow(main, true);
    BagShow(intro, false);
    if (eng::Text* t = name.Get()) t->text = it.name;
    if (eng::Text* t = description.Get()) t->text = it.description;
    // An item fills only the rows that apply to it, so all are hidden first. Without this, a hat
    // shown after a sword would still carry the sword's attack rows.
    for (const StatDetails* row : {&attack, &special, &defence, &weakness, &resistance})
        BagShow(row->gameObject, false);
    if (const auto* weapon = it.As<Weapon>()) {
        BagStat(attack, AttackText(*weapon, false, mastered), mastered, ElementIcon(weapon->element));
        BagStat(special, AttackText(*weapon, true, mastered), mastered, ElementIcon(weapon->specialElement));
    } else if (const auto* armour = it.As<Items::Armour>()) {
        BagStat(defence, DefenceText(*armour, mastered), mastered, eng::SpriteRef("Battle/HealIcon"));
        if (armour->resistance != Items::Element::none)
            BagStat(resistance, "RESISTS", false, ElementIcon(armour->resistance));
        if (armour->weakness != Items::Element::none)
            BagStat(weakness, "WEAK TO", false, ElementIcon(armour->weakness));
    }
    const bool wearable = it.Is<Weapon>() || it.Is<Hat>() || it.Is<Costume>();
    BagShow(equipButton, wearable);
    BagShow(masteredContainer, wearable);
    BagShow(viewButton, it.viewable);
    eng::Log::Info(eng::LogText(it.id, " ", it.Kind().name));
    icon.Show(it);
    icon.ShowBorder(it);
    if (eng::Text* t = mastery.Get()) {
        // The percentage is shown only below full mastery; from 1 upwards the mastery100 text
        // takes its place. A mastery of 0.426 reads "43% MASTERED".
        t->text = MasteryText(m);
        t->GetObject().SetActive(!mastered);
    }
    if (eng::Text* t = mastery100.Get()) t->GetObject().SetActive(mastered);
    // The cap keeps the bar at its full width when mastery goes above 1.
    if (eng::Image* bar = masteryBar.Get())
        if (auto* rect = bar->GetRectTransform()) rect->sizeDelta.x = MasteryBarWidth(std::min(m, 1.0f));
    // These are the two cases Use handles. An item added to one place needs adding to the other,
    // or the button will be missing or do nothing.
    BagShow(useButton,
            (it.Is<QuestItem>() && it.id == kDigTool) || (it.Is<Consumable>() && it.id == kStrengthPotion));
    // Keys and pads go on to the item's own action, as the shop's cursor goes to its buy button.
    for (const eng::ObjectRef* action : {&equipButton, &useButton, &viewButton})
        if (eng::Object* o = action->Get(); o && o->ActiveSelf())
            if (auto* selectable = o->Get<GamepadSelectable>()) {
                // The first visible button that can be selected gets the cursor, in the order
                // equip, use, view. A strength potion can't be worn, so the cursor lands on use.
                StartRoutine(
                    GamepadSelectionController::Select(eng::Ref<GamepadSelectable>(selectable), 0.1f));
                break;
            }
}

// Called both when details are shown and right after equipping, so the button and the description
// colour follow what is worn now.
void InventoryScrollPanel::UpdateEquippedState() {
    if (!item || !item->item) return;
    const bool worn = Items::IsEquipped(item->item.get());
    if (eng::Text* t = equip.Get()) t->text = worn ? "EQUIPPED" : "EQUIP";
    if (eng::Object* button = equipButton.Get()) {
        const eng::Color c = worn ? equippedColour : unequippedColour;
        if (auto* face = button->Get<eng::Image>()) face->color = c;
        if (auto* hover = button->Get<HoverEffects>()) hover->UpdateColours(c, palette::white);
    }
    if (eng::Text* t = description.Get()) t->color = worn ? equippedColour : palette::ink;
}

void InventoryScrollPanel::Equip() {
    if (!item || !item->item) return;
    const Items::Item* it = item->item.get();
    const Items::OwnedItem* live = InventoryItem::LiveEntry(*it);
    // Uses the live colour, because the item may have been recoloured since the copy was taken.
    // This must come before UpdateWeaponImage, which reads the worn weapon from the profile.
    Items::Equip(it, live ? live->colourID : item->colourID);
    UpdateEquippedState();
    InventoryCanvas* bag = InventoryCanvas::instance.Get();
    // The item is already worn at this point; what follows is only display. A weapon needs its
    // picture loaded again, while a hat or costume needs just the puff, since the portrait follows
    // the profile.
    if (!bag) return;
    if (it->Is<Weapon>())
        bag->UpdateWeaponImage(true);
    else if (it->Is<Hat>())
        bag->Poof(bag->hatPosition.Get());
    else if (it->Is<Costume>())
        bag->Poof(bag->costumePosition.Get());
}

void InventoryScrollPanel::Use() {
    if (!item || !item->item) return;
    const Items::Item& it = *item->item;
    if (it.Is<QuestItem>() && it.id == kDigTool)
        UseDigTool();
    else if (it.Is<Consumable>() && it.id == kStrengthPotion)
        UseStrengthPotion();
}

void InventoryScrollPanel::UseDigTool() {
    // Once this quest is complete the tool does nothing at all, not even the failure notice.
    if (SaveData::QuestComplete(16)) return;
    const std::optional<eng::Vec2> at = OverworldVavoState::DuckPosition();
    // Having no duck position counts as a miss, just like standing in the wrong place.
    const DigSpot* spot = at ? DigSpotAt(*at) : nullptr;
    if (!spot) {
        if (auto info = eng::GetAssets().Load<MessageInfo>("Messages/Dig Failed"))
            Message::ShowMessage(info);
        else
            eng::Log::Warning("Bag: the \"Messages/Dig Failed\" notice is missing; the dig shows nothing");
        return;
    }
    // Trading the clue for the find moves the trail on: DigSpotAt asks for the clue, so once it is
    // gone the same spot no longer answers.
    Items::RemoveFromInventory<QuestItem>(spot->needs, false);
    Items::AddToInventory<QuestItem>(spot->gives);
    if (auto got = Items::GetItem<QuestItem>(spot->gives)) Message::ItemMessage(ItemNotice(*got));
    HideExtraViewButton();
}

// Here level is the one before drinking. Going from 97 to 100 still reads "Level Up"; only a
// potion drunk at 100 or above gets the dud text.
std::shared_ptr<MessageInfo> InventoryScrollPanel::PotionNotice(int level, int newLevel) {
    auto info = Message::DefaultMessage();
    info->colour = Skills::GetColour(Skills::Skill::strength);
    MessageInfo::IconArea area;
    area.icon = Skills::GetIcon(Skills::Skill::strength);
    area.colour = info->colour;
    area.iconSubtitle = "YOU ARE NOW LEVEL " + std::to_string(newLevel) + " STRENGTH";
    info->iconArea = {area};
    if (level < 100) {
        info->topTitle = "Level Up";
        info->topSubtitle = "Strength Level Increase";
        info->midSubtitle = "This should make it easier to open jars";
    } else {
        info->topTitle = "Dud Potion";
        info->topSubtitle = "Uh oh";
        info->midSubtitle = "You're already level 100, and you thought this would still work?!";
    }
    return info;
}

void InventoryScrollPanel::UseStrengthPotion() {
    if (!Items::InventoryContains<Consumable>(kStrengthPotion)) return;
    const int level = Player::GetLevel(Skills::Skill::strength);
    // Five levels, capped at 100: level 60 becomes 65 and level 97 becomes 100.
    const int newLevel = std::min(level + 5, 100);
    // Experience is set to the amount GetXP gives for the new level, not added to, so progress
    // made within the old level is not carried over.
    SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::strength,
                                             Player::GetXP(static_cast<float>(newLevel)));
    Items::RemoveFromInventory<Consumable>(kStrengthPotion, false);
    Message::ShowMessage(PotionNotice(level, newLevel));
    Music::DipMusicAndPlay("Jelly Prize " + std::to_string(eng::GlobalRandom().RangeInclusive(1, 2)));
    // The potion's count on its tile follows the bag.
    for (eng::Object* tile : Tiles())
        if (auto* t = tile->Get<InventoryItem>();
            t && t->item.item && t->item.item->id == kStrengthPotion && t->item.item->Is<Consumable>())
            t->UpdateImage();
    // When the last potion is gone, UpdateImage finds no entry and leaves the old tile standing,
    // so the whole tab is filled again to remove it.
    if (!Items::InventoryContains<Consumable>(kStrengthPotion)) Init(kTabs[currentTab]);
}

void InventoryScrollPanel::ShowViewableItem() {
    // The chosen item comes first; the remembered viewable one is used only when nothing has been
    // chosen.
    const Items::Item* it = item && item->item ? item->item.get() : currentViewableItem.get();
    if (it) ShowUpClose(*it);
}

// Works without a panel, which lets the showViewable hook below call it directly. Each call makes
// a new view.
void InventoryScrollPanel::ShowUpClose(const Items::Item& item) {
    const Items::Item* it = &item;
    if (!it->viewable) return;
    eng::Object* view = eng::Templates::Instantiate("Treasure View");
    if (!view) return;
    if (auto* canvas = view->Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();
    if (auto* t = view->FindChild("Card/Name")) t->Get<eng::Text>()->text = it->name;
    if (auto* t = view->FindChild("Card/Description")) t->Get<eng::Text>()->text = it->description;
    if (auto* p = view->FindChild("Card/Picture"))
        if (auto* image = p->Get<eng::Image>())
            image->sprite = it->icon.IsSet() ? eng::Sprites::Load(it->icon.Name()) : nullptr;
}

// Run after a quest item is given up. The remembered item is kept as long as any viewable quest
// item is still carried, even a different one.
void InventoryScrollPanel::HideExtraViewButton() {
    for (const Items::OwnedItem& entry : Items::inventory)
        if (entry.item && entry.item->Is<QuestItem>() && entry.item->viewable) return;
    currentViewableItem = nullptr;
}

void InventoryScrollPanel::LateUpdate() {
    // The game stays paused while the bag is up.
    if (!closing) eng::Time::SetTimeScale(0);
}

ENG_STATE_RESET(session, "Bag", [] { InventoryScrollPanelState::Reset(); });

namespace {
[[maybe_unused]] const bool kViewHook = (
    InventoryScrollPanelState::showViewable =
        [] {
            // With no viewable item remembered, the hook does nothing.
            if (const auto& it = InventoryScrollPanelState::currentViewableItem)
                InventoryScrollPanel::ShowUpClose(*it);
        },
    true);
}  // namespace

ENG_REGISTER(InventoryScrollPanel, void, [](eng::TypeBuilder<InventoryScrollPanel>& t) {
    t.Method("Init", &InventoryScrollPanel::Init)
        .Method("Equip", &InventoryScrollPanel::Equip)
        .Method("Use", &InventoryScrollPanel::Use)
        .Method("ShowViewableItem", &InventoryScrollPanel::ShowViewableItem);
})
