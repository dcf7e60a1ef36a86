// The badge menu: one row per badge, its title when complete and "(LOCKED)" when not, over its
// description; a complete badge is pinned to the arena duck and shown behind its name.
#include "competitions/Arena.h"
#include "competitions/ArenaScene.h"
#include "competitions/Badge.h"
#include "core/input/GamepadSelectionController.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "profile/SaveData.h"

namespace {
constexpr float kBadgeRowSpacing = 106;
}

void Arena::InitBadges() {
    BadgeSelect& select = badgeSelect;
    if (select.initialised) return;
    select.initialised = true;
    eng::Object* content = select.content.Get();
    VavoDesignerScrollPanel* list = select.list.Get();
    if (!content || !list) return;
    const float top = list->GetObject().Get<eng::RectTransform>()->sizeDelta.y / 2 - 14 - 48;
    for (const auto& badge : Badge::badges()) {
        const size_t n = select.rows.size();
        // Decided once per visit: a badge earned meanwhile shows as locked but can be chosen.
        const bool complete = badge->IsComplete();
        const std::string text = (complete ? badge->name : std::string("<color=#383E49>(LOCKED)</color>")) +
                                 "\n<size=28><color=#676B78>" + badge->description + "</color></size>";
        eng::Object* row = arenaui::BadgeRow(content, top - static_cast<float>(n) * kBadgeRowSpacing, text,
                                             badge->Icon(), complete, n == 0);
        if (auto* button = row->Get<ButtonDL>()) button->onClick.AddListener([this, n] { ClickBadge(n); });
        select.rows.push_back({row, badge});
    }
    list->Init(false);
}

void Arena::ChooseBadge() {
    InitBadges();
    SwitchMenu(badgeMenu.Get());
}

void Arena::ClickBadge(size_t index) {
    if (index >= badgeSelect.rows.size()) return;
    const auto& badge = badgeSelect.rows[index].badge;
    if (!badge || !badge->IsComplete()) return;
    SaveData::currentSaveProfile.arenaVavoInfo.badge = badge->shortHandName;
    eng::Log::Info("badge chosen: " + badge->shortHandName);
    Back();
    profile.UpdateName();
    ShowName(menuName.Get(), SaveData::currentSaveProfile.arenaVavoInfo);
}
