#!/bin/sh
# Runs one fuzz target over a corpus made of its seeds: the property lists shipped with the
# game (the generated assets and the test fixtures) and every regression case.
#   run-fuzzer.sh replay PROGRAM REGRESSIONS SEEDS...            each input once
#   run-fuzzer.sh fuzz PROGRAM REGRESSIONS SECONDS CRASHES SEEDS...  libFuzzer for SECONDS
# A failing input found by `fuzz` is kept in CRASHES; add it to fuzz/regressions/ once mended.
set -eu
mode=$1 program=$2 regressions=$3
shift 3
corpus=$(mktemp -d "${TMPDIR:-/tmp}/vestiro-fuzz-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
seconds= crashes=
if [ "$mode" = fuzz ]; then
  seconds=$1 crashes=$2
  shift 2
fi
count=0
for seeds in "$@"; do
  [ -d "$seeds" ] || continue
  for file in "$seeds"/*.plist; do
    [ -f "$file" ] || continue
    count=$((count + 1))
    cp "$file" "$corpus/seed-$count-$(basename "$file")"
  done
done
if [ "$count" -eq 0 ]; then
  echo "run-fuzzer: no seeds found in $*" >&2
  exit 1
fi
case $mode in
  replay)
    "$program" "$corpus" "$regressions"
    ;;
  fuzz)
    mkdir -p "$crashes"
    # Seeded, so a short run explores the same inputs each time; inputs beyond 64 KiB are cut
    # (the largest data files would make each run slow without reaching new code).
    "$program" -seed=1 -max_len=65536 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$crashes/$(basename "$program")-" "$corpus" "$regressions"/*/
    ;;
  *)
    echo "run-fuzzer: unknown mode $mode" >&2
    exit 2
    ;;
esac
