#!/usr/bin/env bash
# Installs what `make fuzz` needs beyond the normal build: Debian's clang 14 and its libFuzzer.
# Only `make fuzz` runs this; the normal build and `make test` use gcc and need neither.
set -euo pipefail

exec "$(dirname "$0")/setup.sh" clang-14 libfuzzer-14-dev
