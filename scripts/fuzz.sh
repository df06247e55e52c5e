#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into a build folder ($1, default build-fuzz at the
# top of the tree) and runs each one briefly; any crash or sanitizer report fails the script.
# FUZZ_SECONDS sets how long each target runs (default 30). FUZZ_RUNS=N runs each target for
# N inputs instead, with no time limit: FUZZ_RUNS=10000000 scripts/fuzz.sh for a long run.
set -euo pipefail

radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$radice/build-fuzz}"
secondi="${FUZZ_SECONDS:-30}"
prove="${FUZZ_RUNS:-}"
if [[ -n "$prove" && ! "$prove" =~ ^[1-9][0-9]*$ ]]; then
  echo "FUZZ_RUNS must be a positive whole number, not '$prove'" >&2
  exit 2
fi

cmake -S "$radice" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANTA_FUZZ=ON -DORVANTA_TESTS=OFF
cmake --build "$build" --target orvanta_fuzz

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

trovati=0
for bersaglio in "$build"/fuzz/fuzz_*; do
  [[ -f "$bersaglio" && -x "$bersaglio" ]] || continue
  nome="$(basename "$bersaglio")"
  corpus="$build/fuzz/corpus/$nome"
  mkdir -p "$corpus"
  if [[ -n "$prove" ]]; then
    limite=(-runs="$prove")
    quanto="$prove inputs"
  else
    limite=(-max_total_time="$secondi")
    quanto="${secondi}s"
  fi
  argomenti=("${limite[@]}" -max_len=4096 -print_final_stats=1
             -artifact_prefix="$build/fuzz/$nome-")
  [[ -f "$radice/fuzz/$nome.dict" ]] && argomenti+=(-dict="$radice/fuzz/$nome.dict")
  echo "== $nome for $quanto"
  "$bersaglio" "${argomenti[@]}" "$corpus"
  trovati=$((trovati + 1))
done

if (( trovati == 0 )); then
  echo "no fuzz target found in $build/fuzz" >&2
  exit 1
fi
echo "== $trovati fuzz target(s) ran without a crash"
