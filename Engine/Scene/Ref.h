#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

/// Whatever a `Ref` can point at. It holds a slot whose spawn count moves on when it dies.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Rises with every object made, so it also orders objects by age.
    uint64_t Serial() const { return serial; }

private:
    template <class T>
    friend class Ref;

    /// By slot: the serial of the object that holds it, or 0.
    static inline std::vector<uint64_t>& slots = *new std::vector<uint64_t>;

    uint32_t slot;
    uint64_t serial;
};

/// Raises the error that the dispatcher catches and logs.
[[noreturn]] void FailOnEmptyRef(const std::type_info& ref);

/// The only way one object holds another. It reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target(target) {
        if (!target) return;
        slot = static_cast<const Object*>(target)->slot;
        serial = static_cast<const Object*>(target)->serial;
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Pointer()) {}

    /// Null when empty. For use on the spot, never for keeping.
    T* Pointer() const { return target && Object::slots[slot] == serial ? target : nullptr; }
    explicit operator bool() const { return Pointer() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Pointer()) FailOnEmptyRef(typeid(Ref));
        return target;
    }
    bool operator==(const Ref& other) const { return Pointer() == other.Pointer(); }

private:
    T* target = nullptr;
    uint32_t slot = 0;
    uint64_t serial = 0;
};
