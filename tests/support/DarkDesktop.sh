# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shell functions that give the programs a dark desktop as a GNOME session with GTK's
# Adwaita dark gives it to Debian's Qt 6, and measure the texts of their windows on a
# screenshot; sourced after SimOnX11.sh (whose await and stop_all they share) by
# scripts/screenshots, scripts/screenshot-sim, scripts/screenshot-pins and
# tests/programs/DarkPaletteXvfbTest.sh.
# Qt takes the desktop's look through its GTK 3 platform theme (qt6-gtk-platformtheme),
# the one it picks by itself on a GNOME desktop; that theme tells Qt that GTK's theme
# is a dark one, and Qt's style then paints with its dark palette. The texts are found
# through AT-SPI (tests/programs/ShownTexts.py) on a session bus of the functions' own,
# and measured with the CaptionContrast tool that the variable caption_contrast names.

dark_desktop_texts=$(cd "$(dirname "${BASH_SOURCE[0]}")/../programs" && pwd)/ShownTexts.py
# Debian's own Python, which python3-gi serves, whatever python3 comes first on PATH.
dark_desktop_python=/usr/bin/python3

# dark_desktop_missing: prints what a dark desktop needs and the machine lacks, the
# first such thing; nothing where all is there.
dark_desktop_missing() {
  if ! dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q 'install ok installed'; then
    echo "Qt's GTK 3 platform theme (qt6-gtk-platformtheme)"
  elif ! command -v dbus-daemon >/dev/null; then
    echo "dbus-daemon"
  elif [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
    echo "at-spi-bus-launcher (at-spi2-core)"
  elif ! "$dark_desktop_python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "Atspi for Python (python3-gi, gir1.2-atspi-2.0)"
  fi
}

# start_dark_desktop FOLDER: the programs started after it get Adwaita dark, with a
# home, settings and runtime folder of their own in FOLDER, so that nothing of the
# caller's desktop reaches them and they write nothing into the caller's home; a
# session bus of its own (session_bus, which stop_all ends), on which a screen reader
# is said to run.
start_dark_desktop() {
  mkdir -m 700 "$1/home" "$1/runtime"
  unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY QT_STYLE_OVERRIDE
  export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CURRENT_DESKTOP=GNOME
  export HOME=$1/home XDG_RUNTIME_DIR=$1/runtime XDG_CONFIG_HOME=$1/home/.config
  export XDG_CACHE_HOME=$1/home/.cache XDG_DATA_HOME=$1/home/.local/share
  dbus-daemon --session --address="unix:path=$1/session-bus" --nofork --nopidfile >"$1/session-bus.log" 2>&1 &
  # shellcheck disable=SC2034 # ended by stop_all
  session_bus=$!
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$1/session-bus
  await 10 "the session bus" test -S "$1/session-bus"
  "$dark_desktop_python" "$dark_desktop_texts" --screen-reader-on
}

# caption_contrast PICTURE TITLE LEFT TOP: prints the contrast of each text of the
# window titled TITLE on the screenshot PICTURE, whose corner stood at LEFT,TOP on the
# screen; fails when one reads under 4.5:1 or none is found.
caption_contrast() {
  # shellcheck disable=SC2154 # the caller's
  "$dark_desktop_python" "$dark_desktop_texts" "$2" "$3" "$4" | "$caption_contrast" "$1"
}
