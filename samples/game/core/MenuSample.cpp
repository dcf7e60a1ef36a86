// "MenuSample": the game's menu controls on one screen: a main column of buttons, a settings card
// with sliders, and a scrolling list of hats with its bar. The mouse, the arrow keys with Space,
// and a gamepad's stick with A all drive it; the line at the bottom tells what was pressed.
#include <array>
#include <string>

#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"

namespace {

// Copied by value into each control's callback, so line has to be set before the copies are made.
// It holds a Ref, not a raw pointer: once the text is gone, Show does nothing.
struct Status {
    eng::Ref<eng::Text> line;
    void Show(const std::string& text) const {
        if (eng::Text* t = line.Get()) t->text = text;
    }
};

void AddBubbles(eng::Object& canvas) {
    // Each entry packs x, y and a diameter into one vector; the third number is a size, not a
    // depth.
    const std::array<eng::Vec3, 7> bubbles{{{-860, 420, 260},
                                            {-420, -470, 180},
                                            {120, 500, 140},
                                            {780, -430, 300},
                                            {900, 380, 160},
                                            {-980, -260, 120},
                                            {330, -520, 90}}};
    for (eng::Vec3 b : bubbles) {
        kit::Picture(kit::Node(&canvas, "Bubble", {b.x, b.y}, {b.z, b.z}), "Ui/Dot",
                     palette::white.WithAlpha(0.22f));
    }
}

eng::Object* Card(eng::Object& canvas, float x, const char* title) {
    eng::Object* card = kit::Panel(&canvas, {x, 10}, {560, 780});
    kit::Label(card, "Label", title, 64, {0, 318}, {480, 90});
    return card;
}

void AddMainColumn(eng::Object& canvas, const Status& status) {
    eng::Object* card = Card(canvas, -610, "Duck Club");
    const std::array<const char*, 4> names{"Play", "Wardrobe", "Options", "Credits"};
    // Rows sit at y = 170, 20, -130 and -280. The step of 150 less the height of 116 leaves a gap
    // of 34.
    for (size_t i = 0; i < names.size(); ++i) {
        std::string name = names[i];
        kit::ButtonLook look;
        // Only the first button pulses and is marked as the first selection, which gives the arrow
        // keys and the stick a place to start.
        look.pulse = i == 0;
        look.firstSelection = i == 0;
        kit::Button(
            &*card, name, {0, 170 - 150.0f * i}, {420, 116},
            [status, name] { status.Show(name + " pressed"); }, look);
    }
}

void AddSettings(eng::Object& canvas, const Status& status) {
    eng::Object* card = Card(canvas, 0, "Settings");
    const std::array<const char*, 2> names{"Music", "Sounds"};
    for (size_t i = 0; i < names.size(); ++i) {
        // Gives y = 200 for Music and 40 for Sounds; label and value sit 20 above it and the
        // slider 45 below.
        float y = 200 - 160.0f * i;
        std::string name = names[i];
        kit::Label(card, "Label", name, 44, {-90, y + 20}, {300, 60}, palette::ink,
                   eng::TextAnchor::MiddleLeft);
        // Must agree with the slider's starting value of 0.8, because this text is otherwise
        // written only by the slider's callback.
        eng::Text* value = kit::Label(card, "Label", "80%", 44, {150, y + 20}, {140, 60}, palette::teal,
                                      eng::TextAnchor::MiddleRight);
        eng::Ref<eng::Text> valueRef = value;
        kit::Slider(card, {0, y - 45}, 420, 0.8f, [valueRef, status, name](float v) {
            // Adding 0.5 rounds to the nearest percent: 0.796 becomes 80.1 and shows 80, where
            // plain truncation would show 79.
            std::string percent = std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%";
            if (eng::Text* t = valueRef.Get()) t->text = percent;
            status.Show(name + " at " + percent);
        });
    }
    kit::ButtonLook toggle{.background = palette::teal};
    // Shared rather than local, since the listener runs long after this function returns and any
    // copies of it must flip the same flag.
    auto lowPower = std::make_shared<bool>(false);
    // Made with no callback because the handler needs the button's own label, which exists only
    // once the button does; the listener is added afterwards.
    ButtonDL* power = kit::Button(card, "Low power: off", {0, -130}, {420, 116}, nullptr, toggle);
    eng::Ref<eng::Text> powerLabel = power->GetObject().GetInChildren<eng::Text>();
    power->onClick.AddListener([lowPower, powerLabel, status] {
        *lowPower = !*lowPower;
        std::string text = std::string("Low power: ") + (*lowPower ? "on" : "off");
        if (eng::Text* t = powerLabel.Get()) t->text = text;
        status.Show(text);
    });
    kit::Button(card, "Back", {0, -280}, {420, 116}, [status] { status.Show("Back pressed"); },
                {.background = palette::berry});
}

void AddHatList(eng::Object& canvas, const Status& status) {
    eng::Object* card = Card(canvas, 610, "Hats");
    // The list's right edge is at -22 + 220 = 198, which leaves room for the scrollbar centred at
    // 225. Moving or widening one means adjusting the other.
    kit::ScrollList list = kit::AddScrollList(card, {-22, -52}, {440, 600});
    const std::array<const char*, 12> items{"Hat",   "Egg", "Feather", "Flower", "Shell",  "Pearl",
                                            "Medal", "Map", "Key",     "Letter", "Parcel", "Bee"};
    for (const char* item : items) {
        // The same word is the row's label and the end of its sprite path, as in "Items/Hat", so
        // renaming an item also changes which picture is loaded.
        std::string name = item;
        kit::ListRow(list, name, eng::Sprites::Load(std::string("Items/") + item),
                     [status, name] { status.Show(name + " picked"); });
    }
    kit::Scrollbar(card, list, {225, -52}, 560);
}

void BuildMenuSample(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    eng::Object& canvas = *screen.canvas;
    canvas.AddBehaviour<kit::FitMenuCanvas>();
    AddBubbles(canvas);

    eng::Object* bar = kit::Panel(&canvas, {0, -478}, {1500, 96}, palette::ink.WithAlpha(0.9f));
    // Filled in before the three cards are built, since each callback keeps its own copy; a line
    // set later would never reach them.
    Status status;
    status.line = kit::Label(bar, "Status", "Mouse, arrow keys or stick to move; Space or A to press", 40,
                             {0, 4}, {1400, 80}, palette::cream);

    AddMainColumn(canvas, status);
    AddSettings(canvas, status);
    AddHatList(canvas, status);
}

}  // namespace

ENG_SCENE("MenuSample", -1, BuildMenuSample)
