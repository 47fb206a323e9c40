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

# A short run of the fuzz target over the whole pass (clang, libFuzzer),
# seeded with the sample programs, which are read where they lie. What it
# finds new goes to a scratch folder; a crash, a hang or a lost line fails.
fuzz_build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_FUZZ=ON \
  -DQOR_TESTS=OFF >/dev/null
cmake --build "$fuzz_build" -j"$(nproc)" --target qor_fuzz_pass
found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
seeds=()
[ -d "$root/../shared/corpus" ] && seeds+=("$root/../shared/corpus")
"$fuzz_build/fuzz/qor_fuzz_pass" -max_total_time=20 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$fuzz_build/" "$found" "${seeds[@]}"
