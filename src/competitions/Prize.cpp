/*
 * Runs the chest from the first press to leaving the scene. Start colours the glow from the unpaid
 * list; the first press runs CoinSort, which pays the profile and rewrites
 * OverworldState::currentPrizes, and then starts OpenAnimation. That routine makes one prize
 * object per entry of the rewritten list and gives it the entry's index, so the list must keep its
 * order until those objects have read it. Items are only checked here; the prize objects hand them
 * over.
 */
#include "competitions/Prize.h"

#include <algorithm>
#include <cmath>

#include "competitions/Arena.h"
#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldState.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/NPC.h"

namespace {
// Equals the duration of the shake animations built in PrizeScene.cpp. Change both together, or
// the chest opens before the shake ends or stands still after it.
constexpr float kShakeSeconds = 1.2f;
constexpr float kRowSpacing = 3.0f, kRowHeight = 2.4f;
constexpr int kRowLength = 5;

// Band of an item's glow colour: five item ids share one.
int ItemBand(int itemId, int bands) {
    // With six bands, id 12 gives band 2 and id 40 gives 8, clamped to 5. The inner max keeps the
    // clamp's upper bound from falling below 0 when there are no bands.
    return std::clamp(itemId / 5, 0, std::max(0, bands - 1));
}

bool ItemExists(const NPC::Prize& prize) {
    return Items::GetItem(prize.itemId, prize.itemType) != nullptr;
}

NPC::Prize CoinsOfTier(int tier, int count) {
    NPC::Prize coins(count);
    coins.coinTier = tier;
    return coins;
}
}  // namespace

void Prize::Start() {
    if (glows) {
        // The two ends of the gradient become the range of start colours. This runs before
        // CoinSort, so it reads the list as the previous scene left it.
        const eng::Gradient& colours = GlowColours();
        glows->startColor = eng::MinMaxColor(colours.Evaluate(0), colours.Evaluate(1));
    }
    if (instructions)
        instructions->text =
            Input2::GetString("press a to receive your prizes", "tap the chest to receive your prizes",
                              "press a to receive your prizes", "press space to receive your prizes",
                              "click the chest to receive your prizes");
}

void Prize::Update() {
    if (!Input2::actionDown()) return;
    if (!opened) {
        // Set before paying, so a later press cannot run CoinSort again.
        opened = true;
        CoinSort();
        StartRoutine(OpenAnimation());
    }
    // The button is still inactive on the opening press, so that press does not also leave the
    // scene. Presses during the animation fall through here and do nothing.
    if (nextButton && nextButton->ActiveSelf()) Next();
}

// Returns a reference into this component's own gradients. Items missing from the catalogue are
// passed over, and with no item colours set the coin colours are used even for an item.
const eng::Gradient& Prize::GlowColours() const {
    for (const NPC::Prize& prize : OverworldState::currentPrizes) {
        if (prize.type != NPC::PrizeType::item || !ItemExists(prize)) continue;
        if (itemColours.empty()) break;
        return itemColours[ItemBand(prize.itemId, static_cast<int>(itemColours.size()))];
    }
    return coinColours;
}

// Must run once per list. The entries it leaves behind are still coin prizes, so a second run
// would pay their piece counts as coins and pay jelly coins and tickets twice.
void Prize::CoinSort() {
    auto& profile = SaveData::currentSaveProfile;
    std::vector<NPC::Prize> shown;
    bool sawCoins = false;
    int coins = 0;
    for (const NPC::Prize& prize : OverworldState::currentPrizes) {
        switch (prize.type) {
            case NPC::PrizeType::coins:
                profile.coins += prize.amount;
                eng::Log::Info(eng::LogText("Added coins: ", prize.amount));
                coins += prize.amount;
                sawCoins = true;
                break;
            case NPC::PrizeType::jellyCoin:
                // One jelly coin per entry whatever its amount, which matches the fixed "1" in the
                // caption of PrizeObject.
                profile.jellyCoins += 1;
                shown.push_back(prize);
                break;
            case NPC::PrizeType::arcadeTicket:
                profile.arcadeTickets += prize.amount;
                shown.push_back(prize);
                break;
            case NPC::PrizeType::item:
                if (ItemExists(prize))
                    shown.push_back(prize);
                else
                    eng::Log::Warning(eng::LogText("The prize chest expected a catalogue item of type ",
                                                   static_cast<int>(prize.itemType), " with id ",
                                                   prize.itemId, ", found none; that prize is left out"));
                break;
        }
    }
    // Every coin prize was paid; the chest shows their sum once, as gold, silver and bronze.
    if (sawCoins) {
        // Gold is worth 100, silver 10 and bronze 1. A sum of 347 gives 3, 4 and 7; 1250 gives 12
        // gold, 5 silver and no bronze entry, since gold has no upper limit and zero counts are
        // skipped.
        const int gold = coins / 100, silver = (coins / 10) % 10, bronze = coins % 10;
        if (gold > 0) shown.push_back(CoinsOfTier(2, gold));
        if (silver > 0) shown.push_back(CoinsOfTier(1, silver));
        if (bronze > 0) shown.push_back(CoinsOfTier(0, bronze));
    }
    OverworldState::currentPrizes = std::move(shown);
}

