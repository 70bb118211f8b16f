#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a prefix that needs quoting in a desktop entry, and checks
# what the installed files name: each desktop entry's program and the folder it
# starts in (with text.txt), the icons, the metainfo's entries, the manual pages and
# the package's documents. The entries and the metainfo must also pass their
# validators.
# Usage: InstallTest.sh BUILD_DIR DESKTOP_ID SIM_DESKTOP_ID PINS_DESKTOP_ID ICON_SIZES
set -euo pipefail
build=$1 id=$2 sim_id=$3 pins_id=$4 sizes=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/velmora 100% \$test"
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

failed=0
check() { "$@" || { echo "failed: $*" >&2; failed=1; }; }
key() { sed -n "s/^$2=//p" "$share/applications/$1.desktop"; }
# The program that an entry's Exec key starts: the first argument, unquoted as a
# desktop would read it.
program() {
  local value
  value=$(key "$1" Exec | sed 's/\\\\/\\/g; s/%%/%/g')
  if [[ $value == \"* ]]; then
    value=${value#\"}
    value=${value%%\"*}
    sed 's/\\\(["`$\\]\)/\1/g' <<<"$value"
  else
    printf '%s\n' "${value%% *}"
  fi
}

for entry in "$id" "$sim_id" "$pins_id"; do
  check desktop-file-validate "$share/applications/$entry.desktop"
  check test -f "$(key "$entry" Path)/text.txt"
  check test "$(key "$entry" Path)" = "$share/velmora"
  check test -x "$(program "$entry")"
  check grep -qF "<launchable type=\"desktop-id\">$entry.desktop</launchable>" "$share/metainfo/$id.metainfo.xml"
done
check test "$(program "$id")" = "$prefix/bin/velmora"
check test "$(program "$sim_id")" = "$prefix/bin/velmora-sim"
check test "$(program "$pins_id")" = "$prefix/bin/velmora-pins"
check test -x "$prefix/bin/velmora-ports"
check appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
for size in ${sizes//;/ }; do
  check test -f "$share/icons/hicolor/${size}x${size}/apps/$(key "$id" Icon).png"
done
for page in velmora velmora-sim velmora-ports velmora-pins; do
  check gzip -t "$share/man/man1/$page.1.gz"
done
check test -f "$share/doc/velmora/copyright"
check gzip -t "$share/doc/velmora/changelog.gz"
exit "$failed"
