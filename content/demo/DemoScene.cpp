/*
 * Builds a small street of spinning, bobbing markers with blinking lamps, seen by a fixed camera
 * under one light. BuildDemoScene describes a marker once as a template, places copies along z and
 * then colours each copy. From there every marker runs itself: its start records the resting
 * height and sets off the reversal timer and the lamp's blinking, and its update turns and bobs
 * it. The spinner finds its lamp by name, so the template's hierarchy and that lookup must change
 * together.
 */
#include "content/demo/DemoScene.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <cmath>
#include <string>

namespace content {

namespace {
// Designer's values for the demo street.
constexpr int kMarkers = 24;          // markers along the street
constexpr float kSpacing = 6.0f;      // units between markers along z
constexpr float kReverseEvery = 3.0f; // seconds between direction swaps

// How the demo street looks: a side view from the +x side, the street running left to right.
const sr::Color kSky{0.55f, 0.72f, 0.9f, 1};
// Markers take these in turn through a literal i % 3 in BuildDemoScene, so a change in their
// number must be made there too.
const sr::Color kMarkerColors[] = {{0.85f, 0.3f, 0.25f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.3f, 0.65f, 0.4f, 1}};
const sr::Color kLampColor{1, 0.9f, 0.4f, 1};
// The camera stands 27.6 units from the markers' line at x 24.4. Tilted down 13 degrees, its
// centre ray drops about 6.4 over that distance and meets the line near y 2.6, just above the
// markers' origin at y 2.
constexpr sr::Vec3 kCameraPosition{52.0f, 9.0f, 36.0f};
constexpr sr::Vec3 kCameraAngles{13.0f, 270.0f, 0.0f};
constexpr sr::Vec3 kSunAngles{50.0f, 300.0f, 0.0f};

// Waits first, so the lamp keeps its initial state for half a second; a full on-off cycle takes
// one second. The loop never ends by itself and holds only a reference, so the lamp must live as
// long as the sequence runs.
sr::Sequence Blink(sr::Object& lamp) {
    for (;;) {
        co_await sr::WaitSeconds{0.5f};
        lamp.SetActive(!lamp.ActiveSelf());
    }
}
} // namespace

void DemoSpinner::OnStart() {
    // Read at start, once the marker has its place, because all later bobbing is measured from
    // this height.
    baseY_ = GetTransform().LocalPosition().y;
    // A random phase over about one full turn (2 pi is roughly 6.28) keeps the markers from
    // bobbing in step.
    phase_ = GetWorld().GetRandom().Range(0.0f, 6.28f);
    Invoke(&DemoSpinner::Reverse, kReverseEvery);
    // A marker without a child of this name still spins and bobs; it just has no blinking.
    if (sr::Transform* lamp = GetTransform().Find("Lamp")) StartSequence(Blink(lamp->GetObject()));
}

void DemoSpinner::OnUpdate() {
    float dt = GetWorld().GetTime().DeltaTime();
    // Two radians a second make one bob last about 3.1 seconds, whatever the frame rate.
    phase_ += dt * 2.0f;
    GetTransform().RotateLocal({0, degreesPerSecond * dt, 0});
    sr::Vec3 p = GetTransform().LocalPosition();
    // Height is computed afresh from baseY_ rather than added to the current one, so errors cannot
    // build up and the marker stays within bobHeight of its rest.
    GetTransform().SetLocalPosition({p.x, baseY_ + bobHeight * std::sin(phase_), p.z});
}

// Flips the spin only; the bob runs on phase_ and is untouched. Each call books the next one,
// which keeps the swaps coming.
void DemoSpinner::Reverse() {
    degreesPerSecond = -degreesPerSecond;
    Invoke(&DemoSpinner::Reverse, kReverseEvery);
}

void BuildDemoScene(sr::World& world) {
    sr::Object& street = world.CreateObject("DemoStreet");
    // Both meshes are made once and captured by the builder, so all markers share them.
    sr::MeshPtr post = std::make_shared<const sr::Mesh>(sr::meshes::Box({1.0f, 1.6f, 1.0f}));
    sr::MeshPtr bulb = std::make_shared<const sr::Mesh>(sr::meshes::Sphere(0.25f));
    const sr::ObjectTemplate marker{"Marker", [post, bulb](sr::Object& root) {
                                        // The spinner is added before the lamp exists, so its
                                        // search for the lamp has to wait for OnStart.
                                        root.AddComponent<DemoSpinner>();
                                        root.AddComponent<sr::MeshRenderer>(post, sr::Material());
                                        sr::Object& arm = root.GetWorld().CreateObject("Arm", &root);
                                        arm.GetTransform().SetLocalPosition({0, 1, 0});
                                        sr::Object& lamp = root.GetWorld().CreateObject("Lamp", &arm);
                                        // Under the arm, this puts the lamp 0.5 to the side of the
                                        // marker's origin and 1 above it.
                                        lamp.GetTransform().SetLocalPosition({0.5f, 0, 0});
                                        // The lamp hangs off the marker, so it needs its own name
                                        // at the marker level for the spinner to find it.
                                        lamp.GetTransform().SetParent(&root.GetTransform(), true);
                                        lamp.AddComponent<sr::MeshRenderer>(bulb, sr::Material(kLampColor))
                                            .material.SetColor(sr::Material::kEmissionColor, kLampColor);
                                    }};
    for (int i = 0; i < kMarkers; ++i) {
        // The first marker stands at z 0 and the last at 23 * 6 = 138.
        sr::Object& m = world.Instantiate(marker, {24.4f, 2.0f, i * kSpacing}, sr::Quat::Identity(), street);
        // Coloured here because the builder does not know the index. Each run of the builder makes
        // its own Material, so this tints one marker, not the whole row.
        m.GetComponent<sr::MeshRenderer>()->material.SetColor(sr::Material::kBaseColor, kMarkerColors[i % 3]);
    }
    sr::Object& camera = world.CreateObject("Main Camera");
    camera.GetTransform().SetPosition(kCameraPosition);
    camera.GetTransform().SetEulerAngles(kCameraAngles);
    camera.AddComponent<sr::Camera>().backgroundColor = kSky;
    sr::Object& sun = world.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles(kSunAngles);
    sun.AddComponent<sr::Light>();
    sr::Log::Write("demo street with " + std::to_string(kMarkers) + " markers");
}

} // namespace content
