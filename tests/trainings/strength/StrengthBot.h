#pragma once
// A keyboard player for "Strength Beginner": it steers the top of the pile under the lowest falling
// piece, brakes on the way in, and steps aside from a spike ball coming down on it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "trainings/strength/StrengthBeginner.h"

struct StrengthBot {
    eng::Input* input = nullptr;
    bool left = false, right = false;
    int missEvery = 0;  // aim wide of every n-th piece, so a run also loses lives
    int aimed = 0;
    const eng::Object* lastAim = nullptr;

    // One frame of play: works out the keys and pushes the changes.
    void Play(eng::Engine& engine, const StrengthVavoMovement& duck) {
        const eng::Object& body = duck.GetObject();
        const float x = body.Position().x;
        float pileOffset = 0, pileTop = -std::numeric_limits<float>::infinity();
        float target = x, lowest = std::numeric_limits<float>::infinity();
        const eng::Object* aim = nullptr;
        for (TrayPosition* t : engine.FindAll<TrayPosition>()) {
            eng::Object* piece = t->GetObject().Parent();
            if (!piece) continue;
            if (t->haveJoint) {
                if (piece->Position().y > pileTop) {
                    pileTop = piece->Position().y;
                    pileOffset = piece->Position().x - x;
                }
            } else if (t->Enabled() && piece->Get<eng::Rigidbody2D>() && piece->Position().y < lowest) {
                lowest = piece->Position().y;
                aim = piece;
            }
        }
        if (aim) {
            target = aim->Position().x - pileOffset;
            if (aim != lastAim) {
                lastAim = aim;
                aimed += 1;
            }
            if (missEvery > 0 && aimed % missEvery == 0) target += 4;
        }
        for (SpikeBall* s : engine.FindAll<SpikeBall>()) {
            const eng::Vec3 p = s->GetObject().Position();
            if (std::abs(p.x - x) < 2.2f && p.y < body.Position().y + 9)
                target = p.x + (p.x > x ? -3.0f : 3.0f);
        }
        const auto* rb = body.Get<eng::Rigidbody2D>();
        const float v = rb ? rb->Velocity().x : 0;
        const float wanted = std::clamp((target - x) * 4, -duck.runSpeed, duck.runSpeed);
        Set(eng::Key::RightArrow, right, v < wanted - 0.4f);
        Set(eng::Key::LeftArrow, left, v > wanted + 0.4f);
    }
    void Release() {
        Set(eng::Key::RightArrow, right, false);
        Set(eng::Key::LeftArrow, left, false);
    }

  private:
    void Set(eng::Key key, bool& held, bool want) {
        if (want == held) return;
        held = want;
        input->Push(want ? eng::InputEvent::KeyDown(key) : eng::InputEvent::KeyUp(key));
    }
};
