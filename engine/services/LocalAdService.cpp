/*
 * Plays adverts as panels built from ordinary UI objects, and answers listeners through a queue
 * stamped with frame numbers. A request logs a line and, for an interstitial or a video, goes
 * through `OpenPanel`, which dismisses the panel still up and builds the next. The panel's own
 * component runs the countdown in its update and reacts to the buttons. What a listener is to hear
 * goes into the queue, which the service and its panels share, and runs when
 * `DeliverNotifications` is called in a later frame.
 */
#include "engine/services/LocalAdService.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace sr {

// The service owns the queue and panels hold it weakly, so a panel that outlives the service finds
// nothing to push to.
class LocalAdService::Queue {
public:
    explicit Queue(World& world) : world_(world) {}

    /// Queues `fn` for the first frame after this one.
    void Push(std::function<void()> fn) {
        // Empty functions are dropped here, so callers can pass on a listener's callback without
        // checking that it was set.
        if (fn) pending_.push_back({world_.GetTime().frameCount, std::move(fn)});
    }
    /// Runs what was queued before this frame, in order; what those calls queue waits a frame.
    void Deliver() {
        // With `now` at 8, an entry stamped 7 runs and one stamped 8 stays, even if it was queued
        // before this call.
        const uint64_t now = world_.GetTime().frameCount;
        std::vector<std::function<void()>> due;
        std::vector<Pending> later;
        for (Pending& p : pending_) {
            if (p.frame < now)
                due.push_back(std::move(p.fn));
            else
                later.push_back(std::move(p));
        }
        // `pending_` must be settled before the first callback runs: a callback may request
        // another advert, and that pushes into the same vector.
        pending_ = std::move(later);
        for (auto& fn : due)
            fn();
    }

private:
    struct Pending {
        uint64_t frame;
        std::function<void()> fn;
    };
    World& world_;
    std::vector<Pending> pending_;
};

namespace {

constexpr const char* kLogPrefix = "Advert stand-in: ";
constexpr ui::Color kShade{0.04f, 0.04f, 0.1f, 1};
constexpr ui::Color kButton{0.95f, 0.8f, 0.2f, 1};
constexpr ui::Color kSkipButton{0.35f, 0.35f, 0.42f, 1};
constexpr ui::Color kLight{1, 1, 1, 1};
constexpr ui::Color kDark{0.05f, 0.05f, 0.08f, 1};

/// The panel of one advert: counts the real time it has been up and, for a video, holds the
/// listener until the player closes it after the countdown.
class AdvertPanel : public Component {
public:
    AdvertPanel(bool rewarded, float seconds, AdVideoListener listener,
                std::weak_ptr<LocalAdService::Queue> queue)
        : rewarded_(rewarded), seconds_(seconds), listener_(std::move(listener)), queue_(std::move(queue)) {}

    // `OpenPanel` fills both handles after adding the component; for an interstitial `countdown`
    // stays empty.
    Ref<Object> closeButton;
    Ref<ui::Text> countdown;

    /// The close button: a video watched to the end completes.
    void Close() {
        // Until the countdown ends the button is not up; nothing else may end a video early.
        if (closed_ || (rewarded_ && !ready_)) return;
        // Set before anything else, so that a second press cannot queue the reward twice.
        closed_ = true;
        if (rewarded_) {
            Log::Write(std::string(kLogPrefix) + "video watched to the end");
            // The reward is queued, not called, so the listener runs in a later frame and not
            // inside the button's click. `completed` is moved out, which is fine because `closed_`
            // bars a second use.
            if (auto queue = queue_.lock()) queue->Push(std::move(listener_.completed));
        }
        GetWorld().Destroy(GetObject());
    }
    /// The skip button: closed without the reward.
    void Skip() {
        if (closed_) return;
        // Nothing is queued on this path; the listener goes away with the panel.
        closed_ = true;
        Log::Write(std::string(kLogPrefix) + "video skipped");
        GetWorld().Destroy(GetObject());
    }
    /// Ends the panel without a reward (another advert replaces it).
    void Dismiss() {
        // Makes a later press on either button of the outgoing panel do nothing, so a replaced
        // video cannot still pay out.
        closed_ = true;
        GetWorld().Destroy(GetObject());
    }

protected:
    void OnCreate() override { shownAt_ = GetWorld().GetTime().unscaledTime; }
    void OnUpdate() override {
        // An interstitial has no countdown, and a video that is ready has finished its own.
        if (!rewarded_ || ready_) return;
        // Worked out from the start time, not summed per frame, so uneven frames add no drift.
        // With 5 seconds, shown at 100.0 and now 101.3, 3.7 are left and the text reads "Close in
        // 4"; rounding up means it never reads 0 while time remains.
        const double left = seconds_ - (GetWorld().GetTime().unscaledTime - shownAt_);
        if (left > 0) {
            if (ui::Text* t = countdown.Get())
                t->text = "Close in " + std::to_string(static_cast<int>(std::ceil(left)));
            return;
        }
        // Opens the check in `Close`, and stops further updates from touching the two controls.
        ready_ = true;
        if (Object* o = countdown.Get() ? &countdown->GetObject() : nullptr) o->SetActive(false);
        if (Object* o = closeButton.Get()) o->SetActive(true);
    }

private:
    bool rewarded_;
    float seconds_;
    AdVideoListener listener_;
    std::weak_ptr<LocalAdService::Queue> queue_;
    double shownAt_ = 0;
    bool ready_ = false;
    bool closed_ = false;
};

Object& AddText(World& world, Object& parent, const char* name, ui::ScreenRectDef rect, std::string text,
                int fontSize, ui::Color color) {
    Object& o = world.CreateObject(name, &parent);
    o.AddComponent<ui::ScreenRect>(rect);
    o.AddComponent<ui::Text>(ui::TextDef{.text = std::move(text), .color = color, .fontSize = fontSize});
    return o;
}

// The image and the button sit on one object, while the label is a child and therefore draws over
// the image.
Object& AddButton(World& world, Object& parent, const char* name, ui::ScreenRectDef rect, ui::Color color,
                  std::string label, ui::Color labelColor, std::function<void()> onClick) {
    Object& o = world.CreateObject(name, &parent);
    o.AddComponent<ui::ScreenRect>(rect);
    o.AddComponent<ui::Image>(ui::ImageDef{.color = color});
    o.AddComponent<ui::Button>().AddListener(std::move(onClick));
    Object& text = world.CreateObject("Label", &o);
    text.AddComponent<ui::Text>(ui::TextDef{.text = std::move(label), .color = labelColor, .fontSize = 56});
    return o;
}

/// A rectangle of `size` whose centre lies `offset` from the screen's centre (+y downward).
ui::ScreenRectDef Centred(ui::Vec2 offset, ui::Vec2 size) {
    return {.anchoredPosition = offset, .size = size};
}

} // namespace

