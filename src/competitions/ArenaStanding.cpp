// The standing panel of the race or battle sub-menu: the player's portrait, name and level, and
// wins, losses, rank and points over the chosen period.
#include "competitions/Arena.h"
#include "competitions/ArenaReplies.h"
#include "core/ui/HoverEffects.h"
#include "engine/ui/Text.h"
#include "looks/AvatarGenerator.h"
#include "profile/SaveData.h"

namespace {
const eng::Color kTabDark{0.16f, 0.22f, 0.38f, 1}, kTabLight{0.78f, 0.86f, 0.96f, 1};

// A text that is unset or already destroyed is skipped, so the panel can be updated even when some
// of its pieces are gone.
void SetText(eng::Ref<eng::Text>& ref, const std::string& text) {
    if (eng::Text* t = ref.Get()) t->text = text;
}
}  // namespace

// The panel goes into its waiting state before the request is sent, so the numbers of the previous
// period are never shown under the newly chosen tab. Populate ends the wait when the reply comes.
void Arena::SelectProfileTab(int id, int days) {
    profile.LoadingAnimation();
    profile.SelectTab(id);
    GetPlayerInfo(days, [this](const std::string& reply) { profile.Populate(reply); });
}

void Arena::Profile::LoadingAnimation() {
    if (eng::Object* s = loadingSpinner.Get()) s->SetActive(true);
    if (eng::Object* s = stats.Get()) s->SetActive(false);
    const SaveData::SaveProfile& p = SaveData::currentSaveProfile;
    // The portrait is made once and then kept. The flag is set only after a generator was really
    // there, so a missing one is tried again at the next tab change. Name and level are refreshed
    // every time.
    if (!generatedAvatar)
        if (AvatarGenerator* a = avatarGenerator.Get()) {
            a->Generate(p.appearance, false, false);
            generatedAvatar = true;
        }
    UpdateName();
    SetText(level, "Level " + std::to_string(p.arenaVavoInfo.stats.GetTotalLevel()));
}

void Arena::ColourTabs(const std::vector<eng::ObjectRef>& tabs, int id) {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (eng::Object* tab = tabs[i].Get())
            if (auto* hover = tab->Get<HoverEffects>()) {
                // The index is compared as a signed number, so an id such as -1 matches no tab and
                // leaves them all light.
                const bool chosen = static_cast<int>(i) == id;
                hover->SetColours(chosen ? kTabDark : kTabLight, chosen ? eng::Color::White() : kTabDark);
            }
}

void Arena::Profile::SelectTab(int id) {
    ColourTabs(tabs, id);
}

void Arena::Profile::Populate(const std::string& reply) {
    // The wait ends before the reply is parsed, so an unreadable reply still brings the panel
    // back, with the numbers it held before.
    if (eng::Object* s = loadingSpinner.Get()) s->SetActive(false);
    if (eng::Object* s = stats.Get()) s->SetActive(true);
    std::optional<ArenaReplies::Standing> standing = ArenaReplies::ParseStanding(reply);
    if (!standing) return;
    SetText(wins, standing->wins);
    SetText(losses, standing->losses);
    SetText(rank, standing->rank);
    SetText(points, standing->points);
    // The values are texts, so the singular is chosen by comparing with "1": "1" gives "win",
    // while "0" and "12" give "wins". The rank label never changes.
    SetText(winsLabel, standing->wins == "1" ? "win" : "wins");
    SetText(lossesLabel, standing->losses == "1" ? "loss" : "losses");
    SetText(pointsLabel, standing->points == "1" ? "point" : "points");
}

void Arena::Profile::UpdateName() {
    Arena::ShowName(name.Get(), SaveData::currentSaveProfile.arenaVavoInfo);
}
