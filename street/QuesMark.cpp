#include "street/QuesMark.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace game {

int32_t QuesMark::QuesTake() {
    if (takes.empty()) {
        // An integer draw over an empty range has no value to give; the designer's data is wrong.
        sr::Log::Write("QuesMark: '" + GetObject().Name() + "' has no rewards");
        rnd = -1;
        return rnd;
    }
    rnd = GetWorld().GetRandom().Range(0, static_cast<int>(takes.size()));
    if (sr::Object* reward = takes[static_cast<size_t>(rnd)].Get()) reward->SetActive(true);
    if (ques) ques->SetActive(false);
    Invoke(&QuesMark::Deactivate, kShowReward);
    return rnd;
}

void QuesMark::Deactivate() {
    GetObject().SetActive(false);
}

void QuesMark::OnDisable() {
    if (ques) ques->SetActive(true);
}

} // namespace game
