#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows on virtual X screens (Xvfb): 1024 x 768 without a window manager and
# under openbox (also at QT_SCALE_FACTOR 1.5), 1366 x 768 (also at 1.5), and
# 1920 x 1080 at 1, 1.5 and 2, each
# with the fonts as installed and again with Noto Sans Mono hidden
# (tests/support/WithoutNotoMono.conf): the monospace font, which is Noto Sans Mono
# where fonts-noto-mono is installed, decides the simulator's natural size. On each:
# - both frames lie inside the work area and apart, at the start and after every step
#   of a whole pass walked with the keyboard, and the simulator's window keeps its size;
# - velmora-sim's main window has its frame at its designed place, 316,115 (in screen
#   pixels: times the scale, within 2 px of rounding), or moved by the least that
#   brings it inside the work area, or further left by the least that makes room for
#   the simulator's window (right edge on the work area's) or to the area's left edge;
# - the simulator's window stands right of it, tops level (or moved up to fit, up to
#   the area's top where it is higher than the area and shrunk);
# - closing one of the windows (Alt+F4, as openbox offers; Quit without a window
#   manager) ends velmora-sim;
# - under openbox, the about box's first show sits where its later shows do
#   (AboutBoxOnX11Test).
# Exit status 77 (skipped) where Xvfb or openbox is missing.
# Usage: WindowPlacementXvfbTest.sh VELMORA_SIM ABOUT_BOX_TEST DATA_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/SimOnX11.sh
source "$here/../support/SimOnX11.sh"

# Between the main window's frame and the simulator's, in the window's pixels.
readonly gap=16

# scaled SCALE NUMBER: NUMBER times SCALE, rounded to a whole number.
scaled() { awk -v scale="$1" -v number="$2" 'BEGIN { printf "%d\n", scale * number + 0.5 }'; }
# near A B TOLERANCE: whether A and B differ by TOLERANCE at most.
near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }

# apart X Y W H X Y W H: whether the two rectangles share no pixel.
apart() { (($1 + $3 <= $5 || $5 + $7 <= $1 || $2 + $4 <= $6 || $6 + $8 <= $2)); }

# on_screen SIZE SCALE MANAGER CLOSED FONTS: one screen, under openbox or none
# (MANAGER), with the fonts as installed or without Noto Sans Mono (FONTS); prints the
# frames at the start and at the end of the pass and every failed check, and fails if
# a check did.
on_screen() {
  local size=$1 scale=$2 manager=$3 closed=$4 fonts=$5 failures=0 first_size='' tolerance=2 x y w h
  work=$(mktemp -d)
  trap 'stop_all; rm -rf "$work"' EXIT
  fail() { echo "FAILED: $1" && failures=$((failures + 1)); }
  [ "$scale" != 1 ] || tolerance=0
  [ "$fonts" != without-noto-mono ] || export FONTCONFIG_FILE=$here/../support/WithoutNotoMono.conf

  start_x_server "$size" "$work"
  [ "$manager" = none ] || start_window_manager "$work"
  read -r ax ay aw ah < <(work_area)
  echo "screen $size at scale $scale, window manager $manager, work area $ax,$ay ${aw}x$ah," \
    "monospace font $(fc-match -f '%{family[0]}' monospace)"
  start_sim "$binary" "$data" "$scale" "$work/sim.log" || { cat "$work/sim.log"; exit 1; }

  # check WHEN [print]: both frames inside the work area and apart, the simulator's at
  # its first size; prints them with print.
  check() {
    local name line both=()
    for name in main device; do
      read -r x y w h < <(frame "${!name}")
      both+=("$x" "$y" "$w" "$h")
      line=$(printf '%-8s %-6s frame %4d,%-4d %dx%d' "$1" "$name" "$x" "$y" "$w" "$h")
      [ "${2:-}" != print ] || echo "$line"
      ((x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah)) || fail "$line outside the work area"
      [ "$name" != device ] || [ "${w}x$h" = "${first_size:=${w}x$h}" ] || fail "$line resized from $first_size"
    done
    apart "${both[@]}" || fail "$1: the simulator's window covers part of the main window"
  }

  focus_next
  check start print
  local mx my mw mh ex ey
  read -r mx my mw mh < <(frame "$main")
  read -r x y w h < <(frame "$device")
  ex=$(scaled "$scale" 316) ey=$(scaled "$scale" 115)
  ((ex + mw <= ax + aw)) || ex=$((ax + aw - mw))
  ((ey + mh <= ay + ah)) || ey=$((ay + ah - mh))
  near "$mx" "$ex" "$tolerance" && near "$my" "$ey" "$tolerance" ||
    { near "$my" "$ey" "$tolerance" && ((mx < ex)) && { near $((x + w)) $((ax + aw)) "$tolerance" || ((mx == ax)); }; } ||
    fail "main window's frame at $mx,$my: neither at $ex,$ey nor moved left by the least that makes room"
  near "$x" $((mx + mw + $(scaled "$scale" $gap))) "$tolerance" &&
    { near "$y" "$my" "$tolerance" || near $((y + h)) $((ay + ah)) "$tolerance" || ((y == ay)); } ||
    fail "simulator's window's frame at $x,$y, not beside the main window at $mx,$my ${mw}x$mh"
  for step in $(seq 2 14); do
    press space "step $step on display"
    check "step $step"
  done
  # What the last step left to do after it was on display.
  settle
  check end print

  local which
  which=$([ "$closed" = main ] && echo "main window" || echo "simulator's window")
  if [ "$manager" = none ]; then
    # Nothing has the focus after step 14: Tab brings it to Quit.
    xdotool key Tab space
  else
    xdotool windowactivate --sync "${!closed}" key alt+F4
  fi
  if await 10 "the end of velmora-sim after its $which closed" sim_ended; then
    local status=0
    wait "$sim" || status=$?
    if ((status == 0)); then
      echo "closing the $which ended velmora-sim"
    else
      fail "velmora-sim ended with status $status when its $which closed"
    fi
  else
    fail "velmora-sim still runs with its $which closed"
  fi
  sim=
  if [ "$manager" = none ]; then
    :
  elif QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$about_box_test" --gtest_brief=1 >"$work/about.log" 2>&1; then
    echo "the about box's first show sits where later shows do, centred"
  else
    local manager_state="openbox still runs"
    kill -0 "$window_manager" 2>/dev/null || manager_state="openbox has ended"
    fail "the about box ($manager_state; its log: $(cat "$work/openbox.log")): $(cat "$work/about.log")"
  fi
  ((failures == 0)) || { cat "$work/sim.log"; exit 1; }
}

# Each screen runs in a process of its own, where a command that fails ends it.
if [ "${1:-}" = --on-screen ]; then
  binary=$2 about_box_test=$3 data=$4
  shift 4
  on_screen "$@"
  exit
fi

for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps test installs it)"
    exit 77
  fi
done
binary=$(realpath "$1") about_box_test=$(realpath "$2") data=$(realpath "$3")
failed=0 runs=0
for fonts in installed without-noto-mono; do
  for screen in "1024x768 1 none main" "1024x768 1 openbox device" "1024x768 1.5 openbox device" \
                "1366x768 1 openbox device" "1366x768 1.5 openbox device" "1920x1080 1 openbox main" \
                "1920x1080 1.5 openbox device" "1920x1080 2 openbox device"; do
    # shellcheck disable=SC2086
    "$0" --on-screen "$binary" "$about_box_test" "$data" $screen "$fonts" </dev/null || failed=$((failed + 1))
    runs=$((runs + 1))
  done
done
echo "screens failed: $failed of $runs"
[ "$failed" -eq 0 ]
