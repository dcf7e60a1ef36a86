/*
 * Runs the bag as one reusable object that is hidden and shown again, not rebuilt. Open finds or
 * makes it, OnEnable stops time and starts the slide in, and Update waits for a back or menu
 * press. Whether returnTo is set decides the way out: with it, Close hides the bag at once and
 * leaves the time scale alone; without it, time restarts and the cards slide out. The item panel
 * holds the time scale at 0 by itself, so each exit first sets that panel's closing flag. BagState
 * reaches this code through the two hooks set near the end.
 */
#include "shop/InventoryCanvas.h"

#include "core/audio/SFX.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "looks/AvatarGenerator.h"
#include "looks/VavoGraphics.h"
#include "overworld/DoorState.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Coins.h"
#include "profile/SaveData.h"
#include "profile/SystemMenu.h"
#include "shop/BagState.h"
#include "shop/InventoryScrollPanel.h"
#include "story/QuestLogState.h"

namespace {
// A puff of smoke drawn on the bag's canvas: rings that swell and fade on unscaled time.
class BagPuff : public eng::Behaviour {
    ENG_BEHAVIOUR(BagPuff)
  public:
    // Seconds since the puff was made. The bag sets the time scale to 0, so a scaled clock would
    // never move and the puff would stay on screen.
    float age = 0;
    void Update() override {
        age += eng::Time::unscaledDeltaTime();
        // Runs from 0 to 1 over 0.45 seconds; the clamp keeps a long frame from pushing the alpha
        // below zero. At an age of 0.225, t is 0.5, the scale 1.0 and the alpha 0.45.
        const float t = std::min(1.0f, age / 0.45f);
        GetObject().SetLocalScale({0.4f + 1.2f * t, 0.4f + 1.2f * t, 1});
        for (eng::Image* image : GetObject().GetAllInChildren<eng::Image>()) image->color.a = 0.9f * (1 - t);
        if (t >= 1) GetEngine().Destroy(&GetObject());
    }
};
}  // namespace

ENG_REGISTER(BagPuff, void, nullptr)

std::string InventoryCanvas::MoneyLine(int coins, int jellyCoins) {
    return Coins::GetJellyString(jellyCoins) + " " + Coins::GetGoldString(Coins::GetGold(coins), "") + " " +
           Coins::GetSilverString(Coins::GetSilver(coins), "") + " " +
           Coins::GetBronzeString(Coins::GetBronze(coins), "");
}

// Awake fills the instance handle and OnDestroy clears it, so a bag that was only hidden is found
// here and used again.
InventoryCanvas* InventoryCanvas::Open(eng::Object* over) {
    InventoryCanvas* bag = instance.Get();
    if (!bag) {
        eng::Object* made = eng::Templates::Instantiate(kTemplate);
        bag = made ? made->Get<InventoryCanvas>() : nullptr;
        if (!bag) {
            eng::Log::Error("Bag: the bag template is missing; nothing opens");
            return nullptr;
        }
    }
    // Must be set before the activation below, because OnEnable reads it to choose between the
    // overworld and the battle's panel. A null here also clears a panel left from an earlier
    // opening.
    bag->returnTo = over;
    if (over) over->SetActive(false);
    // Reopened while sliding out: start over from the slide in.
    if (bag->closing_) bag->GetObject().SetActive(false);
    bag->GetObject().SetActive(true);
    return bag;
}

void InventoryCanvas::Awake() {
    instance = eng::Ref<InventoryCanvas>(this);
}

void InventoryCanvas::OnDestroy() {
    // The test keeps a bag that is destroyed late from clearing the handle of a newer one.
    if (instance.Get() == this) instance = {};
}

