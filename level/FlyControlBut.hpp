#pragma once
/// A flight button: held to steer the flying hero up (`butNum` 0) or down (any other number).
/// It only sets and clears the hero's flag; the hero reads it in his physics step.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Controls.hpp"

#include <cstdint>

namespace game {

class Spider;

class FlyControlBut : public sr::Component, public sr::ui::PointerHandler {
public:
    sr::Ref<Spider> spider; ///< the hero, registered by FindSpider
    int32_t butNum = 0;     ///< designer: 0 for the up button, anything else for the down button

    void FindSpider(Spider& sp);

    void OnPointerDown(const sr::ui::PointerEvent& event) override;
    void OnPointerUp(const sr::ui::PointerEvent& event) override;

private:
    void SetFlag(bool held);
};

} // namespace game
