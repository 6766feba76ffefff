/*
 * Fills a component's declared fields from one JSON object and throws a SceneError, with file and
 * place, at the first value that does not fit. A visited field goes through Take, which notes its
 * name and looks up its value; a missing key makes the method return early. Plain values are
 * checked and stored at once, while references are only queued in the shared LoadContext. Nested
 * records get a reader of their own on the same context. CheckUnknown compares the keys with the
 * noted names, so it has to run after the fields have been visited.
 */
#include "engine/serial/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"

namespace engine {
namespace {

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

// A number a float holds without turning into infinity.
bool FitsFloat(const nlohmann::json& j) {
    // The test is made in double, before any narrowing: 1e39 exceeds the float limit of about
    // 3.4e38 and fails here.
    return std::abs(j.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool FitsInt(const nlohmann::json& j) {
    // Unsigned values come first because is_number_integer is true for them too. Read as long
    // long, 18446744073709551615 would wrap to -1 and pass the range test.
    if (j.is_number_unsigned()) return j.get<unsigned long long>() <= std::numeric_limits<int>::max();
    if (j.is_number_integer())
        return j.get<long long>() >= std::numeric_limits<int>::min() &&
               j.get<long long>() <= std::numeric_limits<int>::max();
    // A double holds both int limits exactly, so 2147483647.0 passes and 2147483648.0 does not.
    double d = j.get<double>();
    return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}

}  // namespace

// The JSON data is borrowed like the file name and the place, and the pointers Take returns point
// into it.
JsonFieldReader::JsonFieldReader(const nlohmann::json& data, const std::string& file, const Place& place,
                                 GameObject* base, LoadContext& context)
    : data_(data), file_(file), place_(place), base_(base), context_(context) {}

std::string JsonFieldReader::Clip(const std::string& text) {
    constexpr size_t kShown = 60;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

std::string JsonFieldReader::Shown(const nlohmann::json& j) {
    // The replace handler swaps invalid UTF-8 for a substitute character. The default handler
    // would throw from dump and hide the error being reported.
    return Clip(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The results carry their article because they end a sentence, as in "expected a number, got a
// string".
std::string JsonFieldReader::KindOf(const nlohmann::json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "a list";
    return "an object";
}

const nlohmann::json* JsonFieldReader::Take(const char* name) {
    // The name is noted before the lookup, so optional fields the file leaves out still appear in
    // the list of known fields.
    declared_.emplace_back(name);
    if (!data_.is_object()) return nullptr;
    auto it = data_.find(name);
    return it == data_.end() ? nullptr : &*it;
}

// The key is added to this reader's own place. Callers depend on this never returning: they go on
// to use the value without a return of their own.
void JsonFieldReader::Fail(std::string_view name, const std::string& problem) const {
    throw SceneError(file_, place_.Key(name).str(), problem);
}

void JsonFieldReader::CheckUnknown(const std::set<std::string>& allowed) const {
    if (!data_.is_object()) return;
    for (auto& [key, value] : data_.items()) {
        // Keys starting with an underscore are let through, so "_note" is accepted with any
        // content. rfind with position 0 matches at the start only.
        if (allowed.count(key) || key.rfind('_', 0) == 0) continue;
        if (std::find(declared_.begin(), declared_.end(), key) != declared_.end()) continue;
        std::string known = declared_.empty() ? "it has none" : "known: " + Join({declared_.begin(), declared_.end()});
        Fail(Clip(key), "unknown field (" + known + ")");
    }
}

float JsonFieldReader::ReadFloat(const nlohmann::json& j, const std::string& file, const Place& place) {
    if (!j.is_number()) throw SceneError(file, place.str(), "expected a number, got " + KindOf(j));
    // Checked before the conversion, so the message can still show the number as the file has it.
    if (!FitsFloat(j)) throw SceneError(file, place.str(), Shown(j) + " is too large for a float");
    return j.get<float>();
}

Vec2 JsonFieldReader::ReadVec2(const nlohmann::json& j, const std::string& file, const Place& place) {
    // The types of both items are tested here, so ReadFloat below can fail only on range, and then
    // names the item: [1e39, 0] is reported at index 0. A list of the wrong shape is quoted in the
    // message, any other value is named by kind.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw SceneError(file, place.str(), "expected [x, y], got " + (j.is_array() ? Shown(j) : KindOf(j)));
    return {ReadFloat(j[0], file, place.Index(0)), ReadFloat(j[1], file, place.Index(1))};
}

int JsonFieldReader::ReadInt(const nlohmann::json& j, const Place& place) const {
    // A float without a fraction counts as whole: 3.0 is read as 3, while 3.5 is refused.
    bool whole = j.is_number_integer() || (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>());
    if (!whole)
        throw SceneError(file_, place.str(), "expected a whole number, got " + (j.is_number() ? Shown(j) : KindOf(j)));
    // This has to precede the cast below, since converting a double outside the int range is
    // undefined behaviour. A value such as 1e300 has no fraction and gets this far.
    if (!FitsInt(j)) throw SceneError(file_, place.str(), Shown(j) + " is out of the range of an integer");
    if (j.is_number_integer()) return j.get<int>();
    return static_cast<int>(j.get<double>());
}

void JsonFieldReader::Field(const char* name, bool& value) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (!j->is_boolean()) Fail(name, "expected true or false, got " + KindOf(*j));
    value = j->get<bool>();
}

void JsonFieldReader::Field(const char* name, int& value) {
    if (const nlohmann::json* j = Take(name)) value = ReadInt(*j, place_.Key(name));
}

void JsonFieldReader::Field(const char* name, float& value) {
    if (const nlohmann::json* j = Take(name)) value = ReadFloat(*j, file_, place_.Key(name));
}

void JsonFieldReader::Field(const char* name, std::string& value) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (!j->is_string()) Fail(name, "expected a string, got " + KindOf(*j));
    value = j->get<std::string>();
}

void JsonFieldReader::Field(const char* name, Vec2& value) {
    if (const nlohmann::json* j = Take(name)) value = ReadVec2(*j, file_, place_.Key(name));
}

void JsonFieldReader::Field(const char* name, Color& value) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (j->is_string()) {
        if (!Color::FromHex(j->get<std::string>(), value))
            Fail(name, "expected \"#RRGGBB\" or \"#RRGGBBAA\", got " + Shown(*j));
        return;
    }
    bool ok = j->is_array() && (j->size() == 3 || j->size() == 4);
    // The loop stops at the first item that is not a number. With ok already false it never runs,
    // so the size is not asked of a value that is no list.
    for (size_t i = 0; ok && i < j->size(); ++i) ok = (*j)[i].is_number();
    if (!ok) Fail(name, "expected a colour \"#RRGGBB\" or [r, g, b, a], got " + KindOf(*j));
    Place at = place_.Key(name);
    auto channel = [&](size_t i) { return ReadFloat((*j)[i], file_, at.Index(i)); };
    // The colour is assigned only after its channels have been read, so one that is too large
    // leaves the old colour whole. Three items give an opaque colour: [1, 0.5, 0] becomes (1, 0.5,
    // 0, 1).
    value = {channel(0), channel(1), channel(2), j->size() == 4 ? channel(3) : 1.f};
}

void JsonFieldReader::Field(const char* name, std::vector<int>& value) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected a list, got " + KindOf(*j));
    // A list in the file replaces the old one instead of adding to it, so [] empties the field.
    // Only a missing key keeps the old items.
    value.clear();
    Place at = place_.Key(name);
    for (size_t i = 0; i < j->size(); ++i) value.push_back(ReadInt((*j)[i], at.Index(i)));
}

void JsonFieldReader::Field(const char* name, std::vector<float>& value) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected a list, got " + KindOf(*j));
    value.clear();
    Place at = place_.Key(name);
    for (size_t i = 0; i < j->size(); ++i) value.push_back(ReadFloat((*j)[i], file_, at.Index(i)));
}

void JsonFieldReader::Field(const char* name, std::vector<std::string>& value) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected a list, got " + KindOf(*j));
    value.clear();
    Place at = place_.Key(name);
    for (size_t i = 0; i < j->size(); ++i) {
        const nlohmann::json& e = (*j)[i];
        if (!e.is_string()) throw SceneError(file_, at.Index(i).str(), "expected a string, got " + KindOf(e));
        value.push_back(e.get<std::string>());
    }
}

