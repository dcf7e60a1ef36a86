#pragma once
// Small asset kinds and behaviours behind assets/Samples/: they exercise every part of the data
// layer (kinds with bases, value types, references, a JSON template with bindings) and give the
// content check and the tests something real to load.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Asset.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"

namespace eng::samples {

class SampleItem : public Asset {
    ENG_ASSET(SampleItem)
  public:
    int id = 0;
    std::string title;
    int price = 0;
    SpriteRef icon;
    ENG_RECORD_EXTENDS(Asset, id, title, price, icon)
};

class SampleHat : public SampleItem {
    ENG_ASSET(SampleHat)
  public:
    Color tint = Color::White();
    ENG_RECORD_EXTENDS(SampleItem, tint)
};

class SampleTool : public SampleItem {
    ENG_ASSET(SampleTool)
  public:
    float power = 1;
    ENG_RECORD_EXTENDS(SampleItem, power)
};

class SampleSettings : public Asset {
    ENG_ASSET(SampleSettings)
  public:
    enum class Mode { Calm = 0, Busy = 1, Wild = 2 };
    Vec2 spawnOffset{};
    Vec3 startPosition{};
    Rect area{};
    Color glow = Color::White();
    Mode mode = Mode::Calm;
    AnimationCurve rise;
    Gradient fade;
    std::vector<int> levels;
    AssetRef<SampleItem> favourite;
    TemplateRef panel;
    SpriteRef badge;
    ENG_RECORD_EXTENDS(Asset, spawnOffset, startPosition, area, glow, mode, rise, fade, levels, favourite,
                       panel, badge)
};

// Adds to a running total when told to by name.
class SampleCounter : public Behaviour {
    ENG_BEHAVIOUR(SampleCounter)
  public:
    int step = 1;
    int total = 0;
    void Add(int amount) { total += amount; }
    void AddStep() { total += step; }
    void Reset() { total = 0; }
};

// Fires its click calls by itself after `clickAfter` seconds (never when negative).
class SampleButton : public Behaviour {
    ENG_BEHAVIOUR(SampleButton)
  public:
    float clickAfter = -1;
    EventList onClick;
    ObjectLink counter;
    int clicks = 0;
    void Start() override;
    void Click();
};

class SampleSpinner : public Behaviour {
    ENG_BEHAVIOUR(SampleSpinner)
  public:
    float degreesPerSecond = 90;
    void Update() override;
    void SetSpeed(float speed) { degreesPerSecond = speed; }
};

}  // namespace eng::samples
