#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
ensure_packages
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESMARYN_BENCH=OFF > /dev/null
cmake --build build/release --target tesmaryn
exec build/release/tesmaryn "$@"
