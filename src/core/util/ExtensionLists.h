#pragma once
// List operations that let one plain list serve as a queue (Enqueue, Dequeue from the front) or a
// stack (Pop and Peek at the end). Taking from outside the list logs "Invalid index" and gives the
// element type's default. Included through core/ExtensionMethods.h.
#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace ExtensionMethods {

// A new list in random order; the given one is left as it was.
template <typename T>
std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> copy = list;
    eng::GlobalRandom().Shuffle(copy);
    return copy;
}

// One element at a uniformly random index; the list is never empty.
template <typename T>
const T& Random(const std::vector<T>& list) {
    return list[eng::GlobalRandom().PickIndex(list.size())];
}

template <typename T>
T RemoveAtAndGet(std::vector<T>& list, int index) {
    if (index < 0 || index > static_cast<int>(list.size()) - 1) {
        eng::Log::Error("Invalid index");
        return T{};
    }
    T item = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return item;
}

template <typename T>
void Enqueue(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
}

template <typename T>
T Dequeue(std::vector<T>& list) {
    return RemoveAtAndGet(list, 0);
}

template <typename T>
T Pop(std::vector<T>& list) {
    return RemoveAtAndGet(list, static_cast<int>(list.size()) - 1);
}

// The last element, left in place: it pairs with Pop. The list is never empty.
template <typename T>
const T& Peek(const std::vector<T>& list) {
    return list.back();
}

template <typename T>
T& AddAndGet(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return list.back();
}

// Removes the first element equal to `item`; gives `item` when there was one, else the default.
template <typename T>
T RemoveAndGet(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return T{};
    T found = *it;
    list.erase(it);
    return found;
}

}  // namespace ExtensionMethods
