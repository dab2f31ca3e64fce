#!/usr/bin/env bash
# Installs what is missing, builds the program and packs it into a Debian
# package: build/release/package/tesmaryn_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
ensure_packages
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESMARYN_BENCH=OFF > /dev/null
cmake --build build/release --target tesmaryn tesmaryn_docs
(cd build/release && cpack -G DEB)
