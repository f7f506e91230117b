/*
 * Turns pointer positions into controls and presses on them. Ordered ranks the root canvases, and
 * the tree walks below compose each object's placement from its parent's, so hit tests, name
 * searches and pixel rectangles share the same geometry. Press and Release queue reports that
 * Input sends through Route, ahead of the frame's own pointer reports. Route hands them to Down,
 * Up or Drag, which share pressed_, the map from pointer id to the control it holds. held_ covers
 * the gap between a queued press and its routing, so a release can be queued right behind it.
 */
#include "engine/ui/UiSystem.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <utility>

namespace sr::ui {

namespace {

// A disabled Button or Slider does not make its object a control, so the search for a control goes
// on to the ancestors.
bool IsControl(ComponentKinds& kinds, const Object& o) {
    for (const auto& c : o.Components())
        if (c->IsActiveAndEnabled() && kinds.Of(*c).takesPointer) return true;
    return false;
}

// Starts at the parent, so a canvas's own object does not count and a root canvas gives false.
bool HasCanvasAbove(const Object& o) {
    for (const Transform* t = o.GetTransform().Parent(); t; t = t->Parent())
        if (t->GetObject().GetComponent<Canvas>()) return true;
    return false;
}

/// The topmost shown raycast target under `point` (canvas units) in the subtree of `o`.
Object* HitIn(Object& o, const Placement& placement, Vec2 point) {
    if (!o.ActiveInHierarchy()) return nullptr;
    const auto& children = o.GetTransform().Children();
    // Children go last to first and before their parent, the reverse of drawing order, so the
    // first hit is the topmost one.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Object& child = (*it)->GetObject();
        if (Object* hit = HitIn(child, PlaceChild(child, placement), point)) return hit;
    }
    // Tested after the children, not before them: a child may stick out of its parent's rectangle
    // and must still be hittable there.
    if (!placement.CanvasRect().Contains(point)) return nullptr;
    for (const Graphic* g : o.GetComponents<Graphic>())
        if (g->raycastTarget && g->Shown()) return &o;
    return nullptr;
}

// Searches in the same order as HitIn, so of two controls with one name the topmost is found. An
// object that has the name but is no control is passed over and the search goes on.
Object* FindIn(ComponentKinds& kinds, Object& o, std::string_view name) {
    if (!o.ActiveInHierarchy()) return nullptr;
    const auto& children = o.GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Object* found = FindIn(kinds, (*it)->GetObject(), name)) return found;
    return o.Name() == name && IsControl(kinds, o) ? &o : nullptr;
}

/// `FindIn` for many names at once: fills each empty slot of `found` with the first control of
/// its name in `FindIn`'s order; `left` counts the empty slots.
void FindAllIn(ComponentKinds& kinds, Object& o, std::span<const std::string> names,
               std::vector<Object*>& found, size_t& left) {
    // Once each slot is filled, the rest of the tree is skipped. Slots filled in an earlier canvas
    // are kept, so the upper canvas wins.
    if (left == 0 || !o.ActiveInHierarchy()) return;
    const auto& children = o.GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        FindAllIn(kinds, (*it)->GetObject(), names, found, left);
    // Worked out at most once per object, and not at all unless one of the open names matches,
    // since it scans the components.
    std::optional<bool> control;
    for (size_t i = 0; i < names.size(); ++i) {
        if (found[i] || o.Name() != names[i]) continue;
        if (!control) control = IsControl(kinds, o);
        // Being a control does not depend on which name matched, so no other slot could take this
        // object either.
        if (!*control) return;
        found[i] = &o;
        --left;
    }
}

