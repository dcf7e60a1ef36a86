/*
 * Runs the arena scene's startup, its menu changes and the bookkeeping after a fight. Start shows
 * the loading menu, then Init sends a pending result if there is one and, once that is answered,
 * the player's duck; LoadArena reads that reply and opens targetMenu. Every menu change goes
 * through SwitchMenu and SlideIn, which share pendingMenu_, switching_ and sliding_, except for
 * the error menu, which sets failed_ and blocks both. Once failed_ is set, this controller opens
 * no other menu, and Back reloads the scene to get a fresh one.
 */
#include "competitions/Arena.h"
#include <algorithm>

#include "competitions/ArenaReplies.h"
#include "competitions/Badge.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "looks/AvatarGenerator.h"
#include "profile/PauseDestinations.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

ENG_STATE_RESET(session, "Arena", [] { ArenaState::Reset(); });
// The instance and the venue lists are statics, so they outlive the scene object and need clearing
// here; the lists fill again on first use.
ENG_STATE_RESET(program, "Arena scene", [] {
    Arena::instance.Reset();
    Arena::_battleArenas.clear();
    Arena::_raceAreas.clear();
    Arena::_races.clear();
});

namespace {
// Quitting a fight the arena started goes back to the arena, whatever else is under way.
[[maybe_unused]] const bool kPauseRule = PauseDestinations::Add(
    PauseDestinations::rank::arena, "Arena", [](const std::string&) -> std::optional<std::string> {
        // Start sets inArena and only Quit clears it in this code, so it still holds while a fight
        // launched from here runs in another scene. Outside the arena the rule gives no
        // destination.
        if (Arena::inArena) return "Arena";
        return std::nullopt;
    });
}  // namespace

// SetName has two overloads, so the cast picks the one without arguments, which reads the input
// field.
ENG_REGISTER(Arena, void, [](eng::TypeBuilder<Arena>& t) {
    t.Method("RaceBtn", &Arena::RaceBtn)
        .Method("BattleBtn", &Arena::BattleBtn)
        .Method("RankedRace", &Arena::RankedRace)
        .Method("RankedBattle", &Arena::RankedBattle)
        .Method("NewName", &Arena::NewName)
        .Method("SetName", static_cast<void (Arena::*)()>(&Arena::SetName))
        .Method("TopRacers", &Arena::TopRacers)
        .Method("TopBattlers", &Arena::TopBattlers)
        .Method("RaceFriends", &Arena::RaceFriends)
        .Method("BattleFriends", &Arena::BattleFriends)
        .Method("ChooseBadge", &Arena::ChooseBadge)
        .Method("Back", &Arena::Back)
        .Method("Quit", &Arena::Quit);
})

std::string Arena::GetNameWithBadge(const VavoInfo& duck) {
    // The badge goes in as a sprite tag inside the text, so the result suits only labels that read
    // markup; ShowName sets the bare name and uses a separate icon object instead.
    return duck.badge.empty() ? duck.name : duck.name + " <sprite name=" + duck.badge + ">";
}

void Arena::ShowName(eng::Text* label, const VavoInfo& duck) {
    if (!label) return;
    label->text = duck.name;
    eng::Object* badge = label->GetObject().FindChild("Badge");
    if (!badge) return;
    // A missing or unknown badge switches the icon off, so a label used again for another duck
    // does not keep the previous icon.
    const bool known = !duck.badge.empty() && Badge::ShortNames().count(duck.badge) > 0;
    badge->SetActive(known);
    if (!known) return;
    if (auto* image = badge->Get<eng::Image>()) image->sprite = eng::Sprites::Load(Badge::IconOf(duck.badge));
    // Just behind the shown name, whichever way the label aligns it.
    auto* rect = label->GetObject().Get<eng::RectTransform>();
    auto* badgeRect = badge->Get<eng::RectTransform>();
    if (!rect || !badgeRect) return;
    // Text that wants more room than the label has counts as the label's width, which keeps the
    // icon next to the label's edge: 500 wanted in a label 300 wide gives 300.
    const float width = std::min(label->PreferredWidth(), rect->sizeDelta.x);
    const float gap = badgeRect->sizeDelta.x * 0.5f + 8;
    const bool left = label->alignment == eng::TextAnchor::MiddleLeft ||
                      label->alignment == eng::TextAnchor::UpperLeft ||
                      label->alignment == eng::TextAnchor::LowerLeft;
    // Offsets count from the label's middle. With a label 300 wide, text 120 and a badge 40, the
    // gap is 28: left-aligned text puts the icon at -150 + 120 + 28 = -2, centred text at 60 + 28
    // = 88.
    badgeRect->anchoredPosition = {left ? -rect->sizeDelta.x * 0.5f + width + gap : width * 0.5f + gap, 0};
}

