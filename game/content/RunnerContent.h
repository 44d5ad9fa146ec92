#pragma once

#include "game/content/RunnerData.h"

// Registers what the running stage's scenes are made from: the crowd member template and the one
// shared input channel. Bad data throws engine::DataError.
class RunnerContent {
public:
    static void Register();
    static void Register(const RunnerData& data);
};
