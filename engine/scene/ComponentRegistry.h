#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// String-keyed factory of component kinds, filled by HOMEWARD_COMPONENT in each component's .cpp.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static bool Register(const std::string& name) {
        Add(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
        return true;
    }
    // nullptr when no kind has that name.
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    // The registered name of a kind, or its C++ name when it was never registered (test probes).
    static const std::string& NameOf(std::type_index type);
    static std::vector<std::string> Names();

private:
    static void Add(const std::string& name, std::type_index type, Factory factory);
};

}  // namespace engine

// Registers a component kind under its class name. Put it in the class's .cpp, at namespace scope.
#define HOMEWARD_COMPONENT(Class) \
    [[maybe_unused]] static const bool homewardRegistered_##Class = ::engine::ComponentRegistry::Register<Class>(#Class)