void JsonFieldReader::Field(const char* name, std::vector<Vec2>& value) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected a list, got " + KindOf(*j));
    value.clear();
    Place at = place_.Key(name);
    for (size_t i = 0; i < j->size(); ++i) value.push_back(ReadVec2((*j)[i], file_, at.Index(i)));
}

void JsonFieldReader::Enum(const char* name, int& value, const std::vector<EnumName>& names) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (j->is_string()) {
        for (const EnumName& n : names) {
            if (j->get_ref<const std::string&>() == n.name) {
                value = n.value;
                return;
            }
        }
    }
    // Reached only when nothing matched. The valid names are gathered for the message, and both
    // paths below throw.
    std::vector<std::string> valid;
    for (const EnumName& n : names) valid.emplace_back(n.name);
    if (!j->is_string()) Fail(name, "expected one of " + Join(valid) + ", got " + KindOf(*j));
    Fail(name, "unknown value \"" + Clip(j->get<std::string>()) + "\" (valid: " + Join(valid) + ")");
}

PendingReference JsonFieldReader::Pending(const Place& place, const nlohmann::json& value) const {
    PendingReference r;
    r.file = file_;
    // The caller's Place is a local that is gone before references are bound, so a lasting one is
    // kept in the context. The file name and the value are copied for the same reason.
    r.place = &place.Keep(context_.places);
    r.base = base_;
    r.value = value;
    return r;
}

