/*
 * Runs the dye shop screen from opening to removal. OnEnable dresses the portrait and makes a tile
 * for each owned hat or costume it can show; PrepareDetails takes the chosen piece, and the arrows
 * or splats change costumeColID, the colour on trial. Update redraws splats, marks and buttons
 * from that state each frame, so the other methods mostly just set it. Purchase writes the colour
 * into the bag entry and takes the coins. Close plays the closing animation, and Kill then
 * destroys the object, which leads to OnDestroy undoing the shared flags and the menu hold.
 */
#include "shop/SalonScrollUI.h"

#include <cmath>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/Kit.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "looks/AvatarGenerator.h"
#include "looks/VavoGraphics.h"
#include "overworld/DoorState.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Coins.h"
#include "profile/SaveData.h"
#include "shop/InventoryItem.h"

namespace {
void DyeSetActive(const eng::ObjectRef& o, bool active) {
    if (eng::Object* object = o.Get()) object->SetActive(active);
}
// Returned by reference, so the subtraction in Purchase changes the save profile itself.
int& DyePurse() {
    return SaveData::currentSaveProfile.coins;
}
}  // namespace

// Columns are 164 apart and rows 160, with y going down. Tile 5 is row 1, column 1, so it lands at
// x = 164 - 8 = 156, y = -160.
eng::Vec2 SalonScrollUI::TilePosition(int i) {
    const int row = i / 4;
    return {static_cast<float>((i % 4) * 164 - row * 8), static_cast<float>(-row * 160)};
}

float SalonScrollUI::ScrollHeight(int tiles) {
    if (tiles <= 8) return 0;
    return 36.0f + static_cast<float>((tiles - 8) / 4) * 160.0f;
}

int SalonScrollUI::StepColour(int from, int count, bool right) {
    if (count <= 0) return 0;
    // A colour outside the table enters it at the end the step comes from: right starts at 0, left
    // at the last colour.
    if (from < 0 || from >= count) return right ? 0 : count - 1;
    // Stepping left adds count before taking 1, because the remainder of a negative number is
    // negative in C++. With six colours, left from 0 gives (0 + 6 - 1) % 6 = 5, and right from 5
    // gives 0.
    return right ? (from + 1) % count : (from + count - 1) % count;
}

int SalonScrollUI::ColourCount() const {
    return currentShopItem ? static_cast<int>(currentShopItem->graphics.colours.size()) : 6;
}

// Hats and costumes have separate colour tables, so changingHat must match currentShopItem before
// this is called; PrepareDetails sets both together. White stands in while nothing is chosen.
eng::Color SalonScrollUI::PieceColour(int colour) const {
    if (!currentShopItem) return eng::Color::White();
    return changingHat ? Items::GetHatColour(currentShopItem->id, colour)
                       : Items::GetCostumeColour(currentShopItem->id, colour);
}

// Filters on InventoryItem, so other children of the content object are not taken for tiles.
std::vector<eng::Object*> SalonScrollUI::Tiles() const {
    std::vector<eng::Object*> tiles;
    if (eng::Object* parent = content.Get())
        for (eng::Object* child : parent->Children())
            if (child->Get<InventoryItem>()) tiles.push_back(child);
    return tiles;
}

