#!/usr/bin/env bash
# Installs dependencies, builds and starts Doza2027 (needs a display; uses Xvfb when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the program and what it loads: the test suite is CI's, not a newcomer's first start.
DOZA_BUILD_TARGETS="${DOZA_BUILD_TARGETS:-Doza2027}" bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/Doza2027 "$@"
fi
exec build/Doza2027 "$@"