// Name, looks and skills come from the live profile, because the copy in arenaVavoInfo catches up
// only when LoadArena accepts an upload. The id and the badge are read from arenaVavoInfo.
Arena::VavoInfo Arena::PlayerVavoInfo() {
    const SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    VavoInfo info;
    info.isPlayer = true;
    info.id = profile.arenaVavoInfo.id;
    info.name = profile.name;
    info.badge = profile.arenaVavoInfo.badge;
    info.appearance = profile.appearance;
    info.stats = profile.avatarStats;
    return info;
}

// Writes both copies of the name, so the next upload, which sends arenaVavoInfo, already carries
// it.
void Arena::SetName(const std::string& name) {
    SaveData::currentSaveProfile.name = name;
    SaveData::currentSaveProfile.arenaVavoInfo.name = name;
    SaveData::Save(true);
    eng::Log::Info("changed name to " + name);
}

void Arena::Awake() {
    instance = this;
}

void Arena::OnDestroy() {
    // Clears the pointer only if it is still this object's own, so a newer arena that has already
    // registered itself in Awake stays registered.
    if (instance.Get() == this) instance.Reset();
}

void Arena::Start() {
    inArena = true;
    if (eng::InputField* field = nameInput.Get())
        field->onEndEdit.AddListener([self = eng::Ref<Arena>(this)](const std::string&) {
            // The listener holds a reference instead of a bare pointer, so an edit that ends after
            // the arena is gone does nothing. The menu check ignores edits that end while another
            // menu is current.
            if (Arena* a = self.Get(); a && a->currentMenu.Get() == a->nameEntry.Get()) a->SetName();
        });
    // No menu is current yet, so this appears without a slide-out. It has to come before Init,
    // whose replies ask for the next menu.
    SwitchMenu(loading.Get());
    InitBadges();
    Init();
}

void Arena::Update() {
    eng::InputField* field = nameInput.Get();
    const bool typing = field && field->IsFocused();
    // Acts only when the focus changes, so pad selection is switched once per change and not set
    // again each frame.
    if (typing != nameFocused_) {
        nameFocused_ = typing;
        typing ? SelectName() : DeselectName();
    }
    eng::Object* current = currentMenu.Get();
    const bool searching = current && current == friendSearch.Get();
    if (searching) UpdateFriendSearch();
    if (current && current == leaderboardMenu.Get()) NextPageLeaderboard();
    // Backspace belongs to the name while one is typed, and to the friend code.
    if (searching) {
        if (eng::Input::Get().GetKeyDown(eng::Key::Escape) || eng::Input::Get().GetButtonDown("Fire3"))
            Back();
    } else if (!typing && Input2::gamepadMode && Input2::backDown()) {
        Back();
    }
}

void Arena::Init() {
    // Kept as a copy because the reply arrives later and the callback needs the action that was
    // sent.
    const LastAction action = lastAction;
    if (action == LastAction::none) {
        targetMenu = menu;
        UpdateAndLoad("");
        return;
    }
    // Settled before anything else, since ShowMenuButtons and resultsTable read it.
    racing = action == LastAction::wonRace || action == LastAction::lostRace;
    targetMenu = subMenu;
    SelectProfileTab(0, kPeriods[0]);
    const std::string me = SaveData::currentSaveProfile.arenaVavoInfo.id;
    const bool won = action == LastAction::wonRace || action == LastAction::wonBattle;
    // The result counts only once the server holds it: until then the fight stays pending and is
    // sent again when the arena is next entered.
    auto recorded = [this, action](const std::string& reply) {
        // The action is cleared right after it is applied, so entering the arena again cannot
        // count the same fight twice. The duck is uploaded only after that.
        ApplyResult(action);
        lastAction = LastAction::none;
        UpdateAndLoad(reply);
    };
    // The opponent is sent as "0" and only the player's id is real: a player with id "17" who lost
    // goes out as winner "0", loser "17".
    if (racing)
        RecordRace(won ? me : "0", won ? "0" : me, recorded);
    else
        RecordBattle(won ? me : "0", won ? "0" : me, recorded);
    ShowMenuButtons();
}

