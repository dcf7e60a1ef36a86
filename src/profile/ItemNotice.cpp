/*
 * Copies an item's texts and icon into a notice and, for armour, adds the colour layer and its
 * tint.
 */
#include "profile/ItemNotice.h"

MessageItem ItemNotice(const Items::Item& item) {
    MessageItem notice;
    notice.name = item.name;
    notice.description = item.description;
    notice.icon = item.icon;
    if (const auto* armour = dynamic_cast<const Items::Armour*>(&item)) {
        notice.colourIcon = armour->colourIcon;
        const int colour = Items::GetArmourColour(*armour);
        const auto& colours = armour->graphics.colours;
        // An index outside the palette, -1 for example, keeps the notice's default colour.
        if (colour >= 0 && colour < static_cast<int>(colours.size()))
            notice.colour = colours[static_cast<size_t>(colour)];
    }
    return notice;
}
