// What the prize points pay: coins, tickets, a jelly coin, a shop item or three levels of a skill.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "training/TrainingWords.h"
#include "training/sidegames/JellyCoin.h"

namespace {
// Lists the skills that can still rise. A skill below level 1 is left out, as is one at 100. The
// result may be empty, so callers must check before picking from it.
std::vector<Skills::Skill> SkillsBelow100() {
    std::vector<Skills::Skill> open;
    for (Skills::Skill s : Skills::kAll) {
        const int level = Player::GetLevel(s);
        if (level >= 1 && level <= 99) open.push_back(s);
    }
    return open;
}

// True for shop items that are on sale, aren't consumables and aren't already in the inventory.
// Since GivePrize adds each item to the inventory, a won item drops out of the next draw. A null
// item fails the first cast and is refused.
bool MachineMayGive(const eng::AssetPtr<Items::Item>& item) {
    const auto* shop = dynamic_cast<const Items::ShopItem*>(item.get());
    return shop && !dynamic_cast<const Consumable*>(shop) && shop->availableToBuy &&
           !Items::InventoryContains(shop);
}

MessageInfo::IconArea& FirstIconArea(MessageInfo& info) {
    if (info.iconArea.empty()) info.iconArea.emplace_back();
    return info.iconArea.front();
}

// The point's own copy of its message, so rewriting it never touches the shared asset.
MessageInfo& OwnMessage(JellyWinPoint& point) {
    // Copying the current message keeps the fields the caller doesn't rewrite. Each call replaces
    // the pointer, so a reference kept from an earlier call may no longer be valid.
    point.messageInfo = point.messageInfo ? std::make_shared<MessageInfo>(*point.messageInfo)
                                          : std::make_shared<MessageInfo>();
    return *point.messageInfo;
}

// Returns the first registered point that passes the test, skipping any already destroyed, or null
// if there is no machine or no match. It takes a plain function pointer, so the lambdas passed in
// can't capture anything.
JellyWinPoint* FirstPoint(bool (*is)(const JellyWinPoint&)) {
    JellyCoin* machine = JellyCoin::instance.Get();
    if (!machine) return nullptr;
    for (const eng::Ref<JellyWinPoint>& ref : machine->winPoints)
        if (JellyWinPoint* p = ref.Get(); p && is(*p)) return p;
    return nullptr;
}
}  // namespace

bool JellyWinPoint::LevelsRunOut() {
    return SaveData::currentSaveProfile.stats.GetTotalLevel() >= 800 || SkillsBelow100().empty();
}

// Registers the point for FirstPoint. If no machine exists at that moment it is silently left out,
// so it can still pay its own prize but can't be found as a substitute.
void JellyWinPoint::Start() {
    if (JellyCoin* machine = JellyCoin::instance.Get())
        machine->winPoints.push_back(eng::Ref<JellyWinPoint>(this));
}

void JellyWinPoint::RandomSkill() {
    // With no levels to give, a jelly coin is paid instead and the message is borrowed from a
    // jelly point on an active board. If there is none, the coin is still paid and the message
    // stays as it was.
    if (LevelsRunOut()) {
        SaveData::currentSaveProfile.jellyCoins += 1;
        if (JellyWinPoint* jelly = FirstPoint(
                [](const JellyWinPoint& p) { return p.jellyCoin && p.GetObject().ActiveInHierarchy(); })) {
            messageInfo = jelly->messageInfo;
            eng::Log::Info("Message info changed to " +
                           (messageInfo ? messageInfo->midSubtitle : std::string()));
        }
        return;
    }
    const std::vector<Skills::Skill> open = SkillsBelow100();
    // The check above guarantees at least one open skill, so the index is valid.
    skill = open[JellyCoin::Rng().PickIndex(open.size())];
    const int from = Player::GetLevel(skill);
    // Capped at 100, and the message uses the real difference: from 98 the gain is 2 levels, not
    // 3. Adding the gap between the two levels' XP, instead of setting a total, keeps progress
    // already made within the current level.
    const int to = std::min(from + 3, 100);
    Player::AddXP(skill, Player::GetXP(static_cast<float>(to)) - Player::GetXP(static_cast<float>(from)),
                  100);
    const std::string name = training_words::Upper(training_words::SkillName(skill));
    MessageInfo& info = OwnMessage(*this);
    MessageInfo::IconArea& area = FirstIconArea(info);
    area.iconSubtitle = std::to_string(to - from) + " " + name + " LEVELS";
    area.icon = Skills::GetIcon(skill);
    // Read again after AddXP, so the text shows the level the player really has.
    info.midSubtitle = "YOU ARE NOW LEVEL " + std::to_string(Player::GetLevel(skill)) + " " + name;
    info.colour = Skills::GetColour(skill);
}