/// What one walk of the canvases gathers for `ReachableControls`: the controls of the names, as
/// `FindAllIn` finds them, with their rectangles, and every shown raycast target with its
/// rectangle in the order `HitIn` tries them, so any point's hit is the first target holding it.
struct ControlWalk {
    struct Target {
        Object* object;
        size_t canvas; // index into `scales`
        Rect rect;     // canvas units
    };
    ComponentKinds* kinds = nullptr;
    std::span<const std::string> names;
    std::vector<Object*> found;
    std::vector<Rect> pixelRects;
    std::vector<Target> targets;
    std::vector<float> scales; // each walked canvas's pixels per unit
    std::vector<Object*> roots;

    /// Starts a walk for `names`, keeping the lists' room from the last one.
    void Begin(ComponentKinds& k, std::span<const std::string> n) {
        // found and pixelRects are reset to one entry per name, as the walk and the final check
        // index them by the name's position.
        kinds = &k;
        names = n;
        found.assign(n.size(), nullptr);
        pixelRects.assign(n.size(), Rect{});
        targets.clear();
        scales.clear();
        roots.clear();
    }

    /// What the walk needs of an object's components, read in one pass.
    struct Parts {
        const ScreenRect* rect = nullptr; // its first, as GetComponent finds it
        bool target = false;              // a shown graphic of it catches pointers
        bool control = false;             // IsControl
    };
    Parts Read(const Object& o) {
        Parts parts;
        for (const auto& c : o.Components()) {
            const ComponentKinds::Kind& kind = kinds->Of(*c);
            // Stands before the Destroyed test because IsControl makes no such test; moving it
            // below would let the two disagree.
            if (kind.takesPointer && c->IsActiveAndEnabled()) parts.control = true;
            if (c->Destroyed()) continue;
            if (!parts.rect) parts.rect = kind.AsScreenRect(*c);
            if (const Graphic* g = kind.AsGraphic(*c); g && g->raycastTarget && g->Shown())
                parts.target = true;
        }
        return parts;
    }

    void In(Object& o, const Placement& placement, const Parts& parts) {
        const auto& children = o.GetTransform().Children();
        // Must keep HitIn's order: children last to first, then the object itself. ControlAt
        // relies on the order of `targets` alone to tell what lies on top.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Object& child = (*it)->GetObject();
            // In does not test `o` itself, so the caller checks the root and this line checks each
            // child.
            if (!child.ActiveInHierarchy()) continue;
            const Parts childParts = Read(child);
            In(child, PlaceChild(child, childParts.rect, placement), childParts);
        }
        // A name on an object that is no control finds nothing.
        if (parts.control)
            for (size_t i = 0; i < names.size(); ++i) {
                if (found[i] || o.Name() != names[i]) continue;
                found[i] = &o;
                // The last scale is that of the canvas being walked, as ReachableControls pushes
                // it before calling In.
                pixelRects[i] = placement.CanvasRect().Scaled(scales.back());
            }
        if (parts.target) targets.push_back({&o, scales.size() - 1, placement.CanvasRect()});
    }

    /// `Raycast(pixel).control`, from what the walk gathered.
    Object* ControlAt(Vec2 pixel) const {
        for (const Target& t : targets) {
            // Targets are kept in canvas units, so the pixel is divided by the scale of the canvas
            // each target belongs to.
            if (!t.rect.Contains(pixel / scales[t.canvas])) continue;
            for (Transform* tr = &t.object->GetTransform(); tr; tr = tr->Parent()) {
                if (IsControl(*kinds, tr->GetObject())) return &tr->GetObject();
                // The root is itself tested as a control first; what lies above it is not part of
                // this canvas.
                if (&tr->GetObject() == roots[t.canvas]) break;
            }
            // The topmost target decides alone. With no control above it, it swallows the point,
            // and targets further down the list are not tried.
            return nullptr;
        }
        return nullptr;
    }
};

/// The live pointer handlers of an object, collected before any runs (a handler may add components).
std::vector<std::pair<Component*, PointerHandler*>> Handlers(const Object& o) {
    std::vector<std::pair<Component*, PointerHandler*>> out;
    for (const auto& c : o.Components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get())) out.emplace_back(c.get(), h);
    return out;
}

