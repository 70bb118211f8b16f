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
skip() {
  echo "skipped: $1"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "needs root for a mount namespace of its own"
for tool in Xvfb xdotool unshare; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
pins=$(realpath "$1") standin=$(realpath "$2")
# Built with AddressSanitizer, the program wants its runtime loaded before the stand-in.
asan=$(ldd "$pins" | awk '/libasan/ { print $3 }')
preload=${asan:+$asan:}$standin
work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
start_x_server 1366x768 "$work"
mkdir -m 700 "$work/home" "$work/runtime" "$work/dev"

# The kernel's tree with one port at 0x378 and its node, in the namespace only; the
# devices a program needs are bound back from the real /dev. The stand-in is loaded
# into velmora-pins alone, not into the commands that make the tree.
namespace_setup='
mount -t tmpfs none /proc/sys/dev
mkdir -p /proc/sys/dev/parport/parport0/devices
printf "888\t-1\n" >/proc/sys/dev/parport/parport0/base-addr
echo none >/proc/sys/dev/parport/parport0/devices/active
mount --bind /dev "$WORK/dev"
mount -t tmpfs none /dev
for node in null zero tty urandom random; do touch "/dev/$node" && mount --bind "$WORK/dev/$node" "/dev/$node"; done
mkdir /dev/shm && mount -t tmpfs none /dev/shm
mknod /dev/parport0 c 99 0
exec env LD_PRELOAD="$STANDIN" "$@"
'

failed=0
fail() { echo "FAILED: $1" && failed=$((failed + 1)); }
writes() { grep -cE '^lpt1 write control ' "$work/standin.log" || true; }
control_turned_twice() { (($(writes) >= $1 + 2)); }
# The last three lines that write or release the port.
last_writes() { grep -E '^lpt1 (write|release)' "$work/standin.log" | tail -n 3 | cut -d' ' -f2-4; }

for signal in TERM INT HUP; do
  printf 'log %s\nport lpt1 /dev/parport0 norton\n' "$work/standin.log" >"$work/standin.conf"
  : >"$work/standin.log"
  WORK=$work HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    VELMORA_PPDEV_STANDIN=$work/standin.conf STANDIN=$preload \
    unshare --mount --propagation private bash -c "$namespace_setup" setup "$pins" </dev/null >"$work/pins.log" 2>&1 &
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
  left=$(last_writes | tr '\n' ',')
  [ "$left" = "write data 00,write control 0F,release," ] ||
    fail "SIG$signal: the port's last writes were $left"
  echo "SIG$signal: ended with $status; the port's last writes: $left"
done
[ "$failed" -eq 0 ] || { tail -n 20 "$work/standin.log"; cat "$work/pins.log"; exit 1; }
