/*
 * Turns designer data into tables that refer to each other by index: clips whose tracks point at
 * shared channels, then parameters, then layers with their states and transitions. The order
 * matters, since states look up compiled clips and transitions look up compiled parameters. A
 * fault does not stop the build; it is logged and recorded, and the item is dropped, corrected or
 * kept with a fallback, so a controller still comes back.
 */
#include "engine/animation/AnimatorController.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cmath>

namespace sr {

namespace {
constexpr float kMinClipLength = 1e-4f;

const char* PropertyName(TrackProperty p) {
    switch (p) {
    case TrackProperty::Position:
        return "position";
    case TrackProperty::Rotation:
        return "rotation";
    case TrackProperty::Scale:
        return "scale";
    }
    return "?";
}
} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Create(AnimatorControllerDef def) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AnimatorController> c(new AnimatorController());
    for (ClipDef& clip : def.clips)
        c->CompileClip(clip);
    // Takes the whole definition because the layers' transitions can add triggers of their own;
    // this must be done before the first layer resolves its trigger names.
    c->CompileParameters(def);
    for (LayerDef& layer : def.layers)
        c->CompileLayer(layer);
    return c;
}

void AnimatorController::Problem(std::string text) {
    // Log first: the next line moves the text away.
    Log::Write("animator controller: " + text);
    problems_.push_back(std::move(text));
}

int AnimatorController::LayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a
    // std::string.
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::StateIndex(int layer, std::string_view name) const {
    // A layer index out of range gives the same -1 as an unknown state name.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Finds the channel or appends it, so clips that drive the same property of the same path share
// one index. Tracks store that index, so entries must not be removed or reordered afterwards.
size_t AnimatorController::ChannelIndex(const std::string& path, TrackProperty property) {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].property == property && channels_[i].path == path) return i;
    channels_.push_back({path, property});
    return channels_.size() - 1;
}

void AnimatorController::CompileClip(ClipDef& def) {
    // Written as a negated >= so that NaN is rejected too. Returning here also keeps the clip's
    // tracks from registering channels; a state that names the clip is later reported and poses
    // nothing.
    if (!(def.length >= kMinClipLength) || !std::isfinite(def.length)) {
        Problem("clip '" + def.name + "' has no length; left out");
        return;
    }
    for (const auto& other : clips_)
        if (other->Name() == def.name) Problem("clip name '" + def.name + "' is used twice");

    std::vector<AnimationClip::Track> tracks;
    for (TrackDef& t : def.tracks) {
        std::string label = "clip '" + def.name + "', track '" + t.path + "' " + PropertyName(t.property);
        if (t.keys.empty()) {
            Problem(label + " has no keys; left out");
            continue;
        }
        if (!std::is_sorted(t.keys.begin(), t.keys.end(),
                            [](const KeyDef& a, const KeyDef& b) { return a.time < b.time; })) {
            Problem(label + " has keys out of order; sorted");
            // The stable sort keeps keys with equal times in the order they were written.
            std::stable_sort(t.keys.begin(), t.keys.end(),
                             [](const KeyDef& a, const KeyDef& b) { return a.time < b.time; });
        }
        AnimationClip::Track track;
        track.channel = ChannelIndex(t.path, t.property);
        track.property = t.property;
        // Times and values are parallel arrays: entry i of one belongs to entry i of the other.
        // Rotation keys are converted from Euler angles to quaternions here, once per key.
        for (const KeyDef& k : t.keys) {
            track.times.push_back(k.time);
            ChannelValue v;
            if (t.property == TrackProperty::Rotation)
                v.q = Quat::Euler(k.value);
            else
                v.v = k.value;
            track.values.push_back(v);
        }
        tracks.push_back(std::move(track));
    }

    std::vector<EventDef> events;
    for (EventDef& e : def.events) {
        if (!e.call) {
            Problem("clip '" + def.name + "', event '" + e.name + "' calls nothing; left out");
            continue;
        }
        if (e.time < 0 || e.time > def.length) {
            Problem("clip '" + def.name + "', event '" + e.name +
                    "' lies outside the clip; moved to its edge");
            // With a length of 2, an event at 2.5 moves to 2 and one at -1 moves to 0.
            e.time = std::clamp(e.time, 0.0f, def.length);
        }
        events.push_back(std::move(e));
    }
    clips_.push_back(std::make_unique<AnimationClip>(def.name, def.length, def.loop, std::move(tracks),
                                                     std::move(events)));
}

void AnimatorController::CompileParameters(const AnimatorControllerDef& def) {
    auto add = [this](const std::string& name, ParameterType type, float value) {
        // The size before the push is the index the new parameter is about to get, so this line
        // must stay ahead of push_back.
        parameterIndex_.emplace(name, static_cast<int>(parameters_.size()));
        parameters_.push_back({name, type, value});
    };
    for (const ParameterDef& p : def.parameters) {
        if (p.name.empty() || ParameterIndex(p.name) >= 0) {
            Problem("parameter '" + p.name + "' is unnamed or declared twice; left out");
            continue;
        }
        // A trigger starts unset, whatever default the data gives it.
        add(p.name, p.type, p.type == ParameterType::Trigger ? 0.0f : p.defaultValue);
    }
    // Triggers named by transitions need no declaration.
    for (const LayerDef& layer : def.layers)
        for (const TransitionDef& t : layer.transitions)
            if (!t.trigger.empty() && ParameterIndex(t.trigger) < 0)
                add(t.trigger, ParameterType::Trigger, 0);
}