void InventoryCanvas::OnEnable() {
    eng::Log::Info("Bag opened");
    timer = 0;
    closing_ = false;
    StartRoutine(slides.Animate(true, nullptr, false));
    eng::Time::SetTimeScale(0);
    // Taken only when no panel is covered. Close and LeaveForPage give the hold back on that same
    // path, so the two stay paired.
    if (!returnTo.Get()) OverworldVavoState::HoldForMenu(true);
    // Over the battle's panel there is no options page or quest log to switch to.
    if (eng::Object* s = switches.Get()) s->SetActive(!returnTo.Get());
    if (auto* canvas = GetObject().Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();
    if (AvatarGenerator* p = portrait.Get(); p && !portraitMade_) {
        // The portrait duck stays live and follows the profile's look, so equipping shows at once.
        p->GenerateLargeForDyeShop(SaveData::currentSaveProfile.appearance, nullptr, true);
        // Outlives hiding, so a reopened bag keeps its portrait and does not generate a second
        // one.
        portraitMade_ = true;
    }
    UpdateWeaponImage(false);
    if (eng::Text* t = coins.Get())
        t->text = MoneyLine(SaveData::currentSaveProfile.coins, SaveData::currentSaveProfile.jellyCoins);
    GamepadSelectionController::SelectDefault();
}

// An id of 0 means no weapon is worn, and an id the catalogue does not find is treated the same:
// picture and shadow go off and nothingHeld comes on.
void InventoryCanvas::UpdateWeaponImage(bool poof) {
    const int id = SaveData::currentSaveProfile.appearance.weaponID;
    auto worn = id != 0 ? Items::GetItem<Weapon>(id) : nullptr;
    for (eng::Image* image : {weapon.Get(), weaponShadow.Get()}) {
        if (!image) continue;
        image->SetEnabled(worn != nullptr);
        if (worn) image->sprite = worn->icon.IsSet() ? eng::Sprites::Load(worn->icon.Name()) : nullptr;
    }
    if (eng::Object* bare = nothingHeld.Get()) bare->SetActive(worn == nullptr);
    if (poof)
        if (eng::Image* w = weapon.Get()) Poof(&w->GetObject());
}

// The puff is a child of the bag and copies the location's position once, so it does not follow
// later movement. With no location only the sound plays.
void InventoryCanvas::Poof(eng::Object* location) {
    SFX::Play("Poof", 0, 1, 1);
    if (!location) return;
    eng::Object* puff = kit::Node(&GetObject(), "Puff", {0, 0}, {220, 220});
    puff->SetPosition(location->Position());
    // Gives offsets of (-30, -12), (0, 12) and (30, -12). The rings ignore raycasts so that they
    // don't take clicks meant for what lies under them.
    for (int r = 0; r < 3; ++r)
        kit::Picture(kit::Node(puff, "Ring", {r * 30.0f - 30, (r % 2) * 24.0f - 12}, {140, 140}),
                     "Ui/Rounded", palette::white)
            ->raycastTarget = false;
    puff->AddBehaviour<BagPuff>();
}

void InventoryCanvas::Update() {
    timer += eng::Time::unscaledDeltaTime();
    if (eng::Text* t = coins.Get())
        t->text = MoneyLine(SaveData::currentSaveProfile.coins, SaveData::currentSaveProfile.jellyCoins);
    // The opening key press must not close the bag again in the same frame.
    if (timer > 0.05f && viewsOpen == 0 && !closing_ && (Input2::backDown() || Input2::menuDown())) Close();
}

void InventoryCanvas::Close() {
    if (eng::Object* panel = returnTo.Get()) {
        // Over the battle's panel: back to it, and the battle keeps its own time.
        panel->SetActive(true);
        returnTo = {};
        if (auto* items = GetObject().GetInChildren<InventoryScrollPanel>(true)) items->closing = true;
        GetObject().SetActive(false);
        GamepadSelectionController::SelectDefault();
        return;
    }
    // Has to come before the time scale is restored. The panel stays active during the slide out,
    // and its LateUpdate would set the scale back to 0 on the next frame.
    if (auto* items = GetObject().GetInChildren<InventoryScrollPanel>(true)) items->closing = true;
    eng::Log::Info("setting time scale to 1");
    eng::Time::SetTimeScale(1);
    OverworldVavoState::HoldForMenu(false);
    DoorState::dyeUI = false;
    SlideOut();
}

void InventoryCanvas::SlideOut() {
    closing_ = true;
    // Drops a slide in that is still running, so that two animations don't move the same cards.
    // The bag is hidden only in the callback at the end of the slide.
    StopAllRoutines();
    StartRoutine(slides.Animate(
        false, [this] { GetObject().SetActive(false); }, false));
}

// Releases what Close releases but ends with time at 0. Since the item panel stops holding the
// pause once closing is set, the page that follows has to keep it.
void InventoryCanvas::LeaveForPage() {
    if (auto* items = GetObject().GetInChildren<InventoryScrollPanel>(true)) items->closing = true;
    OverworldVavoState::HoldForMenu(false);
    DoorState::dyeUI = false;
    SlideOut();
    eng::Time::SetTimeScale(0);
}

// The options page, made on first use; its quest page shares its canvas, with switches back here.
SystemMenu* InventoryCanvas::OptionsPage() {
    if (eng::Object* made = system.Get()) return made->Get<SystemMenu>();
    eng::Object* options = eng::Templates::Instantiate(SystemMenu::kTemplate);
    SystemMenu* page = options ? options->GetInChildren<SystemMenu>(true) : nullptr;
    if (!page) {
        eng::Log::Warning("Bag: the options page could not be built");
        return nullptr;
    }
    // The menu may sit on a child of the template, so the handle keeps the menu's own object, and
    // the early return above can read the component straight from it.
    system = &page->GetObject();
    quest = page->quests.Get();
    return page;
}

void InventoryCanvas::System() {
    // The page is built before the bag leaves, so if that fails the bag simply stays open.
    if (returnTo.Get() || !OptionsPage()) return;
    LeaveForPage();
    system.Get()->SetActive(true);
}

void InventoryCanvas::Quest() {
    if (returnTo.Get()) return;
    SFX::Play("Menu Whoosh " + std::to_string(eng::GlobalRandom().RangeInclusive(1, 6)));
    // Called for its side effect of filling quest. If the page can't be built, quest stays empty
    // and QuestLogState opens the log instead.
    OptionsPage();
    LeaveForPage();
    if (eng::Object* page = quest.Get())
        page->SetActive(true);
    else
        QuestLogState::Open();
}

namespace {
// Exists only for its initialiser, which sets both hooks during static initialisation through the
// comma operator.
[[maybe_unused]] const bool kBagHooks = (
    BagState::openHook = [](eng::Object* over) { InventoryCanvas::Open(over); },
    BagState::closeHook =
        [] {
            // A hidden bag is left alone, because Close would set the time scale to 1 and release
            // the menu hold under whatever is running then.
            if (InventoryCanvas* bag = InventoryCanvas::instance.Get(); bag && bag->GetObject().ActiveSelf())
                bag->Close();
        },
    true);
}  // namespace

ENG_REGISTER(InventoryCanvas, void, [](eng::TypeBuilder<InventoryCanvas>& t) {
    t.Method("Close", &InventoryCanvas::Close);
    t.Method("System", &InventoryCanvas::System);
    t.Method("Quest", &InventoryCanvas::Quest);
})
