#!/bin/sh
# Runs a test program where it can open a window: on the display there is, else under a
# virtual X server. Exits 77 (reported as skipped) when neither is to be had.
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec "$@"
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "no display and no xvfb-run: window test skipped"
  exit 77
fi
if ! xvfb-run -a -s "-screen 0 1280x1024x24" true >/dev/null 2>&1; then
  echo "no display and Xvfb does not start here: window test skipped"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
