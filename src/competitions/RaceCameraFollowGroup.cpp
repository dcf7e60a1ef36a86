/*
 * Keeps a virtual camera's target group in step with a race. Init must run first: it empties the
 * camera's group, then makes and adds one helper object per racer. Update eases those helpers
 * after the racers. The player's helper moves first, because each rival's reach is measured from
 * where it has just arrived.
 */
#include "competitions/RaceCameraFollowGroup.h"

#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace {
// The rival's duck body: the first child of the first child of the first child.
eng::Vec3 BodyOf(eng::Object& rival) {
    eng::Object* a = rival.Child(0);
    eng::Object* b = a ? a->Child(0) : nullptr;
    eng::Object* c = b ? b->Child(0) : nullptr;
    // A shorter chain falls back to the rival's own position.
    return (c ? c : &rival)->Position();
}
}  // namespace

void RaceCameraFollowGroup::CreateTarget(eng::Object* target) {
    if (auto* cam = camera.Get()) cam->AddTarget(target, kWeight, kRadius);
}

void RaceCameraFollowGroup::Init(const std::vector<eng::ObjectRef>& rivals) {
    npcs = rivals;
    npcTargets.clear();
    if (auto* cam = camera.Get()) cam->ClearTargets();
    eng::Object* p = GetEngine().CreateObject("Player Target", &GetObject());
    if (eng::Object* duck = player.Get()) p->SetPosition(duck->Position());
    playerTarget = p;
    CreateTarget(p);
    for (const eng::ObjectRef& rival : npcs) {
        eng::Object* t = GetEngine().CreateObject("Rival Target", &GetObject());
        if (eng::Object* r = rival.Get()) t->SetPosition(r->Position());
        // Pushed even when the rival handle is empty, so index i means the same rival in npcs and
        // npcTargets.
        npcTargets.push_back(t);
        CreateTarget(t);
    }
}

void RaceCameraFollowGroup::Update() {
    eng::Object* p = playerTarget.Get();
    eng::Object* duck = player.Get();
    if (!p || !duck) return;
    // Closes a quarter of the gap per update: 8 units away becomes 6, then 4.5.
    const eng::Vec3 base = p->Position() + (duck->Position() - p->Position()) / 4;
    p->SetPosition(base);
    for (size_t i = 0; i < npcTargets.size() && i < npcs.size(); ++i) {
        eng::Object* t = npcTargets[i].Get();
        eng::Object* rival = npcs[i].Get();
        if (!t || !rival) continue;
        eng::Vec3 at = t->Position() + (BodyOf(*rival) - t->Position()) / 8;
        const float dx = at.x - base.x, dy = at.y - base.y;
        if (std::hypot(dx, dy) > kMaxReach) {
            eng::Vec3 r = rival->Position();
            float rx = r.x - base.x, ry = r.y - base.y;
            float len = std::hypot(rx, ry);
            // With base at 0,0 and the rival at 30,40, len is 50 and the target lands at 6,8. A
            // zero len gives no direction, so the eased position stays.
            if (len > 0) at = {base.x + rx / len * kMaxReach, base.y + ry / len * kMaxReach, 0};
        }
        t->SetPosition(at);
    }
}

ENG_REGISTER(RaceCameraFollowGroup, void, nullptr)
