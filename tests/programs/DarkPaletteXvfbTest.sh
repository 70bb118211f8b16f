#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-sim on a dark desktop as GNOME with GTK's Adwaita dark gives it to Qt
# (tests/support/DarkDesktop.sh), on a virtual X screen under openbox, walked to step 11
# with the keyboard (the result shown), then with the about box opened from the menu
# bar: on screenshots, every label, panel and text box of the main window and of the
# about box reads at 4.5:1 or better, dark on light (they keep the light face that their
# maroon, navy and black captions need), and every one of the simulator's window too,
# light on dark (it follows the desktop's palette).
# Exit status 77 (skipped) where a tool or package it needs is missing.
# Usage: DarkPaletteXvfbTest.sh VELMORA_SIM CAPTION_CONTRAST DATA_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/SimOnX11.sh
source "$here/../support/SimOnX11.sh"
# shellcheck source-path=SCRIPTDIR source=../support/DarkDesktop.sh
source "$here/../support/DarkDesktop.sh"

skip() {
  echo "skipped: $1 is not installed (scripts/install-deps test installs it)"
  exit 77
}
for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || skip "$tool"
done
missing=$(dark_desktop_missing)
[ -z "$missing" ] || skip "$missing"
binary=$(realpath "$1") caption_contrast=$(realpath "$2") data=$(realpath "$3")

work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $1" && failures=$((failures + 1)); }

# texts_read TITLE MEASURED HOW: the texts of the window titled TITLE on a screenshot
# read at 4.5:1 or better, HOW ("dark on light" or "light on dark") every one, and at
# least MEASURED of them are found.
texts_read() {
  local picture=$work/screen.png lines count
  import -window root "$picture"
  echo "$1:"
  if ! lines=$(caption_contrast "$picture" "$1" 0 0); then
    echo "$lines"
    fail "a text of '$1' does not read"
    return
  fi
  echo "$lines"
  count=$(grep -c . <<<"$lines")
  ((count >= $2)) || fail "$count texts of '$1' found, not $2 or more"
  ! grep -q -v -- "$3" <<<"$lines" || fail "a text of '$1' is not $3"
}

# Whether the window shows more than one colour: it has been drawn.
drawn() { (($(import -window "$1" -format %k info:) > 1)); }

start_x_server 1680x1050 "$work"
start_window_manager "$work"
start_dark_desktop "$work"
start_sim "$binary" "$data" 1 "$work/sim.log" || { cat "$work/sim.log"; exit 1; }
focus_next
for step in $(seq 2 11); do press space "step $step on display"; done
settle
# The step number, title and result, "Result:" and the description box.
texts_read Velmora 5 "dark on light"
# The chains', the status pins' and the timing's texts.
texts_read "Simulated programmer" 20 "light on dark"
# F10 makes "Hardware /Portadress" current; About stands right of it.
xdotool key F10 Right Return
await 10 "the about box" find_window about About
# shellcheck disable=SC2154 # set by find_window
await 10 "the about box drawn" drawn "$about"
# Its name, version, author line and comments.
texts_read About 4 "dark on light"
xdotool key Return
((failures == 0)) || { cat "$work/sim.log"; exit 1; }
