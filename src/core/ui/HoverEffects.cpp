/*
 * Blends a button between a rest look and a hover look, and fires bindable events for the same
 * hover. CaptureStartValues reads the rest look from the object and derives the hover look from
 * it; pointer events merely set `hovered`, and Step, run from Update, writes scale, colours and
 * sprite to match. Because Step rewrites them on every update, a colour set directly on the text
 * or background is overwritten while changeColour is on.
 */
#include "core/ui/HoverEffects.h"

#include <cmath>

void HoverEffects::ColourChange::Apply(eng::Color colour) const {
    eng::Object* o = gameObject.Get();
    if (!o) return;
    // An object with both an image and a text has just its image coloured, and an empty link is
    // skipped.
    if (auto* image = o->Get<eng::Image>())
        image->color = colour;
    else if (auto* text = o->Get<eng::Text>())
        text->color = colour;
}

// Start reads the colours from the objects again, so with changeColour on, values given before
// Start are replaced. Call this afterwards to make them last.
void HoverEffects::SetColours(eng::Color bgColour, eng::Color textColour) {
    startImageColour = bgColour;
    startTextColour = textColour;
    endImageColour = textColour;
    endTextColour = bgColour;
}

void HoverEffects::DebugGet() {
    // Both flags are needed, since Step looks at the custom list just when changeColour is on.
    changeColour = true;
    customColourChanges = true;
    // Emptied first so that repeated use does not pile up entries.
    colourChanges.clear();
    eng::Object& self = GetObject();
    for (eng::Object* target : {self.FindChild("Image"), self.Child(1)}) {
        ColourChange c;
        c.gameObject.Bind(target);
        c.originalColour = {0.5f, 0.5f, 0.5f, 1};
        c.hoveredColour = {0.75f, 0.75f, 0.75f, 1};
        colourChanges.push_back(c);
    }
}

void HoverEffects::CaptureStartValues() {
    eng::Object& self = GetObject();
    buttonText = eng::Ref<eng::Text>(self.GetInChildren<eng::Text>(true));
    buttonBG = eng::Ref<eng::Image>(self.GetInChildren<eng::Image>(true));
    if (eng::Text* text = buttonText.Get()) {
        startTextColour = text->color;
    } else if (eng::Image* bg = buttonBG.Get()) {
        // With no text to read, the second image found supplies the text colour; a lone image
        // leaves the current value in place.
        auto images = bg->GetObject().GetAllInChildren<eng::Image>(true);
        if (images.size() > 1) startTextColour = images[1]->color;
    }
    if (changeColour) {
        if (eng::Image* bg = buttonBG.Get()) startImageColour = bg->color;
        // The hover colours are the rest colours exchanged: white text on red becomes red text on
        // white.
        endTextColour = startImageColour;
        endImageColour = startTextColour;
    }
    // The rest sprite is stored just when changeSprite is already on. Turn it on before the
    // capture, because Step puts startSprite back whenever the button is not hovered.
    if (changeSprite)
        if (auto* own = self.Get<eng::Image>()) startSprite = own->sprite;
    if (overrideStartScale) {
        SetScale(startScaleIfOverride);
        smallScale = startScaleIfOverride;
        // The hover size is relative to the rest size: an override of 0.8 with a scale of 1.1
        // gives 0.88.
        largeScale = startScaleIfOverride * scale;
    } else {
        // Just x is read, and SetScale writes it to all three axes, so an object with uneven scale
        // becomes uniform.
        smallScale = self.LocalScale().x;
        largeScale = smallScale * scale;
    }
    hasSetColours = true;
}

void HoverEffects::SetScale(float s) {
    GetObject().SetLocalScale({s, s, s});
}

