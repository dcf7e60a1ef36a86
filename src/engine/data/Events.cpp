/*
 * Carries out calls described in data: a binding finds its target object and sends it a message
 * with one argument, and a list fires its bindings first and its code listeners after them. The
 * JSON functions store and restore bindings, lists, links and arguments, with the JSON type of an
 * argument choosing the CallArg alternative. The last functions name and compare argument kinds,
 * which the content check uses to judge a binding without calling it.
 */
#include "engine/data/Events.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

bool EventBinding::Invoke() const {
    Object* target = resolved.Get();
    if (!target && IsSceneLookup())
        if (Engine* engine = Engine::CurrentOrNull()) {
            // The search runs only when resolved holds no object, and its result is kept for the
            // next call. The first character marks the scene lookup and is not part of the name; a
            // failed search is tried again next time.
            target = engine->Find(std::string_view(this->target).substr(1));
            resolved = target;
        }
    if (!target) {
        Log::Warning(LogText("Event call \"", method, "\": its target \"", this->target,
                             "\" is gone or was never found"));
        return false;
    }
    if (target->SendMessage(method, arg)) return true;
    Log::Warning(LogText("Event call: no behaviour on \"", target->name, "\" has a method \"", method, "\""));
    return false;
}

// The entry is stored under the id that is returned. Removal does not free an id for reuse, so an
// old one cannot remove a newer listener.
int EventList::AddListener(std::function<void()> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void EventList::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void EventList::Invoke() const {
    // Copies: a call may change this list (a button that rebinds itself, a behaviour destroyed).
    std::vector<EventBinding> calls = bindings;
    // Since the copies are what run, a listener removed during this call still fires in this
    // round, and one added waits for the next.
    auto listeners = listeners_;
    for (const auto& b : calls) b.Invoke();
    for (const auto& [id, fn] : listeners) fn();
}

void WriteJsonValue(Json& out, const CallArg& arg) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                out = nullptr;
            else if constexpr (std::is_same_v<V, float>)
                out = JsonFloat(v);
            else
                out = v;
        },
        arg);
}

// The way a number is written matters: 2 gives an int and 2.0 a float. An array or object is
// reported and leaves the argument as it was.
void ReadJsonValue(const Json& in, CallArg& arg, JsonReader& reader) {
    if (in.is_null())
        arg = std::monostate{};
    else if (in.is_boolean())
        arg = in.get<bool>();
    else if (in.is_number_integer() || in.is_number_unsigned()) {
        int v = 0;
        detail::ReadInteger(in, v, reader);
        arg = v;
    } else if (in.is_number_float())
        arg = static_cast<float>(in.get<double>());
    else if (in.is_string())
        arg = in.get<std::string>();
    else
        reader.Expected("a string, number or true/false argument", in);
}

void WriteJsonValue(Json& out, const EventBinding& binding) {
    out = Json{{"target", binding.target}, {"method", binding.method}};
    // Without an argument no "arg" member is written. On reading, a missing "arg" leaves the
    // argument unchanged, while null clears it.
    if (HasArg(binding.arg)) WriteJsonValue(out["arg"], binding.arg);
}

void ReadJsonValue(const Json& in, EventBinding& binding, JsonReader& reader) {
    if (!in.is_object()) {
        reader.Expected("an event call {\"target\", \"method\", \"arg\"}", in);
        return;
    }
    for (auto it = in.begin(); it != in.end(); ++it) {
        // Held in a variable so that it lasts for the whole iteration, covering the nested read
        // and any problem reported below.
        auto scope = reader.Member(it.key());
        if (it.key() == "target")
            ReadJson(*it, binding.target, reader);
        else if (it.key() == "method")
            ReadJson(*it, binding.method, reader);
        else if (it.key() == "arg")
            ReadJsonValue(*it, binding.arg, reader);
        else if (reader.ReportsUnknownMembers())
            reader.Problem("unknown member (ignored)");
    }
    // Only reported; the binding keeps its empty method.
    if (binding.method.empty()) reader.Problem("an event call needs a \"method\"");
}

// Only bindings are stored. Listeners are functions added by code, and reading a list leaves them
// in place.
void WriteJsonValue(Json& out, const EventList& list) {
    WriteJson(out, list.bindings);
}

void ReadJsonValue(const Json& in, EventList& list, JsonReader& reader) {
    ReadJson(in, list.bindings, reader);
}

void WriteJsonValue(Json& out, const ObjectLink& link) {
    out = link.PathText();
}

void ReadJsonValue(const Json& in, ObjectLink& link, JsonReader& reader) {
    if (in.is_string())
        link.SetPath(in.get<std::string>());
    else if (in.is_null())
        link.SetPath({});
    else
        reader.Expected("an object path", in);
}

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Bool:
            return "true/false";
        case ArgKind::Int:
            return "a whole number";
        case ArgKind::Float:
            return "a number";
        case ArgKind::String:
            return "a string";
    }
    return "?";
}

// The case numbers are positions in the CallArg variant, so reordering its alternatives means
// changing them here too.
ArgKind ArgKindOf(const CallArg& arg) {
    switch (arg.index()) {
        case 1:
            return ArgKind::Bool;
        case 2:
            return ArgKind::Int;
        case 3:
            return ArgKind::Float;
        case 4:
            return ArgKind::String;
        default:
            return ArgKind::None;
    }
}

// Works one way only: a whole number fits a float parameter, but a float does not fit an int one.
bool ArgFits(ArgKind wanted, ArgKind given) {
    return wanted == given || (wanted == ArgKind::Float && given == ArgKind::Int);
}

}  // namespace eng
