#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts PROGRAM with an option that Qt would act on: -platform names a platform
# plugin that does not exist, and Qt would stop at it. The program takes no command
# line, so it comes up on the platform its environment names (offscreen) all the
# same. Once it has made that platform and sleeps waiting for events, it is ended
# with SIGTERM: it must still be running then and end by that signal (status 143).
# Usage: TakesNoCommandLineTest.sh PROGRAM, in the folder of its text.txt
set -u
program=$1
up_bound=60  # seconds for the program to come up, on a loaded machine too
end_bound=10 # seconds for it to end once told to

if [ "${QT_QPA_PLATFORM-}" != offscreen ]; then
  echo "QT_QPA_PLATFORM must be offscreen" >&2
  exit 1
fi

"$program" -platform no-such-platform &
pid=$!
trap 'kill -KILL "$pid" 2>/dev/null' EXIT

# The state letter of the program's main thread (S: asleep, Z: ended); nothing once
# it has been waited for.
state() { sed -n 's/^.*) \(.\).*$/\1/p' "/proc/$pid/stat" 2>/dev/null; }
ended() { [ -z "$(state)" ] || [ "$(state)" = Z ]; }
up() { grep -q libqoffscreen "/proc/$pid/maps" 2>/dev/null && [ "$(state)" = S ]; }

deadline=$(($(date +%s) + up_bound))
until up; do
  if ended; then
    wait "$pid"
    echo "$program ended by itself with status $? before it was up" >&2
    exit 1
  fi
  if [ "$(date +%s)" -ge "$deadline" ]; then
    echo "$program was not up on the offscreen platform after $up_bound s" >&2
    exit 1
  fi
  sleep 0.02
done

kill -TERM "$pid"
deadline=$(($(date +%s) + end_bound))
until ended; do
  if [ "$(date +%s)" -ge "$deadline" ]; then
    echo "$program was still running $end_bound s after SIGTERM" >&2
    exit 1
  fi
  sleep 0.02
done
wait "$pid"
status=$?
trap - EXIT
if [ "$status" -ne 143 ]; then
  echo "$program ended with status $status, not by SIGTERM (143)" >&2
  exit 1
fi
