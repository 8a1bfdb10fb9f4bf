#!/usr/bin/env bash
# Installs what `make fuzz` needs beyond the normal build: Debian's clang 14 and its libFuzzer.
# Only `make fuzz` runs this; the normal build and `make test` use gcc and need neither.
set -euo pipefail

"$(dirname "$0")/setup.sh"

packages=(clang-14 libfuzzer-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "fuzz-setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "fuzz-setup: run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
