#!/usr/bin/env bash
# Installs the build into a scratch root and checks that the desktop entry and the
# metainfo find what they name: the program, the icon, and text.txt in the folder
# that the entry starts the program in.
# Usage: InstallTest.sh BUILD_DIR DESKTOP_ID
set -euo pipefail
build=$1 id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" >/dev/null
entry=$(find "$root" -path "*/share/applications/$id.desktop")
[ -n "$entry" ] || { echo "no desktop entry $id.desktop installed" >&2; exit 1; }
share=$(dirname "$(dirname "$entry")")
key() { sed -n "s/^$1=//p" "$entry"; }

failed=0
check() { "$@" || { echo "failed: $*" >&2; failed=1; }; }
check test -f "$root$(key Path)/text.txt"
check test -x "$root$(key Exec)"
check test -f "$share/icons/hicolor/32x32/apps/$(key Icon).png"
check test -f "$share/metainfo/$id.metainfo.xml"
check grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml"
exit "$failed"
