// Joins the training frame to the shared pop-up queue and the touch hints.
#include "core/input/MobileControls.h"
#include "core/ui/Message.h"
#include "training/TrainingGame.h"

namespace {
[[maybe_unused]] const bool kHooked = [] {
    TrainingGame::closeOpenNotice = [] {
        if (!Message::showing) return false;
        Message::CloseMessage();
        return true;
    };
    TrainingGame::showMobileControls = [](TrainingInfo::MobileControls kind) {
        MobileControls::ShowControls(static_cast<MobileControlsType>(static_cast<int>(kind)));
    };
    return true;
}();
}  // namespace
