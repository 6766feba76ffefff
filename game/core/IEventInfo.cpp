/*
 * Gives a listener's argument type its readable kind name: a fixed word for the five common cases,
 * the demangled type name for the rest.
 */
#include "game/core/IEventInfo.h"

#include <cxxabi.h>

#include <any>
#include <cstdlib>
#include <memory>

std::string EventKindName(const std::type_info& argument) {
    if (argument == typeid(void)) return "none";
    if (argument == typeid(bool)) return "bool";
    if (argument == typeid(int)) return "int";
    if (argument == typeid(float)) return "float";
    if (argument == typeid(std::any)) return "object";
    int status = 0;
    // The demangler allocates with malloc, hence std::free; on failure the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(argument.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 ? readable.get() : argument.name();
}
