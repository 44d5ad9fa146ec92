#pragma once

#include <memory>
#include <string>

#include "engine/core/AssetFiles.h"
#include "game/content/LuckySpinPieces.h"

// Reads the lucky spin's wheel and refuses bad data with a DataError that names the file, the entry
// and the reason: at least one piece, each with a label, an amount and a chance of 0 or more, and at
// least one chance above 0 (else no spin could stop anywhere).
class LuckySpinLoader {
public:
    static constexpr const char* kFile = "data/lucky_spin.json";

    static std::shared_ptr<LuckySpinPieces> Read(const engine::Json& root, const std::string& file);
    static std::shared_ptr<LuckySpinPieces> Load();
};