/// The root canvas holding `o`, and the path from just below it down to `o`.
Canvas* RootCanvas(const Object& o, std::vector<const Object*>& path) {
    // Each canvas met on the way up replaces the one before, so the outermost wins. For a label in
    // a panel on a canvas, the path is label, panel, canvas with rootDepth 3; cutting to 2 and
    // reversing gives panel, label. For the root canvas's own object the path ends up empty.
    Canvas* root = nullptr;
    size_t rootDepth = 0;
    path.clear();
    for (const Transform* t = &o.GetTransform(); t; t = t->Parent()) {
        path.push_back(&t->GetObject());
        if (Canvas* c = t->GetObject().GetComponent<Canvas>()) {
            root = c;
            rootDepth = path.size();
        }
    }
    if (!root) return nullptr;
    path.resize(rootDepth - 1); // drop the canvas and what lies above it
    std::reverse(path.begin(), path.end());
    return root;
}

} // namespace

void UiSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice keeps its first position, which decides ties in Ordered.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    auto it = std::find(canvases_.begin(), canvases_.end(), &canvas);
    if (it != canvases_.end()) canvases_.erase(it);
}

std::vector<Canvas*> UiSystem::Ordered() const {
    std::vector<Canvas*> out;
    // Walking backwards puts the latest canvas first, and the stable sort keeps that among equal
    // orders. Canvases A (0), B (5), C (0), added in that order, come out as B, C, A.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if (!HasCanvasAbove((*it)->GetObject())) out.push_back(*it);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    return out;
}

Rect UiSystem::SafeArea() const {
    // With a 1920 pixel wide screen and insets of 100 left and 20 right, the area starts at x 100
    // and is 1800 wide. Insets larger than the screen give a width of 0, with the corner held at
    // the screen's edge.
    const float w = std::max(0.0f, screen_.x - insets_.left - insets_.right);
    const float h = std::max(0.0f, screen_.y - insets_.top - insets_.bottom);
    return {std::min(insets_.left, screen_.x), std::min(insets_.top, screen_.y), w, h};
}

float UiSystem::CanvasScale(const Canvas& canvas) const {
    return canvas.ScaleFactor(SafeArea().Size());
}

Placement UiSystem::CanvasRoot(const Canvas& canvas) const {
    return RootPlacement(canvas.UnitRect(SafeArea()));
}

namespace {
void ShownIn(ComponentKinds& kinds, Object& o, const Placement& placement, float scale,
             std::vector<UiSystem::ShownControl>& out) {
    // Visits a parent before its children and siblings first to last, the opposite of HitIn,
    // because the list follows drawing order.
    if (!o.ActiveInHierarchy()) return;
    const Rect px = placement.CanvasRect().Scaled(scale);
    // An object with an empty rectangle is left out, but its children are still visited.
    if (IsControl(kinds, o) && px.width > 0 && px.height > 0) out.push_back({&o, px});
    for (Transform* child : o.GetTransform().Children())
        ShownIn(kinds, child->GetObject(), PlaceChild(child->GetObject(), placement), scale, out);
}
} // namespace

std::vector<UiSystem::ShownControl> UiSystem::ShownControls() const {
    std::vector<ShownControl> out;
    for (Canvas* canvas : Ordered())
        ShownIn(kinds_, canvas->GetObject(), CanvasRoot(*canvas), CanvasScale(*canvas), out);
    return out;
}

UiSystem::Hit UiSystem::Raycast(Vec2 pixel) const {
    for (Canvas* canvas : Ordered()) {
        Object& root = canvas->GetObject();
        // Placements are in canvas units, so the pixel is converted with this canvas's own scale.
        Object* graphic = HitIn(root, CanvasRoot(*canvas), pixel / CanvasScale(*canvas));
        // A canvas with no target at this point lets the pointer through to the next one below.
        if (!graphic) continue;
        for (Transform* t = &graphic->GetTransform(); t; t = t->Parent()) {
            if (IsControl(kinds_, t->GetObject())) return {graphic, &t->GetObject()};
            if (&t->GetObject() == &root) break;
        }
        return {graphic, nullptr};
    }
    return {};
}