eng::Routine Prize::OpenAnimation() {
    if (chestShake) chestShake->Play(true);
    if (shadow) shadow->Play(true);
    SFX::Play("Bongoroll");
    Input2::VibrateCurve(0.5f, kShakeSeconds, vibrationCurve);
    co_await eng::WaitSeconds(kShakeSeconds);

    if (openChest) openChest->SetActive(true);
    if (closedChest) closedChest->SetActive(false);
    if (spotlight) spotlight->SetActive(false);
    if (chestLight) chestLight->SetActive(true);
    if (instructions) instructions->GetObject().SetActive(false);
    if (confetti) confetti->Play();
    SFX::Play("Confetti");
    SFX::Play("Prize Reveal");
    if (glows) glows->Play();
    if (shadow) shadow->GetObject().SetActive(false);

    // Counted after CoinSort, so merged coins and dropped items are already accounted for in the
    // layout.
    const int n = static_cast<int>(OverworldState::currentPrizes.size());
    const std::vector<eng::Vec2> layout = LayoutFor(n);
    for (int j = 0; j < n; ++j) MakePrizeObject(j, layout[j]);

    // The prizes take about a second to rise, so the button appears as they arrive.
    co_await eng::WaitSeconds(1);
    if (nextButton) nextButton->SetActive(true);
}

eng::Object* Prize::MakePrizeObject(int index, eng::Vec2 at) {
    eng::Object* o = prizePrefab.Instantiate();
    if (!o) return nullptr;
    auto* shown = o->Get<PrizeObject>();
    // The index and the position below have to be in place before PrizeObject::Start, which looks
    // up its prize by id and takes the current position as its goal.
    if (shown) shown->id = index;
    const NPC::Prize& prize = OverworldState::currentPrizes[index];
    if (auto* icon = o->GetInChildren<eng::SpriteRenderer>()) {
        // Stays null for an item, whose icon PrizeObject::ShowPrize sets.
        const eng::SpriteRef* sprite = nullptr;
        if (prize.type == NPC::PrizeType::coins && !coinSprites.empty())
            sprite = &coinSprites[std::clamp(prize.coinTier, 0, static_cast<int>(coinSprites.size()) - 1)];
        else if (prize.type == NPC::PrizeType::jellyCoin)
            sprite = &jellyCoinSprite;
        else if (prize.type == NPC::PrizeType::arcadeTicket)
            sprite = &arcadeTicketSprite;
        if (sprite) icon->sprite = eng::Sprites::Load(sprite->Name());
    }
    const eng::Vec3 was = o->Position();
    o->SetPosition({at.x, at.y, was.z});
    return o;
}

std::vector<eng::Vec2> Prize::LayoutFor(int n) const {
    // An authored layout is used only if it holds at least n points, because OpenAnimation indexes
    // it up to n - 1.
    if (n > 0 && n <= static_cast<int>(positions.size()) &&
        static_cast<int>(positions[n - 1].Positions.size()) >= n)
        return positions[n - 1].Positions;
    if (n > 0) eng::Log::Info(eng::LogText("No prize layout for ", n, " prizes; laying them out in rows"));
    return RowLayout(n);
}

std::vector<eng::Vec2> Prize::RowLayout(int n) {
    std::vector<eng::Vec2> points;
    // Rounds up to full rows and centres each row on its own length. Nine prizes make two rows:
    // five at x -6 to 6 and y 3.5, then four at x -4.5 to 4.5 and y 1.1.
    const int rows = (n + kRowLength - 1) / kRowLength;
    for (int j = 0; j < n; ++j) {
        const int row = j / kRowLength;
        const int inRow = std::min(kRowLength, n - row * kRowLength);
        const float x = (j % kRowLength - (inRow - 1) / 2.0f) * kRowSpacing;
        const float y = ((rows - 1) / 2.0f - row) * kRowHeight + 2.3f;
        points.push_back({x, y});
    }
    return points;
}

void Prize::Next() {
    Transition::ToScene(Arena::inArena ? "Arena" : "Overworld", Transition::Type::slider, 4);
}

ENG_REGISTER(Prize, void, [](eng::TypeBuilder<Prize>& t) {
    t.Field("opened", &Prize::opened).Method("Next", &Prize::Next).Method("CoinSort", &Prize::CoinSort);
})
