#pragma once
// How screens below the looks draw a duck's portrait on an object: one hook gives the object a
// portrait renderer, the other draws a duck on the portrait in or under it. The looks set them
// once; `Show` returns false while they are unset or the object has no portrait.
#include "profile/VavoAppearance.h"

namespace eng {
class Object;
}

struct AvatarGeneratorState {
    static inline void (*addPortrait)(eng::Object& host) = nullptr;
    static inline bool (*showPortrait)(eng::Object& holder, const VavoAppearance& appearance) = nullptr;

    static void AddPortrait(eng::Object& host) {
        if (addPortrait) addPortrait(host);
    }
    static bool ShowPortrait(eng::Object& holder, const VavoAppearance& appearance) {
        return showPortrait && showPortrait(holder, appearance);
    }
};
