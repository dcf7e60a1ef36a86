/*
 * A manhole moves the duck to another spot once it steps close. Quick ones start the transition
 * directly; the others stop the duck and switch on a child ManholeDrop, whose routine waits,
 * starts the transition and, in its callback, switches itself off and resumes the duck.
 * ManholeTeleports keeps the two town manholes open or closed according to the saved progress.
 * BuildManholes creates the manholes from a table, skipping those whose zones aren't built.
 */
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorPlan.h"
#include "overworld/Manhole.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

void Manhole::Start() {
    StartRoutine(RegisterNextFrame());
}

// Waits a frame before looking for the duck, and reads noFall and the active state only then. The
// position and the manhole are pushed together, so the same index in both lists means the same
// manhole.
eng::Routine Manhole::RegisterNextFrame() {
    co_await eng::NextFrame();
    if (noFall || !GetObject().ActiveInHierarchy()) co_return;
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) {
        duck->manholeLocations.push_back(GetObject().Position().xy());
        duck->manholes.push_back(this);
    }
}

void Manhole::Update() {
    // The cave exit does nothing until its weapon is in the bag.
    if (caveExit && !Items::InventoryContains<Weapon>(kCaveExitWeapon)) return;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck || duck->stopped) return;
    if (eng::Vec2::Distance(duck->GetObject().Position().xy(), GetObject().Position().xy()) >= 0.4f) return;
    if (!quickTeleport) {
        OverworldVavo::Stop(true);
        if (eng::Object* drop = transition.Get()) drop->SetActive(true);
    } else if (!Transition::isTransitioning) {
        Transition::ToOverworldPosition(teleportLocation, nullptr);
    }
}

// Runs each time the object is switched on, so one drop serves repeated falls as long as it is
// switched off in between.
void ManholeDrop::OnEnable() {
    StartRoutine(Drop());
}

eng::Routine ManholeDrop::Drop() {
    co_await eng::WaitSeconds(delay);
    // The callback runs later, so it holds a reference it can test instead of a bare pointer to an
    // object that may be gone by then.
    const eng::ObjectRef self(&GetObject());
    Transition::ToOverworldPosition(destination, [self] {
        if (eng::Object* o = self.Get()) o->SetActive(false);
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->ResumeNonStatic();
    });
}

void ManholeTeleports::Update() {
    auto& p = SaveData::currentSaveProfile;
    // A one-way flag: it is set and saved the first time the duck passes the height, and going
    // back down doesn't clear it.
    if (!p.reachedWaterfallTown)
        if (OverworldVavo* duck = OverworldVavo::instance.Get();
            duck && duck->GetObject().Position().y > kWaterfallTownY) {
            p.reachedWaterfallTown = true;
            SaveData::Save(false);
        }
    // One of the two objects is shown at a time: battle when wentLeft is true, race when it is
    // false. Each is touched only when its state differs.
    if (eng::Object* o = battle.Get(); o && o->ActiveSelf() != p.wentLeft) o->SetActive(p.wentLeft);
    if (eng::Object* o = race.Get(); o && o->ActiveSelf() == p.wentLeft) o->SetActive(!p.wentLeft);
    const bool opened = p.reachedWaterfallTown;
    for (Manhole* m : {battleTownManhole.Get(), raceTownManhole.Get()}) {
        if (!m) continue;
        // This switches the behaviour, not the object, so a closed manhole stays visible with its
        // closed picture but doesn't react to the duck.
        if (m->Enabled() != opened) m->SetEnabled(opened);
        if (auto* r = m->GetObject().Get<eng::SpriteRenderer>()) {
            const std::string& name = (opened ? open : closed).Name();
            // The name comparison means a sprite is loaded only when the picture has to change,
            // not every frame.
            if (!name.empty() && (!r->sprite || r->sprite->name != name))
                r->sprite = eng::Sprites::Load(name);
        }
    }
}

ENG_REGISTER(Manhole, void, [](eng::TypeBuilder<Manhole>& t) {
    t.Field("teleportLocation", &Manhole::teleportLocation)
        .Field("quickTeleport", &Manhole::quickTeleport)
        .Field("noFall", &Manhole::noFall)
        .Field("caveExit", &Manhole::caveExit);
})
ENG_REGISTER(ManholeDrop, void, [](eng::TypeBuilder<ManholeDrop>& t) {
    t.Field("destination", &ManholeDrop::destination).Field("delay", &ManholeDrop::delay);
})
ENG_REGISTER(ManholeTeleports, void, [](eng::TypeBuilder<ManholeTeleports>& t) {
    t.Field("open", &ManholeTeleports::open).Field("closed", &ManholeTeleports::closed);
})

namespace manholes {
namespace {
// The world's manholes; one is placed once its own zone and the zone it drops into are built.
struct Placement {
    const char* name;
    int zone, toZone;
    // Where the manhole lies, and where the duck comes out.
    eng::Vec2 at, to;
    bool quick, noFall, caveExit;
};
// An arrival point must be at least 0.4 from any quick manhole, or the duck would be sent on at
// once. Balloon Up lands at (86, 100), 2 units from Balloon Down at (84, 100), and the way back
// lands 2 units from Balloon Up.
const Placement kPlan[] = {
    {"Nest Practice Manhole", 0, 0, {-4, -15}, {4, -15}, true, false, false},
    {"Brawlbury Manhole", 3, 21, {-44, 4}, {-10, 42}, false, false, false},
    {"Dashford Manhole", 5, 21, {44, 4}, {8, 42}, false, false, false},
    {"Cave Exit", 22, 23, {-50, 118}, {-30, 124}, true, false, true},
    {"Balloon Up", 20, 28, {72, 110}, {86, 100}, true, true, false},
    {"Balloon Down", 28, 20, {84, 100}, {70, 110}, true, true, false},
};

void BuildManholes(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Manholes");
    for (const Placement& p : kPlan) {
        // The cave's exit shaft comes up on a landing of its own, so it works before the city does.
        if (!doors::IsBuiltZone(p.zone) || !(doors::IsBuiltZone(p.toZone) || p.caveExit)) continue;
        eng::Object* o = e.CreateObject(p.name, root);
        // Kept off until its fields are filled in, so the manhole doesn't go live with default
        // values.
        o->SetActive(false);
        o->SetPosition(eng::Vec3(p.at, 0));
        auto* r = o->AddBehaviour<eng::SpriteRenderer>();
        r->sprite = eng::Sprites::Load("Overworld/Manhole");
        r->SetSortingLayer("Background");
        r->sortingOrder = 15;  // on the ground, under everything that stands
        auto* m = o->AddBehaviour<Manhole>();
        m->teleportLocation = p.to;
        m->quickTeleport = p.quick;
        m->noFall = p.noFall;
        m->caveExit = p.caveExit;
        if (!p.quick) {
            eng::Object* drop = e.CreateObject("Drop", o);
            // Must be off from the beginning: switching it on is what starts the fall.
            drop->SetActive(false);
            drop->AddBehaviour<ManholeDrop>()->destination = p.to;
            m->transition = eng::ObjectRef(drop);
        }
        o->SetActive(true);
    }
}
}  // namespace
}  // namespace manholes

ENG_OVERWORLD_PART("Manholes", manholes::BuildManholes);
