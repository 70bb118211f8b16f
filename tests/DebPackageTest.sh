#!/usr/bin/env bash
# Installs the Debian package with apt-get as a user would, lints it (lintian also
# reads the manual pages), validates the desktop entries and the metainfo where they
# are installed, and starts the installed velmora-sim the way its desktop entry does
# on a virtual X server: its main window must come up at step 1, looking exactly as
# the build's own velmora-sim started in data/ does there, and Quit must end it.
# The package is removed again afterwards unless it was installed before.
# Usage: DebPackageTest.sh PACKAGE.deb BUILD_VELMORA_SIM DATA_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
id=org.velmora.velmora
entries=/usr/share/applications

fail() { echo "package check: $*" >&2; exit 1; }

# Starts PROGRAM in FOLDER, waits for its main window, saves the window once its
# picture holds still, and presses Quit, which has the focus at the start.
run_to_step_one() {
  local folder=$1 program=$2 picture=$3
  (cd "$folder" && exec "$program") &
  local pid=$! window next=${picture%.png}-next.png
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1) || true
  if [ -z "$window" ]; then
    xdotool search --name '^Fehler$' >/dev/null && fail "$program in $folder shows the error box, not step 1"
    fail "$program in $folder shows no main window within 30 s"
  fi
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
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "$program did not end on Quit"; }
  wait "$pid" || fail "$program ended with status $? on Quit"
}

# On the virtual screen: the build's velmora-sim in data/, then the installed one
# where its desktop entry starts it; both must show the same window.
on_display() {
  local work=$1 data=$2 build_sim=$3 path exec
  path=$(sed -n 's/^Path=//p' "$entries/$id-sim.desktop")
  exec=$(sed -n 's/^Exec=//p' "$entries/$id-sim.desktop")
  run_to_step_one "$data" "$build_sim" "$work/build-step1.png"
  run_to_step_one "$path" "$exec" "$work/installed-step1.png"
  local differing
  differing=$(compare -metric AE "$work/build-step1.png" "$work/installed-step1.png" null: 2>&1) ||
    fail "the installed velmora-sim's window differs from the build's at step 1 in $differing pixels (pictures in $work)"
  echo "package check: the installed velmora-sim shows step 1 ($work/installed-step1.png) and ends on Quit"
}

if [ "${1:-}" = --on-display ]; then
  shift
  on_display "$@"
  exit
fi

deb=$(realpath "$1") build_sim=$(realpath "$2") data=$(realpath "$3")
as_root=$here/../scripts/as-root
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
"$as_root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall --no-install-recommends "$deb" >/dev/null

failed=0
check() { "$@" || { echo "failed: $*" >&2; failed=1; }; }
check lintian --fail-on error "$deb"
check desktop-file-validate "$entries/$id.desktop" "$entries/$id-sim.desktop"
check appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"
check xvfb-run -a -s "-screen 0 1280x800x24" "$0" --on-display "$work" "$data" "$build_sim"
exit "$failed"
