#pragma once
/// The HUD's tutorial template (`tutoTemplate`): one object with its own canvas over the HUD, the
/// lessons' animator and the `TutorialSc` with every lesson's panels.
///
/// Layout on the 1920 x 1080 reference, all in the upper left, clear of the play controls and of
/// the HUD's centred panels (so the pause panel's buttons stay reachable while the swing lesson
/// is up): the guide (`maryP`: a portrait and a speech bubble holding `tipText`), the lesson panels
/// on the bubble's place, and the one next button `lesson-next` in the panels' lower right corner.
/// The air-jump marker (`jumpTutoTri`) points down at the jump button; the power hint points at
/// the power button while the "swing1" clip plays. The "empty" clip shrinks everything away.

#include "engine/core/Template.hpp"

#include <string_view>

namespace content::tutorial {

/// Control name of the lesson panels' next button.
inline constexpr std::string_view kLessonNext = "lesson-next";
/// The lessons lie over the HUD (sorting order 0) and under the rating prompt.
inline constexpr int kLessonSortingOrder = 10;

const sr::ObjectTemplate& TutorialTemplate();

} // namespace content::tutorial
