#pragma once
/// What the two web strands (Web, Web1) share: their fields, the young period, the growth along
/// the strand's own y axis, sticking to a catch box, the removal marker and the release aside.
///
/// A strand object carries a rigid body, a position constraint (the hero adds his hand to it), a
/// trigger sphere at its tip and a child `fixPos` at its tip. It grows from its origin at the hand;
/// when its tip enters a catch box after its young period it makes an anchor at `fixPos`, joins
/// itself to it with a sprung hinge that pivots at the tip (see docs/engine.md, "Swing rig") and
/// tells the hero to hang on.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"

namespace sr {
class Object;
class Transform;
class SphereCollider;
class HingeJoint;
} // namespace sr

namespace game {

class Spider;

class WebStrand : public sr::Component {
public:
    /// Seconds after creation before a strand may stick.
    static constexpr float kYoungPeriod = 0.08f;
    /// Growth of the y scale per second, and the loss of the sphere's radius per physics step.
    static constexpr float kGrowthPerSecond = 40.0f;
    static constexpr float kRadiusLossPerStep = 0.0005f;
    /// The strand's joint to its anchor.
    static constexpr float kAnchorMassScale = 0.01f;
    static constexpr float kAnchorSpring = 2000.0f;
    /// How far a released strand is moved toward the buildings (-x).
    static constexpr float kAsideDistance = 3.5f;
    /// Children of the anchor that draw it: the blob on the building's face behind the catch
    /// point, and the thread from the catch point to it (one unit along its +y, stretched). What
    /// is drawn only: the joint stays at the catch point.
    static constexpr const char* kOnWall = "OnWall";
    static constexpr const char* kToWall = "ToWall";
    /// The blob keeps this far inside the face's side edges, so it never hangs in the sky.
    static constexpr float kWallEdge = 0.5f;

    sr::Ref<sr::Transform> fixPos;      ///< designer: the tip point, where the anchor is made
    bool hitTavan = false;              ///< the strand has stuck to a building
    bool newBorn = false;               ///< younger than the young period: cannot stick yet
    sr::ObjectTemplate fixJoint;        ///< designer: the anchor; carries a rigid body
    sr::Ref<sr::SphereCollider> sphere; ///< designer: the trigger volume at the tip
    sr::Ref<sr::Object> fix;            ///< the anchor, once stuck
    sr::Ref<Spider> spider;             ///< the hero who threw it; set by him at the throw
    sr::Ref<sr::HingeJoint> webHinge;   ///< the strand's own joint to the anchor
    sr::Ref<sr::Object> tempWeight;     ///< the end weight hung on at the release
    sr::ObjectTemplate weightToEndP;    ///< designer: the end weight; carries a hinge joint

    void FindSpider(Spider& sp);
    void DisableNewBorn();
    /// The strand's removal when the hero is done with it (each kind times it its own way).
    virtual void DestroyWeb() = 0;
    /// Moves the strand aside and hangs the end weight on it; the hero calls it when he lets go.
    void NearToBuilding();

protected:
    /// Arms the young period and the strand's own removal timer.
    void OnCreate() override;
    /// Growth.
    void OnPhysicsStep() override;
    /// Sticking, then the removal marker.
    void OnTriggerEnter(sr::Collider& other) override;

    /// Whether `other` is the kind of catch box this strand sticks to.
    virtual bool IsCatchBox(const sr::Object& other) const = 0;
    /// Arms the first DestroyWeb.
    virtual void ScheduleRemoval() = 0;
    /// Destroys the strand (its end weight with it) and, when asked, its anchor; traces it once.
    void RemoveStrand(bool withAnchor);

private:
    void Stick(const sr::Object& catchBox);
};

} // namespace game
