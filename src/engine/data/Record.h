#pragma once
// Plain records declare their stored members once, in order, and every reader and writer (JSON
// records, assets, field tables, reference walks) goes through that one list:
//
//   struct Scores {
//       float beginner = 0;
//       float pro = 0;
//       ENG_RECORD(beginner, pro)
//   };
//   struct ShopItem : Item {
//       int price = 0;
//       ENG_RECORD_EXTENDS(Item, price)   // the base's members come first
//   };
//
// Each member is stored under its own name, exactly as spelled.
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#define ENG_RECORD_PARENS ()
#define ENG_RECORD_EXPAND(...) \
    ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(__VA_ARGS__))))
#define ENG_RECORD_EXPAND3(...) \
    ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(__VA_ARGS__))))
#define ENG_RECORD_EXPAND2(...) \
    ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(__VA_ARGS__))))
#define ENG_RECORD_EXPAND1(...) __VA_ARGS__
#define ENG_RECORD_FOR_EACH(macro, ...) \
    __VA_OPT__(ENG_RECORD_EXPAND(ENG_RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENG_RECORD_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENG_RECORD_FOR_EACH_AGAIN ENG_RECORD_PARENS(macro, __VA_ARGS__))
#define ENG_RECORD_FOR_EACH_AGAIN() ENG_RECORD_FOR_EACH_STEP

#define ENG_RECORD_VISIT_MEMBER(member) visit(#member, self.member);

#define ENG_RECORD(...)                                           \
    template <typename EngSelf, typename EngVisit>                \
    static void VisitRecord(EngSelf& self, EngVisit&& visit) {    \
        (void)self;                                               \
        (void)visit;                                              \
        ENG_RECORD_FOR_EACH(ENG_RECORD_VISIT_MEMBER, __VA_ARGS__) \
    }

#define ENG_RECORD_EXTENDS(Base, ...)                             \
    template <typename EngSelf, typename EngVisit>                \
    static void VisitRecord(EngSelf& self, EngVisit&& visit) {    \
        Base::VisitRecord(self, visit);                           \
        ENG_RECORD_FOR_EACH(ENG_RECORD_VISIT_MEMBER, __VA_ARGS__) \
    }

namespace eng {
namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

struct AnyMemberVisit {
    template <typename M>
    void operator()(const char*, M&) const {}
};
}  // namespace detail

template <typename T>
concept Record = requires(T& value) {
    T::VisitRecord(value, detail::AnyMemberVisit{});
};

// Calls visit(name, member) for every stored member of a record, in order.
template <Record T, typename Visit>
void ForEachMember(T& record, Visit&& visit) {
    T::VisitRecord(record, visit);
}

}  // namespace eng
