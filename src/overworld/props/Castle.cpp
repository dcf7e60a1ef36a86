/*
 * Opens castle doors for a key and pays out the chest behind them, keeping both results as flags
 * in the profile. CastleDoor reads its flag every frame and slides its leaf to match, so setting
 * the flag is all it takes to open it. CastleChest serves whichever door DoorState names, and its
 * flag is set only after the change to the prize scene has been accepted.
 */
#include "overworld/props/Castle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorState.h"
#include "overworld/OverworldState.h"
#include "overworld/OverworldVavo.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace castle {
namespace {
// A flag of the profile's three castle rooms; an imported profile may hold fewer.
bool Flag(const std::vector<bool>& flags, int k) {
    // A missing entry counts as not set, so a short list reads as closed doors and unopened
    // chests.
    return k >= 0 && k < static_cast<int>(flags.size()) && flags[static_cast<size_t>(k)];
}
void SetFlag(std::vector<bool>& flags, int k) {
    if (k < 0) return;
    // Grows the list just far enough: setting flag 2 in a list of one gives three entries, with
    // the new entry 1 false.
    if (k >= static_cast<int>(flags.size())) flags.resize(static_cast<size_t>(k) + 1);
    flags[static_cast<size_t>(k)] = true;
}
// The area is a square, not a circle: with d 0.2, offsets of 0.15 on both axes count as near
// although the straight distance is about 0.21.
bool Near(eng::Vec2 a, eng::Vec2 b, float d) {
    return std::abs(a.x - b.x) < d && std::abs(a.y - b.y) < d;
}
}  // namespace
}  // namespace castle

bool CastleDoor::IsOpen() const {
    return castle::Flag(SaveData::currentSaveProfile.castleDoorsOpen, id);
}

void CastleDoor::Start() {
    // A door opened earlier starts fully open instead of sliding again when the room loads.
    i = IsOpen() ? 1.0f : 0.0f;
}

void CastleDoor::Update() {
    const bool opened = IsOpen();
    if (eng::Object* m = mask.Get(); m && m->ActiveSelf() != opened) m->SetActive(opened);
    // The slide takes half a second either way, and the clamp holds it at its ends.
    i = std::clamp(i + (opened ? 2.0f : -2.0f) * eng::Time::deltaTime(), 0.0f, 1.0f);
    static const eng::AnimationCurve ease = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    if (eng::Object* leaf = door.Get())
        leaf->SetLocalPosition(closedPosition + (openPosition - closedPosition) * ease.Evaluate(i));
    if (opened) return;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck || !castle::Near(duck->GetObject().Position().xy(), GetObject().Position().xy(), 0.2f)) return;
    if (!Items::InventoryContains<QuestItem>(kKey)) return;
    // The key is spent and the flag set in the same frame; the leaf starts to move on the next
    // Update, when IsOpen() turns true.
    Items::RemoveFromInventory<QuestItem>(kKey, false);
    castle::SetFlag(SaveData::currentSaveProfile.castleDoorsOpen, id);
}

void CastleChest::Update() {
    const int k = DoorState::castleChestId;
    auto& p = SaveData::currentSaveProfile;
    const bool taken = castle::Flag(p.castleChestsOpen, k);
    // While opening is set the picture is left alone, so the chest does not switch to its open
    // sprite during the wipe. Comparing names avoids loading the sprite every frame.
    if (!opening)
        if (auto* r = GetObject().Get<eng::SpriteRenderer>()) {
            const std::string& name = (taken ? open : closed).Name();
            if (!name.empty() && (!r->sprite || r->sprite->name != name))
                r->sprite = eng::Sprites::Load(name);
        }
    if (taken || opening) return;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // The duck must stand half a unit below the chest's position, give or take 0.2 on each axis.
    const eng::Vec2 front = GetObject().Position().xy() + eng::Vec2{0, -0.5f};
    if (!duck || !castle::Near(duck->GetObject().Position().xy(), front, 0.2f)) return;
    if (k < 0 || k >= static_cast<int>(chests.size())) {
        eng::Log::Error(eng::LogText("CastleChest: expected prizes for castle door ", k, ", found ",
                                     chests.size(), " lists; the chest stays shut"));
        // Stops further attempts, so the error is logged once and not every frame.
        opening = true;
        return;
    }
    // Another wipe still running would swallow the request: wait for it, so no prize is lost.
    if (Transition::isTransitioning) return;
    OverworldState::currentPrizes = chests[static_cast<size_t>(k)].prizes;
    Transition::ToScene("Prize", Transition::Type::slider, 4);
    // If the request did not take, nothing has been marked yet and the next Update tries again.
    if (!Transition::isTransitioning || Transition::targetScene != "Prize") return;
    castle::SetFlag(p.castleChestsOpen, k);
    opening = true;
}

// A list's position is its door id, so the order matters: door 0 pays 300 coins and hat 26, door 2
// pays 500 coins, a jelly coin and costume 29.
std::vector<CastleChest::Chest> CastleChest::Plan() {
    auto coins = [](int n) { return NPCPrize(n); };
    auto item = [](ItemType type, int id) {
        NPCPrize p;
        p.type = NPCPrize::Type::item;
        p.itemType = type;
        p.itemId = id;
        return p;
    };
    NPCPrize jelly;
    jelly.type = NPCPrize::Type::jellyCoin;
    jelly.amount = 1;
    return {{{coins(300), item(ItemType::Hat, 26)}},
            {{coins(400), item(ItemType::Weapon, 30)}},
            {{coins(500), jelly, item(ItemType::Costume, 29)}}};
}

// The chest's prize lists are not a registered field; while they are empty, reaching an untaken
// chest ends in the logged error.
ENG_REGISTER(CastleDoor, void, [](eng::TypeBuilder<CastleDoor>& t) {
    t.Field("id", &CastleDoor::id)
        .Field("closedPosition", &CastleDoor::closedPosition)
        .Field("openPosition", &CastleDoor::openPosition);
})
ENG_REGISTER(CastleChest, void, [](eng::TypeBuilder<CastleChest>& t) {
    t.Field("closed", &CastleChest::closed).Field("open", &CastleChest::open);
})
