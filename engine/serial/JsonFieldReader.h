#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serial/FieldVisitor.h"
#include "engine/serial/LoadContext.h"
#include "engine/serial/Place.h"

namespace engine {

// Sets a component's (or record's) fields from a JSON object. Fields missing from the object keep
// their values, so the same reader applies prefab overrides. References are queued in the context.
// The file name and the place are borrowed and must outlive the reader.
class JsonFieldReader : public FieldVisitor {
public:
    JsonFieldReader(const nlohmann::json& data, const std::string& file, const Place& place, GameObject* base,
                    LoadContext& context);

    // Throws for any key that no field claimed (besides `allowed`), listing the known fields.
    void CheckUnknown(const std::set<std::string>& allowed) const;

    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, Vec2& value) override;
    void Field(const char* name, Color& value) override;
    void Field(const char* name, std::vector<int>& value) override;
    void Field(const char* name, std::vector<float>& value) override;
    void Field(const char* name, std::vector<std::string>& value) override;
    void Field(const char* name, std::vector<Vec2>& value) override;
    void Enum(const char* name, int& value, const std::vector<EnumName>& names) override;
    void Reference(const char* name, const RefBinding& binding) override;
    void ReferenceList(const char* name, const RefListBinding& binding) override;
    void Resource(const char* name, std::string& path, const char* kind) override;
    void Record(const char* name, const std::function<void(FieldVisitor&)>& each) override;
    void RecordList(const char* name, size_t& count, const std::function<void(size_t)>& resize,
                    const std::function<void(size_t, FieldVisitor&)>& each) override;

    // Parsers shared with the object loader; `place` names the value in errors.
    static float ReadFloat(const nlohmann::json& j, const std::string& file, const Place& place);
    static Vec2 ReadVec2(const nlohmann::json& j, const std::string& file, const Place& place);
    static std::string KindOf(const nlohmann::json& j);
    // How a value or a text from the file is quoted in a message: short, whatever the file holds.
    static std::string Shown(const nlohmann::json& j);
    static std::string Clip(const std::string& text);

private:
    // The value of a declared field, or nullptr when the file leaves it alone.
    const nlohmann::json* Take(const char* name);
    [[noreturn]] void Fail(std::string_view name, const std::string& problem) const;
    int ReadInt(const nlohmann::json& j, const Place& place) const;
    PendingReference Pending(const Place& place, const nlohmann::json& value) const;

    const nlohmann::json& data_;
    const std::string& file_;
    const Place& place_;
    GameObject* base_;
    LoadContext& context_;
    std::vector<std::string_view> declared_;  // field names from Reflect, which outlive the reader
};

}  // namespace engine
