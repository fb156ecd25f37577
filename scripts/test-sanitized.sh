#!/usr/bin/env bash
# Builds the tests with clang under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ (or $VELMORA_SANITIZE_BUILD_DIR) and runs every suite. Needs Debian's clang
# and libclang-rt-dev (.ci/run installs them). Warnings are errors when CI is set. Light
# optimisation and line tables only: enough for the sanitizers' stack traces, and quick to build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if ! command -v clang++ >/dev/null; then
  echo "test-sanitized: needs clang++ and its sanitizer runtime: apt-get install clang libclang-rt-dev" >&2
  exit 1
fi
bash "$root/scripts/setup.sh"
build="${VELMORA_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs="${VELMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_SANITIZE=ON \
  -DVELMORA_BENCH=OFF -DVELMORA_WERROR="$werror" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" >/dev/null
cmake --build "$build" --parallel "$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
cd "$build"
ctest --output-on-failure --parallel "$jobs" "$@"
