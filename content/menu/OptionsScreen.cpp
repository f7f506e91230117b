/*
 * Lays out the options screen and ties its controls to the OptionsPanel component that sits on the
 * screen's own object. The value and key texts are created here and handed to the panel, while the
 * buttons call back into it with a step of -1 or 1, a flip, or the index of a key. The screen is
 * built hidden; the entry button shows it and BACK hides it again.
 */
#include "content/menu/OptionsScreen.hpp"

#include "content/input/Bindings.hpp"
#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "menu/OptionsPanel.hpp"

#include <string>

namespace content::menu {
namespace {

using namespace content::ui;
using sr::ui::TextAlignment;

// On the 1920 x 1080 reference, from the centre: the settings on the left, the keys on the right.
constexpr Color kBackdrop{0.03f, 0.04f, 0.1f, 0.97f};
// Centres of the two columns. The offsets used in Row keep the left one from overlapping itself:
// the label spans -900 to -540, the minus button -475 to -385, the value -375 to -205 and the plus
// button -195 to -105.
constexpr float kLeftX = -470, kRightX = 470;
constexpr float kFirstRowY = -300, kRowStep = 120, kKeyRowStep = 92;
constexpr Vec2 kRowLabelSize{360, 90};
constexpr Vec2 kStepSize{90, 90};
constexpr Vec2 kValueSize{170, 90};
constexpr Vec2 kSwitchSize{260, 90};
constexpr Vec2 kKeySize{640, 80};
constexpr Vec2 kBackSize{360, 110};
constexpr float kBackY = 440;
constexpr TextStyle kTitle{.fontSize = 84, .color = palette::kTitle};
constexpr TextStyle kLabel{.fontSize = 44, .alignment = TextAlignment::MiddleLeft};
constexpr TextStyle kValue{.fontSize = 44};
constexpr TextStyle kKeyLabel{.fontSize = 40, .alignment = TextAlignment::MiddleLeft};

sr::ui::ScreenRectDef At(float x, float y, Vec2 size) {
    return Centred({x, y}, size);
}

/// A row of the left column: its label, then either - value + or a switch.
struct Row {
    sr::Object& screen;
    float y;
    void Label(const char* text) const {
        Text(screen, std::string("Label ") + text, At(kLeftX - 250, y, kRowLabelSize), text, kLabel);
    }
    // Both buttons share one operation and differ only in the -1 or 1 they pass. The text between
    // them is returned empty, and the caller must store it in the panel, which otherwise has no
    // way to reach it.
    sr::ui::Text& Stepper(const std::string& name, game::OptionsPanel& panel,
                          void (game::OptionsPanel::*op)(int32_t)) {
        OnClick(Button(screen, name + "-down", At(kLeftX + 40, y, kStepSize), palette::kButton, "-", kValue),
                panel, op, int32_t{-1});
        sr::ui::Text& value = Text(screen, name + "-value", At(kLeftX + 180, y, kValueSize), "", kValue);
        OnClick(Button(screen, name + "-up", At(kLeftX + 320, y, kStepSize), palette::kButton, "+", kValue),
                panel, op, int32_t{1});
        return value;
    }
    sr::ui::Text& Switch(const std::string& name, game::OptionsPanel& panel,
                         void (game::OptionsPanel::*op)()) {
        sr::Object& button =
            Button(screen, name, At(kLeftX + 180, y, kSwitchSize), palette::kButton, "", kValue);
        OnClick(button, panel, op);
        // Qualified because Row's own Label member hides the free function of that name.
        return content::ui::Label(button, "", kValue);
    }
};

} // namespace

sr::Object& BuildOptionsScreen(sr::Object& canvasRoot, sr::Object& entry) {
    sr::Object& screen = Shade(canvasRoot, "options", kBackdrop, false);
    auto& panel = screen.AddComponent<game::OptionsPanel>();
    Text(screen, "Title", At(0, -440, {1200, 120}), "OPTIONS", kTitle);

    using Panel = game::OptionsPanel;
    struct Stepper {
        const char *label, *name;
        sr::Ref<sr::ui::Text> Panel::*value;
        void (Panel::*step)(int32_t);
    };
    struct Switch {
        const char *label, *name;
        sr::Ref<sr::ui::Text> Panel::*value;
        void (Panel::*flip)();
    };
    // Runs on through both loops: the steppers take -300, -180 and -60, the switches 60 and 180,
    // so a stepper added above moves the switches down.
    float y = kFirstRowY;
    for (const Stepper& r :
         {Stepper{"MUSIC", "options-music", &Panel::musicText, &Panel::StepMusic},
          Stepper{"EFFECTS", "options-effects", &Panel::effectsText, &Panel::StepEffects},
          Stepper{"RENDER SCALE", "options-scale", &Panel::scaleText, &Panel::StepScale}}) {
        Row row{screen, y};
        row.Label(r.label);
        // Parsed as panel.*(r.value): the member pointer in the table selects which text field of
        // the panel is set.
        panel.*r.value = &row.Stepper(r.name, panel, r.step);
        y += kRowStep;
    }
    for (const Switch& r :
         {Switch{"FULLSCREEN", "options-fullscreen", &Panel::fullscreenText, &Panel::SwitchFullscreen},
          Switch{"REDUCE MOTION", "options-motion", &Panel::motionText, &Panel::SwitchMotion}}) {
        Row row{screen, y};
        row.Label(r.label);
        panel.*r.value = &row.Switch(r.name, panel, r.flip);
        y += kRowStep;
    }

    Text(screen, "Keys", At(kRightX, kFirstRowY - 20, kKeySize), "KEYS (press one, then the new key)",
         {.fontSize = 36, .color = palette::kTitle});
    // The choices and the texts grow together, so the index passed to ChooseKey means the same
    // action in both lists. Leaving out an entry in one of them would shift all that follow.
    for (size_t i = 0; i < input::kKeyActions.size(); ++i) {
        const input::KeyAction& a = input::kKeyActions[i];
        panel.keyChoices.push_back({a.action, a.label, a.key});
        // Index 0 lies at -300 + 92 - 20 = -228 and index 6 at 324, where it ends at 364, above
        // BACK's edge at 385. An eighth key would span 376 to 456 and run into BACK.
        const float keyY = kFirstRowY + kKeyRowStep * float(i + 1) - 20;
        sr::Object& button = Button(screen, std::string("options-key-") + a.action,
                                    At(kRightX, keyY, kKeySize), palette::kButton, "", kKeyLabel);
        Text(button, "Action", At(-150, 0, {300, kKeySize.y}), a.label, kKeyLabel);
        panel.keyTexts.emplace_back(&Text(button, "Key", At(170, 0, {300, kKeySize.y}), a.key,
                                          {.fontSize = 40, .color = palette::kAccent}));
        OnClick(button, panel, &game::OptionsPanel::ChooseKey, static_cast<int32_t>(i));
    }

    sr::Object& back = Button(screen, "options-back", At(0, kBackY, kBackSize), palette::kAccent, "BACK",
                              {.fontSize = 48, .color = palette::kDark});
    ToggleOnClick(back, screen, false);
    ToggleOnClick(entry, screen, true);
    return screen;
}

} // namespace content::menu
