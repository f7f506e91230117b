/*
 * Turns press and release into one flag on the hero, true while held; until FindSpider has
 * registered him, both events do nothing.
 */
#include "level/FlyControlBut.hpp"

#include "hero/Spider.hpp"

namespace game {

void FlyControlBut::FindSpider(Spider& sp) {
    spider = &sp;
}

void FlyControlBut::OnPointerDown(const sr::ui::PointerEvent& /*event*/) {
    SetFlag(true);
}

void FlyControlBut::OnPointerUp(const sr::ui::PointerEvent& /*event*/) {
    SetFlag(false);
}

void FlyControlBut::SetFlag(bool held) {
    Spider* hero = spider.Get();
    if (!hero) return;
    (butNum != 0 ? hero->downFly : hero->upFly) = held;
}

} // namespace game
