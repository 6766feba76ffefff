#pragma once
#include <string>
#include <typeinfo>

// Common type of every listener record of the event bus; a record's kind is fixed when it is
// created (no argument, or one argument of one type).
class IEventInfo {
public:
    virtual ~IEventInfo() = default;
    // "none", "bool", "int", "float", "object" or the argument's type name; used in error messages.
    virtual std::string KindName() const = 0;
};

// The kind name of an argument type (void for listeners without argument).
std::string EventKindName(const std::type_info& argument);