void AnimatorController::CompileLayer(LayerDef& def) {
    Layer layer;
    layer.name = def.name;
    layer.weight = Clamp01(def.weight);
    std::string label = "layer '" + def.name + "'";
    if (def.states.empty()) {
        // Kept with one empty state so the layer indices the game uses stay as written.
        Problem(label + " has no states");
        def.states.push_back({.name = ""});
    }

    auto findState = [&](std::string_view name) -> int {
        for (size_t i = 0; i < def.states.size(); ++i)
            if (def.states[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (size_t i = 0; i < def.states.size(); ++i)
        if (findState(def.states[i].name) != static_cast<int>(i))
            Problem(label + ": state name '" + def.states[i].name + "' is used twice");

    layer.defaultState = def.defaultState.empty() ? 0 : findState(def.defaultState);
    if (layer.defaultState < 0) {
        Problem(label + ": no default state '" + def.defaultState + "'; the first state is used");
        layer.defaultState = 0;
    }

    for (size_t i = 0; i < def.states.size(); ++i) {
        const StateDef& s = def.states[i];
        State state{
            .name = s.name, .speed = s.speed >= 0 ? s.speed : 0.0f, .endFade = std::max(0.0f, s.endFade)};
        if (s.speed < 0) Problem(label + ", state '" + s.name + "': negative speed; 0 is used");
        if (!s.clip.empty()) {
            auto it = std::find_if(clips_.begin(), clips_.end(),
                                   [&](const auto& c) { return c->Name() == s.clip; });
            if (it == clips_.end())
                Problem(label + ", state '" + s.name + "': no clip '" + s.clip + "'; it poses nothing");
            else
                state.clip = it->get();
        }
        if (!s.hold && state.clip && !state.clip->Loops()) {
            // Without a named successor, a clip that ends leads back to the default state. With
            // default 'Idle' at 0 and 'Attack' at 1, Attack gets next 0, while Idle would get
            // itself and so holds with -1.
            int next = s.next.empty() ? layer.defaultState : findState(s.next);
            if (next < 0) {
                Problem(label + ", state '" + s.name + "': no next state '" + s.next +
                        "'; the default is used");
                next = layer.defaultState;
            }
            // The default state ending into itself would loop a clip that was not made to loop.
            state.next = next == static_cast<int>(i) ? -1 : next;
        }
        layer.states.push_back(std::move(state));
    }

    std::vector<Transition> fromAny, fromState;
    for (const TransitionDef& t : def.transitions) {
        std::string tl = label + ", transition '" + t.from + "' -> '" + t.to + "'";
        Transition tr;
        tr.from = t.from.empty() ? Transition::kAny : findState(t.from);
        tr.to = findState(t.to);
        tr.fade = std::max(0.0f, t.fade);
        // findState's -1 for an unknown name equals kAny, so the text of `from` must be checked as
        // well; otherwise a misspelt source state would turn into an any-state transition.
        if (tr.to < 0 || (!t.from.empty() && tr.from < 0)) {
            Problem(tl + ": unknown state; left out");
            continue;
        }
        if (!t.trigger.empty()) {
            tr.trigger = ParameterIndex(t.trigger);
            // The index cannot be -1 here, because CompileParameters added every trigger name that
            // was missing.
            if (parameters_[static_cast<size_t>(tr.trigger)].type != ParameterType::Trigger) {
                Problem(tl + ": '" + t.trigger + "' is not a trigger; left out");
                continue;
            }
        }
        bool ok = true;
        for (const ConditionDef& c : t.conditions) {
            int p = ParameterIndex(c.parameter);
            if (p < 0 || parameters_[static_cast<size_t>(p)].type == ParameterType::Trigger) {
                Problem(tl + ": condition on '" + c.parameter + "', which is no declared bool, float or int");
                ok = false;
                break;
            }
            tr.conditions.push_back({static_cast<size_t>(p), c.op, c.value});
        }
        // The break above leaves only the condition loop; the flag carries the rejection out to
        // the whole transition.
        if (!ok) continue;
        if (tr.trigger < 0 && tr.conditions.empty()) {
            Problem(tl + ": neither trigger nor condition; left out");
            continue;
        }
        (tr.from == Transition::kAny ? fromAny : fromState).push_back(std::move(tr));
    }
    // Written as A -> B, any -> C, the list becomes any -> C, A -> B.
    layer.transitions = std::move(fromAny);
    layer.transitions.insert(layer.transitions.end(), fromState.begin(), fromState.end());
    layers_.push_back(std::move(layer));
}

} // namespace sr
