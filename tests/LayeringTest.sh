#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers as the build has them: hardware/ and sequence/ include nothing from the
# layers above them or beside them (ui/, sim/, tools/), hardware/ nothing from
# sequence/, and the Qt-free units no Qt header; the sequence library links no Qt Gui
# or Widgets, and a program that links it alone needs neither.
# Usage: LayeringTest.sh SOURCE_DIR SEQUENCE_LINKS SEQUENCE_ONLY_PROGRAM
# (SEQUENCE_LINKS: every target the sequence library links, one a line)
set -u
source_dir=$1
sequence_links=$2
sequence_program=$3
failed=0

# Lists the lines of the files under the folders whose include matches the pattern.
forbidden() {
  pattern=$1; shift
  for folder in "$@"; do
    grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" -r "$source_dir/$folder" \
      --include='*.h' --include='*.cpp'
  done
}

report() {
  if [ -n "$2" ]; then
    echo "$1:"
    echo "$2"
    failed=1
  fi
}

report "hardware/ or sequence/ reaches a layer above it" "$(forbidden 'ui/|sim/|tools/|tests/|bench/' hardware sequence)"
report "hardware/ reaches the sequence" "$(forbidden 'sequence/' hardware)"
report "a Qt header in the Qt-free hardware layer" "$(forbidden 'Q' hardware)"
report "a Qt header in the steps' port work" "$(grep -nE '#[[:space:]]*include[[:space:]]*<Q' "$source_dir"/sequence/StepPortWork.*)"
report "the sequence library links a window system library" "$(grep -E '^Qt6::(Gui|Widgets)' "$sequence_links")"
report "a program of the sequence library needs Qt Gui or Widgets" \
  "$(readelf -d "$sequence_program" | grep -E 'NEEDED.*libQt6(Gui|Widgets)')"
if ! readelf -d "$sequence_program" | grep -q 'NEEDED.*libQt6Core'; then
  echo "$sequence_program does not link QtCore: it is not a program of the sequence library"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "layers as they should be"
exit "$failed"
