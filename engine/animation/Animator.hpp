#pragma once
/// Plays an AnimatorController on its object: keeps the parameters and the state of each layer,
/// advances clips in scaled time (frame stage 7, through AnimationSystem), fires clip events and
/// writes the pose into the local transforms of the descendants that the clips name.
///
/// Pose: every channel (a descendant's local position, rotation or scale that some clip of the
/// controller drives) starts each frame from the base pose, the values it had when the animator
/// bound its targets (its first frame, or Rebind). Layers then apply in order: a layer that drives a
/// channel replaces the value below it by its own, blended by the layer's weight. A channel that no
/// current state drives returns to its base value. The animator owns these channels: game code
/// should not move them. Other descendants and other properties are left alone.
///
/// Events run after the frame's pose has been written, layer by layer and in time order within a
/// layer. Triggers they set are seen in the next frame.

#include "engine/animation/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

class Object;

class Animator : public Component {
public:
    /// `controller` must not be null; it is shared and outlives the animator through this handle.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& Controller() const { return *controller_; }

    // Parameters. A name the controller does not know, or of another type, is logged and ignored.
    /// Sets a trigger; it stays set until a transition that names it fires.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Layers. Layer 0 is the base layer. A layer index out of range is logged and ignored.
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    int LayerIndex(std::string_view name) const { return controller_->LayerIndex(name); }
    /// Clamped to 0..1. Takes effect in the next pose.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // State queries.
    /// Name of the layer's current state (the state being faded into during a crossfade).
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(int layer, std::string_view state) const { return CurrentStateName(layer) == state; }
    /// Clip time of the current state over the clip's length, counting from the moment the state was
    /// entered: 0.5 halfway through the first pass; it goes past 1 for loops and held clips. 0 for a
    /// state without a clip.
    float NormalizedTime(int layer = 0) const;
    /// True while the layer crossfades into its current state.
    bool IsInTransition(int layer = 0) const;
    /// Enters `state` of `layer` at once (no crossfade), at a fraction of its clip's length; events
    /// at that moment and later fire as the clip plays on. Unknown names are logged and ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    // Playback.
    /// Multiplies the pace of every layer; 0 stops the machine. Default 1.
    void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    float Speed() const { return speed_; }
    /// Advance with real time instead of scaled time (panels that animate while the game is paused).
    void SetUnscaledTime(bool on) { unscaledTime_ = on; }
    bool UnscaledTime() const { return unscaledTime_; }
    /// Looks the clips' paths up again and takes the current local values as the new base pose.
    void Rebind();

    /// One frame of `dt` seconds: transitions, clip time and events, crossfades, pose. Does nothing
    /// when dt is 0 (time stopped): states, pose and pending triggers stay as they are.
    /// AnimationSystem calls it; tools and tests may too.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerState {
        int state = 0;
        float clipTime = 0; ///< seconds into the clip, 0..length
        float elapsed = 0;  ///< clip seconds played since the state was entered
        bool fresh = true;  ///< events at clipTime itself are still due
        float weight = 1;
        float fadeDuration = 0, fadeElapsed = 0;
        std::vector<ChannelValue> fadeFrom, out, sample;
        std::vector<uint8_t> fadeFromHas, outHas, sampleHas;
    };
    struct Binding {
        Ref<Object> target;
        ChannelValue base;
    };

    int Parameter(std::string_view name, ParameterType type, const char* what) const;
    bool ValidLayer(int layer, const char* what) const;
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void EvaluateTransitions();
    void Enter(LayerState& layer, int state, float fade, float clipTime = 0);
    void AdvanceLayer(size_t index, float dt);
    void ComposePose();
    void Note(const std::string& text) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> parameters_;
    std::vector<LayerState> layers_;
    std::vector<Binding> bindings_;
    std::vector<ChannelValue> pose_;
    std::vector<const EventDef*> dueEvents_;
    std::vector<size_t> usedTriggers_;
    float speed_ = 1;
    bool unscaledTime_ = false;
    bool bound_ = false;
};

} // namespace sr
