#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-pins --loopback [ROW], the whole program on the machine's ports as it starts
# there (its system bus, its ppdev ports), in a private mount namespace whose kernel
# parport tree lists parport0 at 0x378 (LPT1 @378) and parport1 at 0x278 (LPT2 @278),
# their nodes served by the stand-in ppdev (LD_PRELOAD) with a plug of the device
# catalog behind each. For each case of the table: the exit status, the row checked,
# the line that the case is about, every further line as the same check on the
# simulated bus gives it (velmora-pins --simulated PLUG --loopback ROW), nothing on the
# standard error; in the stand-in's log the checked port's last writes data 00 and
# control FF (as ppdev keeps it: 0F), then its release, and the other port never
# claimed.
# Exit status 77 (skipped) unless run as root (for the namespace), or where unshare is
# missing.
# Usage: PinsLoopbackStandInTest.sh VELMORA_PINS STANDIN_LIBRARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../support/StandInMachine.sh
source "$here/../support/StandInMachine.sh"
standin_machine_or_skip
pins=$(realpath "$1") standin=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-in's two ports, their menu rows and the kernel's entries for them.
declare -A row_of=([lpt1]="LPT1 @378" [lpt2]="LPT2 @278")
# lpt1's plug|what holds parport0 (devices/active)|lpt2's plug|ROW ("-": none given)|
# exit status|the port checked|the line the case is about
cases=(
  "norton|none|none|LPT1 @378|0|lpt1|Result: every wire ok"
  "checkit|none|none|/dev/parport0|0|lpt1|Loopback plug: CheckIt (1-13, 14-12, 16-10, 17-11, 2-15)"
  "norton-open-3|none|none|lpt1 @378|1|lpt1|pin 3 D1 -> pin 13 SELECT: always high (open wire, or stuck high)"
  "norton|none|none|/dev/parport1|3|lpt2|no loopback plug recognised"
  "norton|lp|checkit|-|0|lpt2|Loopback plug: CheckIt (1-13, 14-12, 16-10, 17-11, 2-15)"
)

failed=0
fail() { echo "FAILED: $1" && failed=$((failed + 1)); }

run_case() {
  local plug1 holder plug2 row status port line
  IFS='|' read -r plug1 holder plug2 row status port line <<<"$1"
  local -A plug_of=([lpt1]=$plug1 [lpt2]=$plug2)
  local other=lpt1 case="--loopback ${row/#-/(no ROW)} (lpt1: $plug1, devices/active $holder; lpt2: $plug2)"
  [ "$port" = lpt1 ] && other=lpt2
  printf 'log %s\nport lpt1 /dev/parport0 %s\nport lpt2 /dev/parport1 %s\n' "$work/standin.log" "$plug1" "$plug2" \
    >"$work/standin.conf"
  : >"$work/standin.log"
  local arguments=(--loopback)
  [ "$row" = - ] || arguments+=("$row")
  standin_machine "$work" "$standin" "$pins" "0:888:$holder" 1:632:none
  local got=0
  VELMORA_PPDEV_STANDIN=$work/standin.conf "${on_standin_machine[@]}" "${arguments[@]}" \
    </dev/null >"$work/report" 2>"$work/errors" || got=$?
  "$pins" --simulated "${plug_of[$port]}" --loopback "${row_of[$port]}" | tail -n +2 >"$work/simulated" || true

  ((got == status)) || fail "$case: exit status $got, not $status"
  [ "$(head -n 1 "$work/report")" = "Port: ${row_of[$port]}" ] || fail "$case: not a report on ${row_of[$port]}"
  grep -qxF -- "$line" "$work/report" || fail "$case: no line \"$line\""
  tail -n +2 "$work/report" | diff "$work/simulated" - >"$work/differences" ||
    fail "$case: the report differs from the check on the simulated bus: $(cat "$work/differences")"
  [ ! -s "$work/errors" ] || fail "$case: on the standard error: $(cat "$work/errors")"
  local left
  left=$(standin_last_uses "$work/standin.log" "$port")
  [ "$left" = "write data 00,write control 0F,release," ] || fail "$case: $port's last writes were $left"
  ! grep -q "^$other claim" "$work/standin.log" || fail "$case: $other was claimed"
  echo "$case: exit status $got; $(head -n 1 "$work/report"); \"$line\"; $port's last writes: $left"
}

for entry in "${cases[@]}"; do
  run_case "$entry"
done
[ "$failed" -eq 0 ] || { cat "$work/standin.log"; exit 1; }
