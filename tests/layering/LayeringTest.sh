#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers as the build has them: every file of a library or program of the product
# includes, of the project's folders, only its own and those of the libraries it
# links; one without Qt among its links includes no Qt header; and a program of the
# sequence library alone needs QtCore but neither Qt Gui nor Widgets.
# Usage: LayeringTest.sh LAYERS [SEQUENCE_ONLY_PROGRAM]
# (LAYERS: a line "folders<TAB>the project's folders", then one a library or program:
# "target<TAB>yes|no (Qt linked)<TAB>the folders (or single headers) it may include<TAB>its files")
set -u
layers=$1
sequence_program=${2:-}
failed=0

read -r _ project_folders < <(head -n 1 "$layers")
project_pattern=$(tr ' ' '|' <<<"$project_folders")

# The project folder of every quoted include of the file, with its line, as
# "line:folder/…".
project_includes() {
  grep -noE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($project_pattern)/[^\"]*\"" "$1" |
    sed -E 's/^([0-9]+):[^"]*"([^"]*)"/\1:\2/'
}

# Whether the list of folders and headers holds the include's folder or the include.
granted() {
  local entry
  for entry in $1; do
    [ "$entry" = "$2" ] || [ "$entry" = "$3" ] && return 0
  done
  return 1
}

check_target() {
  local target=$1 qt=$2 allowed=$3 files=$4 file include folder
  for file in $files; do
    while IFS= read -r include; do
      [ -n "$include" ] || continue
      folder=${include#*:}
      folder=${folder%%/*}
      [ "$folder" = tests ] && folder=tests/${include#*:tests/} && folder=${folder%/*}
      if ! granted "$allowed" "$folder" "${include#*:}"; then
        echo "$target: $file:${include%%:*} includes ${include#*:}, which no library that $target links exports"
        failed=1
      fi
    done < <(project_includes "$file")
    if [ "$qt" = no ] && grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
      echo "$target: $file includes a Qt header, but $target links no Qt"
      failed=1
    fi
  done
}

checked=0
while IFS=$'\t' read -r target qt allowed files; do
  check_target "$target" "$qt" "$allowed" "$files"
  checked=$((checked + 1))
done < <(tail -n +2 "$layers")
if [ "$checked" -eq 0 ]; then
  echo "no library or program listed in $layers"
  failed=1
fi

if [ -n "$sequence_program" ]; then
  if readelf -d "$sequence_program" | grep -E 'NEEDED.*libQt6(Gui|Widgets)'; then
    echo "$sequence_program, a program of the sequence library, needs Qt Gui or Widgets"
    failed=1
  fi
  if ! readelf -d "$sequence_program" | grep -q 'NEEDED.*libQt6Core'; then
    echo "$sequence_program does not link QtCore: it is not a program of the sequence library"
    failed=1
  fi
fi
[ "$failed" -eq 0 ] && echo "layers as they should be: $checked libraries and programs checked"
exit "$failed"
