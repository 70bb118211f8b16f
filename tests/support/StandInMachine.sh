# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The machine as a program that finds its ports through the kernel's parport tree sees
# it, with the stand-in ppdev behind the ports' nodes; sourced by the tests that run a
# whole program there (tests/programs/PinsSignalStandInTest.sh,
# tests/programs/PinsLoopbackStandInTest.sh). It is a private mount namespace (as
# root) whose /proc/sys/dev/parport lists the ports given, and whose /dev, a tmpfs of
# its own, holds their nodes (character devices of ppdev's major number, which the
# programs take for a port and the stand-in answers) beside null, zero, tty, urandom
# and random bound back from the real one and a /dev/shm. Only the program run there
# loads the stand-in; its configuration comes from VELMORA_PPDEV_STANDIN as ever.

# Ends the test as skipped (exit status 77) where no such namespace can be made.
standin_machine_or_skip() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: needs root for a mount namespace of its own"
    exit 77
  fi
  if ! command -v unshare >/dev/null; then
    echo "skipped: unshare is not installed"
    exit 77
  fi
}

# standin_machine WORK STANDIN PROGRAM PORT...: sets the array on_standin_machine to
# the command that runs PROGRAM (followed by its arguments) on such a machine, with
# STANDIN the stand-in's library. WORK: a folder of the test's own. PORT: "N:BASE:ACTIVE"
# for the kernel's parportN, BASE its base address in decimal as base-addr gives it,
# ACTIVE what its devices/active says ("none", "lp"). The command execs every step of
# the way, so that the process started with it becomes the program, and a signal sent
# to it reaches the program.
standin_machine() {
  local work=$1 standin=$2 program=$3
  shift 3
  # Built with AddressSanitizer, the program wants its runtime loaded before the stand-in.
  local asan
  asan=$(ldd "$program" | awk '/libasan/ { print $3 }')
  [ -d "$work/dev" ] || mkdir -m 700 "$work/dev"
  # shellcheck disable=SC2016 # expanded by the shell in the namespace
  local setup='
mount -t tmpfs none /proc/sys/dev
mount --bind /dev "$WORK/dev"
mount -t tmpfs none /dev
for node in null zero tty urandom random; do touch "/dev/$node" && mount --bind "$WORK/dev/$node" "/dev/$node"; done
mkdir /dev/shm && mount -t tmpfs none /dev/shm
for port in $PORTS; do
  IFS=: read -r number base active <<<"$port"
  mkdir -p "/proc/sys/dev/parport/parport$number/devices"
  printf "%s\t-1\n" "$base" >"/proc/sys/dev/parport/parport$number/base-addr"
  echo "$active" >"/proc/sys/dev/parport/parport$number/devices/active"
  mknod "/dev/parport$number" c 99 "$number"
done
exec env LD_PRELOAD="$PRELOAD" "$@"
'
  # shellcheck disable=SC2034 # the caller's to run
  on_standin_machine=(env WORK="$work" PORTS="$*" PRELOAD="${asan:+$asan:}$standin"
                      unshare --mount --propagation private bash -c "$setup" standin-machine "$program")
}

# standin_last_uses LOG PORT: the last three writes and releases of the stand-in's port
# PORT in its log, "write data 00,write control 0F,release," when a program left it
# reset and released.
standin_last_uses() {
  grep -E "^$2 (write|release)" "$1" | tail -n 3 | cut -d' ' -f2-4 | tr '\n' ','
}
