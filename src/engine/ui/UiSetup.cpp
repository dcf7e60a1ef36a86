// Gives the game binary its pointer events; tests call PointerEvents::AddTo themselves.
#include "engine/app/App.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
namespace {
[[maybe_unused]] const bool g_uiSetup = [] {
    AddEngineSetup([](Engine& engine, const AppOptions&) { PointerEvents::AddTo(engine); });
    return true;
}();
}  // namespace
}  // namespace eng
