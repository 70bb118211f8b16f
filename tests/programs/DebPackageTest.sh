#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package with apt-get as a user would, lints it (no lintian error
# or warning; lintian also reads the manual pages), validates the desktop entries and
# the metainfo (pedantically) where they are installed, runs the installed velmora-pins
# without a window (--version: it opens no port), and launches the installed
# velmora-sim from its desktop entry on a virtual X server: its main window must come
# up at step 1, looking exactly as the build's own velmora-sim started in data/ does
# there, and Quit must end it.
# The package is removed again afterwards unless it was installed before. lintian reads
# the .deb alone, so it runs while the package is installed and tried; its report
# follows theirs.
# Usage: DebPackageTest.sh PACKAGE.deb BUILD_VELMORA_SIM DATA_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
id=org.velmora.velmora
entries=/usr/share/applications

fail() { echo "package check: $*" >&2; exit 1; }

# Runs the start command given, waits for the main window it brings up, saves the
# window once its picture holds still, presses Quit (which has the focus at the
# start) and waits for the program to end.
run_to_step_one() {
  local picture=$1 next=${1%.png}-next.png window pid
  shift
  "$@"
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1) || true
  if [ -z "$window" ]; then
    xdotool search --name '^Fehler$' >/dev/null && fail "$* shows the error box, not step 1"
    fail "$* shows no main window within 30 s"
  fi
  pid=$(xdotool getwindowpid "$window")
  import -window "$window" "$picture"
  for _ in $(seq 20); do
    sleep 0.5
    import -window "$window" "$next"
    compare -metric AE "$picture" "$next" null: 2>/dev/null && break
    mv "$next" "$picture"
  done
  rm -f "$next"
  xdotool windowfocus --sync "$window" key space
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill "$pid"
  fail "$* did not end on Quit"
}

start_in() { (cd "$1" && exec "$2") & }

# On the virtual screen: the build's velmora-sim in data/, then the installed one
# launched from its desktop entry by GLib, as a desktop launches it; both must show
# the same window.
on_display() {
  local work=$1 data=$2 build_sim=$3
  run_to_step_one "$work/build-step1.png" start_in "$data" "$build_sim"
  run_to_step_one "$work/installed-step1.png" gio launch "$entries/$id-sim.desktop"
  local differing
  differing=$(compare -metric AE "$work/build-step1.png" "$work/installed-step1.png" null: 2>&1) ||
    fail "the installed velmora-sim's window differs from the build's at step 1 in $differing pixels (pictures in $work)"
  echo "package check: the installed velmora-sim, launched from its desktop entry, shows step 1 ($work/installed-step1.png) and ends on Quit"
}

if [ "${1:-}" = --on-display ]; then
  shift
  on_display "$@"
  exit
fi

deb=$(realpath "$1") build_sim=$(realpath "$2") data=$(realpath "$3")
as_root=$here/../../scripts/as-root
installed_before=$(dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -c 'install ok installed' || true)
work=$(dirname "$deb")/package-check
rm -rf "$work" && mkdir -p "$work"
clean_up() {
  if [ "$installed_before" -eq 0 ]; then
    "$as_root" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq velmora >/dev/null
  else
    echo "package check: velmora was installed before; the package just built stays installed"
  fi
}
trap clean_up EXIT
lint=(lintian --fail-on error,warning "$deb")
"${lint[@]}" >"$work/lintian.log" 2>&1 &
linting=$!
"$as_root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall --no-install-recommends "$deb" >/dev/null

failed=0
check() { "$@" || { echo "failed: $*" >&2; failed=1; }; }
check desktop-file-validate "$entries/$id.desktop" "$entries/$id-sim.desktop" "$entries/$id-pins.desktop"
check grep -qx 'Exec=/usr/bin/velmora-pins' "$entries/$id-pins.desktop"
check test "$(/usr/bin/velmora-pins --version)" = "velmora-pins $(dpkg-query -W -f='${Version}' velmora)"
check appstreamcli validate --pedantic --no-net "/usr/share/metainfo/$id.metainfo.xml"
check xvfb-run -a -s "-screen 0 1280x800x24" "$0" --on-display "$work" "$data" "$build_sim"
lint_status=0
wait "$linting" || lint_status=$?
cat "$work/lintian.log"
[ "$lint_status" -eq 0 ] || { echo "failed: ${lint[*]}" >&2; failed=1; }
exit "$failed"
