#pragma once

#include <string_view>

// The three kinds of battle. The level events spell the mode by these names.
enum class ModeBattle : int {
    Normal = 0,
    Challenge = 1,
    Boss = 2,
};

constexpr std::string_view ToString(ModeBattle mode) {
    switch (mode) {
        case ModeBattle::Normal:
            return "Normal";
        case ModeBattle::Challenge:
            return "Challenge";
        case ModeBattle::Boss:
            return "Boss";
    }
    return {};
}
