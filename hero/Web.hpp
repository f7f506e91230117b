#pragma once
/// The hero's web strand. It removes itself 1 second after it was made, or, once stuck, 1 second
/// after the first removal call, so a stuck strand normally lives 2 seconds.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "hero/WebStrand.hpp"

namespace game {

class Web : public WebStrand {
public:
    static constexpr float kLifeTime = 1.0f;
    /// A stuck strand outlives its removal call by this long.
    static constexpr float kStuckGrace = 1.0f;

    /// Removes the strand: at once when it never stuck, else 1 second later.
    void DestroyWeb() override;
    /// Removes the strand and its anchor now.
    void DestroyNow();

protected:
    bool IsCatchBox(const sr::Object& other) const override;
    void ScheduleRemoval() override { Invoke(&Web::DestroyWeb, kLifeTime); }
};

} // namespace game
