/*
 * Looks up a hat's name, palette and scale by id, and draws the worn hat by passing the id to the
 * group that owns it and enlarging the result. A new hat needs a table row, a higher kHatCount and
 * a group that handles its id.
 */
#include "Hats.h"

#include <stdexcept>
#include <vector>

namespace art {

const HatInfo& HatInfoFor(int id) {
    // Rows are in id order, and those without a number take the default scale of 1.15. The table
    // is static, so returned references stay valid.
    static const std::vector<HatInfo> infos = {
        {"Baseball Cap", "standard"},
        {"Ribbon Bow", "pastel", 1.05},
        {"Top Hat", "dark"},
        {"Wizard Hat", "royal"},
        {"Knight Helmet", "royal"},
        {"Bee Beanie", "bee"},
        {"Chef's Hat", "standard"},
        {"Pirate Hat", "dark"},
        {"Crown", "royal", 1.3},
        {"Viking Helmet", "metal"},
        {"Cowboy Hat", "leather"},
        {"Bobble Beanie", "standard"},
        {"Party Hat", "bright"},
        {"Straw Sun Hat", "standard"},
        {"Hard Hat", "bright"},
        {"Ninja Hood", "dark"},
        {"Space Helmet", "standard", 1.0},
        {"Frog Hood", "pastel"},
        {"Bear Hood", "leather"},
        {"Propeller Cap", "bright"},
        {"Graduation Cap", "dark"},
        {"Festive Hat", "festive"},
        {"Witch Hat", "dark"},
        {"Sailor Cap", "standard"},
        {"Flying Cap", "leather"},
        {"Far-Sight Goggles", "leather", 1.0},
        {"Swim Cap", "bright"},
        {"Detective Cap", "leather"},
        {"Jester Hat", "royal"},
        {"Flower", "pastel", 1.05},
        {"Gladiator Helmet", "royal"},
        {"Bucket Hat", "standard"},
        {"Toadstool Cap", "festive"},
    };
    // Ids start at 1, so id 33 reads infos[32].
    if (id < 1 || id > kHatCount) throw std::runtime_error("no hat " + std::to_string(id));
    return infos[id - 1];
}

namespace {

Sprite Scaled(const Sprite& s, double k, Vec2 about) {
    Sprite out = s;
    for (Element& e : out.elements) {
        if (e.kind == Element::Kind::Region)
            e.shape = Scale(e.shape, k, about);
        else
            e.line = ScaledAll(e.line, k, k, about);
        // Line widths grow with the shapes to keep the drawing's proportions.
        e.strokeWidth *= k;
    }
    return out;
}

}  // namespace

WearArt HatArt(int id, const View& view) {
    const HeadFrame h(View{view.facing, Mode::Normal});
    // The tests run upwards, so each bound is the first id of the next group.
    const WearArt art = id < 7    ? HatsFrom01(id, h)
                        : id < 12 ? HatsFrom07(id, h)
                        : id < 18 ? HatsFrom12(id, h)
                        : id < 23 ? HatsFrom18(id, h)
                        : id < 29 ? HatsFrom23(id, h)
                                  : HatsFrom29(id, h);
    // Grown about the brim line, so a hat keeps clear of the eyes.
    const double k = HatInfoFor(id).scale;
    const Vec2 about = h.P(0, 0.6);
    return {Scaled(art.bottom, k, about), Scaled(art.top, k, about)};
}

}  // namespace art
