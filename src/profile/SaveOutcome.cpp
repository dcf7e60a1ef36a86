#include "core/ui/Message.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/prefs/Preferences.h"
#include "profile/SaveData.h"

ENG_STATE_RESET(program, "Save failure notice", [] {
    SaveData::saveFailureTold = false;
    SaveData::storeProblemTold = false;
});

void SaveData::ReportSaveOutcome(bool written) {
    if (written) {
        if (saveFailureTold) eng::Log::Info("Save: written again after an earlier failure");
        saveFailureTold = false;
        return;
    }
    eng::Log::Error("Save: the store was not written; the changes are kept for the next save");
    if (saveFailureTold) return;
    saveFailureTold = true;
    Message::ShowMessage(std::string(kSaveFailedTitle), std::string(kSaveFailedBody));
}

std::string SaveData::StoreProblem() {
    return eng::Prefs().OpenProblem();
}
