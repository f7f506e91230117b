#include "engine/render/ui/QuadPieces.hpp"

#include "engine/render/ui/SpriteAtlas.hpp"

#include <algorithm>
#include <cmath>

namespace sr::uidraw {
namespace {

// The sprite program reads the texels about a pixel's sample (one texel each way for filtering)
// and, for the width of its smooth step, those about its neighbours' (a pixel away, under one and
// a half texels while quads are cut only up to kMaxTexelsPerPixel). A block's kind holds for the
// four texels round it as well, so those reads stay within what the kind says.
constexpr int kSub = 4;
constexpr float kMaxTexelsPerPixel = 1.5f;
// Clear: the stored distance this far outside the edge about a pixel and its neighbours keeps the
// smooth step narrower than the gap to the edge, so the coverage is exactly nothing; solid: white,
// and far enough inside the edge, the same way, that the coverage is exactly full.
constexpr uint8_t kClearAlpha = 63, kSolidAlpha = 192;
// Below this many pixels a side a quad costs less whole than in pieces.
constexpr float kMinSide = 24;

bool Intersect(const ui::Rect& a, const ui::Rect& b) {
    return std::max(a.x, b.x) < std::min(a.x + a.width, b.x + b.width) &&
           std::max(a.y, b.y) < std::min(a.y + a.height, b.y + b.height);
}

ui::Rect Union(const ui::Rect& a, const ui::Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// Where a quad's span [from, to] of texels (either way round) is cut: its ends and the block
/// edges between them, in increasing order.
void Cuts(float from, float to, std::vector<float>& out) {
    out.clear();
    const float lo = std::min(from, to), hi = std::max(from, to);
    out.push_back(lo);
    for (float at = std::floor(lo / SpriteCover::kBlock + 1) * SpriteCover::kBlock; at < hi;
         at += SpriteCover::kBlock)
        out.push_back(at);
    out.push_back(hi);
}

/// The pixels of the cuts along one side: `start` and `start + size` for the quad's own ends, the
/// same value for a cut that two pieces share.
void CutPixels(const std::vector<float>& cuts, float from, float to, float start, float size,
               std::vector<float>& out) {
    out.resize(cuts.size());
    for (size_t i = 0; i < cuts.size(); ++i)
        out[i] = start + (cuts[i] - from) / (to - from) * size;
    // The quad's own ends exactly, whichever way the texels run.
    out[from < to ? 0 : cuts.size() - 1] = start;
    out[from < to ? cuts.size() - 1 : 0] = start + size;
}

} // namespace

SpriteCover::SpriteCover(const SpriteAtlas& atlas)
    : width_(atlas.Width()), height_(atlas.Height()), white_(atlas.White()) {
    columns_ = (width_ + kBlock - 1) / kBlock;
    rows_ = (height_ + kBlock - 1) / kBlock;
    // First what each kSub x kSub patch holds throughout, then each block from the patches round it.
    const int subColumns = (width_ + kSub - 1) / kSub, subRows = (height_ + kSub - 1) / kSub;
    std::vector<uint8_t> solid(size_t(subColumns) * size_t(subRows), 1), clear(solid.size(), 1);
    const std::vector<uint8_t>& texels = atlas.Texels();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const uint8_t* t = &texels[(size_t(y) * size_t(width_) + size_t(x)) * 4];
            const size_t sub = size_t(y / kSub) * size_t(subColumns) + size_t(x / kSub);
            if (!(t[0] == 255 && t[1] == 255 && t[2] == 255 && t[3] >= kSolidAlpha)) solid[sub] = 0;
            if (t[3] > kClearAlpha) clear[sub] = 0;
        }
    kinds_.assign(size_t(columns_) * size_t(rows_), Kind::Edge);
    constexpr int kPerBlock = kBlock / kSub;
    for (int by = 0; by < rows_; ++by)
        for (int bx = 0; bx < columns_; ++bx) {
            bool allSolid = true, allClear = true;
            // Past the atlas's border the texture repeats its edge texels.
            for (int sy = by * kPerBlock - 1; sy <= (by + 1) * kPerBlock; ++sy)
                for (int sx = bx * kPerBlock - 1; sx <= (bx + 1) * kPerBlock; ++sx) {
                    const size_t sub = size_t(std::clamp(sy, 0, subRows - 1)) * size_t(subColumns) +
                                       size_t(std::clamp(sx, 0, subColumns - 1));
                    allSolid = allSolid && solid[sub];
                    allClear = allClear && clear[sub];
                }
            kinds_[size_t(by) * size_t(columns_) + size_t(bx)] = allSolid   ? Kind::Solid
                                                                 : allClear ? Kind::Clear
                                                                            : Kind::Edge;
        }
}

void SpriteCover::Split(const UiQuad& q, std::vector<UiQuad>& out) const {
    const float tu0 = q.uv.u0 * float(width_), tu1 = q.uv.u1 * float(width_);
    const float tv0 = q.uv.v0 * float(height_), tv1 = q.uv.v1 * float(height_);
    if (q.texture != QuadTexture::Sprites || q.rect.width < kMinSide || q.rect.height < kMinSide ||
        tu0 == tu1 || tv0 == tv1 || std::abs(tu1 - tu0) > kMaxTexelsPerPixel * q.rect.width ||
        std::abs(tv1 - tv0) > kMaxTexelsPerPixel * q.rect.height || std::min({tu0, tu1, tv0, tv1}) < 0 ||
        std::max(tu0, tu1) > float(width_) || std::max(tv0, tv1) > float(height_)) {
        out.push_back(q);
        return;
    }
    std::vector<float> xs, ys, pxs, pys;
    Cuts(tu0, tu1, xs);
    Cuts(tv0, tv1, ys);
    CutPixels(xs, tu0, tu1, q.rect.x, q.rect.width, pxs);
    CutPixels(ys, tv0, tv1, q.rect.y, q.rect.height, pys);

    // Runs of one kind along each row of blocks; a run the row above had the same is made taller.
    struct Open {
        size_t from, to;
        Kind kind;
        size_t piece;
    };
    std::vector<Open> above, here;
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        const int row = std::clamp(int(std::floor((ys[j] + ys[j + 1]) * 0.5f / kBlock)), 0, rows_ - 1);
        here.clear();
        for (size_t i = 0; i + 1 < xs.size();) {
            auto kindAt = [&](size_t k) {
                return At(std::clamp(int(std::floor((xs[k] + xs[k + 1]) * 0.5f / kBlock)), 0, columns_ - 1),
                          row);
            };
            const Kind kind = kindAt(i);
            size_t end = i + 1;
            while (end + 1 < xs.size() && kindAt(end) == kind)
                ++end;
            here.push_back({i, end, kind, 0});
            i = end;
        }
        for (Open& run : here) {
            if (run.kind == Kind::Clear) continue;
            auto same = std::find_if(above.begin(), above.end(), [&](const Open& o) {
                return o.from == run.from && o.to == run.to && o.kind == run.kind;
            });
            // Pixels and texels of the piece, in the quad's own orientation.
            const float x0 = std::min(pxs[run.from], pxs[run.to]), x1 = std::max(pxs[run.from], pxs[run.to]);
            const float y0 = std::min(pys[j], pys[j + 1]), y1 = std::max(pys[j], pys[j + 1]);
            const float u0 = (tu0 < tu1 ? xs[run.from] : xs[run.to]) / float(width_);
            const float u1 = (tu0 < tu1 ? xs[run.to] : xs[run.from]) / float(width_);
            const float v0 = (tv0 < tv1 ? ys[j] : ys[j + 1]) / float(height_);
            const float v1 = (tv0 < tv1 ? ys[j + 1] : ys[j]) / float(height_);
            if (same != above.end()) {
                UiQuad& piece = out[same->piece];
                const float top = std::min(piece.rect.y, y0),
                            bottom = std::max(piece.rect.y + piece.rect.height, y1);
                piece.rect.y = top;
                piece.rect.height = bottom - top;
                if (run.kind == Kind::Edge) {
                    if (tv0 < tv1)
                        piece.uv.v1 = v1;
                    else
                        piece.uv.v0 = v0;
                }
                run.piece = same->piece;
                continue;
            }
            run.piece = out.size();
            const bool solid = run.kind == Kind::Solid;
            out.push_back({{x0, y0, x1 - x0, y1 - y0},
                           solid ? white_ : UvRect{u0, v0, u1, v1},
                           q.color,
                           solid ? QuadTexture::Solid : QuadTexture::Sprites,
                           q.source});
        }
        std::erase_if(here, [](const Open& o) { return o.kind == Kind::Clear; });
        above.swap(here);
    }
}

