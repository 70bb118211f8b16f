# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shell functions that run velmora-sim on a virtual X screen (Xvfb) under the openbox
# window manager and walk it with the keyboard; sourced by
# tests/WindowPlacementXvfbTest.sh, tests/AtspiReadingTest.sh and scripts/screenshot-sim. Every wait is bounded:
# it fails with a message once its time is up.
# They set x_server, window_manager and sim (process ids), DISPLAY, main and device
# (window ids), and shown (what the main window showed last). stop_all ends what they
# started.

# await SECONDS WHAT COMMAND...: runs COMMAND every 20 ms until it succeeds; fails
# after SECONDS, saying that WHAT did not come.
await() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "$what: not within $seconds s" >&2
      return 1
    fi
    sleep 0.02
  done
}

# Whether the process is still running.
runs() { kill -0 "$1" 2>/dev/null; }

# Whether the server has settled: it wrote its display number into FILE (it takes
# connections) or it has ended (the number was in use).
x_server_settled() { grep -qx '[0-9][0-9]*' "$1" 2>/dev/null || ! runs "$x_server"; }

# start_x_server WIDTHxHEIGHT FOLDER: starts Xvfb with one screen of that size, its log
# in FOLDER, and points DISPLAY at it once it takes connections. The display number is
# drawn at random from a range above those that servers started without one take (the
# lowest free), so that a server another test is just ending cannot remove the socket
# of a new one that took its number; a number in use is drawn again. The server does
# not reset when its last client leaves, so that a client coming meanwhile finds it.
start_x_server() {
  local try
  for try in $(seq 10); do
    : >"$2/display"
    Xvfb ":$((1000 + RANDOM % 30000))" -displayfd 3 -screen 0 "$1x24" -noreset -nolisten tcp \
      3>"$2/display" >"$2/xvfb.log" 2>&1 &
    x_server=$!
    await 10 "Xvfb's display number" x_server_settled "$2/display" || return 1
    if grep -qx '[0-9][0-9]*' "$2/display"; then
      DISPLAY=:$(cat "$2/display")
      export DISPLAY
      return 0
    fi
    wait "$x_server" || true
  done
  echo "Xvfb found no free display number in $try tries:" >&2
  cat "$2/xvfb.log" >&2
  return 1
}

has_work_area() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = '; }

# start_window_manager FOLDER: starts openbox with its own settings (none in FOLDER, so
# the system's) and its log in FOLDER, and waits until it manages the screen: windows
# mapped before then come up unframed.
start_window_manager() {
  XDG_CONFIG_HOME=$1 openbox >"$1/openbox.log" 2>&1 &
  window_manager=$!
  await 10 "openbox's work area" has_work_area
}

# work_area: prints "x y width height" of the screen's work area; the whole screen
# where no window manager tells one.
work_area() {
  local x y width height
  if has_work_area; then
    IFS=', ' read -r x y width height _ < <(xprop -root _NET_WORKAREA | sed 's/.* = //')
  else
    x=0 y=0
    read -r width height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
  fi
  echo "$x $y $width $height"
}

# find_window VARIABLE TITLE: sets VARIABLE to the id of the visible window whose title
# is TITLE; fails while there is none. Ends the script if velmora-sim has ended.
find_window() {
  local id
  if ! runs "$sim"; then
    echo "velmora-sim ended before its windows came up" >&2
    exit 1
  fi
  id=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] && printf -v "$1" %s "$id"
}

# start_sim BINARY DATA_DIR SCALE LOG: starts velmora-sim in DATA_DIR on X11 at
# QT_SCALE_FACTOR SCALE, its output in LOG, and waits for both its windows.
start_sim() {
  (cd "$2" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$3 exec "$1") </dev/null >"$4" 2>&1 &
  sim=$!
  await 30 "velmora-sim's main window" find_window main Velmora
  await 30 "velmora-sim's window of the simulated programmer" find_window device 'Simulated programmer'
}

sim_ended() { ! runs "$sim"; }

# stop_all: ends velmora-sim, openbox and Xvfb where they still run, and the session
# bus of DarkDesktop.sh where it started one.
stop_all() {
  local process
  for process in ${sim:-} ${window_manager:-} ${x_server:-} ${session_bus:-}; do
    kill "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
  done
}

# What the main window shows, as a checksum of its picture.
main_picture() { import -window "$main" rgb:- | md5sum; }
# Sets shown to what the main window shows; fails while that is `before`.
main_shows_other_than() {
  shown=$(main_picture)
  [ "$shown" != "$1" ]
}

# press KEY WHAT: presses KEY in the window that has the keyboard focus and waits
# until the main window shows something other than before (WHAT, for the message).
press() {
  local before=${shown:-$(main_picture)}
  xdotool key "$1"
  await 10 "$2" main_shows_other_than "$before"
}

# Focuses the main window, where the keyboard focus starts on Quit, and moves it to
# Next, so that each press of space is one step on. Without a window manager, which
# would activate it, the window is given the input focus itself.
focus_next() {
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    xdotool windowactivate --sync "$main"
  else
    xdotool windowfocus --sync "$main"
  fi
  press Tab "the focus on Next"
}

# The X server time of the last key press that the main window has handled: Qt sets
# it as the window's _NET_WM_USER_TIME.
input_time() { xprop -id "$main" _NET_WM_USER_TIME | sed -n 's/.* = //p'; }
input_time_is_not() { [ "$(input_time)" != "$1" ]; }

# Waits until velmora-sim has handled the input so far and the events that came of
# it: a press of Shift, which changes nothing in the window, sets the user time once
# the program has come to it.
settle() {
  local before
  before=$(input_time)
  xdotool key shift
  await 10 "velmora-sim taking a press of Shift" input_time_is_not "$before"
}

# frame WINDOW: prints "x y width height" of the window with its frame, in screen
# pixels: the client area as xwininfo gives it, with the frame's widths
# (_NET_FRAME_EXTENTS: left, right, top, bottom) around it; none where no window
# manager frames it.
frame() {
  local info x y width height left=0 right=0 top=0 bottom=0
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  width=$(awk '/Width:/ {print $2}' <<<"$info")
  height=$(awk '/Height:/ {print $2}' <<<"$info")
  IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p') || true
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((width + ${left:-0} + ${right:-0})) $((height + ${top:-0} + ${bottom:-0}))"
}
