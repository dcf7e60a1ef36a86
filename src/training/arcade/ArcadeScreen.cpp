// The cabinet's moving parts: the screen switching on and off, the preview picture fading to the
// level selected, the gamepad cursor, the world-space buttons and the backdrop shimmer.
#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/ui/ButtonDL.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/ScreenRatio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Easing.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "training/arcade/Arcade.h"

namespace {
// An empty reference is skipped, so the animations below carry on when one of their objects is
// gone.
void Scale(const eng::ObjectRef& o, float x, float y) {
    if (eng::Object* obj = o.Get()) obj->SetLocalScale({x, y, 1});
}
void SetX(const eng::ObjectRef& o, float x) {
    if (eng::Object* obj = o.Get()) {
        eng::Vec3 p = obj->LocalPosition();
        obj->SetLocalPosition({x, p.y, p.z});
    }
}
void Show(const eng::ObjectRef& o, bool show) {
    if (eng::Object* obj = o.Get()) obj->SetActive(show);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// Fades a copy in over the old picture, then drops the old one. Calls queue up on changingPreview,
// so two fades never run at once. Each reads the level only after its wait, so a queued call shows
// whatever is selected by then.
eng::Routine Arcade::ChangePreview() {
    while (changingPreview) co_await eng::NextFrame();
    changingPreview = true;
    eng::Object* old = preview.Get();
    const Game::Level* l = game.LevelAt(level);
    if (!old || !l) {
        // The flag must be cleared on this exit too, or every later call would wait for ever.
        changingPreview = false;
        co_return;
    }
    // Sharing the old picture's parent puts the copy under the mask, so it folds with the screen.
    eng::Object* copy = GetEngine().CreateObject(old->name, old->Parent());
    eng::Vec3 p = old->LocalPosition();
    copy->SetLocalPosition({p.x, p.y, p.z - 0.001f});
    copy->SetLocalScale(old->LocalScale());
    auto* from = old->Get<eng::SpriteRenderer>();
    auto* to = copy->AddBehaviour<eng::SpriteRenderer>();
    to->sprite = eng::Sprites::Load(l->preview.Name());
    if (from) {
        to->SetSortingLayer(from->SortingLayerName());
        // One step above the old picture, so the copy covers it as it grows opaque.
        to->sortingOrder = from->sortingOrder + 1;
        to->size = from->size;
        to->drawMode = from->drawMode;
    }
    float reveal = 1;
    // The loop waits across frames in which the copy may be destroyed, so it is looked up again
    // each time instead of being used through the bare pointer.
    eng::Ref<eng::SpriteRenderer> shown(to);
    while (reveal > 0) {
        // Runs from 1 to 0 in a quarter of a second, whatever the time scale. After 0.1 seconds it
        // is 0.6 and the alpha 0.4. The first step comes before the first wait, so the copy is not
        // shown opaque for a frame.
        reveal -= 4 * eng::Time::unscaledDeltaTime();
        if (auto* r = shown.Get()) r->color.a = 1 - std::max(reveal, 0.0f);
        co_await eng::NextFrame();
    }
    if (auto* r = shown.Get()) r->color.a = 1;
    // The old picture goes only now that the copy hides it fully, which avoids a gap between the
    // two.
    if (eng::Object* o = preview.Get()) GetEngine().Destroy(o);
    if (auto* r = shown.Get()) {
        // Takes back the extra step, 13 to 12, so the order does not climb with every change.
        r->sortingOrder -= 1;
        preview = &r->GetObject();
    }
    changingPreview = false;
}

eng::Routine Arcade::ScreenOn() {
    // The machine's size depends on the screen's shape. The hit boxes pick this scale up through
    // WorldHitBox.
    float k = Aspect::Lerp(1, 1.15f, true);
    Scale(screenAnimation.machine, k, k);
    Scale(screenAnimation.mask, 0, 0.02f);
    for (float t = 0; t < 1; t += eng::Time::deltaTime()) {
        // 2000 times 0.01 is the parking place at 20. Halfway through, SmoothStep gives 0.5 and
        // the machine stands at 10.
        SetX(screenAnimation.machine, Lerp(2000, 0, eng::ease::SmoothStep(t)) * 0.01f);
        co_await eng::NextFrame();
    }
    // The loop ends without drawing t = 1, so the end position is set exactly here. The other
    // stages finish the same way.
    SetX(screenAnimation.machine, 0);
    for (float t = 0; t < 1; t += 5 * eng::Time::deltaTime()) {
        Scale(screenAnimation.mask, t, 0.02f);
        co_await eng::NextFrame();
    }
    Scale(screenAnimation.mask, 1, 0.02f);
    for (float t = 0; t < 1; t += 5 * eng::Time::deltaTime()) {
        Scale(screenAnimation.mask, 1, Lerp(0.02f, 1, t));
        co_await eng::NextFrame();
    }
    Scale(screenAnimation.mask, 1, 1);
    Show(screenAnimation.cover, false);
    // Set last, so the buttons take no pointer input while the machine is still moving or the
    // screen still opening.
    interaction = true;
}

// Plays ScreenOn backwards, then brings the intro card back. Interaction goes off first, so no
// button reacts to the pointer during the closing.
eng::Routine Arcade::ScreenOff() {
    interaction = false;
    Show(screenAnimation.cover, true);
    Scale(screenAnimation.mask, 1, 1);
    for (float t = 0; t < 1; t += 5 * eng::Time::deltaTime()) {
        Scale(screenAnimation.mask, 1, Lerp(1, 0.02f, t));
        co_await eng::NextFrame();
    }
    Scale(screenAnimation.mask, 1, 0.02f);
    for (float t = 0; t < 1; t += 5 * eng::Time::deltaTime()) {
        Scale(screenAnimation.mask, 1 - t, 0.02f);
        co_await eng::NextFrame();
    }
    Scale(screenAnimation.mask, 0, 0);
    for (float t = 0; t < 1; t += eng::Time::deltaTime()) {
        SetX(screenAnimation.machine, Lerp(0, 2000, eng::ease::SmoothStep(t)) * 0.01f);
        co_await eng::NextFrame();
    }
    SetX(screenAnimation.machine, 20);
    Show(introUI, true);
    StartRoutine(titleAnimation.Animate(true, nullptr, true));
}

// Plays a whole button press for the gamepad. Press already runs the click; Release only restores
// the look 0.2 real seconds later, and the button is looked up again because it may be gone by
// then.
eng::Routine Arcade::PressFromGamepad(eng::ObjectRef button) {
    if (eng::Object* o = button.Get())
        if (auto* b = o->Get<ArcadeButton>()) b->Press();
    co_await eng::WaitRealSeconds(0.2f);
    if (eng::Object* o = button.Get())
        if (auto* b = o->Get<ArcadeButton>()) b->Release();
}

// Rows outside the list are ignored, so callers can loop over three rows even when fewer were
// built.
void Arcade::ShowRowArrows(int row, bool show) {
    if (row < 0 || row >= static_cast<int>(selections.size())) return;
    Show(selections[static_cast<size_t>(row)].leftArrow, show);
    Show(selections[static_cast<size_t>(row)].rightArrow, show);
}

void Arcade::Update() {
    GamepadNavigation();
}

void Arcade::GamepadNavigation() {
    if (Input2::actionDown()) {
        // While this flag is set, one action press is spent on clearing it and the message stays;
        // the next press closes it.
        if (blockMessageClose)
            blockMessageClose = false;
        else if (eng::Object* m = notEnoughTickets.Get(); m && m->ActiveSelf())
            m->SetActive(false);
    }
    // Without a gamepad all arrows show, the pointer is hidden and navigation ends here. The
    // message handling above has already run, so it works in both modes.
    if (!Input2::gamepadMode && Input2::lastActionType != Input2::ActionType::gamepad) {
        for (int r = 0; r < 3; ++r) ShowRowArrows(r, true);
        Show(gamepadSelectionArrow, false);
        return;
    }
    for (int r = 0; r < 3; ++r) ShowRowArrows(r, false);
    Show(gamepadSelectionArrow, true);
    // On a row its own arrows mark the selection, so the pointer is hidden again. It appears only
    // beside BACK and PLAY.
    if (gamepadSelection <= 2) {
        ShowRowArrows(gamepadSelection, true);
        Show(gamepadSelectionArrow, false);
    } else if (eng::Object* arrow = gamepadSelectionArrow.Get()) {
        eng::Vec3 p = arrow->LocalPosition();
        arrow->SetLocalPosition({gamepadSelection == 3 ? -gamepadArrowX : gamepadArrowX, p.y, p.z});
    }
    const auto row = static_cast<size_t>(gamepadSelection);
    // The tests form one chain, so a frame handles a single input, with left first. On a row, left
    // and right press the arrows; on the panel they move between BACK and PLAY.
    if (Input2::leftDown()) {
        if (gamepadSelection <= 2 && row < selections.size())
            StartRoutine(PressFromGamepad(selections[row].leftArrow));
        else if (gamepadSelection == 4)
            gamepadSelection = 3;
    } else if (Input2::rightDown()) {
        if (gamepadSelection <= 2 && row < selections.size())
            StartRoutine(PressFromGamepad(selections[row].rightArrow));
        else if (gamepadSelection == 3)
            gamepadSelection = 4;
    } else if (Input2::upDown()) {
        // BACK and PLAY lie side by side under the rows, so up from either one leads to row 2.
        if (gamepadSelection >= 1 && gamepadSelection <= 3)
            --gamepadSelection;
        else if (gamepadSelection == 4)
            gamepadSelection = 2;
    } else if (Input2::downDown()) {
        // Down from the last row lands on PLAY, not BACK: 0, 1, 2, then 4.
        if (gamepadSelection <= 1)
            ++gamepadSelection;
        else if (gamepadSelection <= 3)
            gamepadSelection = 4;
    } else if (Input2::actionDown()) {
        if (gamepadSelection == 4)
            Play();
        else if (gamepadSelection == 3)
            Back();
    }
}

eng::Rect ArcadeButton::WorldHitBox() const {
    // The box follows the machine as it slides and scales with the screen shape.
    const eng::Object* m = machine.Get();
    if (!m) return hitBox;
    // One factor serves both axes because the machine is scaled evenly. At 1.15 with the machine
    // at 0, PLAY's box of 1.5 by 0.55 around (1.7, -2.1) becomes 1.725 by 0.6325 around (1.955,
    // -2.415).
    const float k = m->LossyScale().x;
    const eng::Vec3 centre =
        m->TransformPoint({hitBox.x + hitBox.width / 2, hitBox.y + hitBox.height / 2, 0});
    return eng::Rect::FromCenter({centre.x, centre.y}, {hitBox.width * k, hitBox.height * k});
}

// Records the resting sprite, text colour and height that Release puts back, so it must run before
// the first press.
void ArcadeButton::Start() {
    auto* r = GetObject().Get<eng::SpriteRenderer>();
    if (changeSpriteOnPress && r) originalSprite = r->sprite;
    if (changeTextOnPress) {
        if (auto* t = GetObject().GetInChildren<eng::Text>(true)) originalTextColour = t->color;
        originalY = GetObject().LocalPosition().y;
    }
}

void ArcadeButton::Press() {
    SFX::Play("Pinwheel 1");
    if (changeSpriteOnPress)
        if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->sprite = pressedSprite;
    if (changeTextOnPress) {
        if (auto* t = GetObject().GetInChildren<eng::Text>(true)) t->color = pressedTextColour;
        eng::Vec3 p = GetObject().LocalPosition();
        // Measured from the recorded height, not the current one, so repeated presses do not sink
        // the button further: -2.1 always gives -2.13.
        GetObject().SetLocalPosition({p.x, originalY - 0.03f, p.z});
    }
    // The click fires on the way down, after the pressed look is applied.
    if (onClick) onClick();
}

void ArcadeButton::Release() {
    if (changeSpriteOnPress)
        if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->sprite = originalSprite;
    if (changeTextOnPress) {
        if (auto* t = GetObject().GetInChildren<eng::Text>(true)) t->color = originalTextColour;
        eng::Vec3 p = GetObject().LocalPosition();
        GetObject().SetLocalPosition({p.x, originalY, p.z});
    }
}

void ArcadeButton::Update() {
    Arcade* arcade = Arcade::instance.Get();
    if (!arcade || !arcade->interaction) return;
    const eng::Camera* cam = eng::Camera::Main();
    if (!cam) return;
    const eng::Vec3 pointer = ExtensionMethods::GetWorldMousePosition(*cam);
    const bool over = WorldHitBox().Contains({pointer.x, pointer.y});
    // Acts only when the pointer crosses the edge of the box, so the hand pointer is shown once on
    // entry and hidden once on exit.
    if (over && !hovered) {
        hovered = true;
        HandPointer::Show();
    } else if (!over && hovered) {
        hovered = false;
        HandPointer::Hide();
    }
    const eng::Input& input = eng::Input::Get();
    if (hovered && input.GetMouseButtonDown(0)) Press();
    // Not tied to hovering: a button pressed and then left with the mouse held still gets its look
    // back.
    if (input.GetMouseButtonUp(0)) Release();
}

void ArcadeBG::Update() {
    seed += eng::Time::unscaledDeltaTime();
    // The shimmer breathes the backdrop's brightness around its resting tone.
    if (auto* r = GetObject().Get<eng::SpriteRenderer>()) {
        // v swings between 0.105 and 0.255 about every 6.3 seconds. Blue takes half of it and
        // peaks near 0.98, so no channel reaches 1.
        const float v = 0.18f + 0.075f * std::sin(seed);
        r->color = {0.55f + v, 0.45f + v, 0.85f + v * 0.5f, 1};
    }
}

ENG_REGISTER(ArcadeButton, void,
             [](eng::TypeBuilder<ArcadeButton>& t) { t.Field("hovered", &ArcadeButton::hovered); })
ENG_REGISTER(ArcadeBG, void, [](eng::TypeBuilder<ArcadeBG>& t) { t.Field("seed", &ArcadeBG::seed); })
