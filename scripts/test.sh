#!/usr/bin/env bash
# Builds with AddressSanitizer and UBSan (warnings are errors) and runs every
# test: unit tests, listing cases and the end-to-end terminal tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-dependencies.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQOR_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS="-Werror" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
