#!/usr/bin/env bash
# Rewrites the expected files of every listing case (tests/listings) from
# what the program makes now. Review the changes (git diff tests/listings)
# like code.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQOR_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target qor_tests >/dev/null
QOR_REGENERATE_LISTINGS=1 "$build/tests/qor_tests" --gtest_filter="Listings/*" "$@"
git -C "$root" status --short tests/listings
