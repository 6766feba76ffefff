/*
 * Carries one curve sample to the field it is bound to. As a Reflect offers its fields one after
 * another, the override for each kind compares the name with the bound one and, on a match, hands
 * the field to the Apply overload for its type. The sample travels as four floats, with a text
 * pointer beside them for string fields, so the type of the matching field decides which of the
 * two is used.
 */
#pragma once
#include <array>
#include <string>

#include "engine/serial/FieldVisitor.h"

namespace engine {

// Writes one sampled curve value into one reflected field, blended by the layer weight. The static
// Apply functions serve bindings that hold the field's address; the visitor serves fields a
// component reflects through a temporary (re-running its Reflect each time).
class FieldWriter : public FieldVisitor {
public:
    FieldWriter(const std::string& field, int channel, const std::array<float, 4>& value, const std::string* text,
                float weight)
        : field_(field), channel_(channel), value_(value), text_(text), weight_(weight) {}

    static void Apply(bool& dst, const std::array<float, 4>& v, float weight);
    static void Apply(int& dst, const std::array<float, 4>& v, float weight);
    static void Apply(float& dst, const std::array<float, 4>& v, float weight);
    static void Apply(Vec2& dst, const std::array<float, 4>& v, float weight);
    // channel -1 writes the whole colour, 0..3 one of r, g, b, a.
    static void Apply(Color& dst, int channel, const std::array<float, 4>& v, float weight);
    static void Apply(std::string& dst, const std::string* text, float weight);

    void Field(const char* name, bool& value) override {
        if (Is(name)) Apply(value, value_, weight_);
    }
    void Field(const char* name, int& value) override {
        if (Is(name)) Apply(value, value_, weight_);
    }
    void Field(const char* name, float& value) override {
        if (Is(name)) Apply(value, value_, weight_);
    }
    void Field(const char* name, std::string& value) override {
        if (Is(name)) Apply(value, text_, weight_);
    }
    void Field(const char* name, Vec2& value) override {
        if (Is(name)) Apply(value, value_, weight_);
    }
    // Colour is the one kind that takes the channel; a Vec2 gets the sample array without it.
    void Field(const char* name, Color& value) override {
        if (Is(name)) Apply(value, channel_, value_, weight_);
    }
    // Lists, references and records are left untouched whatever their name. Record and RecordList
    // never run their callbacks, so a field nested in one is not reached.
    void Field(const char*, std::vector<int>&) override {}
    void Field(const char*, std::vector<float>&) override {}
    void Field(const char*, std::vector<std::string>&) override {}
    void Field(const char*, std::vector<Vec2>&) override {}
    void Enum(const char* name, int& value, const std::vector<EnumName>&) override {
        if (Is(name)) Apply(value, value_, weight_);
    }
    void Reference(const char*, const RefBinding&) override {}
    void ReferenceList(const char*, const RefListBinding&) override {}
    void Resource(const char* name, std::string& path, const char*) override {
        if (Is(name)) Apply(path, text_, weight_);
    }
    void Record(const char*, const std::function<void(FieldVisitor&)>&) override {}
    void RecordList(const char*, size_t&, const std::function<void(size_t)>&,
                    const std::function<void(size_t, FieldVisitor&)>&) override {}

private:
    bool Is(const char* name) const { return field_ == name; }

    // Held by reference, as text_ is by pointer: the caller's strings must outlive the writer,
    // while the sample is copied.
    const std::string& field_;
    int channel_;
    std::array<float, 4> value_;
    const std::string* text_;
    float weight_;
};

}  // namespace engine
