#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Windows resource file with MinGW's windres, as a Windows build links
# it, and checks what the compiled resource holds: language and code page, the
# version block with the project's version, and the icon MAINICON.
# Usage: WindowsResourceTest.sh RC_FILE ICON_DIR VERSION
set -euo pipefail
rc=$1 icons=$2 version=$3
windres=x86_64-w64-mingw32-windres
if ! command -v "$windres" >/dev/null; then
  echo "$windres is missing: scripts/install-deps test installs binutils-mingw-w64-x86-64" >&2
  exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
compile() { "$windres" --preprocessor=cpp -I "$icons" -i "$rc" "$@"; }
compile -O coff -o "$out/velmora.o"
compile -O res -o "$out/velmora.res"
"$windres" -i "$out/velmora.res" -O rc >"$out/compiled.rc"

failed=0
expect() {
  grep -qF -- "$1" "$out/compiled.rc" || { echo "the compiled resource lacks: $1" >&2; failed=1; }
}
expect 'LANGUAGE 7, 1'
expect '"MAINICON" 14 /* RT_GROUP_ICON */'
expect '"\040\040\000\000", 1, 32,'
expect 'BLOCK "040704E4"'
expect 'VALUE "Translation", 0x407, 1252'
expect " FILEVERSION ${version//./, }"
expect " PRODUCTVERSION ${version//./, }"
expect "VALUE \"FileVersion\", \"$version\""
expect "VALUE \"ProductVersion\", \"$version\""
expect 'VALUE "FileDescription", "Diagnositic for Quorvan-programm device"'
for empty in InternalName LegalTrademarks OriginalFilename ProductName Comments; do
  expect "VALUE \"$empty\", \"\""
done
expect 'VALUE "CompanyName", "The Velmora project"'
expect 'VALUE "LegalCopyright", "Copyright: the Velmora project"'
exit "$failed"
