#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

/// The base of everything that a `Handle` can refer to. It holds a slot whose generation changes when it goes.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class>
    friend class Handle;

    /// Never freed, because static handles and objects are torn down in no particular order.
    static std::vector<uint32_t>& Generations() {
        static auto* generations = new std::vector<uint32_t>;
        return *generations;
    }
    [[noreturn]] static void ThrowEmpty(const std::type_info& handleType);

    uint32_t slot_;
};

/// A reference to an object, component or transform that reads as null once its target is gone.
/// Reaching through an empty handle throws. `T` may be incomplete except where the handle is given a target.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Tracked*>(target)->slot_;
        generation_ = Tracked::Generations()[slot_];
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return target_ && Tracked::Generations()[slot_] == generation_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) Tracked::ThrowEmpty(typeid(Handle));
        return target;
    }

private:
    T* target_ = nullptr;
    uint32_t slot_ = 0, generation_ = 0;
};
