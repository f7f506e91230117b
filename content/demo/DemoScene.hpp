#pragma once
/// A small street of bobbing, turning markers under parent chains, with delayed calls and
/// sequences, so the frame loop has something real to run before the game's scenes exist.

#include "engine/core/Component.hpp"

namespace sr {
class World;
}

namespace content {

/// Turns its object about y and bobs it up and down; every few seconds it swaps direction
/// through a delayed call and blinks a child through a sequence.
class DemoSpinner : public sr::Component {
public:
    float degreesPerSecond = 45.0f;
    float bobHeight = 0.5f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Reverse();
    float phase_ = 0;
    float baseY_ = 0;
};

void BuildDemoScene(sr::World& world);

} // namespace content
