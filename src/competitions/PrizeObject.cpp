/*
 * Shows one entry of OverworldState::currentPrizes and moves it from below the chest to its place.
 * Start records the position Prize gave the object as the goal, lets ShowPrize choose pictures and
 * caption and hand over an item, saves the profile, and then starts Animate. The children are
 * found by index, in the order in which BuildPrizeObject creates them: icon, colour layer,
 * caption.
 */
#include <regex>

#include "competitions/Prize.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldState.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "story/NPC.h"

namespace {
// Caption sizes are written for a label one unit high; the world labels draw at this many
// canvas units per world unit.
constexpr int kCaptionUnits = 12;

// Multiplies the number in each opening size tag and copies everything else unchanged, so
// "<size=3>x</size>4" becomes "<size=36>x</size>4". Closing tags carry no number and do not match.
std::string SizedForLabel(const std::string& caption) {
    static const std::regex size("<size=([0-9]+)>");
    std::string out;
    auto begin = std::sregex_iterator(caption.begin(), caption.end(), size);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        // Copies the text between the previous tag and this one; `last` is the offset just past
        // the previous tag.
        out += caption.substr(last, static_cast<size_t>(it->position()) - last);
        out += "<size=" + std::to_string(std::stoi((*it)[1]) * kCaptionUnits) + ">";
        last = static_cast<size_t>(it->position() + it->length());
    }
    return out + caption.substr(last);
}

eng::Object* Child(eng::Object& o, int index) {
    return ExtensionMethods::GetChild(o, index);
}
}  // namespace

void PrizeObject::Start() {
    eng::Object& o = GetObject();
    // Read before the object is moved to the start point, otherwise the goal set by Prize would be
    // lost.
    finalPosition = o.Position();
    startPosition = {0, -2, 0};
    o.SetPosition(startPosition);
    // The index counts entries of the list as CoinSort rewrote it, not as it was first filled.
    if (id >= 0 && id < static_cast<int>(OverworldState::currentPrizes.size())) {
        ShowPrize(OverworldState::currentPrizes[id]);
    } else {
        eng::Log::Warning(eng::LogText("A prize object expected a prize index below ",
                                       OverworldState::currentPrizes.size(), ", found ", id,
                                       "; it shows nothing"));
        o.SetActive(false);
        return;
    }
    if (eng::Object* text = Child(o, 2))
        if (auto* label = text->GetInChildren<eng::Text>()) label->text = SizedForLabel(caption);
    // Comes after ShowPrize so that the save includes an item just added to the inventory, along
    // with the coins and tickets CoinSort paid earlier.
    SaveData::Save(false);
    // Fits each picture below the root to the icon size. The root is left out because Animate
    // drives its scale.
    for (eng::SpriteRenderer* sr : o.GetAllInChildren<eng::SpriteRenderer>())
        if (sr->sprite && &sr->GetObject() != &o)
            ExtensionMethods::ScaleToSize(*sr, kIconSize, kIconSize, true);
    // Starts at zero size so that the prize grows as it rises instead of appearing at full size
    // for a moment.
    o.SetLocalScale({0, 0, 0});
    StartRoutine(Animate());
}

// Adds an item to the inventory as well as showing it, so it must run once per prize; a second
// call would add the item again.
void PrizeObject::ShowPrize(const NPC::Prize& prize) {
    eng::Object& o = GetObject();
    eng::Object* colourLayer = Child(o, 1);
    // Hidden first for every prize; only a hat or costume switches it on again below.
    if (colourLayer) colourLayer->SetActive(false);
    switch (prize.type) {
        case NPC::PrizeType::coins:
            // The amount is the number of pieces of this tier, not their value: a gold entry worth
            // 300 coins reads x3.
            caption = "<size=3>x</size>" + std::to_string(prize.amount);
            break;
        case NPC::PrizeType::arcadeTicket:
            caption = std::to_string(prize.amount) + " tickets";
            break;
        case NPC::PrizeType::jellyCoin:
            caption = "<size=3>x</size>1";
            break;
        case NPC::PrizeType::item: {
            auto item = Items::GetItem(prize.itemId, prize.itemType);
            if (!item) {
                eng::Log::Warning(eng::LogText("A prize object expected a catalogue item of type ",
                                               static_cast<int>(prize.itemType), " with id ", prize.itemId,
                                               ", found none; it shows nothing"));
                o.SetActive(false);
                return;
            }
            if (eng::Object* icon = Child(o, 0))
                if (auto* sr = icon->Get<eng::SpriteRenderer>())
                    sr->sprite = eng::Sprites::Load(item->icon.Name());
            caption = item->name;
            // Gives null for an item that is not armour, which then shows its icon alone.
            const auto* armour = dynamic_cast<const Items::Armour*>(item.get());
            if (armour && colourLayer &&
                (prize.itemType == ItemType::Hat || prize.itemType == ItemType::Costume)) {
                colourLayer->SetActive(true);
                if (auto* sr = colourLayer->Get<eng::SpriteRenderer>()) {
                    sr->sprite = eng::Sprites::Load(armour->colourIcon.Name());
                    const auto& colours = armour->graphics.colours;
                    const int c = Items::GetArmourColour(*armour);
                    // The colour index is checked against the list, so an index outside it leaves
                    // the layer's colour as it was.
                    if (c >= 0 && c < static_cast<int>(colours.size()))
                        sr->color = colours[static_cast<size_t>(c)];
                }
            }
            Items::AddToInventory(item);
            break;
        }
    }
}

eng::Routine PrizeObject::Animate() {
    const eng::AnimationCurve ease = ExtensionMethods::EaseOut();
    eng::Object& o = GetObject();
    float t = 0;
    for (;;) {
        // The step below can carry t past 1, for example 0.9 plus 0.3, so the next pass sets the
        // exact goal and full size instead of keeping the last eased values.
        if (t >= 1) {
            o.SetPosition(finalPosition);
            o.SetLocalScale({1, 1, 1});
            co_return;
        }
        t += eng::Time::deltaTime();
        // One eased value drives both height and size, so the prize reaches full size as it
        // reaches its place.
        const float e = ease.Evaluate(t);
        o.SetPosition(startPosition + (finalPosition - startPosition) * e);
        o.SetLocalScale({e, e, e});
        co_await eng::NextFrame();
    }
}

ENG_REGISTER(PrizeObject, void, [](eng::TypeBuilder<PrizeObject>& t) { t.Field("id", &PrizeObject::id); })
