#pragma once
/// The finish portal: once it has the hero it draws him in, every frame closing 0.75 x the frame's
/// duration of the gap between them, so he approaches ever more slowly and never passes it.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sr {
class Transform;
}

namespace game {

class Portal : public sr::Component {
public:
    /// Share of the gap closed per second.
    static constexpr float kDrawRate = 0.75f;

    sr::Ref<sr::Transform> spiderT; ///< the hero being drawn in
    bool suck = false;              ///< drawing in

    void SuckSpider(sr::Transform& spiderTr);

protected:
    void OnUpdate() override;
};

} // namespace game