void HoverEffects::Step() {
    eng::Object& self = GetObject();
    float x = self.LocalScale().x;
    if (hovered) {
        // Each call closes half of the remaining gap: from 1 towards 1.1 the scale goes 1.05,
        // 1.075 and so on.
        if (scaleUp) SetScale(x + (largeScale - x) * 0.5f);
        if (changeColour) {
            if (customColourChanges) {
                for (const ColourChange& c : colourChanges) c.SetHovered();
            } else {
                if (eng::Text* text = buttonText.Get()) text->color = endTextColour;
                if (eng::Image* bg = buttonBG.Get()) bg->color = endImageColour;
                for (auto& extra : extraColourChanges)
                    if (eng::Image* image = extra.Get()) image->color = endTextColour;
            }
        }
        // Restarting the phase makes the idle pulse begin near its largest size, so it carries on
        // from the hovered size when the pointer leaves.
        i = 0;
    } else {
        float target = smallScale;
        if (animate) {
            i += GetEngine().GetTime().unscaledDeltaTime * 4;
            // The cosine is mapped to 0..1, so the target runs from largeScale down to smallScale
            // and back in about 1.57 seconds of unscaled time. It shows just when scaleUp is on
            // too.
            target = smallScale + (largeScale - smallScale) * (std::cos(i) + 1) / 2;
        }
        if (scaleUp) SetScale(x + (target - x) * 0.5f);
        if (changeColour) {
            if (customColourChanges) {
                for (const ColourChange& c : colourChanges) c.SetOriginal();
            } else {
                if (eng::Text* text = buttonText.Get()) text->color = startTextColour;
                if (eng::Image* bg = buttonBG.Get()) bg->color = startImageColour;
                for (auto& extra : extraColourChanges)
                    if (eng::Image* image = extra.Get()) image->color = startTextColour;
            }
        }
    }
    if (changeSprite)
        if (auto* own = self.Get<eng::Image>()) own->sprite = hovered ? hoveredSprite : startSprite;
}

void HoverEffects::OnEnable() {
    // Drops a hover left from before the object was disabled; the Step below then restores the
    // rest colours without waiting for an update.
    hovered = false;
    if (!hasSetColours) CaptureStartValues();
    Step();
}

void HoverEffects::Start() {
    CaptureStartValues();
}

void HoverEffects::Update() {
    Step();
}

bool HoverEffects::OnPointerEvent(const eng::PointerEvent& event) {
    // Hover is noted here but left to bubble, so a button above still sees the pointer arrive.
    if (event.type == eng::PointerEventType::Enter) hovered = true;
    if (event.type == eng::PointerEventType::Exit) hovered = false;
    return false;
}

// Returning false leaves the event unconsumed, so firing these events does not claim the hover.
bool HoverButton::OnPointerEvent(const eng::PointerEvent& event) {
    if (event.type == eng::PointerEventType::Enter) onMouseEnter.Invoke();
    if (event.type == eng::PointerEventType::Exit) onMouseExit.Invoke();
    return false;
}

ENG_REGISTER(HoverEffects, void, [](eng::TypeBuilder<HoverEffects>& t) {
    t.Field("hovered", &HoverEffects::hovered)
        .Field("overrideStartScale", &HoverEffects::overrideStartScale)
        .Field("startScaleIfOverride", &HoverEffects::startScaleIfOverride)
        .Field("scaleUp", &HoverEffects::scaleUp)
        .Field("changeColour", &HoverEffects::changeColour)
        .Field("changeSprite", &HoverEffects::changeSprite)
        .Field("animate", &HoverEffects::animate)
        .Field("customColourChanges", &HoverEffects::customColourChanges)
        .Field("colourChanges", &HoverEffects::colourChanges)
        .Field("scale", &HoverEffects::scale)
        .Method("DebugGet", &HoverEffects::DebugGet);
})

ENG_REGISTER(HoverButton, void, [](eng::TypeBuilder<HoverButton>& t) {
    t.Field("onMouseEnter", &HoverButton::onMouseEnter).Field("onMouseExit", &HoverButton::onMouseExit);
})
