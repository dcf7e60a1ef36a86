#pragma once
// Which grid shop the keeper opens: the keeper sets the kind before it makes the screen, which
// lists and titles its goods by it. The template names let the story open the screens by name.
struct ShopState {
    enum class Type : int { weapons = 0, battle = 1, dye = 2, race = 3, armour = 4, salon = 5, items = 6 };

    static inline Type type = Type::weapons;

    static constexpr const char* kShopTemplate = "Shop";
    static constexpr const char* kDyeTemplate = "Dye Shop";

    static void Reset() { type = Type::weapons; }
};
