#include "Palette.h"

#include <utility>

namespace art {

const std::vector<BodyColour>& BodyColours() {
    static const std::vector<BodyColour> colours = [] {
        // Listed in a natural order (neutrals, browns, reds, oranges, yellows, greens, blues,
        // purples, pinks); the classic duckling yellow then trades places with the first entry so a
        // brand-new look (all ids 0) is a yellow duck, and name ranges can count it among the yellows.
        std::vector<BodyColour> c = {
            {"Snow", "#f7f5ef", "#fffdf6"},
            {"Cloud", "#d9dde3", ""},
            {"Pebble", "#a3a8b0", ""},
            {"Slate", "#6b7282", "#8a93a6"},
            {"Midnight", "#3c3f52", "#5d6380"},
            {"Cocoa", "#7a5140", "#9c6d58"},
            {"Chestnut", "#a05a3c", ""},
            {"Hazel", "#9c7a52", ""},
            {"Sand", "#e3cc9a", ""},
            {"Cream", "#fff0cf", ""},
            {"Cherry", "#e23b4a", ""},
            {"Strawberry", "#ff6275", ""},
            {"Coral", "#ff7f66", ""},
            {"Salmon", "#ffa28c", ""},
            {"Rust", "#c8582a", ""},
            {"Tangerine", "#ff8c2e", ""},
            {"Pumpkin", "#f27120", ""},
            {"Apricot", "#ffb870", ""},
            {"Peach", "#ffcfa8", ""},
            {"Honey", "#f5b335", ""},
            {"Mustard", "#d9b23a", ""},
            {"Marigold", "#ffbe1a", ""},
            {"Sunflower", "#ffd21f", ""},
            {"Lemon", "#fff05a", ""},
            {"Butter", "#ffe98f", ""},
            {"Duckling", "#ffdb3d", ""},
            {"Canary", "#ffe733", ""},
            {"Lime", "#c2e04a", ""},
            {"Pea", "#93c94f", ""},
            {"Meadow", "#5fb85a", ""},
            {"Mallard", "#2f8f5b", ""},
            {"Mint", "#9fe8c4", ""},
            {"Teal", "#2aa3a0", ""},
            {"Aqua", "#5fd6e0", ""},
            {"Sky", "#8ccaf5", ""},
            {"Cornflower", "#6b96eb", ""},
            {"Ocean", "#3d72c7", ""},
            {"Navy", "#2d4384", "#4a66b8"},
            {"Periwinkle", "#a9b2f2", ""},
            {"Lavender", "#c7a8f0", ""},
            {"Grape", "#8a5cc9", ""},
            {"Plum", "#8e3d7a", "#b0589a"},
            {"Orchid", "#d874d0", ""},
            {"Bubblegum", "#ff9ccf", ""},
            {"Rose", "#f2708f", ""},
            {"Ghost", "#eef4ff", ""},
            {"Charcoal", "#2f2f33", "#55555c"},
            {"Flamingo", "#ff85a8", ""},
        };
        std::swap(c[0], c[25]);
        return c;
    }();
    return colours;
}

}  // namespace art
