#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole velmora-pins on the machine's ports as it starts there, its ppdev port served
# by the stand-in ppdev (LD_PRELOAD) with a Norton plug behind /dev/parport0 at 0x378,
# in a private mount namespace with a kernel parport tree and a /dev of its own: for
# each of SIGTERM, SIGINT and SIGHUP, STROBE is set blinking with the keyboard alone
# and the signal sent once it has turned round twice; the program must end with 128 +
# the signal's number, the port's last writes must be data 00 and control FF (as ppdev
# keeps it: 0F), and the claim must be released after them.
# Exit status 77 (skipped) unless run as root (for the namespace), or where Xvfb,
# xdotool or unshare is missing.
# Usage: PinsSignalStandInTest.sh VELMORA_PINS STANDIN_LIBRARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/SimOnX11.sh
source "$here/../support/SimOnX11.sh"
# shellcheck source-path=SCRIPTDIR source=../support/StandInMachine.sh
source "$here/../support/StandInMachine.sh"
skip() {
  echo "skipped: $1"
  exit 77
}
standin_machine_or_skip
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
pins=$(realpath "$1") standin=$(realpath "$2")
work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
start_x_server 1366x768 "$work"
mkdir -m 700 "$work/home" "$work/runtime"
# The kernel's tree with one port at 0x378 and its node.
standin_machine "$work" "$standin" "$pins" 0:888:none

failed=0
fail() { echo "FAILED: $1" && failed=$((failed + 1)); }
writes() { grep -cE '^lpt1 write control ' "$work/standin.log" || true; }
control_turned_twice() { (($(writes) >= $1 + 2)); }

for signal in TERM INT HUP; do
  printf 'log %s\nport lpt1 /dev/parport0 norton\n' "$work/standin.log" >"$work/standin.conf"
  : >"$work/standin.log"
  HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb VELMORA_PPDEV_STANDIN=$work/standin.conf \
    "${on_standin_machine[@]}" </dev/null >"$work/pins.log" 2>&1 &
  sim=$!
  await 30 "velmora-pins' window" find_window main 'Velmora pins' || { cat "$work/pins.log"; exit 1; }
  await 10 "the claim of /dev/parport0" grep -q "^lpt1 claim" "$work/standin.log" || { cat "$work/pins.log" "$work/standin.log"; exit 1; }
  xdotool windowfocus --sync "$main"
  before=$(writes)
  # The pattern list, its last entry (one output blinking; the output is STROBE), Start.
  xdotool key alt+a End alt+s
  await 10 "STROBE blinking" control_turned_twice "$before" || fail "SIG$signal: STROBE does not blink"
  kill -s "$signal" "$sim"
  status=0
  wait "$sim" || status=$?
  sim=
  expected=$((128 + $(kill -l "$signal")))
  ((status == expected)) || fail "SIG$signal: the program ended with $status, not $expected"
  left=$(standin_last_uses "$work/standin.log" lpt1)
  [ "$left" = "write data 00,write control 0F,release," ] ||
    fail "SIG$signal: the port's last writes were $left"
  echo "SIG$signal: ended with $status; the port's last writes: $left"
done
[ "$failed" -eq 0 ] || { tail -n 20 "$work/standin.log"; cat "$work/pins.log"; exit 1; }
