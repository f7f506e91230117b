#pragma once
/// The compiled state machine of an animated object, shared (read-only) by every `Animator` that
/// plays it. Names are resolved to indices once here, so a frame does no string work.

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimationDefs.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

class AnimatorController {
public:
    /// A local property of a descendant that at least one clip drives.
    struct Channel {
        std::string path;
        TrackProperty property = TrackProperty::Position;
    };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0;
    };
    struct Condition {
        size_t parameter = 0;
        Compare op = Compare::IsTrue;
        float value = 0;
    };
    struct Transition {
        static constexpr int kAny = -1;
        int from = kAny; ///< state index, or kAny
        int to = 0;
        int trigger = -1; ///< parameter index of the trigger, or -1
        std::vector<Condition> conditions;
        float fade = 0;
    };
    struct State {
        std::string name;
        const AnimationClip* clip = nullptr; ///< null for a state that poses nothing
        float speed = 1;
        /// State entered when the clip ends, or -1 to hold the last pose (also for looping clips).
        int next = -1;
        float endFade = 0;
    };
    struct Layer {
        std::string name;
        float weight = 1;
        int defaultState = 0;
        std::vector<State> states;
        /// Any-state transitions first, then those from named states, each in the order written.
        std::vector<Transition> transitions;
    };

    /// Compiles designer data. Faults (unknown names, empty layers, clips without length, keys out of
    /// order) are written to the log and to Problems(), and the faulty item is left out.
    static std::shared_ptr<const AnimatorController> Create(AnimatorControllerDef def);

    const std::vector<Layer>& Layers() const { return layers_; }
    const std::vector<Channel>& Channels() const { return channels_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<std::unique_ptr<AnimationClip>>& Clips() const { return clips_; }

    /// Index of the layer, parameter or state with that name, or -1.
    int LayerIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    int StateIndex(int layer, std::string_view name) const;

    /// What Create found wrong with the designer data; empty for clean data.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    AnimatorController() = default;
    void Problem(std::string text);
    size_t ChannelIndex(const std::string& path, TrackProperty property);
    void CompileClip(ClipDef& def);
    void CompileParameters(const AnimatorControllerDef& def);
    void CompileLayer(LayerDef& def);

    std::vector<std::unique_ptr<AnimationClip>> clips_;
    std::vector<Layer> layers_;
    std::vector<Channel> channels_;
    std::vector<Parameter> parameters_;
    std::map<std::string, int, std::less<>> parameterIndex_;
    std::vector<std::string> problems_;
};

} // namespace sr
