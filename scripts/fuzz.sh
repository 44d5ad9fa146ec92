#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build/fuzz) and runs each for the given seconds on a
# corpus seeded from the shipped files and fuzz/seeds/. Prints each target's executions; stops at the
# first crash, leak or sanitizer report (libFuzzer leaves the input as crash-* in build/fuzz/findings).
#   bash scripts/fuzz.sh [seconds per target] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
seconds=${1:-5}
shift || true
build=build/fuzz
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMB_FUZZ=ON -DMB_SDL=OFF -DMB_BENCH=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets

# Where each target's seeds come from.
declare -A seeds=(
  [Ads]=assets/services/IaaSettingSO.json
  [Animator]=assets/animation
  [Board]=fuzz/seeds/Board
  [BossRecord]=fuzz/seeds/BossRecord
  [Bosses]=assets/data/levels_boss.json
  [Challenges]=assets/data/levels_challenge.json
  [Consent]=fuzz/seeds/Consent
  [Fighters]=assets/data/characters.json
  [GameConfig]=assets/data/game_config.json
  [Levels]=assets/data/levels_normal.json
  [Lists]=fuzz/seeds/Lists
  [PanelAnimation]=assets/ui
  [PrefsStore]=fuzz/seeds/PrefsStore
  [RemoteConfigCache]=fuzz/seeds/RemoteConfigCache
  [RemoteParameters]=assets/services/RCParameter.json
  [Skeleton]=assets/skeleton
  [Tracks]=assets/data/tracks.json
  [Sound]=assets/sound
)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/fuzz/fuzz_*; do targets+=("${exe##*/fuzz_}"); done
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
for name in "${targets[@]}"; do
  source=${seeds[$name]:-}
  if [ -z "$source" ]; then echo "No seeds for the fuzz target $name" >&2; exit 1; fi
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  if [ -d "$source" ]; then cp -n "$source"/* "$corpus"/; else cp -n "$source" "$corpus"/; fi
  log="$build/findings/$name.log"
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$name-" "$corpus" >"$log" 2>&1; then
    tail -50 "$log"
    echo "The fuzz target $name failed; its input is in $build/findings/" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $name: ${runs:-?} executions in ${seconds}s, corpus $(ls "$corpus" | wc -l) inputs, no findings"
done
