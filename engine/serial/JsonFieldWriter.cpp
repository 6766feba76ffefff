/*
 * Builds a JSON object from the fields a component declares, storing each under its name. Vectors
 * and colours become number arrays, enumerations become names, and references go through the
 * encoder given at construction. Nested records are written by further writers into objects of
 * their own, which are then moved into the parent.
 */
#include "engine/serial/JsonFieldWriter.h"

namespace engine {
namespace {
nlohmann::json Pair(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }
}  // namespace

JsonFieldWriter::JsonFieldWriter(nlohmann::json& out, RefEncoder encodeRef)
    : out_(out), encodeRef_(std::move(encodeRef)) {
    // Anything but an object is replaced, so a component without fields still yields {}. An
    // existing object keeps its other keys, and fields of the same name are overwritten.
    if (!out_.is_object()) out_ = nlohmann::json::object();
}

void JsonFieldWriter::Field(const char* name, bool& value) { out_[name] = value; }
void JsonFieldWriter::Field(const char* name, int& value) { out_[name] = value; }
void JsonFieldWriter::Field(const char* name, float& value) { out_[name] = value; }
void JsonFieldWriter::Field(const char* name, std::string& value) { out_[name] = value; }
void JsonFieldWriter::Field(const char* name, Vec2& value) { out_[name] = Pair(value); }

void JsonFieldWriter::Field(const char* name, Color& value) {
    // Alpha is written even when it is 1, so the list has four items.
    out_[name] = nlohmann::json::array({value.r, value.g, value.b, value.a});
}

void JsonFieldWriter::Field(const char* name, std::vector<int>& value) { out_[name] = value; }
void JsonFieldWriter::Field(const char* name, std::vector<float>& value) { out_[name] = value; }
void JsonFieldWriter::Field(const char* name, std::vector<std::string>& value) { out_[name] = value; }

void JsonFieldWriter::Field(const char* name, std::vector<Vec2>& value) {
    nlohmann::json list = nlohmann::json::array();
    for (Vec2 v : value) list.push_back(Pair(v));
    out_[name] = std::move(list);
}

void JsonFieldWriter::Enum(const char* name, int& value, const std::vector<EnumName>& names) {
    // The first match wins: if two names share a value, the one listed first is written.
    for (const EnumName& n : names) {
        if (n.value == value) {
            out_[name] = n.name;
            return;
        }
    }
    out_[name] = value;
}

void JsonFieldWriter::Reference(const char* name, const RefBinding& binding) {
    GameObject* target = binding.target ? binding.target() : nullptr;
    // The encoder is called only for a real target. A missing one is written as an explicit null,
    // since leaving the key out would tell the reader to keep the field's present value.
    out_[name] = target ? encodeRef_(target) : nlohmann::json();
}

void JsonFieldWriter::ReferenceList(const char* name, const RefListBinding& binding) {
    nlohmann::json list = nlohmann::json::array();
    // Empty entries are written as null so that the others keep their positions. Without a targets
    // function the result is an empty list.
    if (binding.targets)
        for (GameObject* target : binding.targets()) list.push_back(target ? encodeRef_(target) : nlohmann::json());
    out_[name] = std::move(list);
}

void JsonFieldWriter::Resource(const char* name, std::string& path, const char* /*kind*/) { out_[name] = path; }

void JsonFieldWriter::Record(const char* name, const std::function<void(FieldVisitor&)>& each) {
    nlohmann::json inner = nlohmann::json::object();
    // The encoder is handed on, so references inside records are written the same way as those
    // outside.
    JsonFieldWriter w(inner, encodeRef_);
    each(w);
    out_[name] = std::move(inner);
}

void JsonFieldWriter::RecordList(const char* name, size_t& count, const std::function<void(size_t)>& /*resize*/,
                                 const std::function<void(size_t, FieldVisitor&)>& each) {
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < count; ++i) {
        // Starts as an object, so a record that declares no fields becomes {} and not null, which
        // the reader would refuse as a list item.
        nlohmann::json inner = nlohmann::json::object();
        JsonFieldWriter w(inner, encodeRef_);
        each(i, w);
        list.push_back(std::move(inner));
    }
    out_[name] = std::move(list);
}

}  // namespace engine
