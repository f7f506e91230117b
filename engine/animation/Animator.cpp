/*
 * Plays a shared controller's state machine on one object. Each Advance first takes transitions,
 * then moves every layer's clip time and gathers the events it passes, then blends the layers into
 * one pose, writes it to the transforms and last runs the events. Parameters are stored as floats
 * whatever their type, and setters only store values that the next Advance reads. Each layer keeps
 * its last output, because a crossfade starts from what was shown and not from a clip.
 */
#include "engine/animation/Animator.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>

namespace sr {

namespace {
// End-of-clip moves within one frame (A ends into B, B ends into C, ...); the rest of a huge frame
// is dropped after this many.
constexpr int kMaxHops = 8;
// Passes of a looping clip within one frame whose events still fire.
constexpr int kMaxPasses = 1000;

const char* TypeName(ParameterType t) {
    switch (t) {
    case ParameterType::Trigger:
        return "trigger";
    case ParameterType::Bool:
        return "bool";
    case ParameterType::Float:
        return "float";
    case ParameterType::Int:
        return "int";
    }
    return "?";
}

// Compares exactly, without a tolerance, so even the smallest movement is still written.
bool SameValue(const ChannelValue& a, const Transform& t, TrackProperty p) {
    switch (p) {
    case TrackProperty::Position:
        return t.LocalPosition() == a.v;
    case TrackProperty::Scale:
        return t.LocalScale() == a.v;
    case TrackProperty::Rotation: {
        Quat q = t.LocalRotation();
        return q.x == a.q.x && q.y == a.q.y && q.z == a.q.z && q.w == a.q.w;
    }
    }
    return false;
}
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    // Parameters keep the controller's order, so an index from ParameterIndex or a compiled
    // condition fits this array directly.
    for (const auto& p : controller_->Parameters())
        parameters_.push_back(p.defaultValue);
    size_t channels = controller_->Channels().size();
    for (const auto& l : controller_->Layers()) {
        LayerState s;
        s.state = l.defaultState;
        s.weight = l.weight;
        // All buffers have one slot per channel of the controller, because clips write into them
        // by channel index without resizing.
        s.fadeFrom.resize(channels);
        s.out.resize(channels);
        s.sample.resize(channels);
        s.fadeFromHas.assign(channels, 0);
        s.outHas.assign(channels, 0);
        s.sampleHas.assign(channels, 0);
        layers_.push_back(std::move(s));
    }
}

void Animator::OnEnable() {
    if (auto* system = GetWorld().GetSystem<AnimationSystem>()) system->Add(*this);
}

void Animator::OnDisable() {
    if (auto* system = GetWorld().GetSystem<AnimationSystem>()) system->Remove(*this);
}

void Animator::Note(const std::string& text) const {
    Log::Write("Animator on '" + GetObject().Name() + "': " + text);
}

// Parameters.

int Animator::Parameter(std::string_view name, ParameterType type, const char* what) const {
    // Shared lookup of the setters and getters. An unknown name or a wrong type is logged and
    // gives -1, on which setters change nothing and getters return false or zero.
    int index = controller_->ParameterIndex(name);
    if (index < 0) {
        Note(std::string(what) + ": no parameter '" + std::string(name) + "'");
        return -1;
    }
    if (controller_->Parameters()[static_cast<size_t>(index)].type != type) {
        Note(std::string(what) + ": '" + std::string(name) + "' is not a " + TypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    // Setting a trigger again before a transition uses it changes nothing: it is a flag, not a
    // count.
    if (int i = Parameter(name, ParameterType::Trigger, "SetTrigger"); i >= 0)
        parameters_[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger, "ResetTrigger"); i >= 0)
        parameters_[static_cast<size_t>(i)] = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    int i = Parameter(name, ParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && parameters_[static_cast<size_t>(i)] != 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, ParameterType::Bool, "SetBool"); i >= 0)
        parameters_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, ParameterType::Bool, "GetBool");
    return i >= 0 && parameters_[static_cast<size_t>(i)] != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, ParameterType::Float, "SetFloat"); i >= 0)
        parameters_[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, ParameterType::Float, "GetFloat");
    return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Floats hold whole numbers exactly up to 16,777,216; 16,777,217 would read back as
    // 16,777,216.
    if (int i = Parameter(name, ParameterType::Int, "SetInteger"); i >= 0)
        parameters_[static_cast<size_t>(i)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, ParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(parameters_[static_cast<size_t>(i)]) : 0;
}

