#pragma once
/// Frame stage 3: routes pointer reports to UI controls.
///
/// Each report goes to the topmost shown raycast target under the pointer: canvases by sorting order
/// (highest first), within a canvas later siblings over earlier ones and children over their parent;
/// only objects active in the hierarchy count. From that graphic the pointer goes to the nearest
/// control on its object or an ancestor (a live Button, Slider or PointerHandler); a graphic with no
/// control above it swallows the pointer, as a panel does.
///
/// Every pointer id keeps its own press, so one finger can hold a control while another taps a
/// second one. Down presses the control under it (OnPointerDown); Up releases the control that took
/// the press (OnPointerUp), and a Button clicks when the same pointer comes up over it again. A Down
/// for a pointer that still holds a press first releases that press without a click.
///
/// Add the system to the world before objects with canvases are made: a canvas joins the system
/// when it becomes active and enabled.

#include "engine/core/Handle.hpp"
#include "engine/core/System.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/ComponentKinds.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/UiTypes.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sr {
class Object;
class World;
} // namespace sr

namespace sr::ui {

class Canvas;

class UiSystem : public System {
public:
    explicit UiSystem(World& world) : world_(world) {}

    /// The window's size in pixels; 1920 x 1080 until the window layer sets it.
    void SetScreenSize(float width, float height) { screen_ = {width, height}; }
    Vec2 ScreenSize() const { return screen_; }
    /// Window pixels kept free at each edge (a notch, rounded corners, a system bar): canvases lay
    /// out in what is left. None until the window layer sets them.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    void SetSafeInsets(Insets insets) { insets_ = insets; }
    /// The safe area in window pixels: the screen less the insets (never less than empty).
    Rect SafeArea() const;
    /// Window pixels per reference unit of `canvas` now.
    float CanvasScale(const Canvas& canvas) const;
    /// The placement of `canvas`'s root now: its safe area in reference units.
    Placement CanvasRoot(const Canvas& canvas) const;

    /// A control shown now (active under a live canvas, its rectangle not empty) and its rectangle
    /// in window pixels, for reports and checks of the layout.
    struct ShownControl {
        Object* control;
        Rect rect;
    };
    /// Every shown control, topmost canvas first, each canvas in the order its tree is drawn.
    std::vector<ShownControl> ShownControls() const;

    /// Routes the controls' queued presses (Press, Release, Click), then the frame's pointer reports.
    void Input(World& world) override;
    /// Drops presses and queued reports of the old scene.
    void SceneUnloaded(World& world) override;

    /// Handles one report at once: the path every report takes.
    void Route(const PointerReport& report);
    /// Called with every report Route takes, before it is handled (a recording of the run's input
    /// watches here); empty: none.
    void SetRouteWatcher(std::function<void(const PointerReport&)> watcher) { watcher_ = std::move(watcher); }

    struct Hit {
        Object* graphic = nullptr; ///< object of the topmost raycast target, or null
        Object* control = nullptr; ///< control that takes the pointer, or null when it is swallowed
    };
    /// What a pointer at `pixel` would reach now.
    Hit Raycast(Vec2 pixel) const;

    /// The window-pixel rectangle of an object under a canvas (layout, then its transform's offset and
    /// scale; Placement.hpp), or nothing when no canvas holds it.
    std::optional<Rect> PixelRect(const Object& object) const;
    /// Moves `object` (which needs a ScreenRect) so its pivot lands on a window pixel, such as a
    /// camera's projection of a world point. False when it has no ScreenRect or no canvas.
    bool PlaceAtScreenPoint(Object& object, Vec2 pixel) const;

    /// The topmost control with this name that is active under a live canvas, or null.
    Object* FindControl(std::string_view name) const;
    /// `FindControl` of each name (null where none), in one walk of the canvases.
    std::vector<Object*> FindControls(std::span<const std::string> names) const;
    /// `FindControl` of each name, kept only where a finger at the centre of its rectangle would
    /// reach it now (the rectangle not empty, no other raycast target over it there); null
    /// elsewhere. One walk of the canvases for all the names and all their centres.
    std::vector<Object*> ReachableControls(std::span<const std::string> names) const;

    // Pressing controls without coordinates, for scripts and the bot. Each queues a pointer report at
    // the centre of the control, routed like any other at the next input stage (this frame's, when
    // called before it). They queue nothing and return false when the control is missing, hidden or
    // covered there by another raycast target. The default pointer id is the control's own
    // (ScriptPointerId), so several controls can be held at once.
    bool Press(std::string_view control);
    bool Press(Object& control, std::optional<int64_t> pointerId = std::nullopt);
    /// Queues the release of a press that `pointerId` holds on the control; false when it holds none.
    bool Release(std::string_view control);
    bool Release(Object& control, std::optional<int64_t> pointerId = std::nullopt);
    /// Press and release in one go: a click for a Button.
    bool Click(std::string_view control);
    bool Click(Object& control, std::optional<int64_t> pointerId = std::nullopt);

    /// Pointer id of presses made by name: far above the ids of the mouse and of fingers.
    static int64_t ScriptPointerId(const Object& control);
    /// The control that `pointerId` holds pressed, or null.
    Object* PressedControl(int64_t pointerId) const;
    /// Every control some pointer holds pressed now (a control held by two pointers is listed
    /// twice), for the renderer's pressed look.
    std::vector<Object*> PressedControls() const;

    /// Live root canvases, topmost first: by sorting order, highest first; equal orders, the one
    /// that became live later first. Canvases inside canvases are part of their root's tree.
    std::vector<Canvas*> Ordered() const;

private:
    friend class Canvas;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    /// The object's placement on its root canvas and that canvas's scale, or nothing off canvases.
    std::optional<Placement> PlacementOf(const Object& object, float& scale) const;
    bool Reachable(Object& control, Vec2& centre) const;
    void Down(const PointerReport& report);
    void Up(const PointerReport& report);
    void Drag(Object& control, Vec2 pixel);

    World& world_;
    Vec2 screen_{1920, 1080};
    Insets insets_{};
    std::vector<Canvas*> canvases_;          // in the order they became live
    std::map<int64_t, Ref<Object>> pressed_; // pointer id -> control it holds
    std::map<int64_t, Ref<Object>> held_;    // presses queued by Press and not yet released
    std::vector<PointerReport> queued_;
    std::function<void(const PointerReport&)> watcher_;
    mutable ComponentKinds kinds_;
};

} // namespace sr::ui