// `scale` is written only when a canvas is found; otherwise the caller's value stays.
std::optional<Placement> UiSystem::PlacementOf(const Object& object, float& scale) const {
    std::vector<const Object*> path;
    Canvas* canvas = RootCanvas(object, path);
    if (!canvas) return std::nullopt;
    scale = CanvasScale(*canvas);
    Placement p = CanvasRoot(*canvas);
    // Placements build on each other, so the path has to run from just below the canvas down to
    // the object.
    for (const Object* o : path)
        p = PlaceChild(*o, p);
    return p;
}

std::optional<Rect> UiSystem::PixelRect(const Object& object) const {
    float scale = 1;
    auto p = PlacementOf(object, scale);
    if (!p) return std::nullopt;
    return p->CanvasRect().Scaled(scale);
}

bool UiSystem::PlaceAtScreenPoint(Object& object, Vec2 pixel) const {
    auto* rect = object.GetComponent<ScreenRect>();
    const Transform* parentT = object.GetTransform().Parent();
    float scale = 1;
    // It is the parent's placement that matters, as the object's own layout is what gets changed.
    auto parent = parentT ? PlacementOf(parentT->GetObject(), scale) : std::nullopt;
    if (!rect || !parent) return false;
    // Undo the parents' scaling to find the point in the layout space the object is placed in.
    const Affine2& m = parent->toCanvas;
    // A parent scaled to zero on an axis maps all points there to one, so there is no way back and
    // the division below would be by zero.
    if (m.scale.x == 0 || m.scale.y == 0) return false;
    Vec2 canvasPoint = pixel / scale;
    // For x with canvas scale 2, parent scale 0.5 and offset 50: pixel 400 is canvas unit 200, and
    // (200 - 50) / 0.5 gives layout point 300.
    Vec2 layoutPoint{(canvasPoint.x - m.offset.x) / m.scale.x, (canvasPoint.y - m.offset.y) / m.scale.y};
    Vec3 move = object.GetTransform().LocalPosition();
    // The transform's local position shifts the object after layout, so it is taken off first: for
    // layout point 300 and a local x of 20, the pivot is laid out at 280.
    rect->PlacePivotAt(layoutPoint - Vec2{move.x, move.y}, parent->layout);
    return true;
}

Object* UiSystem::FindControl(std::string_view name) const {
    for (Canvas* canvas : Ordered())
        if (Object* found = FindIn(kinds_, canvas->GetObject(), name)) return found;
    return nullptr;
}

std::vector<Object*> UiSystem::FindControls(std::span<const std::string> names) const {
    std::vector<Object*> found(names.size(), nullptr);
    size_t left = names.size();
    for (Canvas* canvas : Ordered())
        FindAllIn(kinds_, canvas->GetObject(), names, found, left);
    return found;
}

std::vector<Object*> UiSystem::ReachableControls(std::span<const std::string> names) const {
    // The bot walks once a frame: the lists keep their room from one walk to the next.
    static thread_local ControlWalk walk;
    // The walk outlives the call, so everything from the last one must be reset here, including
    // pointers to objects that may be gone.
    walk.Begin(kinds_, names);
    for (Canvas* canvas : Ordered()) {
        Object& root = canvas->GetObject();
        // Scale and root are pushed even for an inactive root, which keeps the two lists in step
        // under one canvas index.
        walk.scales.push_back(CanvasScale(*canvas));
        walk.roots.push_back(&root);
        if (root.ActiveInHierarchy()) walk.In(root, CanvasRoot(*canvas), walk.Read(root));
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const Rect& r = walk.pixelRects[i];
        // Runs after all canvases are walked, when `targets` is complete. If the topmost control
        // of a name is covered, its slot becomes null; a lower one with the same name is not
        // tried.
        if (walk.found[i] && (r.width <= 0 || r.height <= 0 || walk.ControlAt(r.Center()) != walk.found[i]))
            walk.found[i] = nullptr;
    }
    return walk.found;
}