std::vector<QuadCall> GroupIntoCalls(std::span<const UiQuad> quads, std::vector<UiQuad>& ordered) {
    // Looking further back finds little more and costs a scan of every quad in between.
    constexpr size_t kLookBack = 4;
    struct Run {
        QuadTexture texture;
        std::vector<size_t> members;
        ui::Rect bounds;
    };
    std::vector<Run> runs;
    auto overlaps = [&](const Run& run, const ui::Rect& r) {
        if (!Intersect(run.bounds, r)) return false;
        return std::any_of(run.members.begin(), run.members.end(),
                           [&](size_t m) { return Intersect(quads[m].rect, r); });
    };
    for (size_t k = 0; k < quads.size(); ++k) {
        const UiQuad& q = quads[k];
        Run* join = nullptr;
        for (size_t back = 0; back < std::min(kLookBack, runs.size()); ++back) {
            Run& run = runs[runs.size() - 1 - back];
            if (run.texture == q.texture) {
                join = &run;
                break;
            }
            if (overlaps(run, q.rect)) break;
        }
        if (!join) {
            runs.push_back({q.texture, {}, q.rect});
            join = &runs.back();
        }
        join->members.push_back(k);
        join->bounds = Union(join->bounds, q.rect);
    }
    ordered.clear();
    std::vector<QuadCall> calls;
    for (const Run& run : runs) {
        calls.push_back({run.texture, ordered.size(), run.members.size()});
        for (size_t m : run.members)
            ordered.push_back(quads[m]);
    }
    return calls;
}

} // namespace sr::uidraw
