/*
 * Converts the board to JSON text and back, with null for an empty cell and an object holding ID
 * for a fighter. Reading has two grades of trouble: a wrong shape returns at once without
 * assigning out.grid, while a cell with an unusable ID is left empty and named in out.problem next
 * to a usable grid. A problem text alone therefore does not mean that the reading failed.
 */
#include "game/battle/UnitSave.h"

#include "engine/core/AssetFiles.h"
#include "game/battle/BattleExtensions.h"

using engine::Json;

std::string UnitSaveGridToJson(const UnitSaveGrid& grid) {
    Json rows = Json::array();
    for (const auto& row : grid) {
        Json cells = Json::array();
        for (const auto& cell : row) {
            if (cell) {
                Json record = Json::object();
                record["ID"] = static_cast<int>(cell->ID);
                cells.push_back(std::move(record));
            } else {
                // The null holds the cell's place, since the reader takes the column from the
                // position and demands full rows.
                cells.push_back(nullptr);
            }
        }
        rows.push_back(std::move(cells));
    }
    return rows.dump();
}

UnitSaveGridReading UnitSaveGridFromJson(std::string_view text) {
    UnitSaveGridReading out;
    // With exceptions turned off, bad text comes back as a discarded value, which is tested next.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        out.problem = "not valid JSON";
        return out;
    }
    if (!root.is_array() || root.size() != kBoardRows) {
        out.problem = "not an array of 3 rows";
        return out;
    }
    UnitSaveGrid grid{};
    std::string dropped;
    for (int r = 0; r < kBoardRows; ++r) {
        const Json& row = root[static_cast<size_t>(r)];
        if (!row.is_array() || row.size() != kBoardColumns) {
            out.problem = "row " + std::to_string(r) + " is not an array of 5 cells";
            return out;
        }
        for (int c = 0; c < kBoardColumns; ++c) {
            const Json& cell = row[static_cast<size_t>(c)];
            if (cell.is_null()) continue;
            if (!cell.is_object()) {
                out.problem =
                    "cell [" + std::to_string(r) + "," + std::to_string(c) + "] is neither null nor a record";
                return out;
            }
            // Only the player's melee and ranged fighters stand on the board.
            std::optional<CharacterID> id;
            auto it = cell.find("ID");
            if (it != cell.end() && it->is_number_integer()) {
                const auto value = it->get<long long>();
                // The range is checked on the wide value before the cast: 4294967297 could
                // otherwise narrow to 1 and pass for a real ID.
                if (value >= 0 && value < kCharacterIDCount) id = CharacterIDFromInt(static_cast<int>(value));
            }
            if (id && (BattleExtensions::IsRange(*id) ||
                       (BattleExtensions::IsMelee(*id) && !BattleExtensions::IsBoss(*id)))) {
                grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = UnitSave{*id};
            } else {
                // Collects positions as row and column from 0, such as "[0,2], [1,4]", so one
                // message covers them all.
                dropped +=
                    (dropped.empty() ? "" : ", ") + ("[" + std::to_string(r) + "," + std::to_string(c) + "]");
            }
        }
    }
    if (!dropped.empty())
        out.problem = "cells " + dropped + " hold no melee or ranged fighter and read as empty";
    out.grid = grid;
    return out;
}