// Changes the profile in memory only and does not save it. A win adds 0.1 to the streak bonus, so
// three wins from 1 give 1.3; a loss puts it back to 1, not 0, and leaves points and win counts
// alone.
void Arena::ApplyResult(LastAction action) {
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    float& bonus = profile.arenaWinStreakBonus;
    switch (action) {
        case LastAction::wonRace:
            bonus += 0.1f;
            profile.arenaRacePoints += currentPointsPrize;
            profile.arenaRaceWins += 1;
            break;
        case LastAction::wonBattle:
            bonus += 0.1f;
            if (bonus > 10) bonus = 10;
            profile.arenaBattlePoints += currentPointsPrize;
            profile.arenaBattleWins += 1;
            break;
        case LastAction::lostRace:
        case LastAction::lostBattle:
            bonus = 1;
            break;
        case LastAction::none:
            break;
    }
}

void Arena::ShowMenuButtons() {
    if (eng::Object* r = raceMenu.Get()) r->SetActive(racing);
    if (eng::Object* b = battleMenu.Get()) b->SetActive(!racing);
}

// The reply is ignored: the parameter lets this follow a record request directly, and Init passes
// an empty string when there is nothing to record.
void Arena::UpdateAndLoad(const std::string&) {
    UpdateVavoInfo(
        SaveData::currentSaveProfile.arenaVavoInfo, [this](const std::string& r) { LoadArena(r); }, true);
}

void Arena::LoadArena(const std::string& reply) {
    ArenaReplies::Upload upload = ArenaReplies::ParseUpload(reply);
    if (upload.kind == ArenaReplies::Upload::Kind::badName) {
        // A refused name leaves the profile untouched; the player has to pick another before the
        // upload can succeed.
        SwitchMenu(bannedName.Get());
        return;
    }
    if (upload.kind == ArenaReplies::Upload::Kind::unreadable) {
        // Nothing from this reply is kept: the stored id stays as it was.
        ShowErrorMessage();
        return;
    }
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    // From here the upload is accepted, so the stored arena entry takes the server's id and is
    // brought level with the live profile. The labels below read that entry and must come after
    // it.
    profile.arenaVavoInfo.id = upload.id;
    profile.arenaVavoInfo.stats = profile.avatarStats;
    profile.arenaVavoInfo.appearance = profile.appearance;
    profile.arenaVavoInfo.name = profile.name;
    // Starts the list with the player's own id, but only if none exists, so encounters already
    // collected survive a return to the arena.
    if (!recentEncounters) recentEncounters = std::vector<std::string>{upload.id};
    eng::Log::Info("your arena id = " + upload.id);
    eng::Log::Info("ID is " + upload.id);
    ShowName(menuName.Get(), profile.arenaVavoInfo);
    if (eng::Text* c = menuCode.Get()) c->text = YourCodeText();
    if (eng::Text* l = menuLevel.Get())
        l->text = "LEVEL " + std::to_string(profile.arenaVavoInfo.stats.GetTotalLevel());
    if (AvatarGenerator* a = menuAvatar.Get()) a->Generate(profile.appearance, true, false);
    // The main menu on a plain entry, the sub-menu after a fight, as chosen in Init.
    SwitchMenu(targetMenu.Get());
}

// A group belongs to a menu when one of its animated panels is a direct child of that menu; deeper
// nesting is not found. Null is a normal answer for callers, which then switch without a slide.
UIAnimationGroup* Arena::GetAnimationGroup(const eng::Object* menuObject) {
    for (UIAnimationGroup& group : uiAnimationGroups)
        for (const auto& animation : group.animations)
            if (const eng::Object* panel = animation.transform.Get(); panel && panel->Parent() == menuObject)
                return &group;
    eng::Log::Warning("could not find animation group");
    return nullptr;
}

// The error menu is not in this list. A new menu must be added here, or it stays visible beneath
// the next one.
void Arena::HideMenus() {
    for (eng::ObjectRef* m :
         {&loading, &menu, &subMenu, &opponentChoosing, &battleArenaChoosing, &raceArenaChoosing, &bannedName,
          &nameEntry, &leaderboardMenu, &friendSearch, &badgeMenu})
        if (eng::Object* o = m->Get()) o->SetActive(false);
}

void Arena::SwitchMenu(eng::Object* newMenu) {
    if (failed_) return;
    // Stored before the check below, so a request made during a slide-out still counts: ask for
    // the sub-menu, then the main menu while the old one is leaving, and only the main menu comes
    // in.
    pendingMenu_ = newMenu;
    // A slide already under way ends on the newest menu asked for.
    if (switching_) return;
    eng::Object* current = currentMenu.Get();
    UIAnimationGroup* group = current ? GetAnimationGroup(current) : nullptr;
    if (!group) {
        SlideIn();
        return;
    }
    switching_ = true;
    // A count and not a flag, because a slide-out may start while the same menu is still sliding
    // in; IsSliding then stays true until both have ended.
    ++sliding_;
    StartRoutine(group->Animate(
        false,
        [this] {
            --sliding_;
            switching_ = false;
            SlideIn();
        },
        false));
}

