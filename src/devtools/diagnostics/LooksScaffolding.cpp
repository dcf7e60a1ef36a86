/*
 * Collects small test behaviours for looks and maps, which do not depend on one another. Two work
 * on a drawn duck: one gives it a random look on a click, the other walks it and plays its turn as
 * a short timed state. One pairs hats with costume colours and logs the outcome without altering
 * the catalogue. The last two run each frame, drawing a collider's outline and looking up the tile
 * under the pointer.
 */
#include "devtools/diagnostics/LooksScaffolding.h"

#include <algorithm>

#include "core/audio/Music.h"
#include "devtools/diagnostics/Scaffolding.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/DebugDraw.h"
#include "engine/tilemap/TileMapBehaviours.h"
#include "engine/ui/Text.h"
#include "looks/VavoGraphics.h"
#include "profile/Items.h"

ENG_REGISTER(NameTest, void, [](eng::TypeBuilder<NameTest>& t) {
    t.Method("TestMusic", &NameTest::TestMusic).Method("TestDip", &NameTest::TestDip);
})
ENG_REGISTER(AnimationTest, void,
             [](eng::TypeBuilder<AnimationTest>& t) { t.Field("turning", &AnimationTest::turning); })
ENG_REGISTER(TEMPcostumehatcolourcopy, void, [](eng::TypeBuilder<TEMPcostumehatcolourcopy>& t) {
    t.Method("Copy", &TEMPcostumehatcolourcopy::Copy);
})
ENG_REGISTER(DebugDrawCollider, void, nullptr)
ENG_REGISTER(TIlemapTest, void, nullptr)

void NameTest::Update() {
    if (eng::Input::Get().GetMouseButtonDown(0)) Shuffle();
}

// The order matters: the appearance changes first, then the graphics are updated from it, and the
// name is read last so that it belongs to the new look.
void NameTest::Shuffle() {
    if (!graphics) return;
    graphics->appearance.Randomise(false);
    graphics->UpdateGraphics(false);
    if (text) text->text = graphics->appearance.GetName();
}

void NameTest::TestMusic(const std::string& name) {
    Music::CrossFade(name, 1);
}

void NameTest::TestDip(const std::string& name) {
    Music::DipMusicAndPlay(name);
}

void AnimationTest::Update() {
    const float axis = eng::Input::Get().GetAxis("Horizontal");
    eng::Vec3 p = GetObject().Position();
    p.x += 0.25f * axis;
    // Done before the duck is looked up, so the object walks even when no duck is set.
    GetObject().SetPosition(p);
    VavoGraphics* duck = vavoGraphics.Get();
    if (!duck) return;

    using Direction = VavoGraphics::Direction;
    // While a turn runs, the axis is not checked for another one; a reversal is noticed only after
    // the turn has ended. With frames of 0.04 seconds, the 0.1 second turn ends on the third
    // countdown.
    if (turning) {
        turnLeft_ -= eng::Time::deltaTime();
        if (turnLeft_ <= 0) {
            turning = false;
            // The target is stored as an int because the header only forward-declares VavoGraphics
            // and so cannot name its nested Direction type.
            duck->ChangeDirection(static_cast<Direction>(turnTo_));
        }
    } else if ((duck->direction == Direction::east && axis < 0) ||
               (duck->direction == Direction::west && axis > 0)) {
        // Turning round passes through the front view for a moment.
        turnTo_ = static_cast<int>(duck->direction == Direction::east ? Direction::west : Direction::east);
        // Going from east to west sets west as the target, shows south at once, and leaves the
        // final change to the countdown above.
        turning = true;
        turnLeft_ = kTurnSeconds;
        duck->ChangeDirection(Direction::south);
    }
    // The duck stands while it turns. The flag is already cleared on the frame a turn ends, so
    // running resumes in that same frame if the axis is held.
    duck->currentAnimation = axis != 0 && !turning ? VavoGraphics::AnimationName::runningSide
                                                   : VavoGraphics::AnimationName::standingSide;
}

// Matches by position in the two lists; the costume's id plays no part. Three costumes and two
// hats give two entries and a warning, while two costumes and three hats leave the last hat out
// silently.
std::vector<TEMPcostumehatcolourcopy::Copied> TEMPcostumehatcolourcopy::Pair(
    const std::vector<std::pair<int, std::vector<eng::Color>>>& costumes, const std::vector<int>& hatIds) {
    std::vector<Copied> out;
    const size_t n = std::min(costumes.size(), hatIds.size());
    if (hatIds.size() < costumes.size())
        eng::Log::Warning("Colour copy: " + std::to_string(costumes.size()) + " costumes but only " +
                          std::to_string(hatIds.size()) + " hats; the last costumes are left out");
    for (size_t i = 0; i < n; ++i) out.push_back({hatIds[i], costumes[i].second});
    return out;
}

// The order of the catalogue decides which hat gets which colours, since both lists are filled in
// one pass over it.
void TEMPcostumehatcolourcopy::Copy() {
    std::vector<std::pair<int, std::vector<eng::Color>>> costumes;
    std::vector<int> hats;
    for (const auto& item : Items::items()) {
        // The catalogue can hold empty slots, which must be skipped before the type is asked for.
        if (!item) continue;
        // The type check comes first because the static cast to Armour does no checking of its
        // own.
        if (item->Is<Costume>())
            costumes.emplace_back(item->id, static_cast<const Items::Armour&>(*item).graphics.colours);
        else if (item->Is<Hat>())
            hats.push_back(item->id);
    }
    // Replaces the result of an earlier call instead of adding to it.
    copied = Pair(costumes, hats);
    for (const Copied& c : copied)
        eng::Log::Info("Hat " + std::to_string(c.hatId) + " takes " + std::to_string(c.colours.size()) +
                       " colours");
}

std::vector<std::pair<eng::Vec2, eng::Vec2>> DebugDrawCollider::Outline(const std::vector<eng::Vec2>& points,
                                                                        eng::Vec2 offset) {
    std::vector<std::pair<eng::Vec2, eng::Vec2>> lines;
    for (size_t i = 0; i < points.size(); ++i)
        lines.emplace_back(points[i] + offset, points[(i + 1) % points.size()] + offset);
    return lines;
}

void DebugDrawCollider::Update() {
    const auto* collider = GetObject().Get<eng::PolygonCollider2D>();
    if (!collider) return;
    for (const auto& [from, to] : Outline(collider->Points(), GetObject().Position().xy()))
        eng::DebugDraw::Line(from, to, {0, 1, 0, 1}, eng::DebugSpace::World);
}

void TIlemapTest::Start() {
    tilemap = GetObject().Get<eng::TilemapRenderer>();
}

void TIlemapTest::Update() {
    // The renderer may have no map yet. In that case, or with no main camera, lastCell keeps its
    // previous value.
    if (!tilemap || !tilemap->Map()) return;
    const auto pointer = scaffolding::PointerInWorld();
    if (!pointer) return;
    lastCell = tilemap->Map()->WorldToCell(pointer->xy());
    (void)tilemap->Map()->TileAt(tilemap->LayerName(), lastCell);
}
