#pragma once
// Sequence and list helpers, and a dictionary read with a default.
#include <cstdint>
#include <memory>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"

namespace Zov {

class IEnumerableExtension {
 public:
  // Runs `action` on every element in order; an exception ends the walk and
  // goes on to the caller.
  template <class Sequence, class Action>
  static void ForEach(const Sequence& sequence, Action&& action) {
    for (const auto& element : sequence) action(element);
  }
  template <class Sequence, class Action>
  static void ForEach(Sequence& sequence, Action&& action) {
    for (auto& element : sequence) action(element);
  }

  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* array) {
    return array == nullptr || array->empty();
  }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>& array) {
    return array.empty();
  }

  // Puts `replace` at the first element that matches; false when none does.
  template <class T, class Predicate>
  static bool Replace(std::vector<T>& list, T replace, Predicate&& match) {
    for (auto& element : list) {
      if (match(element)) {
        element = std::move(replace);
        return true;
      }
    }
    return false;
  }

  // A new list of the elements that are set (pointers, shared pointers).
  template <class Sequence>
  static auto ExceptNull(const Sequence& sequence) {
    std::vector<std::decay_t<decltype(*std::begin(sequence))>> out;
    for (const auto& element : sequence) {
      if (element) out.push_back(element);
    }
    return out;
  }

  // Removes in place every element that is the same object as an element of
  // exceptList (pointer identity, not value equality).
  template <class P>
  static void Exclude(std::vector<P>& list, const std::vector<P>& exceptList) {
    if (exceptList.empty()) return;
    for (size_t i = list.size(); i-- > 0;) {
      for (const auto& except : exceptList) {
        if (Address(list[i]) == Address(except)) {
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      }
    }
  }
  // Copies list into result (cleared first), excludes there and returns it.
  template <class P>
  static std::vector<P>& Exclude(const std::vector<P>& list, const std::vector<P>& exceptList,
                                 std::vector<P>& result) {
    result.clear();
    result = list;
    Exclude(result, exceptList);
    return result;
  }

  // Both the same list: true; either null or of another count: false; else
  // element by element with the elements' own equality.
  template <class T>
  static bool EqualsAll(const std::vector<T>* list, const std::vector<T>* other) {
    if (list == other) return true;
    if (list == nullptr || other == nullptr || list->size() != other->size()) return false;
    for (size_t i = 0; i < list->size(); ++i) {
      if (!((*list)[i] == (*other)[i])) return false;
    }
    return true;
  }
  template <class T>
  static bool EqualsAll(const std::vector<T>& list, const std::vector<T>& other) {
    return EqualsAll(&list, &other);
  }

  // A new list of the elements for which `condition` holds.
  template <class Sequence, class Condition>
  static auto Collect(const Sequence& sequence, Condition&& condition) {
    std::vector<std::decay_t<decltype(*std::begin(sequence))>> out;
    for (const auto& element : sequence) {
      if (condition(element)) out.push_back(element);
    }
    return out;
  }

  // Shuffles in place: a generator seeded with the low 32 bits of the UTC
  // time's ticks; for each i, j = i + floor(r x (n - i)) with r in [0, 1).
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    std::mt19937 generator(static_cast<uint32_t>(Engine::WallClock::UtcTicks()));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      size_t j = i + static_cast<size_t>(uniform(generator) * static_cast<double>(n - i));
      if (j >= n) j = n - 1;
      std::swap(list[i], list[j]);
    }
    return list;
  }

 private:
  template <class P>
  static const void* Address(const P& pointer) {
    if constexpr (std::is_pointer_v<P>) {
      return pointer;
    } else {
      return pointer.get();
    }
  }
};

namespace Utility::Collections::Extensions {

// The value under `key`, or the value type's default when absent.
template <class Map, class Key>
typename Map::mapped_type Get(const Map& dictionary, const Key& key) {
  auto it = dictionary.find(key);
  return it == dictionary.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace Utility::Collections::Extensions
}  // namespace Zov
