#include "content/demo/DemoScene.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

#include <cmath>
#include <string>

namespace content {

namespace {
// Designer's values for the demo street.
constexpr int kMarkers = 24;          // markers along the street
constexpr float kSpacing = 6.0f;      // units between markers along z
constexpr float kReverseEvery = 3.0f; // seconds between direction swaps

sr::Sequence Blink(sr::Object& lamp) {
    for (;;) {
        co_await sr::WaitSeconds{0.5f};
        lamp.SetActive(!lamp.ActiveSelf());
    }
}
} // namespace

void DemoSpinner::OnStart() {
    baseY_ = GetTransform().LocalPosition().y;
    phase_ = GetWorld().GetRandom().Range(0.0f, 6.28f);
    Invoke(&DemoSpinner::Reverse, kReverseEvery);
    if (sr::Transform* lamp = GetTransform().Find("Lamp")) StartSequence(Blink(lamp->GetObject()));
}

void DemoSpinner::OnUpdate() {
    float dt = GetWorld().GetTime().DeltaTime();
    phase_ += dt * 2.0f;
    GetTransform().RotateLocal({0, degreesPerSecond * dt, 0});
    sr::Vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, baseY_ + bobHeight * std::sin(phase_), p.z});
}

void DemoSpinner::Reverse() {
    degreesPerSecond = -degreesPerSecond;
    Invoke(&DemoSpinner::Reverse, kReverseEvery);
}

void BuildDemoScene(sr::World& world) {
    sr::Object& street = world.CreateObject("DemoStreet");
    const sr::ObjectTemplate marker{"Marker", [](sr::Object& root) {
                                        root.AddComponent<DemoSpinner>();
                                        sr::Object& arm = root.GetWorld().CreateObject("Arm", &root);
                                        arm.GetTransform().SetLocalPosition({0, 1, 0});
                                        sr::Object& lamp = root.GetWorld().CreateObject("Lamp", &arm);
                                        lamp.GetTransform().SetLocalPosition({0.5f, 0, 0});
                                        // The lamp hangs off the marker, so it needs its own name
                                        // at the marker level for the spinner to find it.
                                        lamp.GetTransform().SetParent(&root.GetTransform(), true);
                                    }};
    for (int i = 0; i < kMarkers; ++i) {
        world.Instantiate(marker, {24.4f, 2.0f, i * kSpacing}, sr::Quat::Identity(), street);
    }
    sr::Log::Write("demo street with " + std::to_string(kMarkers) + " markers");
}

} // namespace content
