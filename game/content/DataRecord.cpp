/*
 * Checks and reads one JSON object of a data file. The constructor rejects a wrong shape or an
 * unknown field up front, and the typed readers then go through Get, which rejects a missing one.
 * Complaints end in Fail, which throws, so a reader that returns has a value that passed its
 * checks.
 */
#include "game/content/DataRecord.h"

#include <algorithm>
#include <limits>
#include <utility>

using engine::DataError;
using engine::Json;

namespace {

// Words the two common limits specially. A minimum of 5 and a value of 3 give "must be at least 5
// (it is 3)".
template <typename N>
std::string BelowMessage(N minimum, const std::string& actual) {
    if (minimum == 0) return "must not be negative (it is " + actual + ")";
    if (minimum == 1) return "must be at least 1 (it is " + actual + ")";
    return "must be at least " + std::to_string(minimum) + " (it is " + actual + ")";
}

}  // namespace

// The file name and the JSON are kept as references and must outlive the record; the entry is its
// own copy. An empty entry stands for the top of a file.
DataRecord::DataRecord(const std::string& file, const Json& json, std::string entry,
                       std::initializer_list<const char*> fields)
    : file_(file), json_(json), entry_(std::move(entry)) {
    if (!json_.is_object()) Fail(entry_, "must be an object");
    for (auto it = json_.begin(); it != json_.end(); ++it) {
        const std::string& name = it.key();
        if (std::none_of(fields.begin(), fields.end(), [&](const char* f) { return name == f; }))
            Fail(entry_, "has an unknown field '" + name + "'");
    }
}

std::string DataRecord::Indexed(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

void DataRecord::Fail(const std::string& entry, const std::string& reason) const {
    throw DataError(file_, entry, reason);
}

// The entry "Levels[3]" and the field "Gold" give "Levels[3].Gold".
std::string DataRecord::Entry(const char* field) const {
    return entry_.empty() ? std::string(field) : entry_ + "." + field;
}

// The result refers into the JSON object, so it is valid only as long as that is.
const Json& DataRecord::Get(const char* field) const {
    auto it = json_.find(field);
    if (it == json_.end()) Fail(Entry(field), "is missing");
    return *it;
}

// The fallback is returned unchecked, even if it is below the minimum. A field that is present but
// null does not count as absent and fails the type check.
int DataRecord::Int(const char* field, std::optional<int> fallback, int minimum) const {
    if (!Has(field) && fallback) return *fallback;
    const Json& value = Get(field);
    if (!value.is_number_integer()) Fail(Entry(field), "must be a whole number");
    // Read wider than int so that 3000000000 is reported as too large instead of being cut. The
    // lower end needs no check of its own, since the minimum is itself an int.
    const auto number = value.get<long long>();
    if (number < minimum) Fail(Entry(field), BelowMessage(minimum, std::to_string(number)));
    if (number > std::numeric_limits<int>::max()) Fail(Entry(field), "is too large");
    return static_cast<int>(number);
}

// Accepts whole numbers too, and compares as double before narrowing, so a value beyond float's
// range is refused.
float DataRecord::Float(const char* field, std::optional<float> fallback, float minimum) const {
    if (!Has(field) && fallback) return *fallback;
    const Json& value = Get(field);
    if (!value.is_number()) Fail(Entry(field), "must be a number");
    const double number = value.get<double>();
    if (number < minimum) Fail(Entry(field), BelowMessage(minimum, value.dump()));
    if (number > std::numeric_limits<float>::max()) Fail(Entry(field), "is too large");
    return static_cast<float>(number);
}

// Has no fallback, and refuses "None" although it may be a known name.
CharacterID DataRecord::Kind(const char* field) const {
    const Json& value = Get(field);
    if (!value.is_string()) Fail(Entry(field), "must be the name of a fighter kind, such as \"M1\"");
    const std::string name = value.get<std::string>();
    const std::optional<CharacterID> id = CharacterIDFromName(name);
    if (!id || *id == CharacterID::None) Fail(Entry(field), "'" + name + "' is not a fighter kind");
    return *id;
}

const Json& DataRecord::Array(const char* field) const {
    const Json& value = Get(field);
    if (!value.is_array()) Fail(Entry(field), "must be a list");
    return value;
}
