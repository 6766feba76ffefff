/*
 * Keeps two maps: name to type and factory, which Create uses, and type to name, which NameOf
 * uses. Add fills both, while NameOf can add a demangled name to the second only, so such a kind
 * has a name but cannot be created by it.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {

struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
};

// Function-local statics: registrations run during static initialisation of other files.
std::map<std::string, Entry>& ByName() {
    static std::map<std::string, Entry> map;
    return map;
}
std::map<std::type_index, std::string>& ByType() {
    static std::map<std::type_index, std::string> map;
    return map;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : mangled;
    // The demangler allocates its result with malloc; it is freed after the copy, and freeing null
    // is harmless.
    std::free(plain);
    return out;
}

}  // namespace

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    // Entry has no default constructor, which operator[] would need. A repeated name replaces the
    // earlier entry.
    ByName().insert_or_assign(name, Entry{type, std::move(factory)});
    ByType()[type] = name;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = ByName().find(name);
    return it == ByName().end() ? nullptr : it->second.factory();
}

bool ComponentRegistry::Has(const std::string& name) { return ByName().count(name) > 0; }

const std::string& ComponentRegistry::NameOf(std::type_index type) {
    auto& names = ByType();
    auto it = names.find(type);
    if (it != names.end()) return it->second;
    // Stored so that a reference can be returned; map entries stay in place when others are added.
    return names.emplace(type, Demangle(type.name())).first->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : ByName()) out.push_back(name);
    return out;
}

}  // namespace engine
