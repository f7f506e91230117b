/*
 * Places blocks in rows of a bitmap, converts texel blocks to texture coordinates and runs a loop
 * on several threads, the calling one included.
 */
#include "engine/render/ui/Atlas.hpp"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace sr::uidraw {

bool ShelfPacker::Place(int w, int h, int& x, int& y) {
    if (w + 2 * gap_ > width_) return false;
    // With width 100 and gap 1, two blocks 40 wide land at x 1 and 42; a third would need 82 + 1 +
    // 40 + 1 = 124, so it opens a new row.
    if (x_ + gap_ + w + gap_ > width_) {
        y_ += rowHeight_ + gap_;
        x_ = 0;
        rowHeight_ = 0;
    }
    x = x_ + gap_;
    y = y_ + gap_;
    x_ = x + w;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

UvRect TexelRect(int x, int y, int w, int h, int textureWidth, int textureHeight, float inset) {
    float tw = float(textureWidth), th = float(textureHeight);
    return {(float(x) + inset) / tw, (float(y) + inset) / th, (float(x + w) - inset) / tw,
            (float(y + h) - inset) / th};
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    const size_t threads = std::min<size_t>({count, std::max(1u, std::thread::hardware_concurrency()), 8});
    std::atomic<size_t> next{0};
    auto run = [&] {
        // The atomic counter hands each index to exactly one thread, and a thread with quick items
        // simply takes more.
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    // Where no thread can be started (a browser page without threads), this one does it all.
    try {
        for (size_t t = 1; t < threads; ++t)
            helpers.emplace_back(run);
    } catch (const std::system_error&) {
    }
    run();
    // The helpers use this function's locals by reference, so they must end before it returns.
    for (std::thread& t : helpers)
        t.join();
}

} // namespace sr::uidraw
