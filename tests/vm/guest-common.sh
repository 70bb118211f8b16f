# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# What the first processes of the test machine share (sourced by busybox sh): the
# mounts the check programs need, and the parallel port drivers.

mount_system() {
    /bin/busybox --install -s /bin
    mount -t proc proc /proc
    mount -t sysfs sys /sys
    mount -t devtmpfs dev /dev
}

# Loads the modules of /lib/modules/load-order that are not loaded yet, but for those
# named after the ports, parport_pc with the port addresses given (the ports it is to
# drive, no interrupts).
load_modules() {
    ports=$1
    shift
    while read -r module; do
        [ -d "/sys/module/$module" ] && continue
        case " $* " in *" $module "*) continue ;; esac
        if [ "$module" = parport_pc ]; then
            insmod "/lib/modules/$module.ko" "io=$ports" "irq=$(echo "$ports" | sed 's/[^,]*/none/g')"
        else
            insmod "/lib/modules/$module.ko"
        fi || return 1
    done < /lib/modules/load-order
}
