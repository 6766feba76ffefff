#pragma once
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/serial/FieldVisitor.h"

namespace engine {

// Writes a component's (or record's) fields into a JSON object in the form JsonFieldReader reads.
// How a reference is written (a path, or an index for copies) is up to `encodeRef`.
class JsonFieldWriter : public FieldVisitor {
public:
    using RefEncoder = std::function<nlohmann::json(GameObject*)>;
    JsonFieldWriter(nlohmann::json& out, RefEncoder encodeRef);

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

private:
    nlohmann::json& out_;
    RefEncoder encodeRef_;
};

}  // namespace engine
