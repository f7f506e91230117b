#include "content/level/Feedback.hpp"

#include "content/game/GameMixer.hpp"
#include "content/hero/HeroSounds.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/SliderLook.hpp"
#include "game/GameManager.hpp"
#include "level/Hud.hpp"
#include "level/PowerButton.hpp"
#include "level/PowerFeel.hpp"
#include "level/ScreenFeedback.hpp"

namespace content::level {
namespace {

// A hit: the camera moves up to 0.35 units (about 14 pixels of a 1080-line picture) for 0.35
// real seconds at 9 wobbles a second; a hit a shield took shakes 40 % of that. Enough to be felt,
// short enough not to hide the next throw.
constexpr float kShakeSize = 0.35f;
constexpr float kHitShakeShare = 0.4f;
constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeRate = 9.0f;
// The flash: pale for a shield's hit, red for a knock-out, fading in a quarter of a second.
constexpr float kFlashSeconds = 0.25f;
constexpr sr::ui::Color kHitFlash{1.0f, 0.95f, 0.85f, 0.35f};
constexpr sr::ui::Color kKnockOutFlash{0.95f, 0.15f, 0.1f, 0.5f};
// Over the HUD's controls and panels, under nothing: a flash covers the whole picture.
constexpr int kFlashCanvasOrder = 50;

// The power: the slider pulses from the top of the ramp (10.3) on, three times a second, to a
// near-white yellow; the slider's own fill is the engine's default yellow.
constexpr float kFullPower = 10.25f;
constexpr float kPulseRate = 3.0f;
constexpr sr::ui::Color kPulseColor{1.0f, 1.0f, 0.85f, 1};
constexpr float kChargeVolume = 0.5f;

std::shared_ptr<sr::AudioMixerGroup> EffectsGroup() {
    game::GameManager* manager = game::GameManager::manager.Get();
    return manager && manager->mixer ? manager->mixer->FindGroup(content::kEffectsGroup) : nullptr;
}

sr::ui::Image& FlashImage(sr::World& world) {
    sr::Object& canvas = world.CreateObject("FlashCanvas");
    canvas.AddComponent<sr::ui::Canvas>(sr::ui::CanvasDef{.sortingOrder = kFlashCanvasOrder});
    sr::Object& flash = world.CreateObject("Flash", &canvas);
    flash.AddComponent<sr::ui::ScreenRect>(
        sr::ui::ScreenRectDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    // Never in a finger's way.
    auto& image = flash.AddComponent<sr::ui::Image>(
        sr::ui::ImageDef{.color = {kHitFlash.r, kHitFlash.g, kHitFlash.b, 0}, .raycastTarget = false});
    image.SetShown(false);
    return image;
}

void AddPowerFeel(game::Hud& hud) {
    game::PowerButton* button = hud.powerButton.Get();
    if (!button) return;
    sr::Object& object = button->GetObject();
    auto& feel = object.AddComponent<game::PowerFeel>();
    feel.power = button;
    auto& tone = object.GetWorld().CreateObject("ChargeSound", &object).AddComponent<sr::AudioSource>();
    tone.clip = hero::ChargeSound();
    tone.output = EffectsGroup();
    tone.volume = kChargeVolume;
    feel.chargeSound = &tone;
    if (sr::ui::Slider* slider = hud.pSlider.Get()) {
        sr::Object& bar = slider->GetObject();
        auto* look = bar.GetComponent<sr::ui::SliderLook>();
        feel.sliderLook = look ? look : &bar.AddComponent<sr::ui::SliderLook>();
    }
    feel.fullColor = kPulseColor;
    feel.pulseRate = kPulseRate;
    feel.fullPower = kFullPower;
}

} // namespace

game::ScreenFeedback& AddFeedback(sr::Object& camera, game::Hud& hud) {
    auto& feedback = camera.AddComponent<game::ScreenFeedback>();
    feedback.shakeSize = kShakeSize;
    feedback.hitShakeShare = kHitShakeShare;
    feedback.shakeSeconds = kShakeSeconds;
    feedback.shakeRate = kShakeRate;
    feedback.flashSeconds = kFlashSeconds;
    feedback.hitFlash = kHitFlash;
    feedback.knockOutFlash = kKnockOutFlash;
    feedback.flash = &FlashImage(camera.GetWorld());
    hud.feedback = &feedback;
    AddPowerFeel(hud);
    return feedback;
}

} // namespace content::level
