/*
 * Lets the duck think about a nearby prop when the action input is pressed. BuildThoughts creates
 * the cloud and the finder as an overworld part. On a press the finder's LateUpdate starts Think,
 * which lists the matching scene objects afresh, picks the nearest and passes its line to
 * ThoughtBubble::SetText. From there the bubble's Update runs alone, growing the cloud, showing
 * the line until its timer ends and shrinking again.
 */
#include "story/ThoughtObjects.h"

#include <cmath>

#include "core/input/Input2.h"
#include "core/ui/Palette.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "story/BigDialogue.h"
#include "story/SmallDialogue.h"
#include "story/WorldLabel.h"

ENG_ASSET_KIND(ObjectThoughts, eng::Asset, "ObjectThoughts")

namespace {
constexpr float kReachX = 1.1f, kReachY = 0.6f;  // the duck's tile and the tiles beside it

// How the map's props are named, by kind (a part of the name is enough).
std::vector<ThoughtObjects::NameSearch> MapNameSearches() {
    using T = thoughts::Type;
    // Matching is case-sensitive and by part of the name, and the order counts: an object that
    // fits two rows is listed twice at one position, and Nearest keeps the earlier row. "Castle
    // Door " ends in a space, so "Castle Door 2" fits but a bare "Castle Door" does not.
    return {{T::bench, {"Bench"}},
            {T::streetLight, {"Lamp"}},
            {T::postbox, {"Mailbox"}},
            {T::flowers, {"Flowers"}},
            {T::fountain, {"Fountain"}},
            {T::clockTower, {"Tower"}},
            {T::waterfall, {"Waterfall"}},
            {T::welcomeSign, {"Sign"}},
            {T::totemPole, {"Totem"}},
            {T::tent, {"Tent"}},
            {T::campFire, {"CampFire"}},
            {T::well, {"Well"}},
            {T::mineCart, {"MineCart"}},
            {T::crystals, {"Crystals"}},
            {T::lava, {"Lava"}},
            {T::rowingBoat, {"RowingBoat"}},
            {T::houseBoat, {"HouseBoat"}},
            {T::sunkenShip, {"SunkenShip"}},
            {T::easterIslandHead, {"StoneHead"}},
            {T::gooseStatue, {"GooseStatue"}},
            {T::goldStatuette, {"GoldStatuette"}},
            {T::hangingLight, {"HangingLight"}},
            {T::cactus, {"Cactus"}},
            {T::cherubStatue, {"CherubStatue"}},
            {T::hotAirBalloon, {"Balloon"}},
            {T::lockedDoor, {"Padlocked Gate", "Castle Door "}}};
}

float ThoughtFraction(float v) {
    return v - std::floor(v);
}
// The circles' entrance: a quick overshoot, then settle.
float ThoughtBounceIn(float t) {
    // Gives 0 at t = 0 and 1 at t = 1, so a circle starts from nothing and ends at its full size.
    const float c = 1.70158f, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
float ThoughtInverseLerp(float a, float b, float v) {
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

void BuildThoughts(eng::Engine& e) {
    eng::Object* cloud = e.CreateObject("Thought Bubble");
    cloud->SetLocalScale({0.7f, 0.7f, 1});
    // Circles from small to big, rising from the duck's head toward the cloud.
    const struct {
        eng::Vec2 at;
        float size;
    } puffs[] = {{{0.18f, 0.05f}, 0.14f}, {{0.38f, 0.32f}, 0.22f}, {{0.2f, 0.9f}, 0.9f},
                 {{0.85f, 1.05f}, 1.1f},  {{1.55f, 0.95f}, 0.95f}, {{0.55f, 1.35f}, 0.85f},
                 {{1.25f, 1.42f}, 0.9f},  {{1.95f, 1.25f}, 0.7f}};
    for (const auto& p : puffs) {
        eng::Object* c = e.CreateObject("Circle", cloud);
        c->SetLocalPosition({p.at.x, p.at.y, 0});
        // Every outline sits under every face, so the puffs merge into one cloud.
        const struct {
            const char* name;
            const char* sprite;
            float grow;
            int order;
        } layers[] = {{"Edge", "Npc/ThoughtCircleEdge", 0.1f, 504}, {"Face", "Npc/ThoughtCircle", 0, 505}};
        for (const auto& layer : layers) {
            eng::Object* o = e.CreateObject(layer.name, c);
            o->SetLocalScale({p.size + layer.grow / 1.6f, p.size + layer.grow, 1});
            auto* sprite = o->AddBehaviour<eng::SpriteRenderer>();
            sprite->sprite = eng::Sprites::Load(layer.sprite);
            sprite->sortingOrder = layer.order;
            sprite->SetSortingLayer("Foreground");
        }
    }
    // Order 506 puts the line over the faces at 505 and the edges at 504.
    eng::Text* label = story::WorldLabel(cloud, "Line", {240, 90}, 20, 506);
    eng::Object* canvasObject = label->GetObject().Parent();
    canvasObject->SetLocalPosition({1.05f, 1.15f, 0});
    // Added after the circles, because Awake collects them from the children by the name "Circle".
    auto* bubble = cloud->AddBehaviour<ThoughtBubble>();
    // The bubble holds the text's parent, so switching it off hides the whole label; Update looks
    // up the text inside it.
    bubble->label = canvasObject;

    eng::Object* finder = e.CreateObject("Thought Objects");
    auto* objects = finder->AddBehaviour<ThoughtObjects>();
    objects->nameSearches = MapNameSearches();
    objects->thoughtBubble = eng::Ref<ThoughtBubble>(bubble);
}
}  // namespace

const std::string* ObjectThoughts::For(thoughts::Type type) const {
    for (const auto& t : objectThoughts)
        if (t.type == type) return &t.thought;
    return nullptr;
}

std::string ThoughtObjects::GetTimeString(int hour, int minute) {
    // Rounds to the nearest quarter: 15:10 gives 10 / 15 = 0.67, so 1 and "quarter past 3".
    // Minutes 53 to 59 round to 4, which the default case words as almost the next hour.
    const int quarter = static_cast<int>(std::lround(minute / 15.0));  // 0 .. 4
    // Maps 0 and 12 to 12. At hour 23 the next hour is passed as 24, which also becomes 12.
    const auto twelve = [](int h) { return std::to_string(h % 12 == 0 ? 12 : h % 12); };
    const std::string h = twelve(hour), h2 = twelve(hour + 1);
    switch (quarter) {
        case 0:
            return h + " o'clock";
        case 1:
            return "quarter past " + h;
        case 2:
            return "half past " + h;
        case 3:
            return "quarter to " + h2;
        default:
            return "almost " + h2 + " o'clock";
    }
}

std::string ThoughtObjects::GetTimeString() {
    auto& clock = eng::Service<eng::DeviceClock>();
    return GetTimeString(clock.LocalHour(), clock.LocalMinute());
}

void ThoughtObjects::CreateObjectLinks() {
    // Refilling the list invalidates any pointer that Nearest returned earlier.
    thoughtObjects.clear();
    for (const NameSearch& search : nameSearches)
        for (const std::string& match : search.nameMatches)
            GetEngine().ForEachObject([&](eng::Object& o) {
                if (o.name.find(match) != std::string::npos)
                    thoughtObjects.push_back({search.type, o.Position().xy()});
            });
    eng::Log::Info(eng::LogText("Thoughts: ", thoughtObjects.size(), " objects to think about"));
}

const ThoughtObjects::ThoughtObject* ThoughtObjects::Nearest(eng::Vec2 duck) const {
    const ThoughtObject* best = nullptr;
    float bestDistance = 0;
    for (const ThoughtObject& o : thoughtObjects) {
        const eng::Vec2 d = o.position - duck;
        // The limits are exclusive, and the reach is a box, wider than it is high: a prop 1 unit
        // to the side counts, one 1 unit above does not.
        if (std::fabs(d.x) >= kReachX || std::fabs(d.y) >= kReachY) continue;
        const float distance = d.Length();
        // A strict comparison, so the first listed wins a tie.
        if (!best || distance < bestDistance) best = &o, bestDistance = distance;
    }
    return best;
}

void ThoughtObjects::ThinkAboutObject(const ThoughtObject& o) {
    // Loaded on the first thought and shared by all finders; while the pointer is null, each
    // thought tries again.
    if (!objectThoughts) objectThoughts = eng::GetAssets().Load<ObjectThoughts>(kAsset);
    const std::string* line = objectThoughts ? objectThoughts->For(o.type) : nullptr;
    if (!line) {
        eng::Log::Error(eng::LogText("Thoughts: no line for object kind ", static_cast<int>(o.type)));
        return;
    }
    std::string thought = *line;
    // Searches from the start after each replacement. This ends because the clock phrase never
    // contains "<time>".
    for (size_t at = thought.find("<time>"); at != std::string::npos; at = thought.find("<time>"))
        thought.replace(at, 6, GetTimeString());
    if (ThoughtBubble* bubble = thoughtBubble.Get()) bubble->SetText(thought);
    // Turns the duck to face what it is thinking about.
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->ChangeDirectionTowardsTarget(o.position);
}

void ThoughtObjects::Start() {
    if (thoughtObjects.empty()) CreateObjectLinks();
}

void ThoughtObjects::LateUpdate() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // A press counts only while game time runs at more than half speed and the duck has no queued
    // animation instructions.
    if (eng::Time::timeScale() > 0.5f && Input2::actionDown() && duck && duck->animationInstructions.empty())
        StartRoutine(Think());
}

eng::Routine ThoughtObjects::Think() {
    // A press that opened a dialogue or started a walk is seen first.
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    OverworldVavo* duck = OverworldVavo::instance.Get();
    BigDialogue* box = BigDialogue::instance.Get();
    // Everything is checked again because two frames have passed: the duck may be gone, a dialogue
    // may be open or queued, or a walk may have begun.
    if (!duck || BigDialogue::showing || (box && !box->model.dialogueQueue.empty()) ||
        SmallDialogue::showing || !duck->animationInstructions.empty())
        co_return;
    // The zones' contents come and go as the duck walks: look at what stands now.
    CreateObjectLinks();
    if (const ThoughtObject* o = Nearest(duck->GetObject().Position().xy())) ThinkAboutObject(*o);
}

void ThoughtBubble::SetText(const std::string& text) {
    targetText = text;
    // Fifteen characters a second: a 45-character line gets 3 seconds. The countdown begins only
    // once the cloud is 0.6 open.
    timer = static_cast<float>(text.size()) / 15.0f;
}

void ThoughtBubble::Awake() {
    circles.clear();
    for (eng::Object* c : GetObject().Children()) {
        if (c->name != "Circle") continue;
        // The resting position is kept because Update moves each circle around it; reading the
        // moved position back would let the circles drift.
        circles.push_back({eng::ObjectRef(c), c->LocalPosition().xy()});
        c->SetLocalScale({0, 0, 1});
    }
    shown_.clear();
}

void ThoughtBubble::Update() {
    if (OverworldVavo* duck = OverworldVavo::instance.Get())
        GetObject().SetPosition(duck->GetObject().Position() + eng::Vec3(0.25f, 1.05f, 0));
    // Idle state: no text wanted and the cloud fully closed. The clamp below brings i to exactly
    // 0, so this is reached after every thought.
    if (targetText.empty() && i <= 0) {
        for (auto& c : circles)
            if (eng::Object* o = c.transform.Get()) o->SetLocalScale({0, 0, 1});
        if (eng::Object* l = label.Get()) l->SetActive(false);
        return;
    }
    // Opens over one second of game time while text is wanted and closes at the same rate once it
    // is cleared.
    i = std::clamp(i + (targetText.empty() ? -1.0f : 1.0f) * eng::Time::deltaTime(), 0.0f, 1.0f);
    const float t = eng::Time::timeSinceLevelLoad();
    for (auto& c : circles) {
        eng::Object* o = c.transform.Get();
        if (!o) continue;
        // The resting position serves as a fixed random source, giving each circle its own start
        // and end. For the circle at (0.18, 0.05), a is about 0.8 and b about 0.5, so it grows
        // while i goes from 0.125 to 0.95. Starts stay below 0.25 and ends lie between 0.75 and 1,
        // so the range is never empty and every circle is full at i = 1.
        const float a = ThoughtFraction(std::fabs(c.startPosition.x) * multiplier);
        const float b = ThoughtFraction(std::fabs(c.startPosition.y) * multiplier);
        const float s = ThoughtBounceIn(ThoughtInverseLerp(b * 0.25f, 0.75f + a * 0.25f, i));
        o->SetLocalScale({s, s, 1});
        // Each circle sways at its own rate: x = 0.18 gives 2 * 1.18 = 2.36 radians a second. The
        // factor 1.67 keeps the vertical sway out of step with the sideways one.
        const float angle = movementSpeed * t * (1 + ThoughtFraction(std::fabs(c.startPosition.x)));
        o->SetLocalPosition({c.startPosition.x + std::sin(angle) * movementAmount,
                             c.startPosition.y + std::sin(1.67f * angle) * movementAmount, 0});
    }
    eng::Object* l = label.Get();
    eng::Text* text = l ? l->GetInChildren<eng::Text>(true) : nullptr;
    if (i >= 0.6f) {
        // The shown line is a copy, so it stays readable while the cloud closes after targetText
        // is cleared, until i drops below 0.6.
        if (!targetText.empty()) shown_ = targetText;
        timer -= eng::Time::unscaledDeltaTime();
        // Clearing the wanted text is what starts the closing; from the next frame i counts down.
        if (timer <= 0) targetText.clear();
    } else {
        shown_.clear();
    }
    if (l) l->SetActive(!shown_.empty());
    if (text) {
        text->text = shown_;
        eng::Color c = palette::ink;
        // Fades with the cloud: invisible at i = 0.6, half visible at 0.8 and solid at 1.
        c.a = ThoughtInverseLerp(0.6f, 1, i);
        text->color = c;
    }
}

// The lines are read once; a test that swaps the asset folder reads them again.
ENG_STATE_RESET(program, "Object thoughts", [] { ThoughtObjects::objectThoughts = nullptr; });

ENG_REGISTER(ThoughtObjects, void, [](eng::TypeBuilder<ThoughtObjects>&) {})
ENG_REGISTER(ThoughtBubble, void, [](eng::TypeBuilder<ThoughtBubble>&) {})
ENG_OVERWORLD_PART("Thoughts", BuildThoughts);
