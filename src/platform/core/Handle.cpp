/*
 * Hands out slots and counts a generation up as each target goes, which is how a `Handle` notices.
 * Nothing here locks, so tracked things belong to one thread at a time.
 */
#include "platform/core/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

std::vector<uint32_t>& FreeSlots() {
    static auto* slots = new std::vector<uint32_t>;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    if (FreeSlots().empty()) {
        slot_ = static_cast<uint32_t>(Generations().size());
        Generations().push_back(0);
    } else {
        slot_ = FreeSlots().back();
        FreeSlots().pop_back();
    }
}

Tracked::~Tracked() {
    // Old handles stop matching before the slot is offered again. This base goes last, so handles
    // still work in derived destructors.
    ++Generations()[slot_];
    FreeSlots().push_back(slot_);
}

void Tracked::ThrowEmpty(const std::type_info& handleType) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string(name ? name.get() : "a handle") + " is empty");
}
