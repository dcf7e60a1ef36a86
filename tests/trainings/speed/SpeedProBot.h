/*
 * Drives the duck purely through pointer events, so a run exercises the same input path as a
 * player. Frame rebuilds the hazard list from the live terrain, takes the nearest one still ahead
 * and decides between a tap and a hold. The list is made afresh each time, and only the button's
 * state lasts between calls: pendingUp_ for a tap to be ended on the next call, and holding_ with
 * holdUntil_ for a slide. Frame must therefore be called once before every step, or releases come
 * late.
 */
#pragma once
// A player for Speed Pro in tests and the benchmark. Each frame it reads the hazards of the pieces
// laid ahead (drops, spikes, walls, signs, covered stretches and crates) and presses where a person
// would: the upper part of the screen to jump, the lower part, held, to slide.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/PathTerrain.h"
#include "engine/physics/Physics.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/speed/SpeedPro.h"

namespace speedpro_test {

// A stretch of the course along world x that needs one action. The wall flag marks a step up in
// the floor, which is jumped from a different distance than a gap or a spike.
struct Hazard {
    enum Kind { Jump, Slide, Crate } kind = Jump;
    float start = 0, end = 0;
    bool wall = false;
};

class SpeedProBot {
  public:
    SpeedProBot(eng::Input& input, SpeedProVavoNew& duck, TerrainBuilder& terrain)
        : input_(input), duck_(duck), terrain_(terrain) {}

    // These count presses made, not hazards cleared.
    int jumps = 0, slides = 0;

    // Reads the course and presses for this frame; call before stepping it.
    void Frame() {
        // A tap's release waits until this call so that the game has one stepped frame with the
        // button down.
        if (pendingUp_) {
            input_.Push(eng::InputEvent::MouseUp(0));
            pendingUp_ = false;
        }
        if (duck_.dead) {
            if (holding_) Release();
            return;
        }
        std::vector<Hazard> hazards = Hazards();
        const float x = duck_.GetObject().Position().x;
        const float front = x + 0.55f;
        const float s = duck_.speed;
        // Length of a jump: forward speed times the flight time 2v/g, with gravity scaled by speed
        // / 3 and the forward speed taken as 0.8 of s. At speed 15 and jump power 20 that is 12 *
        // 40 / 49.05, about 9.8 units.
        const float air = 0.8f * s * 2 * duck_.jumpPower / (9.81f * s / 3);
        const Hazard* next = nullptr;
        // A hazard counts until its end is 0.6 behind the duck. The pointer refers into the local
        // list and is valid for this call only.
        for (const Hazard& h : hazards)
            if (h.end > x - 0.6f && (!next || h.start < next->start)) next = &h;
        if (holding_) {
            // A slide goes on past its own end if another hazard to slide through starts within
            // 1.5 units. A hazard to jump ends it at once, because the button must be up before it
            // can be pressed again.
            bool clear = !next || next->start > x + 1.5f || (next->kind == Hazard::Jump);
            if (x > holdUntil_ && clear) Release();
            return;
        }
        if (!next) return;
        float dist = next->start - front;
        bool canSlide = SpeedProVavoNew::levelCode >= 1;
        bool crateSlide = next->kind == Hazard::Crate && SpeedProVavoNew::levelCode >= 2;
        if ((next->kind == Hazard::Slide && canSlide) || crateSlide) {
            // At speed 15 the slide starts within 6 units of the hazard and is held until 0.9 past
            // its end.
            if (dist < s * 0.4f && dist > -1) Press(0.15f, next->end + 0.9f);
            return;
        }
        float width = next->end - next->start;
        // The air left over after the gap is split almost evenly before and after it: with 9.8 of
        // air and a width of 2, the jump starts 3.5 ahead. A wall is jumped from 30% of the air,
        // about 2.9, so the duck is high enough when it arrives.
        float lead = next->wall ? air * 0.3f : std::max(0.4f, (air - width) * 0.45f);
        // A press in the air would be lost, so the bot waits for the ground.
        if (duck_.onGround && dist < lead && dist > -0.5f) Press(0.75f, 0);
    }

