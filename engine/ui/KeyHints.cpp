/*
 * Puts a tag with a key's label on the controls that the bindings work, for the kind of input used
 * last. Input rebuilds the hints only when that kind or the binding table's revision changes, but
 * looks the controls up every frame, so one that appears later gets its tag too. Tags are children
 * of their controls, found again by name and then shown, hidden or relabelled instead of being
 * made anew.
 */
#include "engine/ui/KeyHints.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/ControlBindings.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/UiSystem.hpp"

namespace sr::ui {
namespace {

constexpr const char* kHintName = "KeyHint";
constexpr const char* kGamepadPrefix = "Gamepad";
// The tag, in reference units: its height, the width a letter takes, its inset from the corner.
constexpr float kTagHeight = 46, kLetterWidth = 22, kTagPadding = 24, kTagInset = 6;
constexpr int kTagFont = 30;
constexpr Color kTagColor{0.04f, 0.04f, 0.08f, 0.85f};
constexpr Color kTagText{1, 1, 1, 1};

// "Esc" gives 24 + 22 * 3 = 90 units.
float TagWidth(const std::string& label) {
    return kTagPadding + kLetterWidth * float(label.size());
}

bool IsGamepad(const std::string& key) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return key.rfind(kGamepadPrefix, 0) == 0;
}

Object& MakeTag(World& world, Object& control, const std::string& label) {
    Object& tag = world.CreateObject(kHintName, &control);
    const float width = TagWidth(label);
    tag.AddComponent<ScreenRect>(ScreenRectDef{.anchorMin = {0, 0},
                                               .anchorMax = {0, 0},
                                               .pivot = {0, 0},
                                               .anchoredPosition = {kTagInset, kTagInset},
                                               .size = {width, kTagHeight}});
    tag.AddComponent<Image>(ImageDef{.color = kTagColor, .sprite = "rounded", .raycastTarget = false});
    Object& text = world.CreateObject("Label", &tag);
    text.AddComponent<Text>(TextDef{.text = label, .color = kTagText, .fontSize = kTagFont});
    return tag;
}

// The name is the only mark of a tag, so no other child of a control may be called "KeyHint".
Object* TagOf(Object& control) {
    for (Transform* child : control.GetTransform().Children())
        if (child->GetObject().Name() == kHintName) return &child->GetObject();
    return nullptr;
}

} // namespace

std::string KeyHints::KeyLabel(const std::string& key) {
    if (key == "Escape") return "Esc";
    if (!IsGamepad(key)) return key;
    std::string button = key.substr(std::char_traits<char>::length(kGamepadPrefix));
    // "GamepadDpadUp" has become "DpadUp" here and ends as "D-pad Up".
    if (button.rfind("Dpad", 0) == 0) return "D-pad " + button.substr(4);
    if (button == "RightTrigger") return "RT";
    if (button == "LeftTrigger") return "LT";
    return button;
}

std::map<std::string, std::string> KeyHints::HintsOf(const BindingTable& table, InputKind kind) {
    const bool gamepad = kind == InputKind::Gamepad;
    std::map<std::string, std::string> hints;
    // Bindings go in before the back keys, and emplace keeps what is there, so a control with both
    // shows its bound key.
    for (const ControlBinding& b : table.bindings)
        if (IsGamepad(b.key) == gamepad)
            for (const std::string& control : b.controls)
                hints.emplace(control, KeyLabel(b.key)); // the first key of the kind stays
    for (const std::string& key : table.backKeys)
        if (IsGamepad(key) == gamepad)
            for (const std::string& control : table.backControls)
                hints.emplace(control, KeyLabel(key));
    return hints;
}

void KeyHints::HideAll() {
    // The reference is checked because a tag may have been destroyed since it was made.
    for (const Ref<Object>& tag : made_)
        if (Object* o = tag.Get()) o->SetActive(false);
}

void KeyHints::Input(World& world) {
    const InputKind kind = world.GetInput().LastKind();
    auto* ui = world.GetSystem<UiSystem>();
    auto* bindings = world.GetSystem<ControlBindings>();
    if (!PlaysByKeys(kind) || !ui || !bindings) {
        // Once a kind not played by keys has been recorded, the tags are already hidden and later
        // frames skip this.
        if (PlaysByKeys(shownKind_)) HideAll();
        shownKind_ = kind;
        return;
    }
    if (kind != shownKind_ || bindings->Revision() != tableSeen_) {
        // Another hand, or keys the player chose: the tags say the new keys (and a control no key
        // works any more loses its tag).
        HideAll();
        shownKind_ = kind;
        tableSeen_ = bindings->Revision();
        hints_ = HintsOf(bindings->Table(), kind);
        names_.clear();
        for (const auto& [name, label] : hints_)
            names_.push_back(name);
    }
    // The result runs parallel to `names_`, with null for a name not found, so the index below
    // leads back to the label.
    const std::vector<Object*> found = ui->FindControls(names_);
    for (size_t i = 0; i < found.size(); ++i) {
        Object* control = found[i];
        if (!control) continue;
        const std::string& label = hints_[names_[i]];
        Object* tag = TagOf(*control);
        if (!tag) {
            made_.emplace_back(&MakeTag(world, *control, label));
            continue;
        }
        // Brings back a tag that HideAll put away; controls without a hint are not visited, so
        // theirs stay hidden.
        tag->SetActive(true);
        for (Transform* child : tag->GetTransform().Children())
            if (auto* text = child->GetObject().GetComponent<Text>(); text && text->text != label) {
                text->text = label;
                // The box follows its label: from "E" to "Space" it grows from 46 to 134 units.
                if (auto* rect = tag->GetComponent<ScreenRect>()) rect->size.x = TagWidth(label);
            }
    }
}

void KeyHints::SceneUnloaded(World&) {
    made_.clear();
    // Makes the next kind played by keys count as a change, so the hints are rebuilt for the new
    // scene.
    shownKind_ = InputKind::None;
}

} // namespace sr::ui
