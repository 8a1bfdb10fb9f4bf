#!/usr/bin/env bash
# Starts the app from the build tree. Without a display it runs offscreen,
# writes a screenshot of the first screen and exits instead of failing.
set -euo pipefail
build_dir=${1:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  shots=${SCREENSHOT_DIR:-$build_dir/screenshots}
  mkdir -p "$shots"
  # Without a desktop session there is no runtime folder; give Qt a private one.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$(mktemp -d)
  fi
  echo "No display found: running Corvella offscreen; its first screen goes to $shots/"
  QT_QPA_PLATFORM=offscreen exec "$build_dir/Corvella" --screenshot "$shots"
fi
exec "$build_dir/Corvella" "$@"
