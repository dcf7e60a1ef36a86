#include "overworld/props/GroundItem.h"

#include <algorithm>
#include <cmath>

#include "core/audio/Music.h"
#include "core/ui/Message.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Round.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "profile/ItemNotice.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace {
ItemType CatalogueType(GroundItem::Type type) {
    switch (type) {
        case GroundItem::Type::weapon:
            return ItemType::Weapon;
        case GroundItem::Type::costume:
            return ItemType::Costume;
        case GroundItem::Type::hat:
            return ItemType::Hat;
        default:
            return ItemType::QuestItem;
    }
}

bool HasClam(const std::string& clam) {
    const auto& taken = SaveData::currentSaveProfile.collectedClamIds;
    return std::find(taken.begin(), taken.end(), clam) != taken.end();
}
}  // namespace

GroundItem::Type GroundItem::TypeNamed(const std::string& name) {
    if (name == "weapon") return Type::weapon;
    if (name == "costume") return Type::costume;
    if (name == "hat") return Type::hat;
    if (name == "clam") return Type::clam;
    if (!name.empty() && name != "quest")
        eng::Log::Warning("Ground item: unknown type \"" + name + "\"; it is taken for a quest item");
    return Type::quest;
}

std::string GroundItem::ClamId() const {
    const eng::Vec3 at = GetObject().Position();
    return eng::LogText(eng::RoundHalfEvenToInt(at.x), " ", eng::RoundHalfEvenToInt(at.y));
}

bool GroundItem::HasBeenCollected() const {
    switch (type) {
        case Type::weapon:
        case Type::costume:
        case Type::hat: {
            auto item = Items::GetItem(id, CatalogueType(type));
            return item && Items::InventoryContains(item.get());
        }
        case Type::quest: {
            auto item = Items::GetItem(id, ItemType::QuestItem);
            return (item && Items::InventoryContains(item.get())) ||
                   (questID >= 0 && SaveData::QuestComplete(questID));
        }
        case Type::clam:
            return HasClam(ClamId()) || SaveData::QuestComplete(kClamQuest);
    }
    return false;
}

void GroundItem::SetColour() {
    if (type != Type::hat && type != Type::costume) return;
    auto item = Items::GetItem(id, CatalogueType(type));
    const auto* armour = dynamic_cast<const Items::Armour*>(item.get());
    eng::Object* icon = GetObject().Child(0);
    eng::Object* overlay = GetObject().Child(2);
    if (!armour || !icon || !overlay) return;
    auto* renderer = overlay->Get<eng::SpriteRenderer>();
    if (!renderer) return;
    const int c = Items::GetArmourColour(*armour);
    renderer->sprite = eng::Sprites::Load(armour->colourIcon.Name());
    const auto& colours = armour->graphics.colours;
    if (c >= 0 && c < static_cast<int>(colours.size())) renderer->color = colours[static_cast<size_t>(c)];
    const float s = icon->LocalScale().x;
    overlay->SetLocalScale({s, s, s});
}

void GroundItem::CollectItem() {
    eng::Log::Info("COLLECTING ITEM");
    Music::DipMusicAndPlay("New Item");
    auto item = Items::GetItem(id, CatalogueType(type));
    if (!item) {
        eng::Log::Error(
            eng::LogText("Ground item: the catalogue has no item ", id, " of its type; nothing is given"));
        return;
    }
    Items::AddToInventory(item);
    if (type == Type::clam && !HasClam(ClamId()))
        SaveData::currentSaveProfile.collectedClamIds.push_back(ClamId());
    Message::ItemMessage(ItemNotice(*item));
    SaveData::Save(false);
}

void GroundItem::Start() {
    if (HasBeenCollected())
        GetEngine().Destroy(&GetObject());
    else
        SetColour();
}

void GroundItem::Update() {
    // The duck is looked for on every 11th frame only.
    if (++i <= 10) return;
    i = 0;
    const OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec3 d = duck->GetObject().Position() - GetObject().Position();
    if (std::abs(d.x) < 0.5f && std::abs(d.y) < 0.25f) {
        CollectItem();
        GetEngine().Destroy(&GetObject());
    }
}
