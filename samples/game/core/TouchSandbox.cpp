// "TouchSandbox": the touch hints, the text effects, the word list and the interface images at work.
// The three touch hints take turns over the screen; a tip types itself out with highlighted words;
// a title slides in behind its mask; a label's glyphs are shifted; a duck's hue cycles through a
// custom image while a skill sign is loaded by path; the screen dialog lists the display's modes;
// and Left / Right choose between the two result buttons, Space pressing the chosen one.
#include <algorithm>
#include <cctype>
#include <string>

#include "core/input/InputSystem.h"
#include "core/input/MobileControls.h"
#include "core/ui/DisplayDialog.h"
#include "core/ui/Kit.h"
#include "core/ui/TextEffects.h"
#include "core/ui/UiImages.h"
#include "core/util/Lang.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"

namespace {

// Works on its own copy of the string, so the caller's text stays as it was. Letters are changed
// byte by byte, which suits plain ASCII words and not multi-byte letters.
std::string Upper(std::string s) {
    // The lambda takes unsigned char because std::toupper has undefined behaviour for negative
    // values, which a plain char above 127 can become.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The sandbox lays everything out from the top-left corner of its parent, y downwards.
eng::Object* Box(eng::Engine&, eng::Object* parent, const char* name, float x, float y, float w, float h) {
    return kit::TopLeft(parent, name, x, y, w, h);
}

// Returns the image rather than its object; callers go through GetObject() to hang children on the
// panel, whose positions then count from the panel's own corner.
eng::Image* Panel(eng::Engine& e, eng::Object* parent, const char* name, float x, float y, float w, float h,
                  eng::Color c) {
    return kit::Rounded(Box(e, parent, name, x, y, w, h), c);
}

eng::Text* Label(eng::Engine& e, eng::Object* parent, const char* name, float x, float y, float w, float h,
                 std::string text, float size, eng::TextAnchor align = eng::TextAnchor::MiddleLeft,
                 eng::Color c = palette::ink) {
    return kit::AddText(Box(e, parent, name, x, y, w, h), std::move(text), size, c, align, false);
}

// Height is fixed at 84 and the caption is a child filling the whole button, so its centred text
// sits in the middle at whatever width is passed. The button comes back without a listener; the
// caller adds one.
eng::Button* AddButton(eng::Engine& e, eng::Object* parent, const char* name, float x, float y, float w,
                       const char* caption, eng::Color c) {
    eng::Image* bg = Panel(e, parent, name, x, y, w, 84, c);
    auto* b = bg->GetObject().AddBehaviour<eng::Button>();
    Label(e, &bg->GetObject(), "Caption", 0, 0, w, 84, caption, 38, eng::TextAnchor::MiddleCenter,
          eng::Color::White())
        ->bold = true;
    return b;
}

// Shows the three touch hints in turn, one every 2.5 s of game time.
class HintCycle : public eng::Behaviour {
  public:
    void Update() override {
        timer_ -= eng::Time::deltaTime();
        if (timer_ > 0) return;
        // Set afresh rather than added to, so a slow frame's overshoot is dropped and two hints
        // can't fall due at once.
        timer_ = 2.5f;
        MobileControls::ShowControls(static_cast<MobileControlsType>(next_));
        // Runs 0, 1, 2, 0 and so on. The value is cast straight to MobileControlsType, so the
        // three hints have to keep the values 0 to 2 in that enum.
        next_ = (next_ + 1) % 3;
    }

  private:
    // Starts short so that the first hint comes up after a tenth of a second instead of a full
    // turn.
    float timer_ = 0.1f;
    int next_ = 0;
};

void BuildWords(eng::Engine& e, eng::Object* root) {
    eng::Image* header = Panel(e, root, "Header", 60, 30, 1800, 100, palette::ink.WithAlpha(0.92f));
    const std::string title =
        Upper(Lang::GetString("speed")) + "  -  " + Upper(Lang::GetString("beginnerTraining"));
    // Uppercased before the number goes in, so the capital placeholder searched for below is found
    // in whichever case the word list writes it: "Level <x>" would end as "LEVEL 12".
    std::string level = Upper(Lang::GetString("levelX"));
    level.replace(level.find("<X>"), 3, "12");
    Label(e, &header->GetObject(), "Skill Title", 40, 0, 1100, 100, "<b>" + title + "</b>", 50,
          eng::TextAnchor::MiddleLeft, eng::Color::White());
    // Right-aligned in a box ending at 1360 + 400 = 1760, which leaves the same 40 units to the
    // header's edge as the title has on the left.
    Label(e, &header->GetObject(), "Level", 1360, 0, 400, 100, level, 44, eng::TextAnchor::MiddleRight,
          palette::gold);
}

void BuildText(eng::Engine& e, eng::Object* root) {
    eng::Image* panel = Panel(e, root, "Text Panel", 60, 160, 1000, 560, palette::cream);
    eng::Object* p = &panel->GetObject();
    eng::Text* slide = Label(e, p, "Sliding Title", 40, 24, 700, 80, "<b>How to play</b>", 52);
    slide->GetObject().AddBehaviour<TextSlideAnimation>();
    eng::Text* tip = Label(e, p, "Typed Tip", 40, 120, 920, 260,
                           "Tap the *left half* to steer left and the *right half* to steer right. "
                           "Reach the *finish*, then tap to start again!",
                           40, eng::TextAnchor::UpperLeft);
    tip->GetObject().AddBehaviour<AnimateText>();
    eng::Text* start =
        Label(e, p, "Start Prompt", 40, 400, 600, 60, Upper(Lang::GetString("tapToStart")), 40);
    start->bold = true;
    eng::Text* shifted = Label(e, p, "Shifted Label", 40, 470, 600, 60, "Shifted 14 units", 36,
                               eng::TextAnchor::MiddleLeft, {0.55f, 0.45f, 0.75f, 1});
    // The amount is also spelled out in the label's text above; change the two together.
    shifted->GetObject().AddBehaviour<Italics>()->amount = 14;
}

void BuildImages(eng::Engine& e, eng::Object* root) {
    // Shares its top edge, 160, with the text panel and starts 40 units past that panel's right
    // edge (60 + 1000 = 1060). It ends at 1860, in line with the header and the results panel.
    eng::Image* panel = Panel(e, root, "Image Panel", 1100, 160, 760, 300, palette::cream);
    eng::Object* p = &panel->GetObject();
    auto* duck = Box(e, p, "Hue Duck", 40, 30, 240, 240)->AddBehaviour<CustomImage>();
    duck->sprite = eng::Sprites::Load("Samples/Duck");
    duck->preserveAspect = true;
    duck->color = {1, 0.86f, 0.32f, 1};
    duck->SetMaterial(eng::Material::Create("Custom/HueShift"));
    auto* sign = Box(e, p, "Skill Sign", 320, 30, 400, 240)->AddBehaviour<ImageOnDemand>();
    // Just the path is handed over here, whereas the duck above has its sprite loaded while the
    // scene is being built.
    sign->spritePath = "Skills/Speed Sign";
    sign->preserveAspect = true;
}

void BuildDisplayDialog(eng::Engine& e, eng::Object* root) {
    // Fills the column under the image panel: that one ends at 460, this one runs from 490 to 720,
    // where the text panel ends too.
    eng::Image* panel = Panel(e, root, "Display Dialog", 1100, 490, 760, 230, palette::cream);
    eng::Object* p = &panel->GetObject();
    Label(e, p, "Resolution Label", 30, 20, 220, 70, "Screen", 36);
    eng::Image* dd = Panel(e, p, "Resolution Select", 250, 20, 480, 70, eng::Color::White());
    auto* dropdown = dd->GetObject().AddBehaviour<eng::Dropdown>();
    dropdown->captionText = Label(e, &dd->GetObject(), "Caption", 24, 0, 420, 70, "", 34);
    eng::Image* box = Panel(e, p, "Fullscreen Toggle", 30, 124, 64, 64, palette::creamDeep);
    auto* toggle = box->GetObject().AddBehaviour<eng::Toggle>();
    eng::Image* check = Panel(e, &box->GetObject(), "Check", 12, 12, 40, 40, palette::go);
    // The check lies over the middle of the box (12 + 40 + 12 = 64), so it is kept from taking
    // pointer hits meant for the toggle beneath it.
    check->raycastTarget = false;
    toggle->graphic = check;
    Label(e, p, "Fullscreen Label", 110, 124, 260, 64, "Full screen", 34);
    auto* dialog = p->AddBehaviour<DisplayDialog>();
    // The dialog is given the objects that carry the dropdown and the toggle, not the behaviours
    // themselves, so both have to be built before this point.
    dialog->resolutionSelect.Bind(&dd->GetObject());
    dialog->fullscreenToggle.Bind(&box->GetObject());
    // The listener keeps a handle instead of a raw pointer and asks it on every press, so a press
    // after the dialog is gone does nothing.
    eng::Handle<DisplayDialog> self = dialog;
    AddButton(e, p, "Okay Button", 490, 116, 240, "Okay", palette::accent)->onClick.AddListener([self] {
        if (DisplayDialog* d = self.Get()) d->Okay();
    });
}

void BuildResults(eng::Engine& e, eng::Object* root) {
    eng::Image* panel = Panel(e, root, "Results Panel", 60, 760, 1800, 270, palette::cream);
    eng::Object* p = &panel->GetObject();
    Label(e, p, "Results Hint", 40, 20, 1720, 70, "Left / Right choose, Space presses", 34,
          eng::TextAnchor::MiddleCenter, palette::inkSoft);
    // Made before the buttons because their listeners capture a handle to it; it stays empty until
    // one of them is pressed.
    eng::Text* said = Label(e, p, "Pressed", 40, 190, 1720, 60, "", 32, eng::TextAnchor::MiddleCenter);
    eng::Handle<eng::Text> saidHandle = said;
    auto* chooser = p->AddBehaviour<InputSystem>();
    chooser->selected = palette::gold;
    chooser->notSelected = palette::white;
    const char* names[] = {"Retry", "Continue"};
    // The first button spans 520 to 880 and the second 1020 to 1380. Options are pushed in the
    // same pass, so their order in the chooser matches the order on screen from left to right.
    for (int n = 0; n < 2; ++n) {
        eng::Button* b = AddButton(e, p, names[n], 520 + n * 500.0f, 96, 360, names[n],
                                   n ? palette::accent : palette::calm);
        // A std::string captured by value, so the listener owns its text after this loop ends and
        // can join it to " pressed" with +.
        std::string name = names[n];
        b->onClick.AddListener([saidHandle, name] {
            if (eng::Text* t = saidHandle.Get()) t->text = name + " pressed";
        });
        eng::ObjectLink link;
        link.Bind(&b->GetObject());
        chooser->options.push_back(link);
    }
}

void BuildTouchSandbox(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky, "Sandbox Canvas");
    BuildWords(e, screen.canvas);
    BuildText(e, screen.canvas);
    BuildImages(e, screen.canvas);
    BuildDisplayDialog(e, screen.canvas);
    BuildResults(e, screen.canvas);
    // Stands outside the canvas, since the hints are shown through a static call and the behaviour
    // needs nothing from the screen built above.
    e.CreateObject("Hint Cycle")->AddBehaviour<HintCycle>();
}

}  // namespace

ENG_SCENE("TouchSandbox", -1, BuildTouchSandbox)
