/*
 * Compares the collider pairs touching in this step with those of the step before and turns the
 * difference into begin, stay and end events. A step runs BeginStep, then Add for each contact
 * with its AddPoint calls, then Finish. Samples and points last for one step, while active_
 * carries the touching pairs over, sorted by key.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/physics/Colliders.h"

#include <algorithm>

namespace eng::physics_detail {

// `phase` is 0 for begin, 1 for stay and 2 for end, and indexes the tables unchecked.
ContactKind ContactTracker::Kind(bool trigger, int phase) {
    static constexpr ContactKind kSolid[3] = {ContactKind::CollisionBegin, ContactKind::CollisionStay,
                                              ContactKind::CollisionEnd};
    static constexpr ContactKind kTrigger[3] = {ContactKind::TriggerBegin, ContactKind::TriggerStay,
                                                ContactKind::TriggerEnd};
    return trigger ? kTrigger[phase] : kSolid[phase];
}

void ContactTracker::BeginStep() {
    samples_.clear();
    pool_.clear();
}

ContactSample& ContactTracker::Add(Collider2D& a, uint32_t idA, Collider2D& b, uint32_t idB, bool trigger,
                                   bool wanted, bool& flipped) {
    // The lower id becomes `lo`. The caller must turn normals and velocities round when `flipped`
    // comes back true.
    flipped = idB < idA;
    Collider2D* lo = flipped ? &b : &a;
    Collider2D* hi = flipped ? &a : &b;
    // The sample notes where its points start in the shared pool, so they must all be added before
    // the next Add.
    samples_.push_back(
        {Key(idA, idB), lo, hi, trigger, wanted, static_cast<uint32_t>(pool_.size()), 0, {}, false});
    // Valid only until the next Add, which may reallocate samples_.
    return samples_.back();
}

void ContactTracker::AddPoint(ContactSample& sample, const ContactPoint2D& point) {
    pool_.push_back(point);
    sample.count++;
}

void ContactTracker::AddEnd(const Active& a, std::vector<ContactEvent>& out) const {
    out.push_back({Kind(a.trigger, 2), Handle<Collider2D>(a.lo), Handle<Collider2D>(a.hi), {}, {}, false});
}

void ContactTracker::Finish(std::vector<ContactEvent>& out) {
    // Sort small (key, index) pairs rather than the samples; the index keeps equal keys in order.
    order_.clear();
    for (uint32_t i = 0; i < samples_.size(); ++i) order_.emplace_back(samples_[i].key, i);
    std::sort(order_.begin(), order_.end());
    next_.clear();
    // `j` walks active_ alongside the sorted samples; old keys passed over on the way have stopped
    // touching and get an end event.
    size_t j = 0;
    for (size_t i = 0; i < order_.size();) {
        // One group per collider pair: Box2D may report several contacts for it.
        uint64_t key = order_[i].first;
        size_t end = i;
        bool trigger = false, wanted = false;
        for (; end < order_.size() && order_[end].first == key; ++end) {
            trigger |= samples_[order_[end].second].trigger;
            wanted |= samples_[order_[end].second].wanted;
        }
        const ContactSample& first = samples_[order_[i].second];
        while (j < active_.size() && active_[j].key < key) AddEnd(active_[j++], out);
        int phase = 0;
        if (j < active_.size() && active_[j].key == key) {
            // A pair that changed type gets an end of the old kind and a begin of the new: a
            // touching solid pair made a trigger yields CollisionEnd, then TriggerBegin.
            if (active_[j].trigger == trigger) {
                phase = 1;
            } else {
                AddEnd(active_[j], out);
            }
            ++j;
        }
        Active now{key, first.lo, first.hi, trigger};
        // Unwanted pairs send no begin or stay but are still recorded below, so a handler that
        // appears later hears stay, not a second begin.
        if (wanted) {
            ContactEvent ev{Kind(trigger, phase),
                            Handle<Collider2D>(first.lo),
                            Handle<Collider2D>(first.hi),
                            {},
                            {},
                            false};
            for (size_t s = i; s < end; ++s) {
                const ContactSample& sm = samples_[order_[s].second];
                ev.points.insert(ev.points.end(), pool_.begin() + sm.first,
                                 pool_.begin() + sm.first + sm.count);
                // The first sample with a velocity speaks for the whole pair.
                if (sm.hasVelocity && !ev.hasVelocity) {
                    ev.relativeVelocity = sm.relativeVelocity;
                    ev.hasVelocity = true;
                }
            }
            out.push_back(std::move(ev));
        }
        // Groups arrive in rising key order, which leaves next_ sorted for the next step's walk.
        next_.push_back(now);
        i = end;
    }
    while (j < active_.size()) AddEnd(active_[j++], out);
    active_.swap(next_);
}

void ContactTracker::Forget(const Collider2D& c, std::vector<ContactEvent>& out, bool emit) {
    // Erasing keeps the order of the rest, which Finish relies on. A forgotten pair that is
    // sampled again counts as new and begins afresh.
    std::erase_if(active_, [&](const Active& a) {
        if (a.lo != &c && a.hi != &c) return false;
        if (emit) AddEnd(a, out);
        return true;
    });
}

bool ContactTracker::Touching(const Collider2D& a, const Collider2D& b) const {
    for (const Active& x : active_)
        if ((x.lo == &a && x.hi == &b) || (x.lo == &b && x.hi == &a)) return true;
    return false;
}

}  // namespace eng::physics_detail
