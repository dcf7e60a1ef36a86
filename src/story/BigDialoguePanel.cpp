// The big box's panel: a dark band along the bottom of the screen with the speaker's portrait and
// name on the left, the page text in the middle and the two buttons on the right. The covers of
// the letter reveal share the band's colour, so a covered letter is simply not there yet.
#include "core/input/GamepadSelectable.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "looks/AvatarGenerator.h"
#include "story/BigDialogue.h"

namespace {
constexpr eng::Color kBand{0.145f, 0.145f, 0.145f, 1};
constexpr eng::Color kFrame = palette::white.WithAlpha(0.12f);
constexpr float kHeight = 265;
constexpr float kPortrait = 210;

eng::Object* PortraitFrame(eng::Object* parent, const char* name, const char* sprite) {
    eng::Object* o = kit::Anchored(parent, name, {0, 0.5f}, {30, 0}, {kPortrait, kPortrait});
    kit::Rounded(o, palette::white.WithAlpha(0.08f));
    if (sprite) {
        eng::Object* art = kit::Fill(o, "Art");
        kit::AddImage(art, sprite)->raycastTarget = false;
        art->Get<eng::RectTransform>()->Stretch({20, 20});
    }
    o->SetActive(false);
    return o;
}

eng::Button* SideButton(BigDialogue& box, eng::Object* parent, const char* name, float y, bool top) {
    // The game's own button: hover colours, the hand cursor, and the gamepad layer can press it.
    kit::ButtonLook look;
    look.background = palette::white;
    look.fontSize = 38;
    look.firstSelection = top;
    BigDialogue* self = &box;
    ButtonDL* button = kit::Button(
        parent, top ? "NEXT" : "CLOSE", {-150, y}, {240, 84},
        [self, top] { top ? self->TopButton() : self->BottomButton(); }, look);
    button->GetObject().name = name;
    // Space, Enter or A reads on to the next page even before the focus was shown.
    if (top)
        if (auto* selectable = button->GetObject().Get<GamepadSelectable>())
            selectable->pressedByFirstConfirm = true;
    return button;
}
}  // namespace

BigDialogue& BigDialogue::Ensure() {
    if (BigDialogue* box = instance.Get()) return *box;
    eng::Engine& e = eng::Engine::Current();
    // Over the map and its props, under the scene-change wipe.
    eng::Object* root = kit::CanvasRoot("Big Dialogue", 900);
    auto* canvas = root->Get<eng::Canvas>();
    canvas->worldCamera = eng::Handle<eng::Camera>(CameraFinder::ui());
    canvas->matchWidthOrHeight = 1;
    canvas->planeDistance = 1;
    canvas->SetSortingLayer("Foreground");
    auto* box = root->AddBehaviour<BigDialogue>();

    eng::Object* panel = kit::Anchored(root, "Panel", {0.5f, 0}, {0, 0}, {1920, kHeight});
    panel->Get<eng::RectTransform>()->SetAnchors({0, 0}, {1, 0});
    panel->Get<eng::RectTransform>()->sizeDelta = {0, kHeight};
    kit::AddImage(panel, "", kBand);
    eng::Object* edge = kit::Anchored(panel, "Edge", {0.5f, 1}, {0, 0}, {0, 6});
    edge->Get<eng::RectTransform>()->SetAnchors({0, 1}, {1, 1});
    kit::AddImage(edge, "", kFrame);
    box->panel = panel;

    box->avatarImage = PortraitFrame(panel, "Avatar", nullptr);
    eng::Object* shot = kit::Fill(box->avatarImage, "Portrait");
    shot->Get<eng::RectTransform>()->Stretch({8, 8});
    shot->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    box->portrait = shot->AddBehaviour<AvatarGenerator>();
    box->totemImage = PortraitFrame(panel, "Totem", "Npc/Totem");
    box->vozezImage = PortraitFrame(panel, "Vozez", "Npc/Guide");
    box->signpostImage = PortraitFrame(panel, "Signpost", "Npc/Signpost");
    box->masterImage = PortraitFrame(panel, "Master", "Npc/Master");

    box->vavoName = kit::AddText(kit::Anchored(panel, "Name", {0, 1}, {270, -20}, {600, 46}), "", 34,
                                 palette::gold, eng::TextAnchor::UpperLeft);
    box->mainText = kit::AddText(kit::Anchored(panel, "Text", {0, 1}, {270, -72}, {960, 170}), "", 38,
                                 palette::white, eng::TextAnchor::UpperLeft, false);
    box->coverLayer = kit::Fill(root, "Covers");

    box->sideButtons = kit::Anchored(panel, "Side Buttons", {1, 0.5f}, {0, 0}, {320, kHeight});
    box->sideButtons->Get<eng::RectTransform>()->pivot = {0.5f, 0.5f};
    box->topButton = SideButton(*box, box->sideButtons, "Top Button", 52, true);
    box->bottomButton = SideButton(*box, box->sideButtons, "Bottom Button", -52, false);
    box->topButtonText = box->topButton->GetObject().GetInChildren<eng::Text>(true);
    box->bottomButtonText = box->bottomButton->GetObject().GetInChildren<eng::Text>(true);
    box->topButton->GetObject().SetActive(false);
    panel->SetActive(false);
    (void)e;
    return *box;
}
