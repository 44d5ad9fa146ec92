#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/AssetFiles.h"
#include "game/battle/CharacterID.h"

// One JSON object of a data file, read field by field. Unknown fields are refused, so a misspelt field
// never goes unnoticed; every complaint is a DataError naming the file and the entry.
class DataRecord {
public:
    DataRecord(const std::string& file, const engine::Json& json, std::string entry,
               std::initializer_list<const char*> fields);

    // "List[3]".
    static std::string Indexed(const std::string& list, size_t index);

    [[noreturn]] void Fail(const std::string& entry, const std::string& reason) const;

    const std::string& File() const { return file_; }
    // "Entry.Field", or the field alone at the top of a file.
    std::string Entry(const char* field) const;
    const std::string& Entry() const { return entry_; }

    bool Has(const char* field) const { return json_.contains(field); }
    const engine::Json& Get(const char* field) const;
    // A whole number of at least minimum; fallback when the field is absent, if there is one.
    int Int(const char* field, std::optional<int> fallback, int minimum) const;
    float Float(const char* field, std::optional<float> fallback, float minimum) const;
    // A fighter kind by name ("M1").
    CharacterID Kind(const char* field) const;
    const engine::Json& Array(const char* field) const;

private:
    const std::string& file_;
    const engine::Json& json_;
    std::string entry_;
};
