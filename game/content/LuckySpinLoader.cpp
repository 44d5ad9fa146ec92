/*
 * Turns the wheel's JSON into a LuckySpinPieces, checking each entry before it is added and
 * keeping the file's order, which is the wheel's order. Load reads the fixed asset file and passes
 * it to Read, which takes any parsed JSON plus the file name for its messages.
 */
#include "game/content/LuckySpinLoader.h"

#include "game/content/DataRecord.h"

using engine::Json;

std::shared_ptr<LuckySpinPieces> LuckySpinLoader::Read(const Json& root, const std::string& file) {
    const DataRecord top(file, root, "", {"Pieces"});
    auto wheel = std::make_shared<LuckySpinPieces>();
    const Json& pieces = top.Array("Pieces");
    if (pieces.empty()) top.Fail("Pieces", "holds no piece");
    bool anyChance = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const DataRecord entry(file, pieces[i], DataRecord::Indexed("Pieces", i),
                               {"Label", "Amount", "Chance"});
        engine::SpinWheelPiece piece;
        const Json& label = entry.Get("Label");
        // The type test must come first: it keeps get from running on a value that is not a
        // string.
        if (!label.is_string() || label.get<std::string>().empty())
            entry.Fail(entry.Entry("Label"), "must be a text that is not empty");
        piece.Label = label.get<std::string>();
        piece.Amount = entry.Int("Amount", std::nullopt, 0);
        piece.Chance = entry.Float("Chance", std::nullopt, 0);
        // Chances are neither summed nor scaled here: 0, 0 and 5 pass, while 0, 0 and 0 are
        // refused after the loop.
        anyChance = anyChance || piece.Chance > 0;
        wheel->Pieces.push_back(std::move(piece));
    }
    if (!anyChance) top.Fail("Pieces", "has no piece with a chance above 0");
    return wheel;
}

std::shared_ptr<LuckySpinPieces> LuckySpinLoader::Load() {
    return Read(engine::AssetFiles::ReadJson(kFile), kFile);
}
