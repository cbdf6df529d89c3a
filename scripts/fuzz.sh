#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)
# and runs each for SECONDS (default 10) from seed corpora: the data set's pictures, tunes and
# voices, and the small files in fuzz/seeds. A finding stops the script with the target's
# report and the input that found it (in build-fuzz/findings). Fuzz targets given after the
# seconds run alone: scripts/fuzz.sh 600 slot film
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(gif cmf voice slot settings film handover script machine)
dir=${Q9_FUZZ_BUILD_DIR:-build-fuzz}
jobs=${Q9_FUZZ_JOBS:-6}

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DQ9_FUZZ=ON -DQ9_SANITIZE=ON -DQ9_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz_targets q9_data

# The corpora: what each reader meets in the game, by the file's first bytes.
corpus="$dir/corpus"
for t in "${targets[@]}"; do
  mkdir -p "$corpus/$t"
  [ -d "fuzz/seeds/$t" ] && cp -n fuzz/seeds/"$t"/* "$corpus/$t/"
done
for f in "$dir"/data/*; do
  [ -f "$f" ] || continue
  case "$(head -c 4 "$f" | od -An -c | tr -d ' ')" in
    GIF8) kind=gif ;;
    CTMF) kind=cmf ;;
    Crea) kind=voice ;;
    *) kind= ;;
  esac
  [ -n "$kind" ] && [ -d "$corpus/$kind" ] && cp -n "$f" "$corpus/$kind/"
done
[ -d "$corpus/film" ] && cp -n "$dir"/data/speelflm.dat "$corpus/film/" 2>/dev/null || true

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/findings"
status=0
# The longest input worth trying: a whole picture, tune or voice; a screen; a few lines.
max_len() {
  case "$1" in
    gif | cmf | voice) echo 65536 ;;
    handover) echo 2000 ;;
    *) echo 4096 ;;
  esac
}
for t in "${targets[@]}"; do
  echo "== fuzz $t for ${seconds}s"
  if ! "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$dir/findings/$t-" -print_final_stats=1 "$corpus/$t" 2>"$dir/fuzz-$t.log"; then
    tail -n 60 "$dir/fuzz-$t.log"
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$dir/fuzz-$t.log" | tail -n 2 || true
done
exit $status
