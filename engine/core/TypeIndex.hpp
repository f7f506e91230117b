#pragma once
/// The world's lookups by type: for each component type asked for, the components of that type
/// (derived types included) on active objects, in creation order.
///
/// A type's list is made by one pass over the world's components the first time the type is asked
/// for; from then on it is kept as components are added, as their objects become active or
/// inactive, and as they are destroyed. A lookup then costs what it finds, not the scene's size.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace sr {

class Component;

namespace detail {
inline std::atomic<size_t> nextTypeSlot{0};
/// A small number per looked-up type, the same in every world.
template <class T> size_t TypeSlot() {
    static const size_t slot = nextTypeSlot.fetch_add(1);
    return slot;
}
} // namespace detail

/// What the index knows of one concrete component class: the lists it belongs to.
struct TypeKind {
    std::vector<struct TypeList*> lists;
    size_t checked = 0; // lists registered before this many have been tested against the class
};

struct TypeList {
    using Match = bool (*)(const Component&);
    struct Entry {
        uint64_t serial;      // creation order
        Component* component; // null: a hole left by a component that went away
    };
    Match match = nullptr;
    std::vector<Entry> entries; // by serial
    size_t holes = 0;

    void Insert(Component& c, uint64_t serial);
    void Remove(uint64_t serial);
    void Compact();
};

class TypeIndex {
public:
    /// The components of T that are findable now, in creation order. `all` is the world's list of
    /// components in creation order, read only the first time T is asked for.
    template <class T> const std::vector<TypeList::Entry>& Find(const std::vector<Component*>& all) {
        const size_t slot = detail::TypeSlot<T>();
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
        TypeList* list = bySlot_[slot];
        if (!list) list = bySlot_[slot] = &Register(all, &Matches<T>);
        if (list->holes) list->Compact();
        return list->entries;
    }

    /// A component just attached; findable at once when its object is active.
    void Added(Component& c, bool active);
    /// Its object became active (true) or inactive, or it was destroyed (false).
    void SetFindable(Component& c, bool findable);

private:
    template <class T> static bool Matches(const Component& c) {
        if constexpr (std::is_base_of_v<T, Component>)
            return true;
        else
            return dynamic_cast<const T*>(&c) != nullptr;
    }
    TypeList& Register(const std::vector<Component*>& all, TypeList::Match match);
    void Check(TypeKind& kind, const Component& c) const;

    uint64_t nextSerial_ = 0;
    std::vector<std::unique_ptr<TypeList>> lists_; // in registration order
    std::vector<TypeList*> bySlot_;
    std::unordered_map<std::type_index, TypeKind> kinds_;
};

} // namespace sr
