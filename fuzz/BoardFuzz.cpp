// The saved board, as the store hands it back.
#include "fuzz/FuzzInput.h"
#include "game/battle/UnitSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const UnitSaveGridReading reading = UnitSaveGridFromJson(fuzz::AsText(data, size));
    // What was read must write back and read again as the same board.
    if (reading.grid) {
        const UnitSaveGridReading again = UnitSaveGridFromJson(UnitSaveGridToJson(*reading.grid));
        if (!again.grid || UnitSaveGridToJson(*again.grid) != UnitSaveGridToJson(*reading.grid))
            __builtin_trap();
    }
    return 0;
}
