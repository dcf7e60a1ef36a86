#pragma once
// Calls set up in data: a button's click, a tween's action step, an animation event. Each binding
// names a target object, a method registered by name and at most one literal argument:
//
//   "onClick": [{"target": "Panel/Counter", "method": "Add", "arg": 2}]
//
// The target path is taken from the root of the template being built ("" is the root itself); a
// path starting with '/' is looked up among the scene's objects instead. Instantiation resolves
// the path to the object; invoking sends the method to every behaviour on it that has it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CallArg.h"
#include "engine/core/Object.h"
#include "engine/data/FieldWalk.h"
#include "engine/data/JsonCodec.h"

namespace eng {

struct EventBinding {
    std::string target;
    std::string method;
    CallArg arg;

    // Set when a template is built (or by Bind); scene paths also resolve on first use.
    mutable ObjectRef resolved;

    void Bind(Object* object) { resolved = object; }
    bool IsSceneLookup() const { return !target.empty() && target.front() == '/'; }
    // Returns whether some behaviour ran the method; logs when the target is gone or has no such method.
    bool Invoke() const;
    bool operator==(const EventBinding& o) const {
        return target == o.target && method == o.method && arg == o.arg;
    }
};

class EventList {
  public:
    EventList() = default;
    EventList(std::vector<EventBinding> b) : bindings(std::move(b)) {}

    // The data-bound calls, in order; code listeners run after them.
    std::vector<EventBinding> bindings;

    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    bool Empty() const { return bindings.empty() && listeners_.empty(); }

    void Invoke() const;

  private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
};

// A reference to another object of the same template, by path from its root (a string in JSON).
class ObjectLink {
  public:
    ObjectLink() = default;
    explicit ObjectLink(std::string path) : path_(std::move(path)) {}
    const std::string& PathText() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    void Bind(Object* object) { object_ = object; }

    Object* Get() const { return object_.Get(); }
    template <typename T>
    T* Get() const {
        Object* o = object_.Get();
        return o ? o->Get<T>() : nullptr;
    }
    explicit operator bool() const { return object_.Get() != nullptr; }
    bool operator==(const ObjectLink& o) const { return path_ == o.path_; }

  private:
    std::string path_;
    ObjectRef object_;
};

void WriteJsonValue(Json& out, const CallArg& arg);
void ReadJsonValue(const Json& in, CallArg& arg, JsonReader& reader);
void WriteJsonValue(Json& out, const EventBinding& binding);
void ReadJsonValue(const Json& in, EventBinding& binding, JsonReader& reader);
void WriteJsonValue(Json& out, const EventList& list);
void ReadJsonValue(const Json& in, EventList& list, JsonReader& reader);
void WriteJsonValue(Json& out, const ObjectLink& link);
void ReadJsonValue(const Json& in, ObjectLink& link, JsonReader& reader);

inline void WalkFieldValue(EventBinding& binding, FieldVisitor& visitor) {
    visitor.OnBinding(binding);
}
inline void WalkFieldValue(EventList& list, FieldVisitor& visitor) {
    for (size_t i = 0; i < list.bindings.size(); ++i) {
        auto scope = visitor.Index(i);
        visitor.OnBinding(list.bindings[i]);
    }
}
inline void WalkFieldValue(ObjectLink& link, FieldVisitor& visitor) {
    visitor.OnLink(link);
}

// "no argument", "true/false", "a whole number", ...: for messages.
const char* ArgKindName(ArgKind kind);
ArgKind ArgKindOf(const CallArg& arg);
// Whether a method taking `wanted` can take `given` (whole and real numbers convert).
bool ArgFits(ArgKind wanted, ArgKind given);

}  // namespace eng
