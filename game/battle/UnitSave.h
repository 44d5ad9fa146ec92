#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/battle/CharacterID.h"

// One occupied cell of the saved board.
struct UnitSave {
    CharacterID ID = CharacterID::None;
};

constexpr int kBoardRows = 3;
constexpr int kBoardColumns = 5;

// The saved board: cell [row][column] is slot row * 5 + column; an empty cell holds no record.
using UnitSaveGrid = std::array<std::array<std::optional<UnitSave>, kBoardColumns>, kBoardRows>;

// The stored text: [[{"ID":2},null,...],...], 3 rows of 5 cells, compact.
std::string UnitSaveGridToJson(const UnitSaveGrid& grid);

struct UnitSaveGridReading {
    std::optional<UnitSaveGrid> grid;  // none when the text is not a 3x5 board
    std::string problem;               // why the text was refused, or which cells were dropped
};

// Cells whose kind is not a melee or ranged fighter read as empty (and are named in `problem`).
UnitSaveGridReading UnitSaveGridFromJson(std::string_view text);
