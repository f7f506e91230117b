#pragma once
/// Weak handles to objects and components.
///
/// Every object and component takes a slot in one registry; a slot holds a generation that grows
/// when its owner is destroyed. `Ref<T>` stores the slot index and generation, so a handle to a
/// destroyed target reads as empty and never dangles, even when the slot is reused.

#include <cstdint>
#include <vector>

namespace sr {

struct HandleId {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

namespace detail {
/// The slot registry shared by every world of the process (the game runs on one thread).
class HandleRegistry {
public:
    static HandleId Acquire();
    static void Release(HandleId id);
    /// Inline: every Ref::Get asks, thousands of times a frame.
    static bool Alive(HandleId id) {
        return id.index < slots_.size() && slots_[id.index].used &&
               slots_[id.index].generation == id.generation;
    }

private:
    struct Slot {
        uint32_t generation = 1;
        bool used = false;
    };
    // Constant-initialised, so there is no start-up order to mind, and destroyed after everything
    // made later (handles of static objects included).
    static inline std::vector<Slot> slots_;
    static std::vector<uint32_t>& FreeList();
};

/// Ends the program: `->` or `*` of an empty `Ref` (`where` names the handle's type).
[[noreturn]] void EmptyHandleFollowed(const char* where);
} // namespace detail

/// Base of everything a `Ref` can point at. Registers on construction, expires on destruction.
class Handled {
public:
    Handled() : handleId_(detail::HandleRegistry::Acquire()) {}
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled() { detail::HandleRegistry::Release(handleId_); }
    HandleId GetHandleId() const { return handleId_; }

private:
    HandleId handleId_;
};

/// Weak handle. Empty by default; reads as empty once the target has been destroyed. `->` and `*`
/// end the program with a message when the handle is empty: test it (or use `Get`) wherever the
/// target may be gone.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) id_ = static_cast<const Handled*>(target)->GetHandleId();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or nullptr once it is destroyed.
    T* Get() const { return ptr_ && detail::HandleRegistry::Alive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return Target(); }
    T& operator*() const { return *Target(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

private:
    T* Target() const {
        T* target = Get();
        // The function's name carries T, so the line says which kind of handle it was.
        if (!target) detail::EmptyHandleFollowed(__PRETTY_FUNCTION__);
        return target;
    }
    T* ptr_ = nullptr;
    HandleId id_{};
};

} // namespace sr
