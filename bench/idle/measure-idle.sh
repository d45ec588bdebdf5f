#!/bin/sh
# The processor time an idle window costs, each beside a plain SDL program that redraws one
# picture sixty times a second (bench_idle): the title and the dressing room, on each drawing
# device, each left alone for a while under a virtual display. Prints the share of one core
# each used over SECONDS (default 10) once settled, and its ratio to the plain program.
#     bench/idle/measure-idle.sh [BUILD_DIR] [SECONDS]
set -eu
build=${1:-build}
seconds=${2:-10}
bin=$build/bin
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$seconds"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ticks=$(getconf CLK_TCK)

# Processor ticks (user + system) of process $1 and its threads so far.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Runs a command in the background, lets it settle for $1 seconds, then measures $seconds.
measure() {
  settle=$1; shift
  "$@" >"$work/out.txt" 2>&1 &
  pid=$!
  sleep "$settle"
  before=$(cpu $pid)
  sleep "$seconds"
  after=$(cpu $pid)
  # A script still waiting does not stop at the first signal: the second one ends it.
  kill $pid 2>/dev/null || true
  sleep 1
  kill -9 $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  echo "$before $after" | awk -v t="$ticks" -v s="$seconds" '{ printf "%.1f", 100 * ($2 - $1) / t / s }'
}

# The dressing room: through the title, the help taken away, then left alone (a script shown in
# a window runs at the pace a player sees).
cat >"$work/dressing.txt" <<SCRIPT
wait 5.5
tap 320 480
wait 3
tap 320 480
wait 600
SCRIPT

plain=$(measure 2 "$bin/bench_idle" $((seconds + 10)))
echo "plain SDL program redrawing one picture: $plain% of a core"
for device in sdl gles2; do
  rm -rf "$work/data"
  title=$(measure 7 "$bin/vestiro" --renderer $device --mute --data-dir "$work/data" --size 640x960 --zoom 1)
  rm -rf "$work/data"
  dressing=$(measure 12 "$bin/vestiro" --renderer $device --mute --data-dir "$work/data" --size 640x960 --zoom 1 \
    --script "$work/dressing.txt")
  echo "$title $dressing $plain" | awk -v d="$device" '{
    p = $3 > 0 ? $3 : 1
    printf "%s: title %.1f%% of a core, dressing room %.1f%% (%.2fx and %.2fx the plain program)\n", d, $1, $2, $1 / p, $2 / p
  }'
done
