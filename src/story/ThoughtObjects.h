#pragma once
// The duck's thoughts: pressing the action input while standing still beside a notable object (a
// bench, a lamp, the clock tower ...) thinks that kind's line in a thought cloud. "<time>" in a
// line becomes the device's local time in words.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"

class ThoughtBubble;

namespace thoughts {
enum class Type : int {
    bench = 0,
    streetLight = 1,
    postbox = 2,
    zoduvStatue = 3,
    flowers = 4,
    totemPole = 5,
    waterfall = 6,
    mineCart = 7,
    crystals = 8,
    fountain = 9,
    sunkenShip = 10,
    cactus = 11,
    cherubStatue = 12,
    gooseStatue = 13,
    treadmillButton = 14,
    lockedDoor = 15,
    lava = 16,
    rowingBoat = 17,
    houseBoat = 18,
    car = 19,
    trafficLight = 20,
    clockTower = 21,
    bin = 22,
    skip = 23,
    cone = 24,
    hotAirBalloon = 25,
    goldStatuette = 26,
    well = 27,
    tent = 28,
    campFire = 29,
    easterIslandHead = 30,
    welcomeSign = 31,
    hangingLight = 32,
    signpost1 = 33,
    signpost2 = 34,
    signpost3 = 35,
    signpost4 = 36,
};
inline constexpr int kTypeCount = 37;
}  // namespace thoughts

// One line per kind of object, in the asset "ObjectThoughts/ObjectThoughts".
class ObjectThoughts : public eng::Asset {
    ENG_ASSET(ObjectThoughts)
  public:
    struct ObjectThought {
        thoughts::Type type = thoughts::Type::bench;
        std::string thought;
        ENG_RECORD(type, thought)
    };
    std::vector<ObjectThought> objectThoughts;
    ENG_RECORD_EXTENDS(eng::Asset, objectThoughts)

    // The first line of that kind, or null.
    const std::string* For(thoughts::Type type) const;
};

class ThoughtObjects : public eng::Behaviour {
    ENG_BEHAVIOUR(ThoughtObjects)
  public:
    static constexpr const char* kAsset = "ObjectThoughts/ObjectThoughts";
    struct ThoughtObject {
        thoughts::Type type = thoughts::Type::bench;
        eng::Vec2 position;
        ENG_RECORD(type, position)
    };
    struct NameSearch {
        thoughts::Type type = thoughts::Type::bench;
        std::vector<std::string> nameMatches;
        ENG_RECORD(type, nameMatches)
    };

    std::vector<NameSearch> nameSearches;
    std::vector<ThoughtObject> thoughtObjects;
    eng::Ref<ThoughtBubble> thoughtBubble;
    static inline eng::AssetPtr<ObjectThoughts> objectThoughts;

    // The clock phrase for a local time, e.g. "quarter past 3".
    static std::string GetTimeString(int hour, int minute);
    static std::string GetTimeString();
    // The objects to think about, from the names of the scene's objects.
    void CreateObjectLinks();
    // The nearest object beside `duck` (|dx| < 1.1, |dy| < 0.6), the first listed on a tie; or null.
    const ThoughtObject* Nearest(eng::Vec2 duck) const;
    void ThinkAboutObject(const ThoughtObject& o);

    void Start() override;
    void LateUpdate() override;

  private:
    eng::Routine Think();
};

// The cloud of small circles over the duck's head that bounces in, wobbles, shows a line for its
// length / 15 seconds of real time and shrinks away.
class ThoughtBubble : public eng::Behaviour {
    ENG_BEHAVIOUR(ThoughtBubble)
  public:
    struct Circle {
        eng::ObjectRef transform;
        eng::Vec2 startPosition;
    };
    std::string targetText;
    float i = 0;
    float multiplier = 10, movementAmount = 0.03f, movementSpeed = 2;
    std::vector<Circle> circles;
    eng::Ref<eng::Object> label;
    float timer = 0;

    void SetText(const std::string& text);
    const std::string& Shown() const { return shown_; }

    void Awake() override;
    void Update() override;

  private:
    std::string shown_;
};
