#!/usr/bin/env bash
# Configures and builds into ./build (optimised, without debug information: see DOZA_DEBUG_INFO in
# CMakeLists.txt). DOZA_BUILD_JOBS sets the parallel jobs (default:
# every processor), DOZA_BUILD_TARGETS the targets (default: all).
#
# With ccache installed, compiles go through it. Paths are made relative to the checkout (CCACHE_BASEDIR) and the
# precompiled header's defines and time stamps are not compared, so a fresh clone in another folder hits the
# cache the last build filled. The cache lives in ~/.cache/ccache unless CCACHE_DIR says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime,locale}"
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  # Debug information names the build folder; leave it out of the hash, or no other folder would hit.
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
targets=()
for t in ${DOZA_BUILD_TARGETS:-}; do
  targets+=(--target "$t")
done
cmake --build build -j"${DOZA_BUILD_JOBS:-$(nproc)}" "${targets[@]}"
