/*
 * Gives each object a fresh serial and a reusable slot; a `Ref` compares the two, so a slot's next
 * holder never passes for the one before it.
 */
#include "Engine/Scene/Ref.h"

#include <stdexcept>

#include "Engine/Scene/Guard.h"

namespace {

std::vector<uint32_t>& freeSlots = *new std::vector<uint32_t>;
uint64_t lastSerial = 0;

}  // namespace

Object::Object() : serial(++lastSerial) {
    if (freeSlots.empty()) {
        freeSlots.push_back(uint32_t(slots.size()));
        slots.push_back(0);
    }
    slot = freeSlots.back();
    freeSlots.pop_back();
    slots[slot] = serial;
}

Object::~Object() {
    slots[slot] = 0;
    freeSlots.push_back(slot);
}

void FailOnEmptyRef(const std::type_info& ref) { throw std::logic_error("went through an empty " + TypeName(ref)); }
