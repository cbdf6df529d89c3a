#!/usr/bin/env bash
# The game's performance figures as one table: the headless film against real time with and
# without its sound written out, a hand-over to the next program's first picture, a program's
# start from the shell, the FM chips' render speed, a present in the window, and, where Xvfb is
# installed, the CPU that a window costs while it waits at the menu and in a scene.
#
#   bash bench/figures.sh            (Q9_BUILD_DIR: the build, default build/)
#   Q9_BENCH_RUNS=5 Q9_BENCH_IDLE_SECONDS=20 bash bench/figures.sh
#
# Timings, not tests: they depend on the machine and how busy it is; medians of repeated runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${Q9_BUILD_DIR:-build}
[[ $build == /* ]] || build=$root/$build
runs=${Q9_BENCH_RUNS:-3}
idle_seconds=${Q9_BENCH_IDLE_SECONDS:-15}
for v in $(compgen -e); do
  if [[ $v == Q9_* ]]; then unset "$v"; fi
done
for f in bin/q9_1 bin/q9_6 bench/game_figures bench/sound_bench bench/kit_bench; do
  [ -x "$build/$f" ] || { echo "figures.sh: $build/$f is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
row() { printf '| %-66s | %26s |\n' "$1" "$2"; }
now_ns() { date +%s%N; }

# The film and the hand-over, in one process on the virtual clock.
declare -A figure
while read -r name value; do figure[$name]=$value; done < <("$build/bench/game_figures" "$build/data" "$runs")

# A program's start from the shell: the part program that finds no hand-over line and ends.
starts=50
start_ms() {
  local t0 t1
  t0=$(now_ns)
  for ((i = 0; i < starts; i++)); do "$@" > /dev/null 2>&1 || true; done
  t1=$(now_ns)
  awk -v ns=$((t1 - t0)) -v n=$starts 'BEGIN {printf "%.2f\n", ns / 1e6 / n}'
}
program_start=$(for ((r = 0; r < runs; r++)); do start_ms env Q9_VIDEO=headless "$build/bin/q9_6"; done | median)
bare_start=$(for ((r = 0; r < runs; r++)); do start_ms env true; done | median)

# The FM chips: a minute of a nine-voice tune through the whole driver. Google Benchmark gives
# medians of repetitions as NAME_median, and a single run as NAME.
bench_line() {  # bench_line NAME < output
  awk -v name="$1" '$1 == name "_median" {print; found = 1; exit} $1 == name {line = $0} END {if (!found && line) print line}'
}
counter() { tr ' ' '\n' | sed -n "s/^$1=//p"; }
fm=$("$build/bench/sound_bench" --benchmark_filter=NineVoice --benchmark_repetitions="$runs" \
       --benchmark_report_aggregates_only=true 2>/dev/null)
fm_emu=$(bench_line BM_NineVoiceMinute_Emu <<<"$fm" | counter x_real_time)
fm_nuked=$(bench_line BM_NineVoiceMinute_Nuked <<<"$fm" | counter x_real_time)

# A display: Xvfb when it is installed (software OpenGL), else SDL's dummy video driver.
display_kind="SDL dummy video (no Xvfb)"
if command -v Xvfb > /dev/null; then
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
  display_kind="Xvfb $DISPLAY"
fi

# A present in the window: the palette turned into colours, the upload, the copy to the window.
if [ -n "$xvfb_pid" ]; then present_env=(env); else present_env=(env SDL_VIDEODRIVER=dummy); fi
present=$("${present_env[@]}" "$build/bench/kit_bench" --benchmark_filter='BM_PresentInTheWindow/0' \
            --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>/dev/null |
          bench_line BM_PresentInTheWindow/0 | awk '{print $2 " " $3 " wall, " $4 " " $5 " CPU"}')

# Idle CPU of a window: the game's own directory with a save of the cell in slot 2.
game=$work/game
mkdir -p "$game"
ln -s "$build"/data/* "$game"/
printf 'key Esc\nwait 1\nkey 1\nwait 0.5\nkey 1\nwait 60\nclick 200 160\nwait 0.05\nclick 60 145\nwait 0.05\ntype CEL\nwait 0.05\nkey Enter\nwait 0.5\n' > "$work/save.txt"
(cd "$game" && Q9_VIDEO=headless Q9_CLOCK=virtual Q9_IDLE=1 Q9_INPUT="$work/save.txt" "$build/bin/q9_1" "$(printf 'START\xff$')" > /dev/null)

# idle_cpu SCRIPT SETTLE [VAR=VALUE...]: percent of a core over idle_seconds, after SETTLE
# seconds of getting there; the sound's gaps are gathered too.
cpu_ns() {  # the CPU time of every thread of a process, in nanoseconds
  cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{sum += $1} END {printf "%d\n", sum}'
}
idle_cpu() {
  local script=$1 settle=$2 pid t0 t1 w0 w1
  shift 2
  printf '%b' "$script" > "$work/idle.txt"
  (cd "$game" && exec env SDL_AUDIODRIVER=dummy Q9_INPUT="$work/idle.txt" Q9_IDLE=$((settle + idle_seconds + 10)) "$@" \
     "$build/bin/q9_1" "$(printf 'START\xff$')" > /dev/null 2> "$work/idle.err") &
  pid=$!
  sleep "$settle"
  t0=$(cpu_ns "$pid")
  w0=$(now_ns)
  sleep "$idle_seconds"
  t1=$(cpu_ns "$pid")
  w1=$(now_ns)
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  awk -v cpu=$((t1 - t0)) -v ns=$((w1 - w0)) 'BEGIN {printf "%.2f\n", cpu * 100 / ns}'
  if grep -q "ran short" "$work/idle.err"; then grep "ran short" "$work/idle.err" >> "$work/gaps"; fi
}
idle_row() {  # idle_row LABEL SCRIPT SETTLE [VAR=VALUE...]
  local label=$1 value
  shift
  value=$(for ((r = 0; r < runs; r++)); do idle_cpu "$@"; done | median)
  row "$label" "${value} %"
}
to_cell='key Esc\nwait 1\nkey 2\nwait 0.5\nkey 2\n'

echo
echo "Figures of $build on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); medians of $runs runs"
echo
row "figure" "value"
row "$(printf '%066d' 0 | tr 0 -)" "$(printf '%026d' 0 | tr 0 -)"
row "headless film (${figure[film_seconds]} s of play), multiple of real time" "${figure[film_x_real_time]} x"
row "the same with its sound written to a WAV file" "${figure[film_x_real_time_audio]} x"
row "hand-over to the next program's first picture" "${figure[handover_to_picture_ms]} ms"
row "program start from the shell, headless (a bare process's)" "$program_start ms ($bare_start ms)"
row "FM chip render, YM3812 model (emu), multiple of real time" "${fm_emu%/s} x"
row "FM chip render, cycle-exact model (nuked), multiple of real time" "${fm_nuked%/s} x"
row "present of a frame in the window ($display_kind)" "${present:-no window}"
if [ -n "$xvfb_pid" ]; then
  idle_row "idle CPU, window at the menu, its tune on an audio device" "key Esc\n" 5
  idle_row "idle CPU, window in the cell waiting, its tune on an audio device" "$to_cell" 8
  idle_row "idle CPU, window in the cell waiting, no sound card" "$to_cell" 8 Q9_MACHINE=card=0
  echo
  echo "Idle CPU over ${idle_seconds} s a run, under $display_kind with SDL's dummy audio driver (which plays at real speed)."
  if [ -s "$work/gaps" ]; then echo "Gaps in the sound:"; cat "$work/gaps"; else echo "No gaps in the sound."; fi
else
  echo
  echo "Install Xvfb (the xvfb package) for the idle CPU of a window."
fi
