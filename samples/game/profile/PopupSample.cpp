// "PopupSample": a small landscape with every pop-up and menu of the game's flow one key or button
// away. P or M pauses (the pause menu), O opens the options, I the save-code import, N queues a
// quest-complete notice, H an item notice, Q a quest banner, B an objective banner; Escape asks
// before quitting.
#include "core/ui/Kit.h"
#include "core/ui/Message.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "profile/ItemNotice.h"
#include "profile/Items.h"
#include "profile/PauseEffects.h"
#include "profile/PauseMenu.h"
#include "profile/SaveCodeCanvas.h"
#include "profile/SystemMenu.h"

namespace {

// Makes a parentless sprite object scaled evenly in x and y, with z left at 1. The renderer is
// returned for further changes, though the calls below ignore it.
eng::SpriteRenderer* AddSprite(eng::Engine& e, const char* name, const char* sprite, eng::Vec3 pos,
                               float scale) {
    eng::Object* o = e.CreateObject(name);
    o->SetLocalPosition(pos);
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    return r;
}

// Each call builds a new MessageInfo, so the N key and the NOTICE button never hand the same
// object to the queue twice.
std::shared_ptr<MessageInfo> QuestCompleteNotice() {
    auto info = std::make_shared<MessageInfo>();
    info->topTitle = "Quest Complete";
    info->topSubtitle = "Egg Hunt";
    info->midSubtitle = "All three eggs are back in the nest. Thank you!";
    info->colour = {0.981f, 0.926f, 0.106f, 1};
    info->topIcon = eng::SpriteRef("Scroll Icon");
    // Each caption and icon pair becomes one IconArea, so this notice carries three, in the order
    // listed.
    for (auto [text, icon] : {std::pair{"1 Gold Coin", "CoinGold"}, std::pair{"Jelly Coin", "CoinJelly"},
                              std::pair{"5 Arcade Tickets", "Arcade Ticket"}}) {
        MessageInfo::IconArea area;
        area.iconSubtitle = text;
        area.icon = eng::SpriteRef(icon);
        info->iconArea.push_back(area);
    }
    return info;
}

// Reads the sample's keys and holds the opening methods that the on-screen buttons also call, so a
// key and its button obey the same checks.
class MenuSampleKeys : public eng::Behaviour {
  public:
    // Both refs stay empty when the menu template could not be instantiated, so every use tests
    // Get() first.
    eng::Ref<SystemMenu> menu;
    eng::Ref<SaveCodeCanvas> importScreen;

    void OpenOptions() {
        // Does nothing while time is paused, so the options cannot be opened over a screen that
        // has already stopped the game.
        if (SystemMenu* m = menu.Get(); m && !eng::Time::Paused()) m->GetObject().SetActive(true);
    }
    void OpenImport() {
        if (SaveCodeCanvas* c = importScreen.Get(); c && !eng::Time::Paused()) {
            // Time stops before the screen is activated, so whatever runs on activation already
            // sees a time scale of 0.
            eng::Time::SetTimeScale(0);
            c->GetObject().SetActive(true);
        }
    }
    static void ItemNotice() {
        // The leading :: is needed because this method's own name hides the global ItemNotice type
        // inside the class. If the hat is not found, no message is shown.
        if (auto hat = Items::GetItem(4, ItemType::Hat)) Message::ItemMessage(::ItemNotice(*hat));
    }

    void Update() override {
        const eng::Input& in = eng::Input::Get();
        // The importScreen screen reads typed letters; the sample's own keys stay off while it shows.
        if (SaveCodeCanvas* c = importScreen.Get(); c && c->GetObject().ActiveSelf()) return;
        using eng::Key;
        // These are separate tests, so several keys pressed in one frame each act, in this order.
        if (in.GetKeyDown(Key::O)) OpenOptions();
        if (in.GetKeyDown(Key::I)) OpenImport();
        if (in.GetKeyDown(Key::N)) Message::ShowMessage(Message::InfoPtr(QuestCompleteNotice()));
        if (in.GetKeyDown(Key::H)) ItemNotice();
        if (in.GetKeyDown(Key::Q)) Message::ShowQuestMessage("The Lost Kite");
        if (in.GetKeyDown(Key::B)) Message::ShowObjectiveMessage("Find Waterfall Town");
    }
};

void BuildMenuSample(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.55f, 0.8f, 0.97f, 1}, "HUD");
    screen.mainCamera->GetObject().AddBehaviour<PauseEffects>();

    for (int n = -1; n <= 1; ++n) AddSprite(e, "Hill", "Samples/Hill", {n * 9.0f, -4.4f, 0}, 2.4f);
    AddSprite(e, "Cloud", "Samples/Cloud", {-5.5f, 3, 0}, 1.1f);
    AddSprite(e, "Cloud", "Samples/Cloud", {5, 2.2f, 0}, 0.8f);
    AddSprite(e, "Duck", "Samples/Duck", {-1.5f, -1.4f, 0}, 1.2f);
    AddSprite(e, "Crate", "Samples/Crate", {3.2f, -1.9f, 0}, 0.9f);
    for (int n = 0; n < 4; ++n) AddSprite(e, "Coin", "Samples/Coin", {1.6f + n * 0.9f, 0.6f, 0}, 0.4f);

    eng::Object* hud = screen.canvas;
    e.CreateObject("Pause Button Listener")->AddBehaviour<PauseUI>();
    auto* keys = e.CreateObject("Sample Keys")->AddBehaviour<MenuSampleKeys>();

    eng::Object* menus = eng::Templates::Instantiate(SystemMenu::kTemplate);
    if (menus) {
        keys->menu = menus->GetInChildren<SystemMenu>(true);
        keys->importScreen = menus->GetInChildren<SaveCodeCanvas>(true);
    }

    struct Entry {
        const char* caption;
        std::function<void()> run;
    };
    // The lambdas run after this function has returned, so they capture the keys pointer by value;
    // a reference to the local variable would dangle.
    const Entry entries[] = {
        {"PAUSE", [] { PauseUI::Pause(); }},
        {"OPTIONS", [keys] { keys->OpenOptions(); }},
        {"IMPORT", [keys] { keys->OpenImport(); }},
        {"NOTICE", [] { Message::ShowMessage(Message::InfoPtr(QuestCompleteNotice())); }},
        {"ITEM", [] { MenuSampleKeys::ItemNotice(); }},
        {"BANNER", [] { Message::ShowQuestMessage("The Lost Kite"); }},
    };
    // Six buttons 220 apart run from -550 to 550, centred on 0, and a width of 205 leaves gaps of
    // 15. Adding an entry means changing the start: a seventh would land at 770 and push the row
    // off centre.
    float x = -550;
    for (const Entry& entry : entries) {
        kit::PillButton(hud, entry.caption, entry.caption, {x, 470}, {205, 80}, palette::cream, entry.run);
        x += 220;
    }
}

}  // namespace

ENG_SCENE("PopupSample", -1, BuildMenuSample)
