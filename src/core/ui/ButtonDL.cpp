/*
 * Plays the press sound, switches the hand cursor on hover and decides which pointer events go on
 * to the toolkit controls. HoverPointer consumes Enter and Exit for both button types, and
 * SliderDL does the same in its own handler. A handler returns true once it has dealt with an
 * event, so a base class sees just the events passed to it explicitly.
 */
#include "core/ui/ButtonDL.h"

#include "core/audio/SFX.h"
#include "engine/input/Cursor.h"

void HandPointer::Show() {
    eng::Cursor::SetTexture(kTexture, {5, 2});
}

void HandPointer::Hide() {
    eng::Cursor::RestoreSystemCursor();
}

namespace {
// The hand cursor while the pointer is over a button; true when the event was one of those.
bool HoverPointer(const eng::PointerEvent& event) {
    if (event.type == eng::PointerEventType::Enter) {
        HandPointer::Show();
        return true;
    }
    if (event.type == eng::PointerEventType::Exit) {
        HandPointer::Hide();
        return true;
    }
    return false;
}
}  // namespace

bool ButtonDL::OnPointerEvent(const eng::PointerEvent& event) {
    switch (event.type) {
        // The press ends here even when noSFX mutes it, so eng::Button never receives Down from
        // this handler; the remaining events, apart from Enter and Exit, still reach it.
        case eng::PointerEventType::Down:
            if (!noSFX) SFX::Play("Pinwheel 1");
            return true;
        default:
            return HoverPointer(event) || eng::Button::OnPointerEvent(event);
    }
}

bool ButtonDLMouseDown::OnPointerEvent(const eng::PointerEvent& event) {
    switch (event.type) {
        case eng::PointerEventType::Down:
            SFX::Play("Pinwheel 1");
            onMouseDown.Invoke();
            return true;
        default:
            // There is no toolkit button underneath, so anything but press and hover is reported
            // as unhandled.
            return HoverPointer(event);
    }
}

bool SliderDL::OnPointerEvent(const eng::PointerEvent& event) {
    if (event.type == eng::PointerEventType::Enter) {
        HandPointer::Show();
        return true;
    }
    if (event.type == eng::PointerEventType::Exit) {
        HandPointer::Hide();
        return true;
    }
    return eng::Slider::OnPointerEvent(event);
}

ENG_REGISTER(ButtonDL, eng::Button, [](eng::TypeBuilder<ButtonDL>& t) {
    t.Field("onMouseEnter", &ButtonDL::onMouseEnter)
        .Field("onMouseExit", &ButtonDL::onMouseExit)
        .Field("noSFX", &ButtonDL::noSFX);
})
ENG_REGISTER(ButtonDLMouseDown, void, [](eng::TypeBuilder<ButtonDLMouseDown>& t) {
    t.Field("onMouseDown", &ButtonDLMouseDown::onMouseDown);
})
ENG_REGISTER(SliderDL, eng::Slider, [](eng::TypeBuilder<SliderDL>& t) { (void)t; })
