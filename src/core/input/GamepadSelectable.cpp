/*
 * Links menu controls to the shared gamepad cursor: each registers when it wakes, then supplies
 * its position and scroll list as the cursor asks. A helper behaviour rewrites its control's pause
 * flag every frame.
 */
#include "core/input/GamepadSelectable.h"

#include "core/input/GamepadSelectionController.h"
#include "core/ui/MenuPlacement.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "story/BigDialogueState.h"

eng::Vec2 GamepadSelectable::WorldPosition() const {
    eng::Vec3 p = placement::WorldPoint(GetObject());
    return {p.x, p.y};
}

VavoDesignerScrollPanel* GamepadSelectable::ScrollPanel() {
    // The search starts at the parent, so a panel on the control's own object is not found this
    // way. A failed search is repeated on the next call.
    if (!scrollPanelToAffect.Get())
        if (eng::Object* parent = GetObject().Parent())
            scrollPanelToAffect = parent->GetInParent<VavoDesignerScrollPanel>();
    return scrollPanelToAffect.Get();
}

void GamepadSelectable::Awake() {
    GamepadSelectionController* controller = gamepadSelectionController.Get();
    if (!controller) {
        controller = &GamepadSelectionController::instance();
        gamepadSelectionController = controller;
    }
    // Registering can select this control at once, if it is a first selection and the last input
    // was not a click.
    controller->Register(*this);
}

void DisableGamepadSelection::Start() {
    selectable = GetObject().Get<GamepadSelectable>();
}

void DisableGamepadSelection::Update() {
    // This overwrites whatever value disableOnPause was loaded with. The cursor heeds the flag
    // only while the time scale is low.
    if (GamepadSelectable* s = selectable.Get()) s->disableOnPause = BigDialogueState::showing;
}

ENG_REGISTER(GamepadSelectable, void, [](eng::TypeBuilder<GamepadSelectable>& t) {
    t.Field("multipleCircles", &GamepadSelectable::multipleCircles)
        .Field("circles", &GamepadSelectable::circles)
        .Field("radius", &GamepadSelectable::radius)
        .Field("offset", &GamepadSelectable::offset)
        .Field("firstSelection", &GamepadSelectable::firstSelection)
        .Field("affectScrollPanel", &GamepadSelectable::affectScrollPanel)
        .Field("minY", &GamepadSelectable::minY)
        .Field("maxY", &GamepadSelectable::maxY)
        .Field("parentIsScrollItem", &GamepadSelectable::parentIsScrollItem)
        .Field("disableOnPause", &GamepadSelectable::disableOnPause)
        .Field("springy", &GamepadSelectable::springy)
        .Field("springAmount", &GamepadSelectable::springAmount)
        .Field("active", &GamepadSelectable::active)
        .Field("adjustable", &GamepadSelectable::adjustable)
        .Field("pressedByFirstConfirm", &GamepadSelectable::pressedByFirstConfirm);
})
ENG_REGISTER(DisableGamepadSelection, void, [](eng::TypeBuilder<DisableGamepadSelection>& t) { (void)t; })
