#pragma once
// A keyboard cook for "Strength Pro": it rises under the next needed ingredient coming its way,
// lets go at its height and flips when it is close, and rises over floor spike balls.
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "trainings/strength/StrengthPro.h"

struct StrengthProBot {
    eng::Input* input = nullptr;
    bool holding = false;
    int flips = 0;

    void Press(bool down) {
        input->Push(down ? eng::InputEvent::KeyDown(eng::Key::Space)
                         : eng::InputEvent::KeyUp(eng::Key::Space));
    }
    // One frame of play: works out the key and pushes the change.
    void Play(eng::Engine& engine, const StrengthProVavoV3& duck) {
        if (StrengthProVavoV3::dead) return;
        const eng::Vec3 at = duck.GetObject().Position();
        const std::string needed = IngredientName(IngredientSpawnerV2::objectToCut);
        const eng::Object* target = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        for (moveIngredient* m : engine.FindAll<moveIngredient>()) {
            const eng::Object& o = m->GetObject();
            const float dx = o.Position().x - at.x;
            if (needed.empty() || o.name.find(needed) == std::string::npos || dx < -0.3f || dx > nearest)
                continue;
            nearest = dx;
            target = &o;
        }
        // A floor ball rolling in: rise over it.
        for (SpikeShake* ball : engine.FindAll<SpikeShake>()) {
            const eng::Vec3 b = ball->GetObject().Position();
            const float dx = b.x - at.x;
            if (b.y < -2.2f && dx > -0.5f && dx < 3.2f) {
                if (duck.canJump && !holding) Press(holding = true);
                return;
            }
        }
        if (!target) {
            if (holding) Press(holding = false);
            return;
        }
        const float ty = std::max(-0.6f, target->Position().y);
        if (duck.canJump && nearest < 4.5f && at.y < ty - 0.2f) {
            if (!holding) Press(holding = true);
        } else if (holding) {
            Press(holding = false);
        } else if (!duck.canJump && !duck.flipping && !duck.justSlashedSomething && at.y > -1 &&
                   nearest < 1.6f) {
            // A tap: the press starts the flip, the release a frame later is harmless in the air.
            Press(true);
            Press(false);
            ++flips;
        }
    }
};
