#pragma once
// The content of one full-screen notice: a data asset made in advance (under "Messages") or one
// filled in at run time.
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"

class MessageInfo : public eng::Asset {
    ENG_ASSET(MessageInfo)
  public:
    // One reward or item slot; up to three are shown.
    struct IconArea {
        std::string iconSubtitle;
        eng::SpriteRef icon;
        eng::SpriteRef colourIcon;  // a colour swatch for dyeable items; may be unset
        eng::Color colour = eng::Color::White();
        ENG_RECORD(iconSubtitle, icon, colourIcon, colour)
    };

    std::string topTitle;
    std::string topSubtitle;
    std::string midSubtitle;
    std::vector<IconArea> iconArea;
    eng::SpriteRef topIcon;
    eng::Color colour = eng::Color::White();
    bool restartsTime = true;
    ENG_RECORD_EXTENDS(eng::Asset, topTitle, topSubtitle, midSubtitle, iconArea, topIcon, colour,
                       restartsTime)

    std::string callToAction() const;
};

// What an item pick-up notice shows of an item: its name, description and icon, and for a dyeable
// item its colour swatch and the colour worn (profile/ItemNotice.h fills one in from an item).
struct MessageItem {
    std::string name;
    std::string description;
    eng::SpriteRef icon;
    eng::SpriteRef colourIcon;         // unset for an item that takes no colour
    std::optional<eng::Color> colour;  // unset keeps the notice's own colour
};
