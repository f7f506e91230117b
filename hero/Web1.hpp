#pragma once
/// The rival's web strand: sticks to Elevator1 boxes and lives 2 seconds, stuck or not.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "hero/WebStrand.hpp"

namespace game {

class Web1 : public WebStrand {
public:
    static constexpr float kLifeTime = 2.0f;

    /// Removes the strand and its anchor now.
    void DestroyWeb() override;

protected:
    bool IsCatchBox(const sr::Object& other) const override;
    void ScheduleRemoval() override { Invoke(&Web1::DestroyWeb, kLifeTime); }
};

} // namespace game
