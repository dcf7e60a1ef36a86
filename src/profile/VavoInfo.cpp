/*
 * Registers VavoInfo and names its two fields for the type registry.
 */
#include "profile/VavoInfo.h"

ENG_REGISTER(VavoInfo, void, [](eng::TypeBuilder<VavoInfo>& t) {
    t.Field("stats", &VavoInfo::stats).Field("appearance", &VavoInfo::appearance);
})
