#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Random.h"

namespace com::zelk::extensions::collections {

// Helpers on standard containers (anything with size, begin/end, clear and insert at the end or
// insert). A null pointer stands for a missing collection.
class CollectionExtensions {
public:
    template <typename C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || std::size(*collection) == 0;
    }
    template <typename C>
    static bool IsNullOrEmpty(const C& collection) {
        return std::size(collection) == 0;
    }
    template <typename C>
    static bool IsNotEmpty(const C* collection) {
        return collection && std::size(*collection) > 0;
    }
    template <typename C>
    static bool IsNotEmpty(const C& collection) {
        return std::size(collection) > 0;
    }

    // Every item in order; a null `items` adds nothing.
    template <typename C, typename Items>
    static void AddRange(C& collection, const Items* items) {
        if (items) AddRange(collection, *items);
    }
    template <typename C, typename Items>
    static void AddRange(C& collection, const Items& items) {
        // A copy first, so a collection can be added to itself.
        std::vector<typename C::value_type> copy(std::begin(items), std::end(items));
        AddAll(collection, copy);
    }

    // The matches are gathered first, then each is removed once (its first equal element).
    template <typename C, typename Pred>
    static void RemoveWhere(C& collection, const Pred& predicate) {
        if constexpr (std::is_constructible_v<bool, const Pred&>) {
            if (!static_cast<bool>(predicate)) return;
        }
        std::vector<typename C::value_type> matches;
        for (const auto& item : collection)
            if (predicate(item)) matches.push_back(item);
        for (const auto& m : matches) RemoveOne(collection, m);
    }

    // Clears destination, then adds every element of source in order.
    template <typename Source, typename Destination>
    static void CopyTo(const Source& source, Destination& destination) {
        std::vector<typename Destination::value_type> copy(std::begin(source), std::end(source));
        destination.clear();
        AddAll(destination, copy);
    }

    // An element at an engine-random position; std::logic_error "Collection is empty." when there is none.
    template <typename C>
    static const auto& GetRandom(const C* collection) {
        if (!collection) throw std::logic_error("Collection is empty.");
        return GetRandom(*collection);
    }
    template <typename C>
    static const auto& GetRandom(const C& collection) {
        const auto count = std::size(collection);
        if (count == 0) throw std::logic_error("Collection is empty.");
        const int index = engine::Random::Range(0, static_cast<int>(count));
        auto it = std::begin(collection);
        std::advance(it, index);
        return *it;
    }

    // In place, from the end: with n the count, while n > 1: k in 0..n-1, n - 1, swap k and n.
    template <typename List>
    static void Shuffle(List& list) {
        int n = static_cast<int>(std::size(list));
        while (n > 1) {
            const int k = engine::Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    // The elements' texts joined with the separator (numbers in the current culture, booleans as
    // "True" and "False").
    template <typename C>
    static std::string JoinToString(const C& collection, std::string_view separator = ", ") {
        std::string out;
        bool first = true;
        for (const auto& item : collection) {
            if (!first) out += separator;
            first = false;
            out += Text(item);
        }
        return out;
    }

private:
    template <typename C, typename V>
    static void AddAll(C& collection, std::vector<V>& items) {
        if constexpr (requires { collection.insert(collection.end(), items.begin(), items.end()); }) {
            collection.insert(collection.end(), std::make_move_iterator(items.begin()),
                              std::make_move_iterator(items.end()));
        } else {
            for (auto& item : items) Add(collection, std::move(item));
        }
    }

    template <typename C, typename T>
    static void Add(C& collection, T&& item) {
        if constexpr (requires { collection.push_back(std::forward<T>(item)); })
            collection.push_back(std::forward<T>(item));
        else
            collection.insert(std::forward<T>(item));
    }

    template <typename C, typename T>
    static void RemoveOne(C& collection, const T& item) {
        if constexpr (requires { collection.find(item); }) {
            auto it = collection.find(item);
            if (it != collection.end()) collection.erase(it);
        } else {
            auto it = std::find(collection.begin(), collection.end(), item);
            if (it != collection.end()) collection.erase(it);
        }
    }

    template <typename T>
    static std::string Text(const T& item) {
        if constexpr (std::is_same_v<T, bool>) {
            return item ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(item));
        } else if constexpr (std::is_integral_v<T>) {
            return engine::Culture::Current().FormatInteger(static_cast<long long>(item));
        } else if constexpr (std::is_floating_point_v<T>) {
            if constexpr (std::is_same_v<T, float>)
                return engine::Culture::Current().FormatShortest(item);
            else
                return engine::Culture::Current().FormatShortest(static_cast<double>(item));
        } else {
            std::ostringstream s;
            s << item;
            return s.str();
        }
    }
};

}  // namespace com::zelk::extensions::collections
