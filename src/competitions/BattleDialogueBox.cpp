/*
 * Shows a speech page by page and can hold the game still meanwhile. Show stores the pages, Update
 * turns them on the action press, and Refresh brings the panel and text into line. The box counts
 * as open while pages_ is not empty, and all timing uses real time, so it works with the time
 * scale at 0.
 */
#include "competitions/BattleDialogueBox.h"

#include "core/input/Input2.h"
#include "core/ui/Kit.h"
#include "engine/core/Time.h"

namespace {
constexpr double kMinimumShowSeconds = 0.3;
}

void BattleDialogueBox::Awake() {
    instance = this;
    if (panel) panel->SetActive(false);
}

void BattleDialogueBox::OnDestroy() {
    // Leaves the registration alone if another box has since taken it.
    if (instance.Get() == this) instance.Reset();
}

const std::string& BattleDialogueBox::CurrentPage() const {
    static const std::string none;
    return page_ < pages_.size() ? pages_[page_] : none;
}

// An empty list changes nothing, so a speech already showing stays.
void BattleDialogueBox::Show(const std::string& speaker, const std::vector<std::string>& pages,
                             bool stopsTime) {
    if (pages.empty()) return;
    pages_ = pages;
    page_ = 0;
    stopsTime_ = stopsTime;
    openedAt_ = eng::Time::realtimeSinceStartup();
    if (nameText) nameText->text = speaker;
    if (stopsTime_) eng::Time::SetTimeScale(0);
    Refresh();
}

void BattleDialogueBox::Refresh() {
    if (panel) panel->SetActive(Open());
    if (bodyText) bodyText->text = CurrentPage();
}

void BattleDialogueBox::Update() {
    if (!Open()) return;
    if (eng::Time::realtimeSinceStartup() - openedAt_ < kMinimumShowSeconds || !Input2::actionDown()) return;
    // Restarts the minimum for the next page, so quick presses cannot skip it unseen.
    openedAt_ = eng::Time::realtimeSinceStartup();
    if (++page_ < pages_.size()) {
        Refresh();
        return;
    }
    // Cleared before Refresh, which hides the panel because Open is now false.
    pages_.clear();
    Refresh();
    if (stopsTime_) eng::Time::SetTimeScale(1);
}

BattleDialogueBox* BuildBattleDialogueBox(eng::Object* canvas) {
    eng::Object* root = kit::Node(canvas, "Battle Dialogue", {0, 0}, {0, 0});
    auto* box = root->AddBehaviour<BattleDialogueBox>();
    eng::Object* panel = kit::Node(root, "Panel", {0, -330}, {1500, 300});
    kit::Rounded(panel, palette::cream);
    box->panel = panel;
    box->nameText = kit::Label(panel, "Name", "", 52, {-520, 110}, {420, 70}, palette::accent,
                               eng::TextAnchor::MiddleLeft);
    box->bodyText = kit::Label(panel, "Body", "", 50, {0, -20}, {1380, 200}, palette::ink,
                               eng::TextAnchor::MiddleLeft, false);
    box->bodyText->richText = true;
    panel->SetActive(false);
    return box;
}

ENG_REGISTER(BattleDialogueBox, void, nullptr)
