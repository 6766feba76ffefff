#pragma once
#include <cstdint>
#include <string>

#include "engine/serial/FieldVisitor.h"

namespace engine {

// The C++ type of a reflected field, as far as animation curves care.
enum class ReflectedType { None, Bool, Int, Float, Text, Vec2, Color };

// Walks a component's Reflect() once to find one field by name: its type and where it lives.
class FieldFinder : public FieldVisitor {
public:
    explicit FieldFinder(std::string field) : field_(std::move(field)) {}

    ReflectedType type() const { return type_; }
    // Where the field was during the walk; it may have been a temporary of Reflect() (see CurveBinding).
    void* address() const { return reinterpret_cast<void*>(address_); }

    void Field(const char* name, bool& value) override { Found(name, ReflectedType::Bool, &value); }
    void Field(const char* name, int& value) override { Found(name, ReflectedType::Int, &value); }
    void Field(const char* name, float& value) override { Found(name, ReflectedType::Float, &value); }
    void Field(const char* name, std::string& value) override { Found(name, ReflectedType::Text, &value); }
    void Field(const char* name, Vec2& value) override { Found(name, ReflectedType::Vec2, &value); }
    void Field(const char* name, Color& value) override { Found(name, ReflectedType::Color, &value); }
    void Field(const char*, std::vector<int>&) override {}
    void Field(const char*, std::vector<float>&) override {}
    void Field(const char*, std::vector<std::string>&) override {}
    void Field(const char*, std::vector<Vec2>&) override {}
    void Enum(const char* name, int& value, const std::vector<EnumName>&) override {
        Found(name, ReflectedType::Int, &value);
    }
    void Reference(const char*, const RefBinding&) override {}
    void ReferenceList(const char*, const RefListBinding&) override {}
    void Resource(const char* name, std::string& path, const char*) override {
        Found(name, ReflectedType::Text, &path);
    }
    void Record(const char*, const std::function<void(FieldVisitor&)>&) override {}
    void RecordList(const char*, size_t&, const std::function<void(size_t)>&,
                    const std::function<void(size_t, FieldVisitor&)>&) override {}

private:
    void Found(const char* name, ReflectedType type, void* address) {
        if (type_ != ReflectedType::None || field_ != name) return;
        type_ = type;
        address_ = reinterpret_cast<std::uintptr_t>(address);
    }

    std::string field_;
    ReflectedType type_ = ReflectedType::None;
    std::uintptr_t address_ = 0;  // kept as a number: it is only compared until proven a member
};

}  // namespace engine