// Layers and states.

bool Animator::ValidLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < LayerCount()) return true;
    Note(std::string(what) + ": no layer " + std::to_string(layer));
    return false;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (ValidLayer(layer, "SetLayerWeight")) layers_[static_cast<size_t>(layer)].weight = Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer, "GetLayerWeight") ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

const std::string& Animator::CurrentStateName(int layer) const {
    // The result is a reference, so the failure case needs a string that outlives the call.
    static const std::string none;
    if (!ValidLayer(layer, "CurrentStateName")) return none;
    const LayerState& s = layers_[static_cast<size_t>(layer)];
    return controller_->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(s.state)].name;
}

float Animator::NormalizedTime(int layer) const {
    if (!ValidLayer(layer, "NormalizedTime")) return 0;
    const LayerState& s = layers_[static_cast<size_t>(layer)];
    const auto* clip =
        controller_->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(s.state)].clip;
    // Counts past 1 on loops and held clips: 5 seconds into a 2-second loop gives 2.5. A state
    // without a clip gives 0.
    return clip ? s.elapsed / clip->Length() : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer, "IsInTransition") && layers_[static_cast<size_t>(layer)].fadeDuration > 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!ValidLayer(layer, "Play")) return;
    int index = controller_->StateIndex(layer, state);
    if (index < 0) {
        Note("Play: no state '" + std::string(state) + "' in layer " + std::to_string(layer));
        return;
    }
    const auto* clip =
        controller_->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(index)].clip;
    // The start is a fraction of the clip: 0.25 of a 2-second clip starts at 0.5 seconds. Values
    // outside 0 to 1 are clamped.
    float time = clip ? Clamp01(normalizedTime) * clip->Length() : 0.0f;
    // A fade of 0 cuts straight over and drops a running crossfade. Naming the current state
    // restarts it.
    Enter(layers_[static_cast<size_t>(layer)], index, 0, time);
}

// The one place where a layer changes state, used by Play, by transitions and at a clip's end. It
// only sets up the playhead and the fade; transforms change in the next ComposePose.
void Animator::Enter(LayerState& layer, int state, float fade, float clipTime) {
    if (fade > 0) {
        // Fade from what the layer showed last, which may itself be a crossfade in progress.
        layer.fadeFrom = layer.out;
        layer.fadeFromHas = layer.outHas;
        layer.fadeDuration = fade;
        layer.fadeElapsed = 0;
    } else {
        layer.fadeDuration = 0;
    }
    layer.state = state;
    layer.clipTime = clipTime;
    layer.elapsed = clipTime;
    // Makes the next AdvanceLayer include events lying exactly at the start time, which the
    // half-open range would otherwise skip.
    layer.fresh = true;
}

// The frame.

void Animator::Rebind() {
    // Resolves every channel path to an object and records its current local value as the base
    // pose. Running it again while a clip is showing would take the animated pose as the new base.
    const auto& channels = controller_->Channels();
    bindings_.assign(channels.size(), {});
    pose_.assign(channels.size(), {});
    std::set<std::string> missing;
    for (size_t c = 0; c < channels.size(); ++c) {
        const std::string& path = channels[c].path;
        Transform* t = &GetTransform();
        // Walks one name per turn: "Body/ArmL" looks up "Body", then "ArmL" under it. An empty
        // path skips the loop and leaves the animated object itself.
        for (size_t start = 0; t && start < path.size();) {
            size_t slash = path.find('/', start);
            if (slash == std::string::npos) slash = path.size();
            t = t->Find(std::string_view(path).substr(start, slash - start));
            start = slash + 1;
        }
        if (!t) {
            // Several channels can share a path (position and rotation, say), so each missing path
            // is logged once. Its channels keep an empty target, which ComposePose skips when
            // writing.
            if (missing.insert(path).second) Note("nothing at '" + path + "' to animate");
            continue;
        }
        bindings_[c].target = &t->GetObject();
        bindings_[c].base = {t->LocalPosition(), t->LocalRotation()};
        if (channels[c].property == TrackProperty::Scale) bindings_[c].base.v = t->LocalScale();
    }
    // Set even when paths were missing, so the search and its log lines do not repeat every frame.
    bound_ = true;
}