// Picks an item near the player's tier and writes it into the message, but doesn't add it to the
// inventory; GivePrize does that. False means nothing was left, and the message is untouched.
bool JellyWinPoint::GetPrizeItem() {
    // Every 20 average levels is one tier, rounded up: 40 gives tier 2, 41.5 gives tier 3.
    const int tier = static_cast<int>(std::ceil(Player::GetAverageLevel() / 20));
    eng::Log::Info(eng::LogText("You deserve a tier ", tier, " item"));
    std::vector<eng::AssetPtr<Items::Item>> candidates;
    for (const eng::AssetPtr<Items::Item>& item : Items::items())
        if (MachineMayGive(item)) candidates.push_back(item);
    auto gap = [tier](const eng::AssetPtr<Items::Item>& item) {
        // The reference cast would throw for anything but a shop item, so only candidates that
        // passed MachineMayGive may reach it.
        return std::abs(dynamic_cast<const Items::ShopItem&>(*item).tier - tier);
    };
    // Distance counts in both directions, so for tier 3 items of tier 2 and 4 rank equally, and
    // the stable sort leaves ties in list order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const auto& a, const auto& b) { return gap(a) < gap(b); });
    if (candidates.empty()) {
        prizeItem = nullptr;
        return false;
    }
    // Draws among the five closest, or among all of them when fewer remain.
    prizeItem = candidates[JellyCoin::Rng().PickIndex(std::min<size_t>(5, candidates.size()))];
    MessageInfo& info = OwnMessage(*this);
    MessageInfo::IconArea& area = FirstIconArea(info);
    area.iconSubtitle = prizeItem->name;
    area.icon = prizeItem->icon;
    info.midSubtitle = prizeItem->description;
    // The message is a copy of the previous one, so a colour icon left by an earlier armour prize
    // has to be cleared before this item is looked at.
    area.colourIcon = {};
    if (const auto* armour = dynamic_cast<const Items::Armour*>(prizeItem.get())) {
        area.colourIcon = armour->colourIcon;
        const int colour = Items::GetArmourColour(*armour);
        const auto& colours = armour->graphics.colours;
        if (colour >= 0 && colour < static_cast<int>(colours.size()))
            area.colour = colours[static_cast<size_t>(colour)];
    }
    return true;
}

// Pays into the save profile according to the point's flag. Where the prize is only known at
// payout, the point's message is rewritten too, so it has to be shown after this call.
void JellyCoin::GivePrize(JellyWinPoint& point) {
    StartRoutine(PrizeTune("Jelly Prize " + std::to_string(Rng().RangeInclusive(1, 2))));
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    if (point.random3Levels) {
        point.RandomSkill();
    } else if (point.coins) {
        profile.coins += point.coinAmount;
    } else if (point.jellyCoin) {
        profile.jellyCoins += 1;
    } else if (point.item) {
        if (point.GetPrizeItem()) {
            Items::AddToInventory(point.prizeItem);
            // The item is the whole prize; going on would pay the ticket substitute as well.
            return;
        }
        // The last item the machine could give went earlier this visit: the ticket prize instead.
        JellyWinPoint* tickets = FirstPoint([](const JellyWinPoint& p) { return p.tickets; });
        // Amount and message come from the same ticket point, so the text agrees with the payout.
        const int amount = tickets ? tickets->ticketAmount : point.ticketAmount;
        eng::Log::Info(eng::LogText("JellyCoin: no item left to give; paying ", amount, " tickets instead"));
        profile.arcadeTickets += amount;
        if (tickets) point.messageInfo = tickets->messageInfo;
    } else if (point.tickets) {
        profile.arcadeTickets += point.ticketAmount;
    }
}

ENG_REGISTER(JellyWinPoint, void, [](eng::TypeBuilder<JellyWinPoint>& t) {
    t.Field("random3Levels", &JellyWinPoint::random3Levels)
        .Field("coins", &JellyWinPoint::coins)
        .Field("jellyCoin", &JellyWinPoint::jellyCoin)
        .Field("item", &JellyWinPoint::item)
        .Field("tickets", &JellyWinPoint::tickets)
        .Field("coinAmount", &JellyWinPoint::coinAmount)
        .Field("ticketAmount", &JellyWinPoint::ticketAmount);
})
