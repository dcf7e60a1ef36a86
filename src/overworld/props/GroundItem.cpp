/*
 * An item checks the profile when it starts and destroys itself if it was already taken; otherwise
 * it tints its picture and then polls the duck's position. Once the duck is on it, CollectItem
 * adds the catalogue item to the bag, shows the notice and saves, and the object is destroyed.
 * HasBeenCollected reads the same inventory and clam list that CollectItem writes, which is what
 * keeps a taken item away after a reload.
 */
#include "overworld/props/GroundItem.h"

#include <algorithm>
#include <cmath>

#include "core/audio/Music.h"
#include "core/ui/Message.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/math/Round.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "profile/ItemNotice.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace {
// Quest items and clams both leave the switch and end as QuestItem, since a clam is given as a
// quest item too.
ItemType CatalogueType(GroundItem::Type type) {
    switch (type) {
        case GroundItem::Type::weapon:
            return ItemType::Weapon;
        case GroundItem::Type::costume:
            return ItemType::Costume;
        case GroundItem::Type::hat:
            return ItemType::Hat;
        case GroundItem::Type::quest:
        case GroundItem::Type::clam:
            break;
    }
    return ItemType::QuestItem;
}
}  // namespace

namespace {
bool ClamTaken(const std::string& clam) {
    const auto& taken = SaveData::currentSaveProfile.collectedClamIds;
    return std::find(taken.begin(), taken.end(), clam) != taken.end();
}
}  // namespace

// A clam is known by its rounded position: one at (12.5, -3.2) becomes "12 -3", as halves go to
// the even number. Two clams must therefore not round to the same spot, and moving one on the map
// can make it count as untaken in existing saves.
std::string GroundItem::ClamId() const {
    const eng::Vec3 p = GetObject().Position();
    return eng::LogText(eng::RoundHalfEvenToInt(p.x), " ", eng::RoundHalfEvenToInt(p.y));
}

bool GroundItem::HasBeenCollected() const {
    switch (type) {
        case Type::weapon:
            return Items::InventoryContains<Weapon>(id);
        case Type::costume:
            return Items::InventoryContains<Costume>(id);
        case Type::hat:
            return Items::InventoryContains<Hat>(id);
        case Type::quest:
            // A quest item may be used up and leave the bag, so the finished quest also counts. A
            // questID of -1 skips that test.
            return Items::InventoryContains<QuestItem>(id) ||
                   (questID >= 0 && SaveData::QuestComplete(questID));
        case Type::clam: {
            // Finishing the clam quest removes the remaining clams as well, taken or not.
            return ClamTaken(ClamId()) || SaveData::QuestComplete(kClamQuest);
        }
    }
    return false;
}

void GroundItem::Start() {
    if (HasBeenCollected()) {
        eng::Destroy(&GetObject());
        return;
    }
    SetColour();
}

// Tints the third child, the colour overlay, to match the armour. It leaves the picture alone if
// the id isn't armour or the object has fewer than three children.
void GroundItem::SetColour() {
    if (type != Type::hat && type != Type::costume) return;
    auto item = Items::GetItem(id, CatalogueType(type));
    auto* armour = dynamic_cast<const Items::Armour*>(item.get());
    const auto& children = GetObject().Children();
    if (!armour || children.size() < 3) return;
    auto* overlay = children[2]->Get<eng::SpriteRenderer>();
    if (!overlay) return;
    const int c = Items::GetArmourColour(*armour);
    overlay->sprite = eng::Sprites::Load(armour->colourIcon.Name());
    const auto& colours = armour->graphics.colours;
    // A colour index outside the armour's palette keeps the overlay's present colour.
    if (c >= 0 && c < static_cast<int>(colours.size())) overlay->color = colours[static_cast<size_t>(c)];
    // The overlay takes the first child's x scale on all axes so that the two pictures line up.
    const float s = children[0]->LocalScale().x;
    children[2]->SetLocalScale({s, s, s});
}

void GroundItem::Update() {
    // The test runs on every eleventh frame.
    if (++i <= 10) return;
    i = 0;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec2 d = duck->GetObject().Position().xy() - GetObject().Position().xy();
    if (std::abs(d.x) >= 0.5f || std::abs(d.y) >= 0.25f) return;
    CollectItem();
    eng::Destroy(&GetObject());
}

void GroundItem::CollectItem() {
    eng::Log::Info("COLLECTING ITEM");
    Music::DipMusicAndPlay("New Item");
    auto item = Items::GetItem(id, CatalogueType(type));
    if (!item) {
        eng::Log::Error(eng::LogText("GroundItem: expected a catalogue item of type ", static_cast<int>(type),
                                     " with id ", id, "; nothing given"));
        return;
    }
    // Recorded only after the catalogue lookup succeeded, and before the save below, so the clam's
    // id and the item are stored together.
    if (type == Type::clam && !ClamTaken(ClamId()))
        SaveData::currentSaveProfile.collectedClamIds.push_back(ClamId());
    Items::AddToInventory(item);
    Message::ItemMessage(ItemNotice(*item));
    SaveData::Save(false);
}

ENG_REGISTER(GroundItem, void, [](eng::TypeBuilder<GroundItem>& t) {
    t.Field("id", &GroundItem::id).Field("type", &GroundItem::type).Field("questID", &GroundItem::questID);
})
