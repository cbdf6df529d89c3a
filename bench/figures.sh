#!/usr/bin/env bash
# The game's performance figures as one table: the headless film against real time with and
# without its sound written out, a hand-over to the next program's first picture, a program's
# start from the shell, the FM chips' render speed, a present in the window, and, where Xvfb is
# installed, the CPU that a window costs while a scene waits for a click, each beside its goal.
#
#   bash bench/figures.sh            (Q9_BUILD_DIR: the build, default build/)
#   Q9_BENCH_RUNS=5 Q9_BENCH_IDLE_SECONDS=60 bash bench/figures.sh
#   Q9_BENCH_BEFORE=/path/to/an/older/build bash bench/figures.sh
#
# With Q9_BENCH_BEFORE every figure is measured for both builds, their runs taken in turn, so
# that the machine's load weighs on both alike.
#
# Each idle figure is the CPU time of every thread of the game over wall time, read from
# /proc/PID/task/*/schedstat; a scene waits in two stretches: the first (Q9_BENCH_FIRST_SECONDS,
# while its tune plays for the first time) and the next (Q9_BENCH_IDLE_SECONDS, as the tune is
# started again and again). Every idle run ends by itself, so that its count of gaps in the
# sound is printed.
#
# Timings, not tests: they depend on the machine and how busy it is; medians of repeated runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
absolute() { if [[ $1 == /* ]]; then echo "$1"; else echo "$root/$1"; fi; }
build=$(absolute "${Q9_BUILD_DIR:-build}")
before=${Q9_BENCH_BEFORE:+$(absolute "$Q9_BENCH_BEFORE")}
runs=${Q9_BENCH_RUNS:-3}
first_seconds=${Q9_BENCH_FIRST_SECONDS:-40}
idle_seconds=${Q9_BENCH_IDLE_SECONDS:-30}
for v in $(compgen -e); do
  if [[ $v == Q9_* ]]; then unset "$v"; fi
done
builds=("$build")
[ -n "$before" ] && builds+=("$before")
for b in "${builds[@]}"; do
  for f in bin/q9_1 bin/q9_6 bin/jukebox bench/game_figures bench/sound_bench bench/kit_bench; do
    [ -x "$b/$f" ] || { echo "figures.sh: $b/$f is not built" >&2; exit 1; }
  done
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
now_ns() { date +%s%N; }
# A row: the figure, then each build's value, then the goal when there is one.
if [ -n "$before" ]; then
  row() { printf '| %-64s | %24s | %24s | %-20s |\n' "$1" "$2" "$3" "${4:-}"; }
  header() { row "figure" "this build" "before" "goal"; row "$(printf '%064d' 0 | tr 0 -)" "$(printf '%024d' 0 | tr 0 -)" "$(printf '%024d' 0 | tr 0 -)" "$(printf '%020d' 0 | tr 0 -)"; }
else
  row() { printf '| %-64s | %24s | %-20s |\n' "$1" "$2" "${4:-}"; }
  header() { row "figure" "value" "" "goal"; row "$(printf '%064d' 0 | tr 0 -)" "$(printf '%024d' 0 | tr 0 -)" "" "$(printf '%020d' 0 | tr 0 -)"; }
fi
declare -A figure  # figure[BUILD,NAME]

# The film and the hand-over, in one process on the virtual clock.
for b in "${builds[@]}"; do
  while read -r name value; do figure[$b,$name]=$value; done < <("$b/bench/game_figures" "$b/data" "$runs")
done

# A program's start from the shell: the part program that finds no hand-over line and ends.
starts=50
start_ms() {
  local t0 t1
  t0=$(now_ns)
  for ((i = 0; i < starts; i++)); do "$@" > /dev/null 2>&1 || true; done
  t1=$(now_ns)
  awk -v ns=$((t1 - t0)) -v n=$starts 'BEGIN {printf "%.2f\n", ns / 1e6 / n}'
}
for b in "${builds[@]}"; do
  figure[$b,program_start]=$(for ((r = 0; r < runs; r++)); do start_ms env Q9_VIDEO=headless "$b/bin/q9_6"; done | median)
done
bare_start=$(for ((r = 0; r < runs; r++)); do start_ms env true; done | median)

# The FM chips: a minute of a nine-voice tune through the whole driver. Google Benchmark gives
# medians of repetitions as NAME_median, and a single run as NAME.
bench_line() {  # bench_line NAME < output
  awk -v name="$1" '$1 == name "_median" {print; found = 1; exit} $1 == name {line = $0} END {if (!found && line) print line}'
}
counter() { tr ' ' '\n' | sed -n "s/^$1=//p"; }
for b in "${builds[@]}"; do
  fm=$("$b/bench/sound_bench" --benchmark_filter=NineVoice --benchmark_repetitions="$runs" \
         --benchmark_report_aggregates_only=true 2>/dev/null)
  figure[$b,fm_emu]=$(bench_line BM_NineVoiceMinute_Emu <<<"$fm" | counter x_real_time)
  figure[$b,fm_nuked]=$(bench_line BM_NineVoiceMinute_Nuked <<<"$fm" | counter x_real_time)
done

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

# A present in the window: the palette turned into colours, the upload, the copy to the window;
# whole, and only the 27 rows that the laboratory's lights change.
if [ -n "$xvfb_pid" ]; then present_env=(env); else present_env=(env SDL_VIDEODRIVER=dummy); fi
for b in "${builds[@]}"; do
  out=$("${present_env[@]}" "$b/bench/kit_bench" --benchmark_filter='BM_PresentInTheWindow/[02]' \
          --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>/dev/null || true)
  figure[$b,present]=$(bench_line BM_PresentInTheWindow/0 <<<"$out" | awk '{print $2 " " $3 " wall, " $4 " " $5 " CPU"}')
  figure[$b,present_rows]=$(bench_line BM_PresentInTheWindow/2 <<<"$out" | awk '{print $2 " " $3 " wall, " $4 " " $5 " CPU"}')
  figure[$b,renderer]=$(bench_line BM_PresentInTheWindow/0 <<<"$out" | awk '{for (i = 7; i <= NF; i++) printf "%s%s", $i, (i < NF ? " " : "")}')
done

# Idle CPU of a window. A player's directory for each build, with a save of the cell in slot 2
# (saved by playing) and the ship, the base corridor and the laboratory in slots 3 to 5.
for i in "${!builds[@]}"; do
  b=${builds[$i]}
  game=$work/game$i
  mkdir -p "$game"
  ln -s "$b"/data/* "$game"/
  "$build/bench/game_figures" slots "$game"
  printf 'key Esc\nwait 1\nkey 1\nwait 0.5\nkey 1\nwait 60\nclick 200 160\nwait 0.05\nclick 60 145\nwait 0.05\ntype CEL\nwait 0.05\nkey Enter\nwait 0.5\n' > "$work/save.txt"
  (cd "$game" && Q9_VIDEO=headless Q9_CLOCK=virtual Q9_IDLE=1 Q9_INPUT="$work/save.txt" "$b/bin/q9_1" "$(printf 'START\xff$')" > /dev/null)
done

cpu_ns() {  # the CPU time of every thread of a process, in nanoseconds (a double: past 2^31 too)
  cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{sum += $1} END {printf "%.0f\n", sum}'
}
percent() { awk -v cpu="$1" -v ns="$2" 'BEGIN {printf "%.2f\n", cpu * 100 / ns}'; }
# idle_cpu BUILD_INDEX PROGRAM SCRIPT SETTLE [VAR=VALUE...]: "FIRST NEXT", the percent of a core
# over the two stretches after SETTLE seconds of getting there. The script waits on, then the
# run ends as idle (the jukebox by its Esc keys), and its count of gaps in the sound is kept.
idle_cpu() {
  local i=$1 program=$2 script=$3 settle=$4 pid t0 t1 t2 w0 w1 w2 token
  shift 4
  local b=${builds[$i]}
  local hold=$((settle + first_seconds + idle_seconds + 2))
  printf '%bwait %d\n' "$script" "$hold" > "$work/idle.txt"
  token=$(printf 'START\xff$')
  if [ "$program" = jukebox ]; then
    token=$(printf 'J\xffB')
    for _ in $(seq 12); do printf 'key Esc\nwait 0.2\n' >> "$work/idle.txt"; done
  fi
  (cd "$work/game$i" && exec env SDL_AUDIODRIVER=dummy Q9_INPUT="$work/idle.txt" Q9_IDLE=1 "$@" \
     "$b/bin/$program" "$token" < /dev/null > /dev/null 2> "$work/idle.err") &
  pid=$!
  sleep "$settle"
  t0=$(cpu_ns "$pid"); w0=$(now_ns)
  sleep "$first_seconds"
  t1=$(cpu_ns "$pid"); w1=$(now_ns)
  sleep "$idle_seconds"
  t2=$(cpu_ns "$pid"); w2=$(now_ns)
  for _ in $(seq 300); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
  kill "$pid" 2> /dev/null && echo "$b $program: did not end by itself" >> "$work/gaps"
  wait "$pid" 2> /dev/null || true
  echo "$(percent "$(awk -v a="$t1" -v b="$t0" 'BEGIN {printf "%.0f", a - b}')" $((w1 - w0))) $(percent "$(awk -v a="$t2" -v b="$t1" 'BEGIN {printf "%.0f", a - b}')" $((w2 - w1)))"
  if grep -q "ran short" "$work/idle.err"; then sed "s|^|$b $program: |" "$work/idle.err" | grep "ran short" >> "$work/gaps"; fi
}
# idle_rows LABEL GOAL_FIRST GOAL_NEXT PROGRAM SCRIPT SETTLE [VAR=VALUE...]: two rows, the runs
# of both builds in turn.
idle_rows() {
  local label=$1 goal=$2
  shift 2
  local -a firsts=() nexts=()
  for ((r = 0; r < runs; r++)); do
    for i in "${!builds[@]}"; do
      read -r f n < <(idle_cpu "$i" "$@")
      firsts[$i]+="$f "
      nexts[$i]+="$n "
    done
  done
  local -a first=() next=()
  for i in "${!builds[@]}"; do
    first[$i]="$(tr ' ' '\n' <<<"${firsts[$i]}" | grep . | median) %"
    next[$i]="$(tr ' ' '\n' <<<"${nexts[$i]}" | grep . | median) %"
  done
  row "$label, first ${first_seconds} s" "${first[0]}" "${first[1]:-}" ""
  row "$label, the ${idle_seconds} s after" "${next[0]}" "${next[1]:-}" "$goal"
}

echo
echo "Figures of $build${before:+ (beside $before)} on $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'),"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the start; medians of $runs runs"
echo
header
b0=$build b1=${before:-}
row "headless film (${figure[$b0,film_seconds]} s of play), multiple of real time" "${figure[$b0,film_x_real_time]} x" "${b1:+${figure[$b1,film_x_real_time]} x}"
row "the same with its sound written to a WAV file" "${figure[$b0,film_x_real_time_audio]} x" "${b1:+${figure[$b1,film_x_real_time_audio]} x}"
row "hand-over to the next program's first picture" "${figure[$b0,handover_to_picture_ms]} ms" "${b1:+${figure[$b1,handover_to_picture_ms]} ms}"
row "program start from the shell, headless (a bare process: $bare_start ms)" "${figure[$b0,program_start]} ms" "${b1:+${figure[$b1,program_start]} ms}"
row "FM chip render, YM3812 model (emu), multiple of real time" "${figure[$b0,fm_emu]%/s} x" "${b1:+${figure[$b1,fm_emu]%/s} x}"
row "FM chip render, cycle-exact model (nuked), multiple of real time" "${figure[$b0,fm_nuked]%/s} x" "${b1:+${figure[$b1,fm_nuked]%/s} x}"
row "present of a whole frame in the window" "${figure[$b0,present]:-no window}" "${b1:+${figure[$b1,present]:-no window}}" "under 1 ms CPU"
row "present of the laboratory's lights (27 rows)" "${figure[$b0,present_rows]:-no window}" "${b1:+${figure[$b1,present_rows]:-no window}}"
if [ -n "$xvfb_pid" ]; then
  music="<= 1 % (aim 0.5 %)" silent="<= 0.5 % (aim 0.1 %)"
  load() { printf 'key Esc\\nwait 1\\nkey 2\\nwait 0.5\\nkey %s\\n' "$1"; }
  idle_rows "the laboratory (its lights step), music" "<= 1 %" q9_1 "$(load 5)" 8
  idle_rows "the laboratory, no sound card" "<= 0.5 %" q9_1 "$(load 5)" 8 Q9_MACHINE=card=0
  # The other scenes with their music and without a sound card: label, program, script, settle.
  while IFS='|' read -r label program script settle; do
    idle_rows "$label, music" "$music" "$program" "$script" "$settle"
    idle_rows "$label, no sound card" "$silent" "$program" "$script" "$settle" Q9_MACHINE=card=0
  done <<SCENES
the menu|q9_1|key Esc\n|5
the cell|q9_1|$(load 2)|8
the ship's teleport room|q9_1|$(load 3)|8
the base corridor|q9_1|$(load 4)|8
the jukebox (all ten tunes; without a card, its menu)|jukebox|key b\n|3
SCENES
  echo
  echo "Idle CPU of every thread of the game, under $display_kind (${figure[$b0,renderer]:-?}) with SDL's dummy"
  echo "audio driver, which plays at real speed; load average $(cut -d' ' -f1-3 /proc/loadavg) at the end."
  if [ -s "$work/gaps" ]; then echo "Gaps in the sound, or runs that did not end:"; cat "$work/gaps"; else echo "No gaps in the sound."; fi
else
  echo
  echo "Install Xvfb (the xvfb package) for the idle CPU of a window."
fi
