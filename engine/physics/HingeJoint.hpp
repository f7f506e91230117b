#pragma once
/// A hinge between the rigid body on this object and a partner body, or the world.
///
/// Joining happens when the joint becomes live, and again when the partner, axis or anchor is
/// changed: at that moment the anchor point and the relative rotation are taken from the two
/// transforms, so the joint holds the bodies as they stand then (angle 0). The constraint acts
/// while both bodies are in the simulation; a partner that is out of it for a while (inactive) is
/// joined again when it returns.
/// Breaking: when the force the joint needed in a step exceeds `breakForce`, or once its partner
/// has been destroyed, the joint is removed after the next step and its component destroyed;
/// handles to it read empty from the end of that frame. Mass scales multiply the inverse masses and inertias
/// of the two bodies in every row of this joint, its spring included (docs/engine.md, "Physics").

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

#include <limits>

namespace sr {

namespace detail {
class PhysicsImpl;
struct JointRecord;
} // namespace detail

class RigidBody;

struct HingeSpring {
    /// Newton-metres per radian of angle away from the target.
    float spring = 0;
    /// Newton-metre-seconds per radian.
    float damper = 0;
    /// Degrees.
    float targetPosition = 0;
};

struct HingeJointDef {
    /// Empty: the joint holds its body to the world.
    Ref<RigidBody> connectedBody{};
    /// Scale of this body's inverse mass and inertia when solving this joint.
    float massScale = 1.0f;
    /// Scale of the partner's inverse mass and inertia when solving this joint.
    float connectedMassScale = 1.0f;
    /// Local direction on this object about which it turns.
    Vec3 axis{1, 0, 0};
    /// Local point on this object that the joint holds.
    Vec3 anchor{};
    /// Take the partner's anchor at the moment of joining, so both anchors coincide then.
    bool autoConfigureConnectedAnchor = true;
    /// In the partner's local space (world space without a partner); used when not automatic.
    Vec3 connectedAnchor{};
    bool useSpring = false;
    HingeSpring spring{};
    /// Newtons; unlimited by default.
    float breakForce = std::numeric_limits<float>::infinity();
};

class HingeJoint final : public Component {
public:
    explicit HingeJoint(HingeJointDef def = {});
    ~HingeJoint() override;

    RigidBody* ConnectedBody() const { return def_.connectedBody.Get(); }
    /// Joins again with the new partner (nullptr: the world).
    void SetConnectedBody(RigidBody* body);
    float MassScale() const { return def_.massScale; }
    void SetMassScale(float scale);
    float ConnectedMassScale() const { return def_.connectedMassScale; }
    void SetConnectedMassScale(float scale);
    Vec3 Axis() const { return def_.axis; }
    void SetAxis(Vec3 localAxis);
    Vec3 Anchor() const { return def_.anchor; }
    void SetAnchor(Vec3 localPoint);
    bool AutoConfigureConnectedAnchor() const { return def_.autoConfigureConnectedAnchor; }
    /// After joining with the automatic anchor: the anchor that was taken.
    Vec3 ConnectedAnchor() const { return def_.connectedAnchor; }
    /// Turns the automatic anchor off and joins again.
    void SetConnectedAnchor(Vec3 point);
    bool UseSpring() const { return def_.useSpring; }
    void SetUseSpring(bool on);
    HingeSpring Spring() const { return def_.spring; }
    void SetSpring(HingeSpring spring);
    float BreakForce() const { return def_.breakForce; }
    /// Checked after every step; 1 breaks the joint at the next step under any real load.
    void SetBreakForce(float newtons);

    /// Degrees this body has turned about the axis relative to the partner since joining, by the
    /// right-hand rule, in (-180, 180]. 0 before joining and once the partner is gone.
    float Angle() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsImpl;
    void Rejoin();

    HingeJointDef def_;
    detail::PhysicsImpl* physics_ = nullptr;
    detail::JointRecord* record_ = nullptr;
};

} // namespace sr
