#pragma once
// Walks a value (a record, a list, a behaviour field) and hands every reference by name, event
// binding and object link inside it to a visitor: instantiation resolves bindings and links this
// way, copies remap them, and the content check verifies them.
//
// Types join by declaring next to the type: void WalkFieldValue(T& value, FieldVisitor& visitor);
#include <string>
#include <type_traits>

#include "engine/data/Record.h"

namespace eng {

class ResourceRef;
struct EventBinding;
class ObjectLink;

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void OnRef(const ResourceRef& ref) {}
    virtual void OnBinding(EventBinding& binding) {}
    virtual void OnLink(ObjectLink& link) {}

    // Where the walk stands ("onClick[0]", "steps[2].action"), for messages.
    const std::string& Path() const { return path_; }

    class Scope {
      public:
        Scope(FieldVisitor& v, size_t oldLength) : visitor_(v), oldLength_(oldLength) {}
        ~Scope() { visitor_.path_.resize(oldLength_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        FieldVisitor& visitor_;
        size_t oldLength_;
    };
    Scope Member(const char* name) {
        size_t old = path_.size();
        if (!path_.empty()) path_ += '.';
        path_ += name;
        return Scope(*this, old);
    }
    Scope Index(size_t index) {
        size_t old = path_.size();
        path_ += '[' + std::to_string(index) + ']';
        return Scope(*this, old);
    }

  private:
    std::string path_;
};

namespace detail {
struct NoWalk {};
void WalkFieldValue(NoWalk, FieldVisitor&);
}  // namespace detail

template <typename T>
void WalkValue(T& value, FieldVisitor& visitor) {
    using Plain = std::remove_const_t<T>;
    if constexpr (Record<Plain>) {
        Plain::VisitRecord(value, [&](const char* name, auto& member) {
            auto scope = visitor.Member(name);
            WalkValue(member, visitor);
        });
    } else if constexpr (detail::IsVector<Plain>::value || detail::IsStdArray<Plain>::value) {
        if constexpr (!std::is_same_v<typename Plain::value_type, bool>) {
            for (size_t i = 0; i < value.size(); ++i) {
                auto scope = visitor.Index(i);
                WalkValue(value[i], visitor);
            }
        }
    } else {
        using detail::WalkFieldValue;
        if constexpr (requires { WalkFieldValue(value, visitor); }) WalkFieldValue(value, visitor);
    }
}

}  // namespace eng
