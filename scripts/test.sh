#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: an optimised build with warnings
# as errors, and a debug build under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== optimised build =="
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DMB_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== sanitizer build =="
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DMB_WERROR=ON -DMB_SANITIZE=ON -DMB_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"
