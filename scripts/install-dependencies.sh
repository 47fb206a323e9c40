#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# With --bench, also what the benchmark scripts in bench/ measure with and
# against.
set -euo pipefail

packages=(cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux groff-base man-db
          clang libclang-rt-14-dev python3)
if [ "${1:-}" = "--bench" ]; then
  packages+=(hyperfine mawk jq time bc python3 valgrind)
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
