/*
 * Logs an error from game code under the component's readable type name and its node's name.
 */
#include "Engine/Scene/Guard.h"

#include <cxxabi.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

std::string TypeName(const std::type_info& type) {
    // The demangler returns a buffer from `malloc`, or null when it fails.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ReportFault(const Component& culprit, const std::exception& error) {
    Log::Fault(fmt::format("{} on \"{}\": {}", TypeName(typeid(culprit)), culprit.node->name, error.what()));
}
