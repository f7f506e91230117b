#pragma once
/// What a hit feels like on screen: the camera shakes for a moment and the picture flashes. On
/// the main camera, after the follow camera (it shakes the place the follow step has just set).
/// A hit a shield took gives a small shake and a pale flash, a knock-out a strong shake and a red
/// one. Both run on real time, for a knock-out stops the game's clock.
///
/// Only a drawn picture shakes and flashes: in a run without a drawing context (headless) a hit
/// changes nothing, so that such runs stay as they were.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/UiTypes.hpp"

namespace sr::ui {
class Image;
}

namespace game {

class ScreenFeedback : public sr::Component {
public:
    float shakeSize = 0;           ///< designer: largest move of a knock-out's shake, in units
    float hitShakeShare = 0;       ///< designer: a shield's hit shakes this share of that
    float shakeSeconds = 0;        ///< designer: real seconds a shake lasts, fading out
    float shakeRate = 0;           ///< designer: turns a second of the shake's wobble
    float flashSeconds = 0;        ///< designer: real seconds a flash takes to fade
    sr::ui::Color hitFlash{};      ///< designer: colour and strongest alpha of a shield's hit
    sr::ui::Color knockOutFlash{}; ///< designer: the same for a knock-out
    sr::Ref<sr::ui::Image> flash;  ///< designer: an image over the whole picture, hidden between flashes
    bool drawnOnly = true;         ///< off for tests: hits show without a drawing context too

    /// A hit the hero took: `knockOut` when no shield was left.
    void Hit(bool knockOut);

    /// The camera's shake now, from the place the follow step set (zero when still).
    sr::Vec3 ShakeOffset() const { return applied_; }

protected:
    void OnLateUpdate() override;

private:
    bool Drawn() const;

    float shakeLeft_ = 0, shakeStrength_ = 0, flashLeft_ = 0;
    sr::ui::Color flashColor_{};
    sr::Vec3 applied_{};
};

} // namespace game
