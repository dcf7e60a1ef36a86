// The duck's sprite manifests under assets/Vavo/ are produced by tools/duckart and checked by
// tools/artpreview; the duck drawing reads them itself, so the data-asset store leaves them out.
#include "engine/data/AssetStore.h"

namespace {
[[maybe_unused]] const bool g_registered = [] {
    eng::RegisterOwnFormat("Vavo/");
    return true;
}();
}  // namespace
