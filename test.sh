#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, headless.
# TESMARYN_SANITIZE=1 builds with clang and runs the same tests with
# AddressSanitizer and UBSan, and each fuzz target for TESMARYN_FUZZ_SECONDS
# (60 by default). Compiler warnings are errors in both builds.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
ensure_packages

if [ "${TESMARYN_SANITIZE:-0}" = 1 ]; then
    dir=build/sanitize
    config=(-DCMAKE_BUILD_TYPE=Debug -DTESMARYN_SANITIZE=ON -DTESMARYN_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++-14)
    # A folder configured with another compiler starts afresh: CMake would
    # drop every other option along with the compiler.
    if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++-14$' "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    # Names the source lines in a sanitizer's report (package llvm-14).
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
else
    dir=build/test
    config=(-DCMAKE_BUILD_TYPE=Release)
fi
config+=(-DTESMARYN_WERROR=ON)

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S . -B "$dir" -G Ninja "${config[@]}" > /dev/null
cmake --build "$dir" -j "$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