  private:
    // holdUntil also selects the kind of press: zero makes a tap that jumps, and a positive x
    // makes a hold that slides.
    void Press(float viewportY, float holdUntil) {
        float w = static_cast<float>(input_.ScreenWidth()), h = static_cast<float>(input_.ScreenHeight());
        input_.Push(eng::InputEvent::MouseMove({w * 0.5f, h * viewportY}));
        input_.Push(eng::InputEvent::MouseDown(0));
        if (holdUntil > 0) {
            holding_ = true;
            holdUntil_ = holdUntil;
            ++slides;
        } else {
            pendingUp_ = true;
            ++jumps;
        }
    }
    void Release() {
        input_.Push(eng::InputEvent::MouseUp(0));
        holding_ = false;
    }

    std::vector<Hazard> Hazards() const {
        std::vector<Hazard> out;
        // Pieces before destroyCount are already cleared away. The clamp keeps a negative count
        // from turning into a huge unsigned index.
        size_t from = static_cast<size_t>(std::max(0, terrain_.destroyCount));
        for (size_t i = from; i < terrain_.currentPieces.size(); ++i) {
            eng::Object* piece = terrain_.currentPieces[i].Get();
            if (!piece) continue;
            size_t firstOfPiece = out.size();
            for (eng::Object* c : piece->Children()) {
                if (c->IsDestroyed()) continue;
                const std::string& n = c->name;
                float cx = c->Position().x;
                if (n == "Crate") {
                    out.push_back({Hazard::Crate, cx - 0.75f, cx + 0.75f});
                } else if (auto* box = c->Get<eng::BoxCollider2D>(); box && c->tag == "Killer") {
                    float half = box->Size().x / 2;
                    // The running sign is the one killer to pass under; the others are jumped.
                    Hazard::Kind k = n == "Running Sign" ? Hazard::Slide : Hazard::Jump;
                    out.push_back({k, cx - half, cx + half});
                } else if (n == "Ceiling") {
                    auto* path = c->Get<eng::TerrainPath>();
                    if (!path) continue;
                    float lo = 1e9f, hi = -1e9f;
                    for (eng::Vec2 p : path->WorldPoints()) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
                    out.push_back({Hazard::Slide, lo, hi});
                }
            }
            // Runs after the children, since Walls compares the floor with the hazards this piece
            // has just added.
            if (auto* floor = piece->Get<eng::TerrainPath>()) Walls(*floor, out, firstOfPiece);
        }
        return out;
    }
    // A rise in the roofs is a wall to jump; the far side of a drop is part of the drop.
    static void Walls(const eng::TerrainPath& floor, std::vector<Hazard>& out, size_t firstOfPiece) {
        std::vector<eng::Vec2> p = floor.WorldPoints();
        size_t known = out.size();
        for (size_t i = 1; i < p.size(); ++i) {
            // Only an almost vertical edge that rises by at least 0.4 passes: from (10, 0) to (10,
            // 1) is a wall, from (10, 0) to (10, 0.3) is not.
            if (std::fabs(p[i].x - p[i - 1].x) > 0.01f || p[i].y < p[i - 1].y + 0.4f) continue;
            bool inDrop = false;
            // The search stops at known, so the walls added in this loop are not taken for drops.
            for (size_t k = firstOfPiece; k < known; ++k)
                if (out[k].kind == Hazard::Jump && p[i].x >= out[k].start - 0.1f &&
                    p[i].x <= out[k].end + 0.1f)
                    inDrop = true;
            if (!inDrop) out.push_back({Hazard::Jump, p[i].x, p[i].x + 0.5f, true});
        }
    }

    eng::Input& input_;
    SpeedProVavoNew& duck_;
    TerrainBuilder& terrain_;
    bool holding_ = false, pendingUp_ = false;
    float holdUntil_ = 0;
};

}  // namespace speedpro_test
