// "Create Your Vavo": the duck on its stool in the bedroom (or in the hairdresser's chair in the
// salon) and the designer's panel of colours, hair, eyes, eye colour and name.
#include <algorithm>

#include "core/ui/Kit.h"
#include "core/util/ScreenRatio.h"
#include "engine/render/Render.h"
#include "looks/EyeColourSlider.h"
#include "looks/VavoCreate.h"
#include "looks/VavoCreateLayout.h"
#include "looks/VavoCreateWidgets.h"
#include "looks/VavoRig.h"
#include "overworld/DoorState.h"
#include "profile/Coins.h"

namespace {
using designer::Header;
constexpr float kPanelWidth = 724;
// How far (world units) the camera looks right of the room's middle: some on a 4:3 screen, none
// from 16:9 up.
float narrowShift = 0;

VavoGraphics* BuildRoom(eng::Engine& e, VavoCreate& d, bool salon) {
    auto background = [&](const char* name, const char* sprite) {
        eng::Object* o = e.CreateObject(name);
        auto* r = o->AddBehaviour<eng::SpriteRenderer>();
        r->sprite = eng::Sprites::Load(sprite);
        r->sortingOrder = -100;
        return o;
    };
    d.bedroomBG = background("Bedroom", "Designer/Bedroom");
    d.salonBG = background("Salon", "Designer/Salon");
    eng::Object* stool = e.CreateObject("Stool");
    stool->SetPosition({-4.0f, -3.3f, 0});
    auto* stoolArt = stool->AddBehaviour<eng::SpriteRenderer>();
    stoolArt->sprite = eng::Sprites::Load("Designer/Stool");
    stoolArt->sortingOrder = -50;
    d.stool = stool;
    eng::Object* floor = e.CreateObject("Floor");
    floor->SetPosition({0, -4.6f, 0});
    d.floor = floor;

    // The preview stands on the stool, or sits in the salon's chair; a parent scales it up since
    // the rig's own horizontal scale is its facing.
    eng::Object* stand = e.CreateObject("Preview");
    stand->SetPosition({-4.0f, salon ? 0.55f : 0.12f, 0});
    stand->SetLocalScale({1.15f, 1.15f, 1});
    VavoGraphics* rig = vavo::CreateRig(e, stand);
    rig->autoUpdate = true;
    rig->canBePaused = false;
    d.vavoGraphics = rig;

    d.confettiL = designer::ConfettiCannon(e, "Confetti L", {-9.2f, 4.6f, 0}, -35, {1, 0.45f, 0.65f, 1},
                                           {1, 0.9f, 0.3f, 1});
    d.confettiR = designer::ConfettiCannon(e, "Confetti R", {1.2f, 4.6f, 0}, 215, {0.35f, 0.7f, 1, 1},
                                           {0.45f, 0.95f, 0.55f, 1});
    return rig;
}

void BuildFinish(eng::Engine& e, VavoCreate& d, eng::Object* panel, float y) {
    eng::Ref<VavoCreate> self(&d);
    auto call = [self](void (VavoCreate::*f)()) {
        return [self, f] {
            if (VavoCreate* v = self.Get()) (v->*f)();
        };
    };
    eng::Button* done = designer::CaptionButton(e, panel, "Done", 170, y, 380, 84, "Done!", palette::go, 48);
    designer::OnClick(done, call(&VavoCreate::CreationDone));
    d.doneButton = &done->GetObject();
    kit::MakeSelectable(d.doneButton.Get());
    d.buttons.push_back(eng::Ref<eng::Object>(&done->GetObject()));

    eng::Object* swap = kit::TopLeft(panel, "Pay Buttons", 0, y, 724, 84);
    d.doneButtonSwap = swap;
    eng::Button* pay =
        designer::CaptionButton(e, swap, "Pay", 40, 0, 360, 84,
                                "Pay " + Coins::GetCoinString(VavoCreate::kFee, false), palette::accent, 42);
    designer::OnClick(pay, call(&VavoCreate::PayFee));
    d.pay = pay;
    d.payButton = &pay->GetObject();
    kit::MakeSelectable(&pay->GetObject());
    eng::Button* close =
        designer::CaptionButton(e, swap, "Leave", 424, 0, 260, 84, "Leave", palette::slate, 42);
    designer::OnClick(close, call(&VavoCreate::CloseAndQuit));
    d.close = close;
    kit::MakeSelectable(&close->GetObject());
    swap->SetActive(false);
}

void BuildScreenExtras(eng::Engine& e, VavoCreate& d, eng::Object* canvas, eng::Object* panel, bool salon) {
    eng::Ref<VavoCreate> self(&d);
    kit::AddText(kit::TopLeft(canvas, "Title", 40, 20, 1100, 90), salon ? "The Salon" : "Create Your Vavo!",
                 72, palette::ink, eng::TextAnchor::MiddleLeft);
    // The coin colours are made for dark backgrounds.
    eng::Object* coins = kit::TopLeft(canvas, "Your Coins", 40, 112, 300, 60);
    kit::Rounded(coins, palette::ink);
    d.yourCoins = kit::AddText(kit::TopLeft(coins, "Amount", 0, 0, 300, 60), "", 38, palette::ink,
                               eng::TextAnchor::MiddleCenter, false);
    d.yourCoins->spriteAsset = "Ui/Coins";
    d.salonOnlyOptions.push_back(eng::Ref<eng::Object>(coins));

    // What stands beside the duck follows it: the duck keeps its place from the screen's middle
    // while the panel keeps to the right edge, whatever the screen's shape.
    // On a narrow screen the room slides left with the camera and the hairdresser speaks smaller,
    // so neither reaches under the panel.
    eng::Object* room = kit::Anchored(canvas, "Room", {0.5f, 1}, {-100 * narrowShift, 0}, {1920, 1080});
    eng::Object* bubble = kit::TopLeft(room, "Speech", 682, 150, 450, 230);
    kit::RectOf(bubble)->pivot = {0, 1};
    const float bubbleScale = Aspect::Lerp(0.72f, 1, true);
    bubble->SetLocalScale({bubbleScale, bubbleScale, 1});
    kit::AddImage(bubble, "Designer/Bubble");
    d.hairDresserSpeech =
        kit::AddText(kit::TopLeft(bubble, "Line", 30, 16, 390, 160),
                     "A whole new look for just one silver coin! Take a seat and pick away.", 30,
                     palette::ink, eng::TextAnchor::MiddleCenter, false);
    d.salonOnlyOptions.push_back(eng::Ref<eng::Object>(bubble));

    eng::Button* exit = designer::CaptionButton(e, panel, "Exit", 644, 14, 64, 64, "X", palette::stop, 40);
    designer::OnClick(exit, [self] {
        if (VavoCreate* v = self.Get()) v->CloseAndQuitNoDelay();
    });
    d.exitButton = &exit->GetObject();
    kit::MakeSelectable(&exit->GetObject());

    // Turning arrows beside the stool: the duck spins through its four facings.
    static constexpr int kOrder[] = {2, 1, 0, 3};
    auto facing = std::make_shared<int>(0);
    for (int side = 0; side < 2; ++side) {
        eng::Object* arrow =
            kit::TopLeft(room, side ? "Turn Right" : "Turn Left", side ? 716 : 404, 880, 84, 84);
        kit::Picture(arrow, "Designer/Arrow")->raycastTarget = true;
        if (!side) arrow->SetLocalScale({-1, 1, 1});
        auto* b = arrow->AddBehaviour<eng::Button>();
        designer::OnClick(b, [self, facing, side] {
            *facing = (*facing + (side ? 1 : 3)) % 4;
            if (VavoCreate* v = self.Get()) v->FaceDirection(kOrder[*facing]);
        });
        d.buttons.push_back(eng::Ref<eng::Object>(arrow));
        kit::MakeSelectable(arrow);
    }
    if (!salon) {
        // From the left edge to the panel, two lines where the screen is narrow.
        eng::Object* tip = kit::TopLeft(canvas, "Tip", 40, 960, 0, 100);
        eng::RectTransform* rect = kit::RectOf(tip);
        rect->anchorMax = {1, 1};
        rect->sizeDelta.x = -(40 + kPanelWidth + 60);
        kit::AddText(tip, "Pick a colour, hair and eyes, then give your duck a name!", 34, palette::white,
                     eng::TextAnchor::LowerLeft);
    }
}

void BuildDesigner(eng::Engine& e) {
    const bool salon = DoorState::salonScene;
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.98f, 0.85f, 0.66f, 1});
    // Canvas units follow the screen's height, as the room's camera does, so the panel and the
    // duck keep their sizes side by side on every shape.
    screen.canvas->Get<eng::Canvas>()->matchWidthOrHeight = 1;
    screen.mainCamera->orthographicSize = 5.4f;
    narrowShift = Aspect::Lerp(0.6f, 0, true);
    screen.mainCamera->GetObject().SetPosition(screen.mainCamera->GetObject().Position() +
                                               eng::Vec3{narrowShift, 0, 0});
    eng::Object* holder = e.CreateObject("Vavo Designer");
    auto* d = holder->AddBehaviour<VavoCreate>();
    BuildRoom(e, *d, salon);

    eng::Object* panel =
        kit::Anchored(screen.canvas, "Designer Panel", {1, 1}, {-20, -20}, {kPanelWidth, 1040});
    kit::Rounded(panel, palette::cream);
    const float gridH = salon ? 244 : 180;  // whole rows of colours: two, or three in the salon
    d->paintText = Header(e, panel, "Designer/Brush", "Colour", 16);
    eng::Object* view = kit::TopLeft(panel, "Colour View", 62, 80, 600, gridH);
    view->AddBehaviour<eng::Image>()->color = {1, 1, 1, 0.01f};
    view->AddBehaviour<eng::Mask>()->showMaskGraphic = false;
    eng::Object* content = kit::TopLeft(view, "Colour Holder", 0, 0, 600, gridH);
    auto* scroll = view->AddBehaviour<eng::ScrollView>();
    scroll->content = content->Get<eng::RectTransform>();
    d->colourHolder = content;
    d->colourScrollPanel = scroll;

    const float hairY = 80 + gridH + 14;
    d->hairText = Header(e, panel, "Designer/Comb", "Hair", hairY);
    const float eyeY = hairY + 64 + 2 * 96 + 6;
    d->eyeText = Header(e, panel, "Designer/EyeIcon", "Eyes", eyeY);
    designer::BuildOptions(e, *d, panel, hairY + 64, eyeY + 64);
    designer::BuildSlider(e, *d, panel, eyeY);
    const float nameY = eyeY + 64 + 2 * 68 + 14;
    designer::BuildName(e, *d, panel, nameY);
    BuildFinish(e, *d, panel, nameY + 92);
    BuildScreenExtras(e, *d, screen.canvas, panel, salon);
}
}  // namespace

ENG_SCENE(VavoCreate::kScene, -1, BuildDesigner)
