#pragma once

// Whether the processor has the sixteen-lane registers (and the system saves them), for the loops of
// the physics step that have a sixteen-lane form beside the four-lane one. Both forms make the same
// comparisons and float operations, so the results do not depend on which runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MB_WIDE_LANES 1

namespace engine {

inline bool HasWideLanes() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") != 0;
    }();
    return has;
}

}  // namespace engine
#endif
