#pragma once
/// Coarse occlusion for one camera's picture: solid boxes near the eye mark the cells of a low
/// resolution grid that they cover for certain, with the farthest depth they can have there; an
/// instance whose every cell is covered by something nearer than all of it cannot show a pixel
/// and need not be drawn. The software renderer otherwise rasterises each hidden row of the
/// street's backdrop in full only to throw it away at the depth test.
///
/// Conservative by construction: an occluder counts only where one of its faces is seen whole
/// in front of the eye, and a box reaching behind the eye is never hidden.
///
/// Usage, per camera: `Begin`, `AddOccluder` for every solid instance in view, then `Hidden` or
/// `OpenCells` for every instance. `OpenCells` also tells where the rest of an instance may show:
/// drawn with the scissor cut to those cells, the covered part of a tall backdrop box that
/// peeks out over the street is never rasterised.

#include "engine/render/Matrix.hpp"
#include "engine/render/Mesh.hpp"

#include <cstdint>
#include <vector>

namespace sr {

/// Cells of the grid, columns [x0, x1) and rows [y0, y1), row 0 at the bottom of the picture.
struct CellRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int Area() const { return Empty() ? 0 : (x1 - x0) * (y1 - y0); }
    /// The smallest rectangle holding both (an empty one adds nothing).
    CellRect Union(const CellRect& o) const;
    bool operator==(const CellRect&) const = default;
};

class OcclusionGrid {
public:
    /// Starts a picture seen through `viewProjection` (projection times view), with `columns` x
    /// `rows` cells over it; every cell starts uncovered.
    void Begin(const Mat4& viewProjection, int columns = 48, int rows = 27);
    /// Marks the cells that the box `local` (in the space that `model` places) covers for certain.
    void AddOccluder(const Bounds& local, const Mat4& model);
    /// True when each cell that the box may reach is covered by an occluder wholly in front of it.
    bool Hidden(const Bounds& local, const Mat4& model) const { return OpenCells(local, model).Empty(); }
    /// The smallest rectangle of cells holding every cell the box may reach that is not covered
    /// by an occluder wholly in front of it: outside it, none of the box's pixels can show.
    /// Empty when the box is hidden; the whole grid when it reaches behind the eye.
    CellRect OpenCells(const Bounds& local, const Mat4& model) const;
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

private:
    /// A corner in normalised picture coordinates (-1..1) with its depth along the view.
    struct Projected {
        float x, y, depth;
    };
    /// The box's eight corners; false when one of them lies at or behind the eye.
    bool Corners(const Bounds& local, const Mat4& model, Projected (&out)[8]) const;

    Mat4 viewProjection_;
    int columns_ = 0, rows_ = 0;
    /// Per cell: the farthest depth of the nearest occluder covering it (+infinity: none).
    std::vector<float> depth_;
    /// Scratch: which cell corners of two rows lie inside an occluder's outline.
    std::vector<uint8_t> inside_;
};

} // namespace sr
