#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# Each PROGRAM takes its libraries from the system alone: started in a folder that
# holds a file named as each library it needs (which is no library at all), it does
# just what it does in an empty folder, where the dynamic loader would fail on such a
# file if it looked in the working directory. The programs run without a display, so
# that the windowed ones end at once, saying they need one.
# Usage: LibrarySearchPathTest.sh PROGRAM...
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for program in "$@"; do
  program=$(realpath "$program")
  rm -rf "$work/empty" "$work/decoys"
  mkdir "$work/empty" "$work/decoys"
  for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    echo "no library" >"$work/decoys/$library"
  done
  if [ -z "$(ls "$work/decoys")" ]; then
    echo "$program: readelf lists no library that it needs" >&2
    status=1
    continue
  fi
  run() { (cd "$1" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1; echo "exit status $?"); }
  expected=$(run "$work/empty")
  shown=$(run "$work/decoys")
  if [ "$shown" != "$expected" ]; then
    echo "$program in a folder of files named as its libraries:" >&2
    echo "$shown" >&2
    echo "in an empty folder:" >&2
    echo "$expected" >&2
    status=1
  fi
done
exit $status