void Animator::Advance(float dt) {
    // Written as a negation so that a NaN step is refused too. A paused animator evaluates no
    // transitions either, so its triggers stay set until time moves again.
    if (!(dt > 0) || speed_ <= 0) return;
    if (!bound_) Rebind();
    dt *= speed_;
    EvaluateTransitions();
    for (size_t i = 0; i < layers_.size(); ++i)
        AdvanceLayer(i, dt);
    // Comes before the events, so the game code they call finds this frame's pose on the
    // transforms.
    ComposePose();
    if (dueEvents_.empty()) return;
    // Events run game code, which may set triggers or weights on this animator: work on a copy.
    std::vector<const EventDef*> events;
    // The swap leaves the member list empty, so a nested Advance from an event cannot run these
    // events again.
    events.swap(dueEvents_);
    auto keep = controller_; // the events live in the controller
    for (const EventDef* e : events)
        e->call(GetObject());
    if (dueEvents_.empty()) {
        events.clear();
        dueEvents_.swap(events); // keep the capacity
    }
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        // All conditions must hold, and an empty list passes, which lets a trigger alone fire a
        // transition.
        float v = parameters_[c.parameter];
        bool ok = false;
        switch (c.op) {
        case Compare::IsTrue:
            ok = v != 0;
            break;
        case Compare::IsFalse:
            ok = v == 0;
            break;
        case Compare::Greater:
            ok = v > c.value;
            break;
        case Compare::Less:
            ok = v < c.value;
            break;
        case Compare::Equal:
            ok = v == c.value;
            break;
        case Compare::NotEqual:
            ok = v != c.value;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::EvaluateTransitions() {
    usedTriggers_.clear();
    const auto& layers = controller_->Layers();
    for (size_t i = 0; i < layers_.size(); ++i) {
        LayerState& s = layers_[i];
        for (const auto& t : layers[i].transitions) {
            // The first match in list order wins and ends the layer's search, so order in the list
            // is priority.
            if (t.from != AnimatorController::Transition::kAny && t.from != s.state) continue;
            if (t.trigger >= 0 && parameters_[static_cast<size_t>(t.trigger)] == 0) continue;
            // Without this, an any-state transition on a bool that stays true would restart its
            // clip every frame.
            if (t.trigger < 0 && t.to == s.state) continue; // a condition alone never re-enters
            if (!ConditionsHold(t)) continue;
            Enter(s, t.to, t.fade);
            // Two layers may list the same trigger; clearing it twice does no harm.
            if (t.trigger >= 0) usedTriggers_.push_back(static_cast<size_t>(t.trigger));
            break;
        }
    }
    // Cleared only now, so every layer could react to a trigger set this frame.
    for (size_t p : usedTriggers_)
        parameters_[p] = 0;
}

void Animator::AdvanceLayer(size_t index, float dt) {
    LayerState& s = layers_[index];
    const auto& layer = controller_->Layers()[index];
    // The fade runs on the animator's time, not the state's speed. A transition taken this frame
    // already gets this step: a 0.2-second fade at a step of 0.05 shows a quarter of the new state
    // at once. A duration of 0 means no fade is running.
    if (s.fadeDuration > 0) {
        s.fadeElapsed += dt;
        if (s.fadeElapsed >= s.fadeDuration) s.fadeDuration = 0;
    }
    float budget = dt;
    // Each turn plays one state. What is left of the step after a clip's end goes to the next
    // state, so short clips in a row lose no time.
    for (int hop = 0; hop < kMaxHops; ++hop) {
        const auto& state = layer.states[static_cast<size_t>(s.state)];
        const AnimationClip* clip = state.clip;
        bool includeFrom = s.fresh;
        s.fresh = false;
        if (!clip) return;
        float length = clip->Length();
        float step = budget * state.speed;
        float from = s.clipTime;
        float to = from + step;
        s.elapsed += step;
        if (clip->Loops()) {
            // One turn per wrap. At 0.9 of a 1-second loop, a step of 0.3 collects (0.9, 1], then
            // wraps and collects [0, 0.2] below. Reaching the length exactly also wraps, so the
            // events at the end and at 0 both fire in that frame.
            for (int pass = 0; to >= length; ++pass) {
                if (pass < kMaxPasses) clip->CollectEvents(from, length, includeFrom, dueEvents_);
                to -= length;
                // Past the limit the remaining whole passes are dropped in one go, without their
                // events, and only the position in the loop is kept.
                if (pass >= kMaxPasses) to = std::fmod(to, length);
                from = 0;
                includeFrom = true;
            }
            clip->CollectEvents(from, to, includeFrom, dueEvents_);
            s.clipTime = to;
            return;
        }
        if (to < length) {
            clip->CollectEvents(from, to, includeFrom, dueEvents_);
            s.clipTime = to;
            return;
        }
        // A clip held at its end comes through here every frame with `from` equal to the length
        // and `includeFrom` false, so its events do not fire again.
        clip->CollectEvents(from, length, includeFrom, dueEvents_);
        s.clipTime = length;
        if (state.next < 0) return; // held at the end; elapsed keeps counting
        // Turns the overshoot back into animator time, since the next state has its own speed. At
        // speed 2, a clip of length 1 going from 0.8 with a step of 0.2 reaches 1.2, which leaves
        // 0.1.
        budget = state.speed > 0 ? (to - length) / state.speed : 0.0f;
        Enter(s, state.next, state.endFade);
    }
}

void Animator::ComposePose() {
    const auto& channels = controller_->Channels();
    const size_t n = channels.size();
    // Starting from the base each frame lets a channel that no layer drives any more return to its
    // bound value instead of keeping the last animated one.
    for (size_t c = 0; c < n; ++c)
        pose_[c] = bindings_[c].base;
    const auto& layers = controller_->Layers();
    for (size_t i = 0; i < layers_.size(); ++i) {
        LayerState& s = layers_[i];
        // Old marks must go first, because Sample only sets them for the channels its clip drives.
        std::fill(s.sampleHas.begin(), s.sampleHas.end(), uint8_t{0});
        if (const AnimationClip* clip = layers[i].states[static_cast<size_t>(s.state)].clip)
            clip->Sample(s.clipTime, s.sample, s.sampleHas);
        bool fading = s.fadeDuration > 0;
        float f = fading ? s.fadeElapsed / s.fadeDuration : 1.0f;
        for (size_t c = 0; c < n; ++c) {
            bool fromFade = fading && s.fadeFromHas[c];
            bool fromClip = s.sampleHas[c] != 0;
            // Remembered for Enter, which copies `out` and `outHas` as the start of the next fade.
            // A channel only the clip drives has nothing to fade from and takes the clip's value
            // at once.
            s.outHas[c] = fromFade || fromClip;
            if (!s.outHas[c]) continue;
            TrackProperty p = channels[c].property;
            // What the clip does not drive fades toward the layers below.
            ChannelValue value = fromClip ? s.sample[c] : pose_[c];
            if (fromFade) value = MixChannel(s.fadeFrom[c], value, f, p);
            s.out[c] = value;
            // Layers blend in order over the result so far: from base 0, a layer at 10 with weight
            // 0.5 gives 5, and the next at 20 with weight 0.5 gives 12.5. A layer of weight 0
            // leaves the pose alone but still updates `out`, so its fades stay right when the
            // weight returns.
            if (s.weight > 0) pose_[c] = MixChannel(pose_[c], value, s.weight, p);
        }
    }
    for (size_t c = 0; c < n; ++c) {
        Object* target = bindings_[c].target.Get();
        // The target may never have been found or may be gone by now; the other channels are still
        // written.
        if (!target) continue;
        Transform& t = target->GetTransform();
        TrackProperty p = channels[c].property;
        if (SameValue(pose_[c], t, p)) continue; // untouched transforms keep their stamps
        switch (p) {
        case TrackProperty::Position:
            t.SetLocalPosition(pose_[c].v);
            break;
        case TrackProperty::Rotation:
            t.SetLocalRotation(pose_[c].q);
            break;
        case TrackProperty::Scale:
            t.SetLocalScale(pose_[c].v);
            break;
        }
    }
}

} // namespace sr
