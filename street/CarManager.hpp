#pragma once
/// The street's traffic: four lanes of cars laid once when the manager starts, two driving toward
/// +z (lanes one and three) and two toward -z (lanes two and four). Each car loops back to its
/// lane's start at an end marker, so the traffic runs for as long as the scene lasts.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Template.hpp"

#include <vector>

namespace sr {
class Object;
class Transform;
} // namespace sr

namespace game {

class CarManager : public sr::Component {
public:
    /// One car a lane for every this many units of the stretch.
    static constexpr float kUnitsPerCar = 40.0f;
    /// A car's distance from its predecessor's slot, drawn from these (upper bound excluded).
    static constexpr int kMinSpacing = 35;
    static constexpr int kMaxSpacing = 40;
    /// Headings about the vertical axis: a car drives along its own -x axis.
    static constexpr float kTowardPlusZ = -270.0f;
    static constexpr float kTowardMinusZ = -90.0f;

    std::vector<sr::Ref<sr::Transform>> wayPos;     ///< designer: read by nothing
    sr::Ref<sr::Object> carEndTriggerBorn;          ///< designer: start of the stretch
    sr::Ref<sr::Object> carEndTriggerDeadFrontCars; ///< designer: where -z cars come back to
    sr::Ref<sr::Object> carEndTriggerDeadBackCars;  ///< designer: end of the stretch
    std::vector<sr::ObjectTemplate> cars;           ///< designer: car templates (with MoveCar)
    float start1 = 0;
    float tempCarCount = 0;                       ///< cars per lane, a whole number
    float rotationNum = 0;                        ///< degrees: heading of the car laid last
    float carHeight = 0;                          ///< designer: world y of every car
    sr::Ref<sr::Transform> one, two, three, four; ///< designer: lane markers (local x = lane's x)
    sr::Ref<sr::Transform> carsT;                 ///< designer: container of the cars
    sr::Ref<sr::Object> tempCar;
    sr::Vec3 tempStartPos{};

    /// Clears the container and lays (finishPosZ - bornPosZ) / 40 cars in each lane.
    void FindStartandFinishPos(float bornPosZ, float finishPosZ);

protected:
    void OnStart() override;

private:
    void LayLane(const sr::Transform& lane, bool towardPlusZ);
};

} // namespace game