void SalonScrollUI::OnEnable() {
    open = uiOpen = true;
    closing_ = false;
    StartRoutine(animationGroup.Animate(true, nullptr, false));
    eng::Log::Info("on enable called");
    DoorState::dyeUI = true;
    // The dialogue's shop button stops time again right after the screen is made.
    eng::Time::SetTimeScale(1);
    // Paired with the release in OnDestroy.
    OverworldVavoState::HoldForMenu(true);
    if (auto* canvas = GetObject().Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();

    const VavoAppearance& look = SaveData::currentSaveProfile.appearance;
    if (AvatarGenerator* portrait = avatarGenerator.Get()) {
        portrait->GenerateLargeForDyeShop(look, nullptr, true);
        avatarDG = portrait->currentAvatar;
        eng::Log::Info("Generating");
    }
    if (VavoGraphics* duck = avatarDG.Get()) {
        duck->appearance = look;
        // The portrait starts without hat or costume; PrepareDetails then puts on only the piece
        // being dyed.
        duck->appearance.hatID = 0;
        duck->appearance.costumeID = 0;
    }

    eng::Object* list = content.Get();
    if (!list) {
        eng::Log::Error("SalonScrollUI: expected a content object for the tiles, found none");
        return;
    }
    for (eng::Object* child : list->Children()) GetEngine().Destroy(child);
    // Set before the tiles are made, so it already points to this screen when each InventoryItem
    // is initialised.
    InventoryItem::salonScrollPanel = eng::Ref<SalonScrollUI>(this);
    // Counts tiles made, not bag entries. Skipped entries leave no gap in the grid, and the first
    // tile is index 0 even when weapons come before it in the bag.
    int i = 0;
    for (const Items::OwnedItem& entry : Items::inventory) {
        if (!entry.item) {
            eng::Log::Warning("SalonScrollUI: an owned entry names no catalogue item; it gets no tile");
            continue;
        }
        if (!entry.item->Is<Hat>() && !entry.item->Is<Costume>()) continue;
        // The empty-bag text is cleared only once a piece that can be dyed turns up, so a bag
        // holding only weapons keeps it.
        if (i == 0)
            if (eng::Text* empty = inventoryEmpty.Get()) empty->text = "";
        eng::Object* tile = eng::Templates::Instantiate(itemPrefab, list);
        if (!tile) break;
        if (auto* rect = tile->Get<eng::RectTransform>()) rect->anchoredPosition = TilePosition(i);
        GamepadSelectable* selectable = tile->Get<GamepadSelectable>();
        // A prefab without a selectable gets one here, so the first tile can take the gamepad
        // focus below.
        if (!selectable) selectable = kit::MakeSelectable(tile);
        if (auto* inventoryItem = tile->Get<InventoryItem>()) inventoryItem->Init(entry, i);
        if (i == 0)
            StartRoutine(GamepadSelectionController::Select(eng::Ref<GamepadSelectable>(selectable), 0.3f));
        eng::Log::Info("initing item");
        ++i;
    }
    // The screen may still be hidden while it fills, so the panel is looked up whatever its state.
    VavoDesignerScrollPanel* panel = nullptr;
    for (eng::Object* o = list; o && !panel; o = o->Parent()) panel = o->Get<VavoDesignerScrollPanel>();
    // Eight tiles make two full rows, which fit without scrolling. A longer list gets a scroll
    // height; a shorter one has its bar faded and its dragging switched off.
    if (i > 8) {
        if (panel) panel->height = ScrollHeight(i);
    } else if (eng::Object* bar = scrollbar.Get()) {
        if (auto* drag = bar->Get<ScrollbarDL>()) drag->Disable();  // paddle at the top, dragging off
        for (eng::Image* image : bar->GetAllInChildren<eng::Image>(true)) image->color.a = 0.2f;
    }
    if (panel && panel->Started()) panel->Init(false);
}

// Sets both colour fields whatever the piece is. PrepareDetails sets the other piece's ID to 0, so
// only the chosen one is worn.
void SalonScrollUI::ShowColourOnPortrait() {
    if (VavoGraphics* duck = avatarDG.Get()) {
        duck->appearance.hatColourID = costumeColID;
        duck->appearance.costumeColourID = costumeColID;
    }
}

// Makes a tile's piece the one being dyed. The order matters: currentShopItem and changingHat come
// first, because ColourCount, PieceColour and the portrait code below read them.
void SalonScrollUI::PrepareDetails(const Items::OwnedItem& _item, eng::Color borderColor) {
    if (!_item.item || !_item.item->Is<Items::Armour>()) {
        eng::Log::Warning("SalonScrollUI: only hats and costumes can be dyed; the choice is ignored");
        return;
    }
    // Prefers the entry now in the bag to the one passed in, since Purchase changes the colour in
    // the bag entry. The passed entry serves only when no live one is found.
    const Items::OwnedItem* live = InventoryItem::LiveEntry(*_item.item);
    const Items::OwnedItem& entry = live ? *live : _item;
    // The cast is unchecked; the Is<Items::Armour> test above is what makes it valid.
    currentShopItem = std::static_pointer_cast<const Items::Armour>(_item.item);
    changingHat = currentShopItem->Is<Hat>();
    // A negative colourID means the entry holds no colour of its own, so the colour comes from the
    // item rules instead.
    costumeColID = entry.colourID >= 0 ? entry.colourID : Items::GetArmourColour(*currentShopItem);
    ShowColourOnPortrait();
    DyeSetActive(topIcon, true);
    if (eng::Text* help = helpText.Get()) help->GetObject().SetActive(false);
    // Activates the holder of each splat. Which splats inside show is decided by Update, from the
    // number of colours the piece has.
    for (const PaintSplat& s : paintSplats)
        if (eng::Image* splat = s.splat.Get())
            if (eng::Object* parent = splat->GetObject().Parent()) parent->SetActive(true);
    currentItem = item = entry;
    if (eng::Image* brush = paintbrush.Get()) brush->color = PieceColour(costumeColID);
    if (eng::Image* tier = icon.border.Get()) tier->color = borderColor;
    if (VavoGraphics* duck = avatarDG.Get()) {
        if (changingHat) {
            duck->appearance.hatID = currentShopItem->id;
            duck->appearance.costumeID = 0;
        } else {
            duck->appearance.costumeID = currentShopItem->id;
            duck->appearance.hatID = 0;
        }
    }
    icon.Show(*currentShopItem);
    if (eng::Text* t = name.Get()) t->text = currentShopItem->name;
}

void SalonScrollUI::changeColourButton(bool right) {
    if (!currentShopItem) return;
    costumeColID = StepColour(costumeColID, ColourCount(), right);
    ShowColourOnPortrait();
    eng::Log::Info(eng::LogText("colour ", costumeColID));
}

// Ids outside the piece's table are ignored, so a splat beyond its colours cannot be chosen: with
// four colours, only 0 to 3 are accepted.
void SalonScrollUI::SetColour(int id) {
    if (!currentShopItem || id < 0 || id >= ColourCount()) return;
    costumeColID = id;
    ShowColourOnPortrait();
    eng::Log::Info(eng::LogText("colour ", costumeColID));
}

// Every refusal comes before the first change: no piece chosen, piece gone from the bag, colour
// already owned, too few coins. A refused purchase therefore leaves the bag and the purse as they
// were.
void SalonScrollUI::Purchase() {
    if (!currentShopItem) return;
    Items::OwnedItem* owned = InventoryItem::LiveEntry(*currentShopItem);
    if (!owned) {
        eng::Log::Warning("SalonScrollUI: the piece to dye is no longer in the bag; nothing is bought");
        return;
    }
    // The colour the piece already has is not for sale (a second press buys nothing).
    if (owned->colourID == costumeColID) return;
    VavoGraphics* duck = avatarDG.Get();
    if (DyePurse() < kPrice) {
        eng::Log::Info("You don't have enough coins to buy this");
        if (duck) duck->hurt = true;
        return;
    }
    owned->colourID = costumeColID;
    // A worn piece also has its colour in the saved appearance, so that is updated along with the
    // bag entry. For a piece not worn, the appearance must stay alone, as its colour belongs to
    // whatever is worn.
    if (Items::IsEquipped(currentShopItem.get())) {
        VavoAppearance& look = SaveData::currentSaveProfile.appearance;
        if (changingHat)
            look.hatColourID = costumeColID;
        else
            look.costumeColourID = costumeColID;
    }
    if (duck) duck->happy = true;
    DyePurse() -= kPrice;
    // The tiles refresh after the new colour is stored.
    for (eng::Object* tile : Tiles())
        if (auto* inventoryItem = tile->Get<InventoryItem>()) inventoryItem->UpdateImage();
}

void SalonScrollUI::Update() {
    if (eng::Text* t = yourCoins.Get()) t->text = Coins::GetCoinString(DyePurse(), true);
    if (currentShopItem) {
        if (eng::Image* tier = icon.border.Get()) {
            if (currentShopItem->tier == 5) {
                // Unscaled time keeps the tier 5 border moving while the game is stopped. At half
                // a unit per second, the hue goes round once in two seconds.
                rainbow += eng::Time::unscaledDeltaTime() * 0.5f;
                if (rainbow >= 1) rainbow = 0;
                tier->GetMaterial().SetFloat("_HueShift", rainbow);
            }
        }
        const Items::OwnedItem* owned = InventoryItem::LiveEntry(*currentShopItem);
        // -1 matches no splat index, so a piece no longer in the bag shows no check mark.
        const int ownColour = owned ? owned->colourID : -1;
        const VavoGraphics* duck = avatarDG.Get();
        // The highlight follows the colour the portrait wears, and falls back to costumeColID when
        // there is no portrait. The check mark is separate: it stays on the colour already owned
        // while others are tried.
        const int shown =
            duck ? (changingHat ? duck->appearance.hatColourID : duck->appearance.costumeColourID)
                 : costumeColID;
        const int count = ColourCount();
        for (size_t c = 0; c < paintSplats.size(); ++c) {
            const PaintSplat& s = paintSplats[c];
            const bool exists = static_cast<int>(c) < count;
            if (eng::Image* splat = s.splat.Get()) {
                splat->GetObject().SetActive(exists);
                if (exists) splat->color = PieceColour(static_cast<int>(c));
            }
            if (eng::Image* h = s.highlight.Get())
                h->GetObject().SetActive(exists && static_cast<int>(c) == shown);
            if (eng::Image* k = s.checkMark.Get())
                k->GetObject().SetActive(exists && static_cast<int>(c) == ownColour);
        }
        if (eng::Image* brush = paintbrush.Get()) brush->color = PieceColour(costumeColID);
        // The same comparison that Purchase uses to refuse, so the buy button is hidden exactly
        // when the shown colour is the stored one.
        const bool ownColourShown = costumeColID == ownColour;
        DyeSetActive(ownedButton, ownColourShown);
        DyeSetActive(buyButton, !ownColourShown);
        DyeSetActive(coinPrice, !ownColourShown);
        if (eng::Object* badge = coinPrice.Get())
            if (auto* t = badge->GetInChildren<eng::Text>(true)) t->text = ownColourShown ? " " : kPriceText;
    }
    if (Input2::backDown() || Input2::menuDown()) {
        eng::Log::Info("closing");
        Close();
    }
}

void SalonScrollUI::Close() {
    // Acts only while time is stopped and no close is under way. A back press before the dialogue
    // has stopped time is ignored, and a second press does not start the animation twice.
    if (closing_ || !(eng::Time::timeScale() < 0.1f)) return;
    closing_ = true;
    // The callback runs after the animation, so it holds a reference it can test instead of a bare
    // pointer.
    eng::Ref<SalonScrollUI> self(this);
    StartRoutine(animationGroup.Animate(
        false,
        [self] {
            if (SalonScrollUI* dye = self.Get()) dye->Kill();
        },
        false));
    // Time resumes as the closing animation starts, not when it ends.
    eng::Time::SetTimeScale(1);
}

void SalonScrollUI::Kill() {
    GetEngine().Destroy(&GetObject());
}

void SalonScrollUI::OnDestroy() {
    open = uiOpen = false;
    // Cleared only if it still points here, so a newer screen that has taken the slot keeps it.
    if (InventoryItem::salonScrollPanel.Get() == this) InventoryItem::salonScrollPanel = {};
    OverworldVavoState::HoldForMenu(false);
}

// These statics outlive any one screen, so they need a reset of their own.
ENG_STATE_RESET(program, "Dye shop", [] {
    SalonScrollUI::changingHat = false;
    SalonScrollUI::uiOpen = SalonScrollUI::open = false;
    SalonScrollUI::currentItemGameObject = {};
});

ENG_REGISTER(SalonScrollUI, void, [](eng::TypeBuilder<SalonScrollUI>& t) {
    t.Field("costumeColID", &SalonScrollUI::costumeColID)
        .Method("Purchase", &SalonScrollUI::Purchase)
        .Method("Close", &SalonScrollUI::Close)
        .Method("Kill", &SalonScrollUI::Kill);
})
