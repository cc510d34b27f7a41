/*
 * Sorts a vector in place by a key, through a fixed sequence of comparisons and swaps, so equal
 * keys land in the same places whatever the standard library. Long ranges are partitioned, short
 * ones are finished by insertion, and a range that uses up its depth budget goes to heapsort. A
 * change to a step can move equal elements even if the result is still sorted.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace ZtGame {
namespace detail {

template <class T, class Less>
class IntroSorter {
 public:
  explicit IntroSorter(Less less) : less_(std::move(less)) {}

  void Sort(std::span<T> range, int depthLimit) {
    while (range.size() > kLongestShortRange) {
      if (depthLimit-- == 0) return HeapSort(range);
      const size_t pivot = Partition(range);
      Sort(range.subspan(pivot + 1), depthLimit);
      range = range.first(pivot);
    }
    // Equal elements may end differently here than by insertion: keys 2a, 2b, 1 become 1, 2b, 2a.
    if (range.size() == 3) return OrderThree(range[0], range[1], range[2]);
    InsertionSort(range);
  }

 private:
  static constexpr size_t kLongestShortRange = 16;

  void SwapIfGreater(T& a, T& b) {
    if (less_(b, a)) std::swap(a, b);
  }

  void OrderThree(T& low, T& middle, T& high) {
    SwapIfGreater(low, middle);
    SwapIfGreater(low, high);
    SwapIfGreater(middle, high);
  }

  void InsertionSort(std::span<T> range) {
    for (size_t next = 1; next < range.size(); ++next) {
      for (size_t i = next; i > 0 && less_(range[i], range[i - 1]); --i) std::swap(range[i], range[i - 1]);
    }
  }

  size_t Partition(std::span<T> range) {
    const size_t high = range.size() - 1;
    // The ends now bound the pivot, so neither scan below can leave the range. Both scans also
    // stop on keys equal to the pivot, and such elements are swapped.
    OrderThree(range[0], range[high / 2], range[high]);
    std::swap(range[high / 2], range[high - 1]);
    T& pivot = range[high - 1];
    size_t left = 0;
    size_t right = high - 1;
    while (true) {
      while (less_(range[++left], pivot)) continue;
      while (less_(pivot, range[--right])) continue;
      if (left >= right) break;
      std::swap(range[left], range[right]);
    }
    // `left` is the first element not less than the pivot, so this swap puts the pivot in its
    // final place and `Sort` can leave it out.
    if (left != high - 1) std::swap(range[left], pivot);
    return left;
  }

  void HeapSort(std::span<T> range) {
    for (size_t position = range.size() / 2; position >= 1; --position) SiftDown(range, position);
    for (size_t size = range.size(); size > 1; --size) {
      std::swap(range[0], range[size - 1]);
      SiftDown(range.first(size - 1), 1);
    }
  }

  // Heap positions count from 1.
  void SiftDown(std::span<T> heap, size_t position) {
    while (position <= heap.size() / 2) {
      size_t child = 2 * position;
      // On a tie the left child is kept.
      if (child < heap.size() && less_(heap[child - 1], heap[child])) ++child;
      if (!less_(heap[position - 1], heap[child - 1])) return;
      std::swap(heap[position - 1], heap[child - 1]);
      position = child;
    }
  }

  Less less_;
};

}  // namespace detail

// Sorts by ascending `key(element)` with an introspective sort that is not stable. Where equal elements end decides
// boards, and `std::sort` leaves that open.
template <class T, class Key>
void ListSort(std::vector<T>& list, Key key) {
  const auto less = [&key](const T& a, const T& b) { return key(a) < key(b); };
  // 100 elements have a bit width of 7 and get a budget of 14.
  detail::IntroSorter<T, decltype(less)>(less).Sort(list, 2 * static_cast<int>(std::bit_width(list.size())));
}

}  // namespace ZtGame
