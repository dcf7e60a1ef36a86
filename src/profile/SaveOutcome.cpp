/*
 * Turns storage trouble into notices for the player. Two flags, one for failed saves and one for a
 * store that opened badly, limit how often a notice appears; both are cleared by the program
 * reset.
 */
#include "core/ui/Message.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/prefs/Preferences.h"
#include "profile/SaveData.h"

namespace {
// The save notices show the title screen's egg: the player's ducks are what is at stake.
void ShowSaveNotice(std::string_view title, std::string_view body) {
    auto info = Message::DefaultMessage();
    info->topTitle = std::string(title);
    info->midSubtitle = std::string(body);
    info->topIcon = eng::SpriteRef("Title/Egg");
    MessageInfo::IconArea egg;
    egg.icon = eng::SpriteRef("Title/Egg");
    info->iconArea.push_back(egg);
    Message::ShowMessage(Message::InfoPtr(std::move(info)));
}
}  // namespace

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
    // Logged at every failure, while the flag below holds back repeated notices: fail, fail,
    // success, fail shows two.
    eng::Log::Error("Save: the store was not written; the changes are kept for the next save");
    if (saveFailureTold) return;
    saveFailureTold = true;
    ShowSaveNotice(kSaveFailedTitle, kSaveFailedBody);
}

std::string SaveData::StoreProblem() {
    return eng::Prefs().OpenProblem();
}

void SaveData::TellStoreProblemOnce() {
    if (storeProblemTold) return;
    std::string problem = StoreProblem();
    if (problem.empty()) return;
    // Set only once there is something to tell, so an earlier call that found no problem does not
    // use up the notice.
    storeProblemTold = true;
    ShowSaveNotice(kStoreProblemTitle, problem);
}