void Arena::SlideIn() {
    // Checked again because a slide-out begun before the error can finish after it.
    if (failed_) return;
    HideMenus();
    eng::Object* shown = pendingMenu_.Get();
    // Set even when null, so with no menu requested everything is hidden and Back does nothing.
    currentMenu = shown;
    if (!shown) return;
    shown->SetActive(true);
    UIAnimationGroup* group = GetAnimationGroup(shown);
    if (!group) {
        // With no slide to wait for, the pad selection is placed at once; otherwise it waits until
        // the panels have arrived.
        GamepadSelectionController::SelectDefault();
        return;
    }
    ++sliding_;
    StartRoutine(group->Animate(
        true,
        [this] {
            --sliding_;
            GamepadSelectionController::SelectDefault();
        },
        false));
}

void Arena::ShowErrorMessage() {
    // Replies still on their way and menu slides under way are dropped: only the error menu's
    // back is left.
    failed_ = true;
    // failed_ is already set by now, so the error menu is shown directly; SwitchMenu would return
    // without doing anything.
    HideMenus();
    if (eng::Object* e = error.Get()) e->SetActive(true);
    currentMenu = error;
    GamepadSelectionController::SelectDefault();
}

// Steps one level up: venue to opponents, opponents and the side menus to the sub-menu, then the
// main menu, then out. The loading and refused-name menus have no branch, so Back does nothing
// there.
void Arena::Back() {
    eng::Object* current = currentMenu.Get();
    if (!current) return;
    if (current == error.Get()) {
        // Reloading the scene makes a new arena with failed_ unset, and Init sends a result that
        // is still pending once more.
        Transition::ToScene(GetEngine().ActiveSceneName(), Transition::Type::slider, 4);
    } else if (current == nameEntry.Get()) {
        eng::InputField* field = nameInput.Get();
        // With an empty field the first press only fills a name in; the next one reloads the scene
        // without storing it.
        if (field && field->GetText().empty())
            field->SetText(SaveData::currentSaveProfile.appearance.GetName());
        else
            Transition::ToScene(GetEngine().ActiveSceneName(), Transition::Type::slider, 4);
    } else if (current == subMenu.Get()) {
        SwitchMenu(menu.Get());
    } else if (current == opponentChoosing.Get() || current == leaderboardMenu.Get() ||
               current == friendSearch.Get() || current == badgeMenu.Get()) {
        SwitchMenu(subMenu.Get());
    } else if (current == battleArenaChoosing.Get() || current == raceArenaChoosing.Get()) {
        SwitchMenu(opponentChoosing.Get());
    } else if (current == menu.Get()) {
        Quit();
    }
}

void Arena::Quit() {
    // From here the pause rule no longer names the arena as its destination.
    inArena = false;
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

void Arena::RaceBtn() {
    // Must precede ShowMenuButtons, which picks the race or battle buttons from it.
    racing = true;
    if (eng::Text* t = subMenuTitle.Get()) t->text = "Race Arena";
    ShowMenuButtons();
    SwitchMenu(subMenu.Get());
    SelectProfileTab(0, kPeriods[0]);
}

void Arena::BattleBtn() {
    racing = false;
    if (eng::Text* t = subMenuTitle.Get()) t->text = "Battle Arena";
    ShowMenuButtons();
    SwitchMenu(subMenu.Get());
    SelectProfileTab(0, kPeriods[0]);
}

void Arena::NewName() {
    eng::InputField* field = nameInput.Get();
    if (field) field->SetText("", false);
    SwitchMenu(nameEntry.Get());
    // Typing goes straight into the field; a pad steers to OK instead (back fills a name in).
    if (field && Input2::lastActionType != Input2::ActionType::gamepad) field->Select();
}

void Arena::SelectName() {
    // Stops pad selection from acting while the player types; DeselectName turns it back on when
    // the field loses focus.
    GamepadSelectionController::active = false;
}

void Arena::DeselectName() {
    GamepadSelectionController::active = true;
}

void Arena::SetName() {
    eng::InputField* field = nameInput.Get();
    if (!field) return;
    // An empty name would leave nothing to show other players: a fitting random one stands in.
    if (field->GetText().empty()) field->SetText(SaveData::currentSaveProfile.appearance.GetName(), false);
    // Read back from the field, so the stored name is the one shown, including a filled-in one.
    // The reload below then runs Init again, which uploads it.
    SetName(field->GetText());
    Transition::ToScene(GetEngine().ActiveSceneName(), Transition::Type::slider, 4);
}