LocalAdService::LocalAdService(World& world, LocalAdServiceDef def)
    : world_(world), def_(def), queue_(std::make_shared<Queue>(world)) {}

LocalAdService::~LocalAdService() = default;

void LocalAdService::Initialise(AdInitListener listener) {
    Log::Write(std::string(kLogPrefix) + "initialised, adverts enabled");
    // Only `success` is kept, since this service has no way to fail; `failure` is dropped with the
    // listener.
    if (listener.success) queue_->Push([success = std::move(listener.success)] { success(AdUser{"local"}); });
}

void LocalAdService::ShowBanner() {
    Log::Write(std::string(kLogPrefix) + "banner shown");
}

void LocalAdService::ShowInterstitial() {
    Log::Write(std::string(kLogPrefix) + "interstitial shown");
    OpenPanel(false, {});
}

void LocalAdService::ShowRewardedVideo(AdVideoListener listener) {
    Log::Write(std::string(kLogPrefix) + "rewarded video shown");
    // Copied first because the next line moves the whole listener into the panel, which needs only
    // `completed`.
    auto loaded = listener.loaded;
    OpenPanel(true, std::move(listener));
    queue_->Push(std::move(loaded));
}

void LocalAdService::ShowPrivacyPolicy() {
    Log::Write(std::string(kLogPrefix) + "privacy policy: no advertising service collects anything here");
}

void LocalAdService::ShowExitDialog() {
    Log::Write(std::string(kLogPrefix) + "no exit dialog of its own");
}

void LocalAdService::DeliverNotifications(World& /*world*/) {
    // Frames are counted by the world given at construction, so the argument is not needed.
    queue_->Deliver();
}

Object& LocalAdService::OpenPanel(bool rewarded, AdVideoListener listener) {
    // The handle is empty when no panel is up or its scene took it along. Otherwise the old panel
    // is dismissed before the new one exists, which keeps to one panel at a time.
    if (Object* old = panel_.Get())
        if (auto* panel = old->GetComponent<AdvertPanel>()) panel->Dismiss();

    Object& root = world_.CreateObject(kPanelName);
    root.AddComponent<ui::Canvas>(ui::CanvasDef{.sortingOrder = def_.sortingOrder});
    // Full screen and a raycast target: nothing under the advert can be pressed while it is up.
    root.AddComponent<ui::Image>(ui::ImageDef{.color = kShade});
    // Added before the buttons, whose click handlers are bound to this component.
    auto& panel = root.AddComponent<AdvertPanel>(rewarded, def_.videoSeconds, std::move(listener), queue_);

    AddText(world_, root, "Title", Centred({0, -260}, {1400, 170}), "Advert", 130, kLight);
    AddText(world_, root, "StandIn", Centred({0, -120}, {1600, 70}),
            rewarded ? "Advert - stand-in: a rewarded video, no network" : "Advert - stand-in: no network",
            44, kLight);
    Object& close = AddButton(world_, root, kCloseControl, Centred({0, 220}, {460, 130}), kButton, "Close",
                              kDark, ui::Bind(panel, &AdvertPanel::Close));
    panel.closeButton = &close;
    if (rewarded) {
        // The button is built for both kinds of advert but starts hidden for a video; `OnUpdate`
        // shows it through `closeButton`.
        close.SetActive(false);
        Object& count =
            AddText(world_, root, "Countdown", Centred({0, 60}, {800, 90}),
                    "Close in " + std::to_string(static_cast<int>(std::ceil(def_.videoSeconds))), 60, kLight);
        panel.countdown = count.GetComponent<ui::Text>();
        // Anchor and pivot are the same corner, so the offset sets the button 60 units in from the
        // right and 60 down.
        AddButton(world_, root, kSkipControl,
                  {.anchorMin = {1, 0},
                   .anchorMax = {1, 0},
                   .pivot = {1, 0},
                   .anchoredPosition = {-60, 60},
                   .size = {320, 110}},
                  kSkipButton, "Skip", kLight, ui::Bind(panel, &AdvertPanel::Skip));
    }
    // Remembered so that the next advert can dismiss this panel.
    panel_ = &root;
    return root;
}

} // namespace sr
