#pragma once
/// A node of the scene graph: a name, an active flag, a transform and components.

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace sr {

class World;

class Object : public Handled {
public:
    Object(World& world, std::string name);
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& GetWorld() const { return world_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    /// The object's own flag.
    bool ActiveSelf() const { return activeSelf_; }
    /// Its own flag and all its ancestors'.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object; its subtree follows. Deactivation stops the sequences
    /// of its components; activation creates the components that were never created.
    void SetActive(bool on);

    /// Marks a root object to survive scene changes.
    void KeepAcrossScenes() { keep_ = true; }
    bool KeptAcrossScenes() const { return keep_; }
    /// True once Destroy was called and the destroy is due or past.
    bool DestroyRequested() const { return destroyRequested_; }

    /// Adds a component built from `args`. Outside a template's instantiation its OnCreate and
    /// OnEnable run now when the object is active.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    /// First component of type T on this object (enabled or not), or nullptr.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// First T on this object or an active descendant, depth first, this object first.
    template <class T> T* GetComponentInChildren() const {
        if (!activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.Children())
            if (T* t = c->GetObject().template GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    /// First T on this object or its nearest ancestor.
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (T* c = t->GetObject().template GetComponent<T>()) return c;
        return nullptr;
    }
    /// Every T in the subtree, in tree order; inactive objects only when asked.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* c : transform_.Children())
            c->GetObject().CollectInChildren(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    /// Recomputes activeInHierarchy for this subtree and runs the hooks that follow from it.
    void RefreshHierarchy();
    /// Creates never-created components in this active subtree (after instantiation or activation).
    void CreatePending();

    World& world_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keep_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

template <class T> T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren() const {
    return object_->GetComponentInChildren<T>();
}
template <class T> T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}

} // namespace sr
