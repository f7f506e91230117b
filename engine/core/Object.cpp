/*
 * Attaches components and carries active-state changes down the object tree, running creation and
 * enable hooks on the way. While the world is instantiating, OnCreate is held back, and
 * CreatePending later makes up for it across the active part of the subtree. Each path sets
 * created_ before calling OnCreate, so a hook that re-enters this code cannot run it twice.
 */
#include "engine/core/Object.hpp"

#include "engine/core/World.hpp"

namespace sr {

Object::Object(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this, world.Moves()) {}

Object::~Object() {
    // The move log holds raw pointers, so its entry is emptied while transform_ still exists.
    world_.Moves().Forget(transform_);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.transform_ = &transform_;
    c.world_ = &world_;
    components_.push_back(std::move(component));
    world_.RegisterComponent(c);
    if (world_.instantiating_ == 0 && activeInHierarchy_) {
        c.created_ = true;
        c.OnCreate();
        c.RefreshLive();
    }
}

void Object::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshHierarchy();
}

void Object::OnParentChanged() {
    RefreshHierarchy();
}

void Object::RefreshHierarchy() {
    const Transform* parent = transform_.Parent();
    bool now = activeSelf_ && (!parent || parent->GetObject().activeInHierarchy_);
    // Children depend on this object only through activeInHierarchy_, so an unchanged value ends
    // the walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Lookups by type see the change before any hook below runs.
    for (const auto& c : components_)
        if (!c->destroyed_) world_.index_.SetFindable(*c, now);
    if (!now) world_.StopSequencesInSubtree(*this);
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now && !c.created_ && world_.instantiating_ == 0) {
            c.created_ = true;
            c.OnCreate();
        }
        c.RefreshLive();
    }
    const auto& children = transform_.Children();
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->GetObject().RefreshHierarchy();
}

void Object::CreatePending() {
    // Skips the whole subtree of an inactive object; RefreshHierarchy creates those components
    // when it becomes active.
    if (!activeInHierarchy_ || destroyed_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.created_) {
            c.created_ = true;
            c.OnCreate();
        }
        c.RefreshLive();
    }
    const auto& children = transform_.Children();
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->GetObject().CreatePending();
}

} // namespace sr
