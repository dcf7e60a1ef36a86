/*
 * Drives the frame loop and manages the lifetime of objects, behaviours, routines and delayed
 * calls. Frame advances the clock, then runs pending starts, fixed steps, Update, routines,
 * delayed calls, LateUpdate and rendering; queued destruction and a requested scene load follow.
 * Callbacks may create or destroy things in the middle of these passes, so the passes go by index,
 * removed behaviours leave null entries until CompactBehaviourList, and handles stand in for
 * pointers where a target may vanish. Frame and LoadSceneNow make their engine the current one
 * while they run.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneUnloading.h"
#include "engine/core/StateResets.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
// Engines tearing their scene down just now (a test may hold more than one engine). Never freed,
// so an engine torn down during the program's exit still finds it.
std::vector<const Engine*>& UnloadingEngines() {
    static auto* engines = new std::vector<const Engine*>;
    return *engines;
}

// Marks an engine as unloading for the length of a scope, nesting allowed.
struct UnloadingMark {
    explicit UnloadingMark(const Engine* e) : engine(e) { UnloadingEngines().push_back(e); }
    ~UnloadingMark() {
        auto& all = UnloadingEngines();
        // Searching from the back removes the innermost mark, so an outer scope keeps its own. For
        // a reverse iterator, next(it).base() is the forward iterator to the same element.
        auto it = std::find(all.rbegin(), all.rend(), engine);
        if (it != all.rend()) all.erase(std::next(it).base());
    }
    const Engine* engine;
};

// Lists a parent before its children; DestroyTree walks the result backwards to delete children
// first.
void CollectTree(Object* o, std::vector<Object*>& out) {
    out.push_back(o);
    for (Object* c : o->Children()) CollectTree(c, out);
}
}  // namespace

bool SceneUnloading(const Engine& engine) {
    const auto& all = UnloadingEngines();
    return std::find(all.begin(), all.end(), &engine) != all.end();
}

Engine::Engine() {
    previous_ = g_current;
    g_current = this;
}

// The order matters: objects go first while systems still exist to hear OnObjectDestroyed, then
// leftover routines, then the systems.
Engine::~Engine() {
    // Tear down everything as a scene unload would, persistent objects included.
    UnloadingMark unloading(this);
    for (size_t s = 0; s < systems_.size(); ++s) systems_[s].second->OnSceneUnloading();
    while (!sceneRoots_.empty()) DestroyTree(sceneRoots_.back());
    while (!persistentRoots_.empty()) DestroyTree(persistentRoots_.back());
    for (auto& h : routines_)
        if (h) {
            // Releasing the slot first makes outstanding RoutineRefs resolve to null before the
            // coroutine frame is gone.
            SlotTable::Global().Release(h.promise().self);
            h.destroy();
        }
    routines_.clear();
    systems_.clear();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
    return *g_current;
}
Engine* Engine::CurrentOrNull() {
    return g_current;
}

// ---------------------------------------------------------------- frame loop

void Engine::Frame(float realDelta) {
    Engine* outer = g_current;
    g_current = this;
    TimeState& t = time_;
    realDelta = std::max(0.0f, realDelta);
    t.frameCount++;
    t.unscaledDeltaTime = realDelta;
    // With a maximum of 0.1 and a time scale of 0.5, a frame of 0.4 s moves scaled time by 0.05 s,
    // while unscaledDeltaTime stays 0.4.
    t.deltaTime = std::min(realDelta, t.maximumDeltaTime) * t.timeScale;
    t.unscaledTime += realDelta;
    t.realtimeSinceStartup += realDelta;
    t.time += t.deltaTime;

    for (size_t s = 0; s < systems_.size(); ++s) systems_[s].second->BeginFrame();
    // Run before the fixed steps so that waiting behaviours get Start before their first
    // FixedUpdate, and again after them so that those enabled during a step get Start before
    // Update.
    RunPendingStarts();
    RunFixedSteps();
    RunPendingStarts();

    // Update may append behaviours, so the size is read again on each turn. A newly added one is
    // passed over here because it has not started yet.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || (b->flags_ & Behaviour::kNoUpdate) || !b->started_ || !b->enabled_ || b->destroyPending_ ||
            !b->object_->activeInHierarchy_)
            continue;
        b->Update();
    }
    RunRoutines(WaitKind::Frame);
    RunDelayedCalls();
    for (size_t s = 0; s < systems_.size(); ++s) systems_[s].second->AfterUpdate();

    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || (b->flags_ & Behaviour::kNoLateUpdate) || !b->started_ || !b->enabled_ ||
            b->destroyPending_ || !b->object_->activeInHierarchy_)
            continue;
        b->LateUpdate();
    }
    for (size_t s = 0; s < systems_.size(); ++s) systems_[s].second->Render();

    // Destruction and scene loads wait until the update passes are over, and the list is compacted
    // after them because those passes hold indexes into it.
    ProcessDestroys();
    ApplyPendingSceneLoad();
    CompactBehaviourList();
    for (size_t s = 0; s < systems_.size(); ++s) systems_[s].second->EndFrame();
    // Restores the engine that was current before a nested call; with none before, this one stays
    // current.
    g_current = outer ? outer : this;
}

void Engine::RunFixedSteps() {
    TimeState& t = time_;
    // While paused no step runs and the accumulated remainder is kept for later.
    if (t.timeScale <= 0) return;
    fixedAccumulator_ += t.deltaTime;
    // A long frame never queues more steps than the maximum frame time allows.
    double maxBacklog = t.maximumDeltaTime + t.fixedDeltaTime;
    if (fixedAccumulator_ > maxBacklog) fixedAccumulator_ = maxBacklog;
    // The small tolerance keeps rounding from pushing a due step into the next frame. With steps
    // of 0.02, an accumulated 0.05 gives two steps and carries about 0.01 over.
    while (fixedAccumulator_ >= t.fixedDeltaTime - 1e-7) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.inFixedStep = true;
        t.fixedTime += t.fixedDeltaTime;
        for (size_t i = 0; i < behaviours_.size(); ++i) {
            Behaviour* b = behaviours_[i];
            if (!b || (b->flags_ & Behaviour::kNoFixedUpdate) || !b->started_ || !b->enabled_ ||
                b->destroyPending_ || !b->object_->activeInHierarchy_)
                continue;
            b->FixedUpdate();
        }
        for (size_t s = 0; s < systems_.size(); ++s) systems_[s].second->FixedStep(t.fixedDeltaTime);
        // RoutineReady wants a count greater than the one a routine stored when it began waiting,
        // so the count rises before the routines run.
        t.fixedStepCount++;
        RunRoutines(WaitKind::FixedStep);
        t.inFixedStep = false;
    }
}

void Engine::RunPendingStarts() {
    // A Start can enable further behaviours, which land in the emptied queue and are handled in
    // the next round. After eight rounds the rest wait for the next call, so a chain that keeps
    // spawning cannot hang the frame.
    for (int round = 0; round < 8 && !pendingStarts_.empty(); ++round) {
        auto pending = std::move(pendingStarts_);
        pendingStarts_.clear();
        // The queue is in order of enabling; sorting by order_ makes Start run in order of
        // creation. Dead handles sort as 0 and are skipped below.
        std::stable_sort(pending.begin(), pending.end(),
                         [](const Handle<Behaviour>& a, const Handle<Behaviour>& b) {
                             auto* pa = a.Get();
                             auto* pb = b.Get();
                             return (pa ? pa->order_ : 0) < (pb ? pb->order_ : 0);
                         });
        for (auto& h : pending) {
            Behaviour* b = h.Get();
            // A behaviour disabled before its start is queued again when next enabled.
            if (!b || b->started_ || !b->IsActiveAndEnabled()) continue;
            // Set before the call, so a behaviour that is switched off and on inside its own Start
            // is not queued again.
            b->started_ = true;
            b->Start();
        }
    }
}

// ---------------------------------------------------------------- objects

Object* Engine::CreateObject(std::string name, Object* parent) {
    size_t index;
    // Reuses the slot of a deleted object, if there is one, so ownedObjects_ grows only to the
    // peak number of live objects.
    if (!freeObjectSlots_.empty()) {
        index = freeObjectSlots_.back();
        freeObjectSlots_.pop_back();
    } else {
        index = ownedObjects_.size();
        ownedObjects_.emplace_back();
    }
    ownedObjects_[index].reset(new Object(*this, std::move(name)));
    Object* o = ownedObjects_[index].get();
    o->poolIndex_ = index;
    ++liveObjects_;
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        // A child created under an inactive parent starts out inactive in the hierarchy.
        o->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        sceneRoots_.push_back(o);
    }
    return o;
}

void Engine::Destroy(Object* object, float delay) {
    if (!object || object->destroyPending_) return;
    // A delayed object is not marked as pending, so it can still be destroyed earlier; its handle
    // then resolves to null and ProcessDestroys drops the entry.
    if (delay > 0) {
        delayedDestroys_.push_back({Handle<Object>(object), time_.time + delay});
        return;
    }
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Behaviour* behaviour) {
    if (!behaviour || behaviour->destroyPending_) return;
    behaviour->destroyPending_ = true;
    behaviourDestroyQueue_.emplace_back(behaviour);
}

void Engine::DestroyImmediate(Object* object) {
    if (object) DestroyTree(object);
}

void Engine::KeepOnLoad(Object* object) {
    if (!object) return;
    // The whole tree moves, since only roots are listed: keeping a grandchild keeps its root and
    // all its siblings too.
    Object* root = object->Root();
    if (root->persistent_) return;
    auto it = std::find(sceneRoots_.begin(), sceneRoots_.end(), root);
    if (it != sceneRoots_.end()) sceneRoots_.erase(it);
    root->persistent_ = true;
    persistentRoots_.push_back(root);
}

void Engine::RemoveRoot(Object* object) {
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        auto it = std::find(list->begin(), list->end(), object);
        if (it != list->end()) {
            list->erase(it);
            return;
        }
    }
}

void Engine::ProcessDestroys() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        auto& d = delayedDestroys_[i];
        if (!d.target) {
            delayedDestroys_.erase(delayedDestroys_.begin() + i);
        } else if (time_.time >= d.dueTime) {
            Object* o = d.target.Get();
            delayedDestroys_.erase(delayedDestroys_.begin() + i);
            // This only queues the object; the loop below destroys it in the same pass. The entry
            // was erased first, so i already points at the next one.
            Destroy(o);
        } else {
            ++i;
        }
    }
    // Destroy callbacks may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !behaviourDestroyQueue_.empty()) {
        // The queue is moved out before it is walked, because callbacks may add to it. An object
        // that went down with an earlier tree has a null handle by now.
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objects)
            if (Object* o = h.Get()) DestroyTree(o);
        auto behaviours = std::move(behaviourDestroyQueue_);
        behaviourDestroyQueue_.clear();
        for (auto& h : behaviours) {
            Behaviour* b = h.Get();
            if (!b) continue;
            if (b->enabledCalled_) {
                // Cleared before the callback so that OnDisable is not sent a second time if the
                // callback leads back here.
                b->enabledCalled_ = false;
                b->OnDisable();
            }
            StopAllRoutines(*b);
            if (b->awoken_) b->OnDestroy();
            // OnDestroy may have taken the whole object down, so the pointer is looked up again.
            b = h.Get();
            if (!b) continue;
            // The entry is nulled, not erased, to keep the other listIndex_ values right. It must
            // happen before the erase below, which deletes the behaviour.
            behaviours_[b->listIndex_] = nullptr;
            behaviourListDirty_ = true;
            auto& list = b->object_->behaviours_;
            list.erase(std::find_if(list.begin(), list.end(), [b](auto& p) { return p.get() == b; }));
        }
    }
}

// Works in passes over the whole tree: mark everything, OnDisable, OnDestroy, tell the systems,
// unlink, delete. So no OnDestroy runs until the whole tree has been disabled, and nothing is
// deleted until the systems have heard of it.
void Engine::DestroyTree(Object* object) {
    Handle<Object> root(object);
    std::vector<Object*> nodes;
    CollectTree(object, nodes);
    // Callbacks may delete parts of this tree, so the later passes go through handles and skip
    // what is gone.
    std::vector<Handle<Object>> handles(nodes.begin(), nodes.end());
    // Marking all nodes up front turns a Destroy call on any of them from a callback into a no-op.
    for (Object* n : nodes) n->destroyPending_ = true;
    for (auto& h : handles) {
        if (!h) continue;
        for (auto& b : h->behaviours_) {
            b->destroyPending_ = true;
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                b->OnDisable();
            }
        }
    }
    for (auto& h : handles) {
        if (!h) continue;
        // The handle is tested on each turn because OnDestroy may delete the object that owns this
        // list.
        for (size_t i = 0; h && i < h->behaviours_.size(); ++i) {
            Behaviour* b = h->behaviours_[i].get();
            StopAllRoutines(*b);
            CancelInvoke(*b, {});
            if (b->awoken_) {
                // Cleared first, so a nested DestroyTree reaching this behaviour does not call
                // OnDestroy twice.
                b->awoken_ = false;
                b->OnDestroy();
            }
        }
    }
    for (auto& h : handles)
        if (h)
            for (size_t s = 0; s < systems_.size(); ++s) systems_[s].second->OnObjectDestroyed(*h);
    if (!root) return;  // a destroy callback already took it down
    if (object->parent_) {
        auto& sib = object->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), object), sib.end());
        object->parent_ = nullptr;
    } else {
        RemoveRoot(object);
    }
    // Backwards through a parent-first list, so children are deleted before their parents.
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        Object* n = it->Get();
        if (!n) continue;
        for (auto& b : n->behaviours_) {
            behaviours_[b->listIndex_] = nullptr;
            behaviourListDirty_ = true;
        }
        n->behaviours_.clear();
        n->children_.clear();
        // Read before the reset, which deletes n.
        size_t index = n->poolIndex_;
        ownedObjects_[index].reset();
        freeObjectSlots_.push_back(index);
        --liveObjects_;
    }
}

void Engine::RegisterBehaviour(Behaviour& b) {
    // order_ only grows and fixes the order of Start calls; listIndex_ is a position and changes
    // when the list is compacted.
    b.order_ = nextBehaviourOrder_++;
    b.listIndex_ = behaviours_.size();
    behaviours_.push_back(&b);
}

void Engine::BehaviourBecameActive(Behaviour& b) {
    Handle<Behaviour> h(&b);
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
        // Awake may have destroyed the behaviour, after which b must not be touched.
        if (!h) return;
    }
    // Awake may also have disabled the behaviour or its object, so the state is tested only now.
    if (b.enabled_ && !b.enabledCalled_ && b.object_->activeInHierarchy_ && !b.destroyPending_) {
        b.enabledCalled_ = true;
        b.OnEnable();
        // Enabling twice before the first Start leaves two entries; RunPendingStarts skips the
        // second because started_ is set by then.
        if (h && !b.started_) pendingStarts_.push_back(h);
    }
}

void Engine::BehaviourBecameInactive(Behaviour& b, bool objectDeactivated) {
    if (b.enabledCalled_) {
        b.enabledCalled_ = false;
        b.OnDisable();
    }
    // Disabling just the behaviour leaves its routines running; deactivating its object stops
    // them.
    if (objectDeactivated) StopAllRoutines(b);
}

void Engine::CompactBehaviourList() {
    if (!behaviourListDirty_) return;
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->listIndex_ = i;
    behaviourListDirty_ = false;
}

namespace {
Object* FindActiveByName(Object* o, std::string_view name) {
    // An inactive or destroyed object hides its whole subtree from the search.
    if (!o->ActiveInHierarchy() || o->IsDestroyed()) return nullptr;
    if (o->name == name) return o;
    for (Object* c : o->Children())
        if (Object* f = FindActiveByName(c, name)) return f;
    return nullptr;
}
void CollectTagged(Object* o, std::string_view tag, std::vector<Object*>& out, bool firstOnly) {
    if (!o->ActiveInHierarchy() || o->IsDestroyed()) return;
    if (o->tag == tag) {
        out.push_back(o);
        if (firstOnly) return;
    }
    for (Object* c : o->Children()) {
        CollectTagged(c, tag, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
void Visit(Object* o, const std::function<void(Object&)>& fn, bool includeInactive) {
    if (!includeInactive && !o->ActiveInHierarchy()) return;
    fn(*o);
    // Copied after fn has run on the parent, so children that fn just added to it are visited,
    // while changes made during the visits do not disturb the loop.
    std::vector<Object*> kids = o->Children();
    for (Object* c : kids) Visit(c, fn, includeInactive);
}
}  // namespace

Object* Engine::Find(std::string_view path) const {
    // Scene objects win over persistent ones of the same name.
    for (const auto* roots : {&sceneRoots_, &persistentRoots_}) {
        // Splits at the first slash: "Root/A/B" looks for a root named "Root" and hands "A/B" to
        // FindChild. Several roots may share the name, and each active one is tried.
        if (size_t slash = path.find('/'); slash != std::string_view::npos) {
            std::string_view first = path.substr(0, slash);
            for (Object* r : *roots)
                if (r->name == first && r->ActiveInHierarchy())
                    if (Object* f = r->FindChild(path.substr(slash + 1)); f && f->ActiveInHierarchy())
                        return f;
        } else {
            for (Object* r : *roots)
                if (Object* f = FindActiveByName(r, path)) return f;
        }
    }
    return nullptr;
}

Object* Engine::FindWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto* roots : {&sceneRoots_, &persistentRoots_})
        for (Object* r : *roots) {
            CollectTagged(r, tag, out, true);
            if (!out.empty()) return out.front();
        }
    return nullptr;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto* roots : {&sceneRoots_, &persistentRoots_})
        for (Object* r : *roots) CollectTagged(r, tag, out, false);
    return out;
}

void Engine::ForEachObject(const std::function<void(Object&)>& fn, bool includeInactive) const {
    std::vector<Object*> roots = sceneRoots_;
    roots.insert(roots.end(), persistentRoots_.begin(), persistentRoots_.end());
    std::vector<Handle<Object>> handles(roots.begin(), roots.end());
    for (auto& h : handles)
        if (h) Visit(h.Get(), fn, includeInactive);
}

// ---------------------------------------------------------------- scenes

void Engine::LoadScene(std::string_view name) {
    // An unknown name is refused here, which leaves an earlier pending request in place.
    if (!SceneRegistry::Get().Find(name)) {
        Log::Error(LogText("No scene named \"", name, "\" is registered"));
        return;
    }
    // A later request in the same frame replaces an earlier one.
    pendingScene_ = std::string(name);
}

void Engine::LoadScene(int buildIndex) {
    const SceneInfo* info = SceneRegistry::Get().FindByIndex(buildIndex);
    if (!info) {
        Log::Error(LogText("No scene has build index ", buildIndex));
        return;
    }
    pendingScene_ = info->name;
}

void Engine::ReloadScene() {
    if (!activeScene_.empty()) pendingScene_ = activeScene_;
}

int Engine::ActiveSceneIndex() const {
    const SceneInfo* info = SceneRegistry::Get().Find(activeScene_);
    return info ? info->buildIndex : -1;
}

int Engine::OnSceneLoaded(SceneLoadedHandler handler) {
    int id = nextHandlerId_++;
    sceneLoadedHandlers_.emplace_back(id, std::move(handler));
    return id;
}

void Engine::RemoveSceneLoadedHandler(int id) {
    std::erase_if(sceneLoadedHandlers_, [id](auto& p) { return p.first == id; });
}

void Engine::ApplyPendingSceneLoad() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    // Emptied before loading, so a LoadScene call made while the new scene is built stays pending
    // for the next frame's end.
    pendingScene_.clear();
    LoadSceneNow(name);
}

// Takes down the scene roots only; persistent objects stay, along with their routines and delayed
// calls.
void Engine::UnloadScene() {
    UnloadingMark unloading(this);
    for (size_t s = 0; s < systems_.size(); ++s) systems_[s].second->OnSceneUnloading();
    while (!sceneRoots_.empty()) DestroyTree(sceneRoots_.back());
    // Destroy callbacks may have queued further objects or created new roots, so the queue is
    // drained and the roots are swept once more.
    ProcessDestroys();
    while (!sceneRoots_.empty()) DestroyTree(sceneRoots_.back());
    std::erase_if(delayedCalls_, [](const DelayedCall& c) { return !c.target; });
}

void Engine::LoadSceneNow(std::string_view name) {
    const SceneInfo* info = SceneRegistry::Get().Find(name);
    if (!info) {
        Log::Error(LogText("No scene named \"", name, "\" is registered"));
        return;
    }
    Engine* outer = g_current;
    g_current = this;
    UnloadScene();
    // The scene's own statics start fresh before any of its objects wakes and reads them.
    StateResets::ResetScene(info->name);
    // Set before the build function runs, so objects waking in it already see the new scene's name
    // and load time.
    activeScene_ = info->name;
    time_.sceneLoadTime = time_.time;
    if (info->build) info->build(*this);
    for (size_t s = 0; s < systems_.size(); ++s) systems_[s].second->OnSceneLoaded();
    // Handlers may add or remove handlers, so the loop runs over a copy; changes count from the
    // next load.
    auto handlers = sceneLoadedHandlers_;
    for (auto& [id, handler] : handlers) handler(activeScene_);
    g_current = outer ? outer : this;
}

// ---------------------------------------------------------------- routines

RoutineRef Engine::StartRoutine(Behaviour& owner, Routine routine) {
    // Ownership of the coroutine passes to the engine here, so each path from now on has to
    // destroy it or store it.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (owner.destroyPending_ || !owner.object_->ActiveInHierarchy()) {
        Log::Warning(
            LogText("A routine cannot start on \"", owner.object_->name, "\": the object is inactive"));
        h.destroy();
        return {};
    }
    auto& p = h.promise();
    p.engine = this;
    p.owner = owner.Slot();
    p.self = SlotTable::Global().Acquire(&p);
    p.index = routines_.size();
    routines_.push_back(h);
    // Copied out because the routine may finish during its first resume, and its promise is
    // destroyed with it.
    SlotId id = p.self;
    ResumeRoutine(h);
    return RoutineRef(id);
}

void Engine::ResumeRoutine(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    // While this is set, StopRoutine only records the request: a coroutine frame must not be
    // destroyed while it is executing. The request is honoured right after the resume returns.
    p.running = true;
    h.resume();
    p.running = false;
    if (p.done || p.stopRequested) FinishRoutine(h);
}

void Engine::FinishRoutine(Routine::Handle h) {
    auto& p = h.promise();
    bool completed = p.done && !p.stopRequested;
    // Whatever is needed later is copied first, because the promise dies with the frame.
    Routine::Handle waiter = p.waiter;
    SlotId child = p.child;
    SlotTable::Global().Release(p.self);
    // Nulled, not erased, because RunRoutines may be walking this list by index.
    if (p.index < routines_.size() && routines_[p.index] == h) routines_[p.index] = {};
    h.destroy();
    // A routine stopped while waiting for a child takes the child with it.
    if (!completed)
        if (auto* cp = static_cast<Routine::promise_type*>(SlotTable::Global().Resolve(child))) {
            // Without this, finishing the child would try to resume the parent just destroyed.
            cp->waiter = {};
            StopRoutine(RoutineRef(child));
        }
    if (waiter) {
        auto& wp = waiter.promise();
        // The waiter continues at once instead of on the next frame, provided it still waits on a
        // routine and is not itself executing.
        if (SlotTable::Global().Resolve(wp.self) && wp.wait == WaitKind::Routine && !wp.running)
            ResumeRoutine(waiter);
    }
}

void Engine::StopRoutine(RoutineRef ref) {
    auto* p = static_cast<Routine::promise_type*>(SlotTable::Global().Resolve(ref.Id()));
    // A reference to a finished routine resolves to null, so stopping twice does nothing.
    if (!p) return;
    auto h = Routine::Handle::from_promise(*p);
    if (p->running) {
        p->stopRequested = true;
        return;
    }
    p->stopRequested = true;
    FinishRoutine(h);
}

void Engine::StopAllRoutines(const Behaviour& owner) {
    SlotId slot = owner.Slot();
    for (size_t i = 0; i < routines_.size(); ++i) {
        Routine::Handle h = routines_[i];
        if (h && h.promise().owner == slot) StopRoutine(RoutineRef(h.promise().self));
    }
}

bool Engine::RoutineRunning(SlotId id) const {
    return SlotTable::Global().Resolve(id) != nullptr;
}

size_t Engine::RoutineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto h) { return bool(h); }));
}

bool Engine::RoutineReady(const Routine::promise_type& p, WaitKind phase) const {
    const TimeState& t = time_;
    // Fixed-step waits are answered only in this phase and all others only in the frame phase, so
    // no wait is served by both.
    if (phase == WaitKind::FixedStep)
        return p.wait == WaitKind::FixedStep && t.fixedStepCount > p.waitFixedStep;
    switch (p.wait) {
        case WaitKind::None:
            return false;
        case WaitKind::Frame:
            return t.frameCount > p.waitFrame;
        case WaitKind::ScaledTime:
            // Even a zero wait lasts until a later frame, and the tolerance absorbs rounding in
            // the summed time.
            return t.frameCount > p.waitFrame && t.time >= p.waitUntilTime - 1e-9;
        case WaitKind::RealTime:
            return t.frameCount > p.waitFrame && t.realtimeSinceStartup >= p.waitUntilTime - 1e-9;
        case WaitKind::Until:
            return t.frameCount > p.waitFrame && (!p.predicate || p.predicate());
        case WaitKind::FixedStep:
            return false;
        case WaitKind::Routine:
            // Usually FinishRoutine has resumed the waiter already; this catches one that it could
            // not resume then.
            return !RoutineRunning(p.child);
    }
    return false;
}

void Engine::RunRoutines(WaitKind phase) {
    // Routines started during this pass lie beyond n and wait for the next one.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Routine::Handle h = routines_[i];
        if (!h) continue;
        auto& p = h.promise();
        if (p.running || !RoutineReady(p, phase)) continue;
        ResumeRoutine(h);
    }
    if (phase == WaitKind::Frame) {
        // Drop finished entries and keep each routine's index current.
        size_t w = 0;
        // Closes the gaps in order: in A, null, B, the last moves from index 2 to 1. This rests on
        // FinishRoutine clearing its entry by that index.
        for (size_t r = 0; r < routines_.size(); ++r)
            if (routines_[r]) {
                routines_[r].promise().index = w;
                routines_[w++] = routines_[r];
            }
        routines_.resize(w);
    }
}

// ---------------------------------------------------------------- delayed calls

void Engine::Invoke(Behaviour& target, std::string_view method, float delay, float interval, CallArg arg) {
    // A negative delay counts as zero. The call still waits for RunDelayedCalls, even when it is
    // due at once.
    delayedCalls_.push_back({Handle<Behaviour>(&target), std::string(method),
                             time_.time + std::max(0.0f, delay), interval, std::move(arg)});
}

void Engine::CancelInvoke(const Behaviour& target, std::string_view method) {
    // Only flags the entries, since a called method may cancel while RunDelayedCalls walks the
    // list; that function erases them at its end. An empty name matches every call of the target.
    for (auto& c : delayedCalls_)
        if (c.target.Id() == target.Slot() && (method.empty() || c.method == method)) c.cancelled = true;
}

bool Engine::IsInvoking(const Behaviour& target, std::string_view method) const {
    for (const auto& c : delayedCalls_)
        if (!c.cancelled && c.target.Id() == target.Slot() && (method.empty() || c.method == method))
            return true;
    return false;
}

void Engine::RunDelayedCalls() {
    size_t n = delayedCalls_.size();
    for (size_t i = 0; i < n; ++i) {
        if (delayedCalls_[i].cancelled || !delayedCalls_[i].target) continue;
        if (time_.time < delayedCalls_[i].dueTime) continue;
        // A copy, because the called method may add delayed calls and so reallocate the vector.
        DelayedCall call = delayedCalls_[i];
        // The next time is counted from the due time, not from now, so repeats do not drift: due
        // at 1.0 with interval 0.5 and run at 1.02, it is next due at 1.5. Intervals below a fixed
        // step are raised to one. Rescheduling before the call lets the method cancel its own
        // repeat.
        if (call.interval >= 0)
            delayedCalls_[i].dueTime += std::max(call.interval, time_.fixedDeltaTime);
        else
            delayedCalls_[i].cancelled = true;
        Behaviour* b = call.target.Get();
        const MethodInfo* m = b->RegisteredType() ? b->RegisteredType()->FindMethod(call.method) : nullptr;
        if (!m) {
            Log::Error(LogText("Invoke: \"", b->ObjectPtr()->name, "\" has no method \"", call.method, "\""));
            delayedCalls_[i].cancelled = true;
            continue;
        }
        m->call(*b, call.arg);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& c) { return c.cancelled || !c.target; });
}

}  // namespace eng
