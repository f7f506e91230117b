#pragma once
/// The rating prompt's template (the HUD's `rateUsPAndroid`): a canvas over the finished-stage
/// panel and the lessons with a card asking for a rating and three answers, `rate-0` ("no
/// thanks"), `rate-1` ("later") and `rate-2` ("rate now"). Any answer closes the prompt.

#include "engine/core/Template.hpp"

#include <array>
#include <string_view>

namespace content::menu {

/// Control names of the answers, by the number each hands to RateButtons.
inline constexpr std::array<std::string_view, 3> kRateAnswers{"rate-0", "rate-1", "rate-2"};
/// Over the HUD and the lessons, under the system message box.
inline constexpr int kRatePromptSortingOrder = 20;

const sr::ObjectTemplate& RateUsTemplate();

} // namespace content::menu
