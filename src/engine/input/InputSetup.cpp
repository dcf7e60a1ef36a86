// Gives the game binary its input: live devices in a window, the script alone when headless.
#include "engine/data/AssetStore.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"

namespace eng {
namespace {
struct InputSetup {
    InputSetup() {
        RegisterOwnFormat("Input/InputConfig");
        AddEngineSetup([](Engine& engine, const AppOptions& options) {
            Input* input = Input::AddTo(engine, !options.headless);
            input->SetScreenSize(options.width, options.height);
            if (!options.inputScript.empty()) input->PlayScriptFile(options.inputScript);
        });
    }
};
[[maybe_unused]] InputSetup g_inputSetup;
}  // namespace
}  // namespace eng
