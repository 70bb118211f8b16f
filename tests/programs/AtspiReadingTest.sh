#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader reads of a program through AT-SPI, as the check CHECK.py asks it
# (tests/programs/AtspiReading.py for velmora-sim, PinsAtspi.py for velmora-pins), on a
# virtual screen of its own and a session bus of its own, where the accessibility bus
# starts on demand; the check presses keys with xdotool. Exits 77 (skipped) when a tool
# it needs is not installed.
# Usage: AtspiReadingTest.sh CHECK.py PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/SimOnX11.sh
source "$here/../support/SimOnX11.sh"
check=$1
program=$2
skip() {
  echo "skipped: $1 is not installed"
  exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb (xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session (dbus-daemon)"
command -v xdotool >/dev/null || skip "xdotool"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher (at-spi2-core)"
# Debian's own Python, which python3-gi serves, whatever python3 comes first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || skip "$python (python3)"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
  skip "Atspi for Python (python3-gi, gir1.2-atspi-2.0)"

work=$(mktemp -d)
x_server=
cleanup() {
  [ -z "$x_server" ] || kill "$x_server" 2>/dev/null || true
  wait
  rm -rf "$work"
}
trap cleanup EXIT
start_x_server 1600x900 "$work"

# The buses, their sockets and the programs' settings stay in the work folder; nothing
# of the caller's desktop session reaches the test.
mkdir -m 700 "$work/home" "$work/runtime" "$work/steps"
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export QT_QPA_PLATFORM=xcb HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
cd "$work/steps"
timeout 60 dbus-run-session -- "$python" "$here/$check" "$program" "$work/steps"
