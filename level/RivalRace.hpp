#pragma once
/// Puts the rival into every arcade run: whenever the arcade run manager starts a run with a new
/// hero, the old rival goes and a new one waits at its start line; once the player's hero has
/// leapt into the street the rival is started (AISpider::StartGame) and races him; each change
/// of the lead is traced ("lead changed").

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"

namespace sr {
class Transform;
}

namespace game {

class AISpider;
class ArcadeManager;
class Spider;

class RivalRace : public sr::Component {
public:
    sr::ObjectTemplate rivalP;            ///< designer: the rival (a hero body with an AISpider)
    sr::Ref<sr::Transform> born;          ///< designer: the rival's start line
    sr::Ref<ArcadeManager> arcadeManager; ///< designer: the run manager whose runs it joins
    sr::Ref<AISpider> rival;              ///< the rival of the current run
    sr::Ref<Spider> runHero;              ///< the player's hero of the run the rival was made for
    /// Designer: the race keeps close. The rival's swing power (the body's `swingPower`) runs from
    /// `leadPower` when he leads by `closeGap` or more to `chasePower` when he trails by as much,
    /// evenly between, so a rival left behind swings harder and one far ahead eases off.
    float closeGap = 0;
    float leadPower = 1, chasePower = 1;

protected:
    void OnUpdate() override;

private:
    void NewRival();
    /// Traces each change of the lead between the racing rival and the running hero, and once a
    /// second where both are ("race").
    void WatchLead(const Spider& hero);
    /// The rival's swing power for his lead `gap` (negative: behind).
    void KeepClose(float gap);

    bool rivalAhead_ = false;
    float sampleClock_ = 0; ///< seconds since the race was last traced ("race")
};

} // namespace game
