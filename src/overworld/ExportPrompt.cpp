/*
 * Builds the export question and keeps at most one on screen. Ask creates the canvas, records it
 * in the shared Live reference and stops time; both answers go through Dismiss, which restarts
 * time and destroys the object. Send takes the prompt down before it starts the export.
 */
#include "overworld/ExportPrompt.h"

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldVavoState.h"
#include "profile/SaveTransfer.h"

namespace {
constexpr int kPromptOrder = 400;  // over the menus, under the notices the export may raise
eng::Ref<ExportPrompt>& Live() {
    static eng::Ref<ExportPrompt> live;
    return live;
}
}  // namespace

ENG_STATE_RESET(program, "Export prompt", [] { Live() = {}; });

bool ExportPrompt::Showing() {
    return Live().Get() != nullptr;
}

bool ExportPrompt::Ask() {
    if (Showing()) return true;
    eng::Object* root = kit::CanvasRoot("Export Prompt", kPromptOrder);
    root->Get<eng::Canvas>()->worldCamera = CameraFinder::ui();
    auto* prompt = root->AddBehaviour<ExportPrompt>();
    kit::AddImage(kit::Fill(root, "Shade"), "", palette::night.WithAlpha(0.6f));
    eng::Object* card = kit::Card(root, "Card", {0, 0}, {980, 560});
    eng::Object* tab = kit::Node(card, "Tab", {0, 250}, {560, 110});
    kit::Rounded(tab, palette::calm);
    kit::Label(tab, "Title", kTitle, 56, {0, 0}, {560, 110});
    kit::Label(card, "Body", kBody, 42, {0, 60}, {820, 220});
    kit::Button(card, "SEND", {-220, -170}, {380, 116}, [prompt] { prompt->Send(); },
                {.background = palette::go});
    kit::Button(card, "KEEP IT HERE", {220, -170}, {380, 116}, [prompt] { prompt->Cancel(); },
                {.background = palette::stop, .firstSelection = true});
    Live() = prompt;
    eng::Time::SetTimeScale(0);
    GamepadSelectionController::SelectDefault();
    return true;
}

void ExportPrompt::Update() {
    // Set again each frame, so time stays stopped even if other code changes the scale meanwhile.
    eng::Time::SetTimeScale(0);
    if (Input2::backDown()) Cancel();
}

void ExportPrompt::Send() {
    // The first answer wins: a button press and the back key arriving together cannot dismiss
    // twice or export after a cancel.
    if (done_) return;
    OverworldVavoState::exported = true;
    Dismiss();
    TabOpener::ExportSave();
}

void ExportPrompt::Cancel() {
    if (done_) return;
    Dismiss();
}

void ExportPrompt::Dismiss() {
    done_ = true;
    eng::Time::SetTimeScale(1);
    // Clearing the reference here makes Showing false at once, without waiting for OnDestroy.
    if (Live().Get() == this) Live() = {};
    GetEngine().Destroy(&GetObject());
}

// Covers a prompt destroyed without an answer; the comparison leaves a newer prompt's reference
// alone.
void ExportPrompt::OnDestroy() {
    if (Live().Get() == this) Live() = {};
}

ENG_REGISTER(ExportPrompt, void, [](eng::TypeBuilder<ExportPrompt>& t) {
    t.Method("Send", &ExportPrompt::Send).Method("Cancel", &ExportPrompt::Cancel);
})
