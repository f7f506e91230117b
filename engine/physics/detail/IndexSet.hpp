#pragma once
// A set of small numbers read back in increasing order: the places in a record list that wait
// for the next step, so a step visits them in list order without sorting or scanning the list.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sr::detail {

class IndexSet {
public:
    void Insert(size_t i) {
        if (i / 64 >= words_.size()) words_.resize(i / 64 + 1, 0);
        words_[i / 64] |= uint64_t{1} << (i % 64);
    }
    void Erase(size_t i) {
        if (i / 64 < words_.size()) words_[i / 64] &= ~(uint64_t{1} << (i % 64));
    }
    /// Calls `fn(i)` for each member, smallest first, and empties the set.
    template <class Fn> void TakeEach(Fn&& fn) {
        for (size_t w = 0; w < words_.size(); ++w) {
            uint64_t bits = words_[w];
            words_[w] = 0;
            for (; bits; bits &= bits - 1)
                fn(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
        }
    }

private:
    std::vector<uint64_t> words_;
};

} // namespace sr::detail
