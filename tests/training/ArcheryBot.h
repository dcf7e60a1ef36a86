#pragma once
// Plays the archery game with the keyboard alone, as a careful player would: it works out the shot
// for each target (the flat one where nothing is in the way, else a lob), turns the aim onto it
// with the arrow keys, shoots with Space and waits for the arrow to land.
#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"
#include "training/Archery.h"

namespace side_game_test {

class ArcheryBot {
  public:
    ArcheryBot(eng::TestWorld& world, eng::Input& input) : world(world), input_(input) {}

    // An angle (degrees) that carries an arrow from `from` to `to` at the shooting speed without
    // meeting cover on the way: the flat shot where it is clear, else the lob.
    float AimAngle(eng::Vec2 from, eng::Vec2 to, bool lob = false) {
        auto* physics = eng::PhysicsWorld::Find(world.GetEngine());
        const float g = -physics->Gravity().y;
        const float v = Archery::kShootSpeed, dx = to.x - from.x, dy = to.y - from.y;
        const float root = std::sqrt(std::max(0.0f, v * v * v * v - g * (g * dx * dx + 2 * dy * v * v)));
        const float low = std::atan2(v * v - root, g * dx), high = std::atan2(v * v + root, g * dx);
        eng::QueryFilter solids;
        solids.triggers = false;
        auto clear = [&](float a) {
            eng::Vec2 p = from;
            for (float t = 0.02f; t < 4; t += 0.02f) {
                eng::Vec2 q{from.x + v * std::cos(a) * t, from.y + v * std::sin(a) * t - g * t * t / 2};
                if (eng::Vec2::Distance(q, to) < 0.5f) return true;
                // The arrow has a body: its path is a band, not a line.
                for (float dy2 : {-0.15f, 0.0f, 0.15f})
                    if (physics->Linecast(p + eng::Vec2{0, dy2}, q + eng::Vec2{0, dy2}, solids)) return false;
                p = q;
            }
            return false;
        };
        return (!lob && clear(low) ? low : high) * 57.29578f;
    }
    // Turns the keyboard aim onto the shot (the bow settles on it) and shoots with Space; then
    // waits until the arrow has landed or broken its target.
  private:
    void ShootAt(Archery* game, ArcheryTarget* target, bool lob) {
        const eng::Vec2 at = target->GetObject().Position().xy();
        for (int pass = 0; pass < 2; ++pass) {
            const float want = AimAngle(game->arrowShootPoint.Get()->Position().xy(), at, lob);
            for (int guard = 0; guard < 200 && std::fabs(game->keyAim - want) > 0.8f; ++guard) {
                const eng::Key key = game->keyAim < want ? eng::Key::UpArrow : eng::Key::DownArrow;
                Down(key);
                world.Step(1);
                Up(key);
            }
            world.Step(8);
        }
        Tap(eng::Key::Space);
        world.StepUntil(
            [&] {
                for (Arrow* arrow : world->FindAll<Arrow>())
                    if (!arrow->hit) return false;
                return game->readyToShoot;
            },
            240);
    }

  public:
    // Shoots every target of each stage until the game leaves for the overworld.
    void PlayToTheEnd(Archery& gameRef) {
        Archery* game = &gameRef;
        Tap(eng::Key::UpArrow);  // the keyboard takes the aim
        ArcheryTarget* last = nullptr;
        for (int shots = 0, frames = 0;
             shots < 40 && frames < 60 * 45 && !Archery::won && game->countdown.timer > 0;
             ++shots, ++frames) {
            auto targets = world->FindAll<ArcheryTarget>();
            if (targets.empty() || game->loading) {
                world.Step(1);
                --shots;
                continue;
            }
            // A flat shot that missed is tried again as a lob, as a player would.
            const bool lob = targets.front() == last;
            last = targets.front();
            ShootAt(game, last, lob);
        }
    }

  private:
    void Down(eng::Key key) { input_.Push(eng::InputEvent::KeyDown(key)); }
    void Up(eng::Key key) { input_.Push(eng::InputEvent::KeyUp(key)); }
    void Tap(eng::Key key) {
        Down(key);
        world.Step(1);
        Up(key);
        world.Step(1);
    }

    eng::TestWorld& world;
    eng::Input& input_;
};

}  // namespace side_game_test