int64_t UiSystem::ScriptPointerId(const Object& control) {
    // The 1 is widened to 64 bits before the shift, which would overflow a 32-bit int. Handle
    // index 7 gives 1099511627783.
    return (int64_t{1} << 40) + control.GetHandleId().index;
}

Object* UiSystem::PressedControl(int64_t pointerId) const {
    auto it = pressed_.find(pointerId);
    // Also null when the control was destroyed while held, as the map keeps a weak handle.
    return it == pressed_.end() ? nullptr : it->second.Get();
}

std::vector<Object*> UiSystem::PressedControls() const {
    std::vector<Object*> out;
    for (const auto& [id, ref] : pressed_)
        if (Object* o = ref.Get()) out.push_back(o);
    return out;
}

// Presses by name.

bool UiSystem::Reachable(Object& control, Vec2& centre) const {
    if (!control.ActiveInHierarchy()) return false;
    auto rect = PixelRect(control);
    if (!rect) return false;
    centre = rect->Center();
    // Comparing with the exact control also fails when the centre lands on a nested control or on
    // no raycast target at all.
    return Raycast(centre).control == &control;
}

bool UiSystem::Press(std::string_view control) {
    Object* o = FindControl(control);
    return o && Press(*o);
}

bool UiSystem::Press(Object& control, std::optional<int64_t> pointerId) {
    Vec2 centre;
    if (!Reachable(control, centre)) return false;
    int64_t id = pointerId.value_or(ScriptPointerId(control));
    queued_.push_back({.pointerId = id, .phase = PointerReport::Phase::Down, .x = centre.x, .y = centre.y});
    // pressed_ is not filled until the report is routed, so this entry is what lets Release accept
    // the control before then.
    held_[id] = &control;
    return true;
}

bool UiSystem::Release(std::string_view control) {
    // A held control may have been hidden since it was pressed; its release still counts.
    for (auto& [id, ref] : held_)
        if (Object* o = ref.Get(); o && o->Name() == control) return Release(*o, id);
    Object* o = FindControl(control);
    return o && Release(*o);
}

bool UiSystem::Release(Object& control, std::optional<int64_t> pointerId) {
    int64_t id = pointerId.value_or(ScriptPointerId(control));
    auto held = held_.find(id);
    // The press may still be waiting in the queue (held_) or already be routed (pressed_); either
    // one counts, but it must be by this same pointer id.
    bool holds = (held != held_.end() && held->second == &control) || PressedControl(id) == &control;
    if (!holds) return false;
    if (held != held_.end()) held_.erase(held);
    // The position matters just for the click test: Up finds the control by pointer id, so one
    // that has left its canvas still gets its release.
    Vec2 centre = PixelRect(control).value_or(Rect{}).Center();
    queued_.push_back({.pointerId = id, .phase = PointerReport::Phase::Up, .x = centre.x, .y = centre.y});
    return true;
}

bool UiSystem::Click(std::string_view control) {
    Object* o = FindControl(control);
    return o && Click(*o);
}

bool UiSystem::Click(Object& control, std::optional<int64_t> pointerId) {
    // Both reports wait in the queue in this order, so the next Input routes the press and the
    // release in the same frame.
    return Press(control, pointerId) && Release(control, pointerId);
}

// Routing.

