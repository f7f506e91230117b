#pragma once
/// What a player sees of the swing, measured in the game's own projection (the main camera's lens
/// and viewport on a 1920 x 1080 screen) after every frame of play:
/// - while the hero hangs, whether the point where his strand is stuck is in the picture;
/// - when he lets go, whether the catch band he throws at next is: the band of the first building
///   that reaches past his reach ahead, at its lower edge where a middle throw meets it and a few
///   units above that;
/// - how tall his figure stands in the picture;
/// - whether the bomber is in the picture while it is near him;
/// - whether a pickup or obstacle he reaches in the next 3 s lies under a touch button.
/// Frames count while the camera follows a hero in play (started, not finished, no result panel)
/// and time runs, once the camera stands at its place from him.

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace sr {
class World;
}
namespace game {
class FollowTarget;
class Hud;
class PlayManager;
} // namespace game

namespace app {

struct ViewCounts {
    int64_t frames = 0;        ///< frames of play measured
    int64_t hanging = 0;       ///< of those, frames with the hero on a strand
    int64_t stuckInView = 0;   ///< of those, frames with the stuck point in the picture
    int64_t releases = 0;      ///< lets go of a strand
    int64_t bandInView = 0;    ///< of those, with the next catch band in the picture
    int64_t figureTall = 0;    ///< frames with the figure at least kFigureShare of the height
    int64_t figureInView = 0;  ///< frames with the whole figure in the picture, clear of its edges
    float figureLeast = 1;     ///< the smallest share of the picture's height the figure took
    std::vector<float> figure; ///< the figure's share in every frame, for the median
    int64_t bomberNear = 0;    ///< frames with the bomber within kBomberNear of the hero
    int64_t bomberInView = 0;  ///< of those, frames with the bomber in the picture
    int64_t pathAhead = 0;     ///< frames with a pickup or obstacle of the next 3 s in the picture
    int64_t pathHidden = 0;    ///< frames with one of those under a shown touch button
};

class ViewMeasure {
public:
    /// The figure's least share of the picture's height, and how near the bomber must be shown.
    static constexpr float kFigureShare = 0.10f;
    static constexpr float kBomberNear = 15.0f;
    /// The figure must stand clear of the picture's edges by this share of its height.
    static constexpr float kFigureEdge = 0.04f;
    /// The next band is the first whose far end lies beyond this much ahead of the hero (the
    /// shortest reach of a throw at the band's lower edge), looked at this far ahead of him
    /// (a middle throw) and from its lower edge up to this much above it.
    static constexpr float kReachAhead = 4.0f;
    static constexpr float kAimAhead = 6.0f;
    static constexpr float kBandShown = 3.0f;
    /// A camera this near its place from the hero follows him.
    static constexpr float kPlaced = 0.01f;
    /// The screen the picture is measured on.
    static constexpr int kWidth = 1920, kHeight = 1080;

    /// After a frame.
    void Update(const sr::World& world);

    const ViewCounts& Counts() const { return counts_; }
    /// The shares and counts, as the run report carries them.
    nlohmann::json Summary() const;

private:
    ViewCounts counts_;
    sr::Ref<game::FollowTarget> follow_;
    sr::Ref<game::PlayManager> manager_;
    sr::Ref<game::Hud> hud_;
    bool wasHanging_ = false;
};

} // namespace app
