#pragma once
/// The designer's description of an animated object: clips, layers, states, transitions and
/// parameters. These are plain definition structs meant for designated initializers; an
/// `AnimatorController` is compiled from them once and shared by every animator that uses it.
///
/// Rules of the state machine (docs/engine.md, "Animation"):
/// - Each layer is in exactly one state. A layer starts in its default state.
/// - Every frame, each layer takes at most one of its transitions: first the any-state ones
///   (`from` empty), then those from its current state, each group in the order written.
///   A transition fires when its trigger (if any) is set and all its conditions hold.
/// - A trigger stays set until a transition that names it fires (in any layer), or until
///   ResetTrigger. So a trigger set while no transition of the current states listens to it waits
///   for one that does. Triggers used in a frame are cleared after every layer has looked at them,
///   so several layers may react to one trigger in the same frame.
/// - A transition with a trigger may enter the state it leaves (the clip restarts); one with only
///   conditions never re-enters the current state.
/// - When a clip that does not loop reaches its end, the state moves on to `next`, or to the layer's
///   default state when `next` is empty. The default state itself, and states marked `hold`, keep
///   their last pose instead.

#include "engine/core/Math.hpp"

#include <functional>
#include <string>
#include <vector>

namespace sr {

class Object;

/// Which local value of a descendant a track drives.
enum class TrackProperty { Position, Rotation, Scale };

/// One keyframe. For rotation tracks `value` holds Euler angles in degrees (the engine's z, x, y
/// order); neighbouring rotation keys are interpolated along the shortest arc.
struct KeyDef {
    float time = 0; ///< seconds from the clip's start
    Vec3 value{};
};

/// Keyframed local values of one descendant, interpolated linearly between keys and held before the
/// first and after the last key.
struct TrackDef {
    /// Path of direct-child names from the animated object, joined by '/' ("Body/ArmL");
    /// empty for the animated object itself.
    std::string path{};
    TrackProperty property = TrackProperty::Position;
    std::vector<KeyDef> keys{};
};

/// A call of game code at a set moment of a clip. `call` receives the animated object; use
/// `CallOn` (AnimationEvents.hpp) to bind an operation of a component on that object.
struct EventDef {
    float time = 0;     ///< seconds from the clip's start, 0 to the clip's length
    std::string name{}; ///< for logs and traces, usually the operation's name
    std::function<void(Object&)> call{};
};

struct ClipDef {
    std::string name{};
    float length = 1; ///< seconds; at least 1e-4
    bool loop = false;
    std::vector<TrackDef> tracks{};
    std::vector<EventDef> events{};
};

enum class ParameterType { Trigger, Bool, Float, Int };

/// A parameter that conditions read. Triggers named by transitions are declared on their own.
struct ParameterDef {
    std::string name{};
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0; ///< false/true as 0/1 for bools
};

enum class Compare { IsTrue, IsFalse, Greater, Less, Equal, NotEqual };

/// `parameter` compared with `value`; IsTrue / IsFalse ignore `value`.
struct ConditionDef {
    std::string parameter{};
    Compare op = Compare::IsTrue;
    float value = 0;
};

struct TransitionDef {
    /// State to leave; empty means from any state of the layer.
    std::string from{};
    std::string to{};
    /// Trigger that fires this transition; empty for conditions only.
    std::string trigger{};
    std::vector<ConditionDef> conditions{};
    /// Crossfade from the pose shown at the moment of leaving to the new state, in seconds.
    float fade = 0;
};

struct StateDef {
    std::string name{};
    /// Name of a clip of the controller; empty for a state that poses nothing.
    std::string clip{};
    /// Playback speed; 1 plays the clip at its own pace. Not negative.
    float speed = 1;
    /// State to enter when the clip (not looping) ends; empty means the layer's default state.
    std::string next{};
    /// Keep the clip's last pose at its end instead of moving on.
    bool hold = false;
    /// Crossfade time when moving on at the clip's end, in seconds.
    float endFade = 0;
};

struct LayerDef {
    std::string name{};
    /// Starting weight, 0 to 1: how strongly the layer's pose overrides the layers below it.
    float weight = 1;
    /// Entered at the start; empty means the first state.
    std::string defaultState{};
    std::vector<StateDef> states{};
    std::vector<TransitionDef> transitions{};
};

struct AnimatorControllerDef {
    std::vector<ClipDef> clips{};
    /// Layer 0 is the base layer; higher layers are applied over lower ones.
    std::vector<LayerDef> layers{};
    std::vector<ParameterDef> parameters{};
};

} // namespace sr