void UiSystem::Input(World& world) {
    std::vector<PointerReport> queued;
    // Handlers may call Press or Click while these are routed. Those reports land in the emptied
    // queued_ and wait for the next Input, and the loop's own list does not change under it.
    queued.swap(queued_);
    for (const PointerReport& r : queued)
        Route(r);
    // By index: a handler may push further reports, which are routed in this frame too.
    const auto& reports = world.GetInput().Pointers();
    // The size is read again on each pass, and the report is copied so that it stays valid if a
    // push moves the list's storage.
    for (size_t i = 0; i < reports.size(); ++i)
        Route(PointerReport(reports[i]));
}

void UiSystem::SceneUnloaded(World&) {
    // Presses are dropped without OnPointerUp; an Up that arrives later for such a pointer finds
    // no entry and is ignored.
    pressed_.clear();
    held_.clear();
    queued_.clear();
}

void UiSystem::Route(const PointerReport& report) {
    if (watcher_) watcher_(report);
    switch (report.phase) {
    case PointerReport::Phase::Down:
        Down(report);
        break;
    case PointerReport::Phase::Up:
        Up(report);
        break;
    case PointerReport::Phase::Move:
        // A move goes to the control that holds the press, even when the pointer has left its
        // rectangle; without a press it does nothing.
        if (Object* control = PressedControl(report.pointerId)) Drag(*control, {report.x, report.y});
        break;
    }
}

void UiSystem::Down(const PointerReport& report) {
    PointerEvent event{report.pointerId, {report.x, report.y}};
    if (auto it = pressed_.find(report.pointerId); it != pressed_.end()) {
        // The Up of the earlier press was lost: release it without a click.
        Ref<Object> old = it->second;
        // Erased before the handlers run, so the pointer already counts as free if they ask, and
        // the copied handle is used from here on.
        pressed_.erase(it);
        if (Object* o = old.Get())
            for (auto [component, handler] : Handlers(*o))
                if (component->IsActiveAndEnabled()) handler->OnPointerUp(event);
    }
    // Looked up after the old press is released, so changes its handlers made to the screen count.
    Object* control = Raycast(event.position).control;
    if (!control) return;
    Ref<Object> ref(control);
    // Recorded before the handlers run, so PressedControl already names this control when they
    // ask.
    pressed_[report.pointerId] = ref;
    for (auto [component, handler] : Handlers(*control))
        if (component->IsActiveAndEnabled()) handler->OnPointerDown(event);
    // The handle is read again because a handler may have destroyed the control. Dragging at once
    // makes a slider jump to the pressed point without waiting for a move.
    if (Object* still = ref.Get()) Drag(*still, event.position);
}

void UiSystem::Up(const PointerReport& report) {
    auto it = pressed_.find(report.pointerId);
    // The press hit no control or was dropped, so there is nothing to release.
    if (it == pressed_.end()) return;
    Ref<Object> ref = it->second;
    pressed_.erase(it);
    Object* control = ref.Get();
    if (!control) return;
    PointerEvent event{report.pointerId, {report.x, report.y}};
    // Where the pointer came up is judged before the handlers run, as they may change the screen.
    bool over = Raycast(event.position).control == control;
    for (auto [component, handler] : Handlers(*control))
        if (component->IsActiveAndEnabled()) handler->OnPointerUp(event);
    // The handlers above may have destroyed the control, so the handle is tested again before its
    // buttons are read.
    if (!over || !ref) return;
    for (Button* b : control->GetComponents<Button>())
        if (b->IsActiveAndEnabled() && b->interactable) b->NotifyClick();
}

void UiSystem::Drag(Object& control, Vec2 pixel) {
    Slider* slider = control.GetComponent<Slider>();
    if (!slider || !slider->IsActiveAndEnabled() || !slider->interactable) return;
    auto rect = PixelRect(control);
    // The position along the rectangle becomes a fraction: with x 100 and width 200, pixel 150
    // gives 0.25. Past the right end, pixel 320 gives 1.1, which is passed on as it is. The width
    // test keeps an empty rectangle from dividing by zero.
    if (rect && rect->width > 0) slider->SetNormalizedValue((pixel.x - rect->x) / rect->width);
}

} // namespace sr::ui
