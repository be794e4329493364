#!/bin/sh
# Runs the window's tests on a virtual X display with Mesa's software renderer. Where Xvfb is not
# installed the tests are skipped (exit 77) with a message; scripts/install-deps installs it.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window tests skipped: xvfb-run is not installed (scripts/install-deps installs xvfb)"
  exit 77
fi
LIBGL_ALWAYS_SOFTWARE=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
