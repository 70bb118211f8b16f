#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-pins' window under a real window manager (openbox) on virtual X screens
# (Xvfb) of 1366 x 768 and 1920 x 1080 at QT_SCALE_FACTOR 1.5 and 2 (960 x 540 in the
# window's pixels): its frame lies inside the work area when it comes up and after a
# pattern has run on it and the loopback check has put its report in it; closing it
# (Alt+F4, as openbox offers) ends the program normally.
# Exit status 77 (skipped) where Xvfb, openbox or xdotool is missing.
# Usage: PinsPlacementXvfbTest.sh VELMORA_PINS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/SimOnX11.sh
source "$here/../support/SimOnX11.sh"

# on_screen SIZE SCALE: one screen; fails when a check does.
on_screen() {
  local size=$1 scale=$2 failures=0 x y w h
  work=$(mktemp -d)
  trap 'stop_all; rm -rf "$work"' EXIT
  fail() { echo "FAILED: $1" && failures=$((failures + 1)); }
  start_x_server "$size" "$work"
  start_window_manager "$work"
  read -r ax ay aw ah < <(work_area)
  echo "screen $size at scale $scale, work area $ax,$ay ${aw}x$ah"
  # The shell functions know the program they watch as sim and its window as main.
  (QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale exec "$binary" --simulated norton) </dev/null >"$work/pins.log" 2>&1 &
  sim=$!
  await 30 "velmora-pins' window" find_window main 'Velmora pins' || { cat "$work/pins.log"; exit 1; }

  inside() {
    read -r x y w h < <(frame "$main")
    printf '%-28s frame %4d,%-4d %dx%d\n' "$1" "$x" "$y" "$w" "$h"
    ((x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah)) || fail "$1: the frame lies outside the work area"
  }
  xdotool windowactivate --sync "$main"
  settle
  inside "at the start"
  press alt+a "the pattern list"
  press Down "all outputs high chosen"
  press alt+s "all outputs high"
  press alt+c "the loopback check's report"
  settle
  inside "after a pattern and a check"

  xdotool windowactivate --sync "$main" key alt+F4
  if await 10 "the end of velmora-pins after its window closed" sim_ended; then
    local status=0
    wait "$sim" || status=$?
    ((status == 0)) || fail "velmora-pins ended with status $status when its window closed"
  else
    fail "velmora-pins still runs with its window closed"
  fi
  sim=
  ((failures == 0)) || { cat "$work/pins.log"; exit 1; }
}

# Each screen runs in a process of its own, where a command that fails ends it.
if [ "${1:-}" = --on-screen ]; then
  binary=$2
  shift 2
  on_screen "$@"
  exit
fi

for tool in Xvfb openbox xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps test installs it)"
    exit 77
  fi
done
binary=$(realpath "$1")
failed=0
for screen in "1366x768 1" "1920x1080 1.5" "1920x1080 2"; do
  # shellcheck disable=SC2086
  "$0" --on-screen "$binary" $screen </dev/null || failed=$((failed + 1))
done
echo "screens failed: $failed of 3"
[ "$failed" -eq 0 ]