void JsonFieldReader::Reference(const char* name, const RefBinding& binding) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    // An object is accepted only in copies, where references are written by index. Null is queued
    // like a path, which makes it differ from a missing key: that queues nothing and keeps the
    // present target.
    bool ok = j->is_string() || j->is_null() || (context_.copy && j->is_object());
    if (!ok) Fail(name, "expected an object path or null, got " + KindOf(*j));
    PendingReference r = Pending(place_.Key(name), *j);
    r.single = binding;
    context_.references.push_back(std::move(r));
}

void JsonFieldReader::ReferenceList(const char* name, const RefListBinding& binding) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected a list of object paths, got " + KindOf(*j));
    Place at = place_.Key(name);
    for (size_t i = 0; i < j->size(); ++i) {
        const nlohmann::json& e = (*j)[i];
        if (!(e.is_string() || e.is_null() || (context_.copy && e.is_object())))
            throw SceneError(file_, at.Index(i).str(), "expected an object path or null, got " + KindOf(e));
    }
    // The items have been checked above, and the whole array is queued as one entry. The old list
    // is not cleared here; its binding goes along with the entry.
    PendingReference r = Pending(at, *j);
    r.isList = true;
    r.list = binding;
    context_.references.push_back(std::move(r));
}

void JsonFieldReader::Resource(const char* name, std::string& path, const char* kind) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    // Null clears the path, and an empty string does the same further down because it skips the
    // lookup.
    if (j->is_null()) {
        path.clear();
        return;
    }
    if (!j->is_string()) Fail(name, "expected a resource path, got " + KindOf(*j));
    std::string text = j->get<std::string>();
    if (!context_.copy && !text.empty() && Resources::Find(text, Resources::ExtensionsFor(kind)).empty()) {
        std::string exts = Join(Resources::ExtensionsFor(kind));
        Fail(name,
             std::string("missing ") + kind + " \"" + Clip(text) + "\" (looked for " + exts + " under Resources)");
    }
    // The path is stored as the file writes it; the result of the lookup serves only as a check.
    path = text;
}

void JsonFieldReader::Record(const char* name, const std::function<void(FieldVisitor&)>& each) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (!j->is_object()) Fail(name, "expected an object, got " + KindOf(*j));
    Place at = place_.Key(name);
    JsonFieldReader inner(*j, file_, at, base_, context_);
    each(inner);
    // Runs after the callback, which is what makes the inner reader note its names. Nothing extra
    // is allowed inside a record.
    inner.CheckUnknown({});
}

void JsonFieldReader::RecordList(const char* name, size_t& count, const std::function<void(size_t)>& resize,
                                 const std::function<void(size_t, FieldVisitor&)>& each) {
    const nlohmann::json* j = Take(name);
    if (!j) return;
    if (!j->is_array()) Fail(name, "expected a list of objects, got " + KindOf(*j));
    Place list = place_.Key(name);
    for (size_t i = 0; i < j->size(); ++i)
        if (!(*j)[i].is_object())
            throw SceneError(file_, list.Index(i).str(), "expected an object, got " + KindOf((*j)[i]));
    count = j->size();
    // The list gets its final size before any record is read, because a reference queued inside a
    // record may hold the address of its field, and a later resize could move it. With the resize
    // of ReflectRecords, remaining records keep the fields the file omits: three records and a
    // list of two drop the third and update the first two.
    resize(count);
    for (size_t i = 0; i < count; ++i) {
        Place at = list.Index(i);
        JsonFieldReader inner((*j)[i], file_, at, base_, context_);
        each(i, inner);
        inner.CheckUnknown({});
    }
}

}  // namespace engine
