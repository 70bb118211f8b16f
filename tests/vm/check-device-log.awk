# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the devices behind the stand-in ppdev saw against what the guest saw,
# for the devices boot of run-vm-test. Plain POSIX awk, on three files in this order:
#   1. the plan, a line each, fields parted by '|':
#        pass|PORT|XX|ROW            a pass of the steps on ROW, the programmer in the
#                                    stand-in's port PORT presenting XX
#        loopback|PORT|DEVICE|ROW    velmora-pins --loopback ROW, DEVICE in PORT
#        blink|PORT|PIN|ROW          the output pin PIN blinking on ROW until SIGTERM
#   2. the guest's console: its lines "VIEW ROW step=N data=XX control=XX port=XX
#      shown=XX" give what each step left as the guest saw it;
#   3. the stand-in's log: every access of each port and what its device made of it,
#      the bench's marks of each step's end with a snapshot of every port
#      ("PORT state data=XX control=XX presents=XX upper=XX lower=XX"), the setups.
# For each pass, in order: after each step the device's data lines and control lines
# are what the guest read back; the device latched exactly 55 on its upper chain in
# step 5, AA in 6, 55 on its lower chain in 7, AA in 8, and holds them; step 11 read
# the status twice, and the two halves the device put on SELECT, PAPER END, BUSY and
# ACK make the byte it presents, the byte of the plan, the byte the guest showed. For
# each loopback check: the plug of the plan was plugged in, the check drove every one
# of the 12 output pins high and low, and left the lines reset (data 00, control
# lines 0F). For the blink: its pin turned round again and again, and the port's last
# writes are the reset (data 00, control lines 0F) before it is released (by QEMU, at
# the machine's end: nothing wrote to it after the blink). Prints each step of the
# first pass as both saw it, and a line for each further pass, check and blink.

function fail(message) {
    print "FAIL device: " message
    failed = 1
}

function hex(text,    digits, i, result) {
    digits = "0123456789abcdef"
    text = tolower(text)
    result = 0
    for (i = 1; i <= length(text); i++)
        result = result * 16 + index(digits, substr(text, i, 1)) - 1
    return result
}

function bit(value, n) {
    return int(value / 2 ^ n) % 2
}

# The four bits of a status byte read the PC's way: SELECT, PAPER END, the BUSY pin
# (the complement of its bit) and ACK as bits 3 to 0.
function nibble(status) {
    return bit(status, 4) * 8 + bit(status, 5) * 4 + (1 - bit(status, 7)) * 2 + bit(status, 6)
}

# The value of key in words "key=value ...", or "".
function field(words, key,    n, part, i) {
    n = split(words, part, " ")
    for (i = 1; i <= n; i++)
        if (index(part[i], key "=") == 1)
            return substr(part[i], length(key) + 2)
    return ""
}

BEGIN {
    outputs = split("01_STROBE 02_D0 03_D1 04_D2 05_D3 06_D4 07_D5 08_D6 09_D7 14_AUTOFEED 16_INIT 17_SELECT_IN",
                    outputPin, " ")
    for (i = 1; i <= outputs; i++)
        outputPinNamed[outputPin[i] + 0] = "pin" outputPin[i]
}

FILENAME == ARGV[1] {
    split($0, part, "|")
    plans++
    planKind[plans] = part[1]; planPort[plans] = part[2]; planWhat[plans] = part[3]; planRow[plans] = part[4]
    if (part[1] == "pass")
        passPlan[++passes] = plans
    next
}

FILENAME == ARGV[2] {
    sub(/\r$/, "")
    if ($1 != "VIEW")
        next
    if (!match($0, / step=[0-9]+ /))
        next
    step = substr($0, RSTART + 6, RLENGTH - 7) + 0
    if (step == 1)
        guestPass++
    guest[guestPass, step] = substr($0, RSTART + 1)
    guestRow[guestPass] = substr($0, 6, RSTART - 6)
    next
}

# The stand-in's log from here on.
$1 == "bench" && $2 == "setup" {
    logSetups++
    next
}

$1 == "bench" && $2 == "mark" {
    mark = $3 + 0
    if (mark == 1)
        logPass++
    lastMark[logPass] = mark
    next
}

{
    port = $1
    rest = substr($0, length(port) + 2)
    interval = lastMark[logPass] + 1
}

$2 == "state" {
    state[logPass, mark, port] = substr(rest, 7)
    next
}

$2 == "plug" {
    plugged[port, logSetups] = substr(rest, 6)
    plugSeen[port, substr($3, 1, length($3) - 1), logSetups] = 1
    next
}

$2 == "latch" {
    latches[logPass, interval, port] = latches[logPass, interval, port] (latches[logPass, interval, port] == "" ? "" : ", ") $3 " " $4
    next
}

$2 == "read" && $3 == "status" {
    reads[logPass, interval, port] = reads[logPass, interval, port] " " $4
    next
}

$2 == "write" || $2 == "release" {
    noteUse(port, $2 == "write" ? $2 " " $3 " " $4 : $2)
}

$2 == "write" {
    for (i = 5; i <= NF; i++)
        if ($i ~ /^pin[0-9][0-9]_/) {
            driven[port, logSetups, $i] = 1
            turns[port, logSetups, substr($i, 1, index($i, "=") - 1)]++
        }
    if ($3 == "data")
        lastData[port, logSetups] = $4
    else
        lastControl[port, logSetups] = $4
}

# Keeps the last three writes and releases of the port, as "|use|use|use".
function noteUse(port, use,    n, part, j) {
    n = split(lastUses[port] "|" use, part, "|")
    lastUses[port] = ""
    for (j = n > 4 ? n - 2 : 2; j <= n; j++)
        lastUses[port] = lastUses[port] "|" part[j]
}

function checkStep(p, s, port, byte, guestView, deviceView,    wantedLatch, gotLatch, statusReads, n, value) {
    if (guestView == "")
        fail(sprintf("pass %d: the guest gave no view after step %d", p, s))
    if (deviceView == "") {
        fail(sprintf("pass %d: the device's port %s has no snapshot after step %d", p, port, s))
        return
    }
    if (field(deviceView, "data") != field(guestView, "data"))
        fail(sprintf("pass %d step %d: the device's data lines %s, the guest read %s", p, s,
                     field(deviceView, "data"), field(guestView, "data")))
    if (field(deviceView, "control") != field(guestView, "control"))
        fail(sprintf("pass %d step %d: the device's control lines %s, the guest read %s", p, s,
                     field(deviceView, "control"), field(guestView, "control")))
    wantedLatch = s == 5 ? "upper 55" : s == 6 ? "upper AA" : s == 7 ? "lower 55" : s == 8 ? "lower AA" : ""
    gotLatch = latches[p, s, port]
    if (wantedLatch != "" && gotLatch != wantedLatch)
        fail(sprintf("pass %d step %d: the device latched \"%s\", expected exactly \"%s\"", p, s, gotLatch, wantedLatch))
    if (s >= 5 && s <= 8) {
        if (field(deviceView, "upper") != (s == 5 ? "55" : "AA"))
            fail(sprintf("pass %d step %d: the device's upper latch holds %s", p, s, field(deviceView, "upper")))
        if (s >= 7 && field(deviceView, "lower") != (s == 7 ? "55" : "AA"))
            fail(sprintf("pass %d step %d: the device's lower latch holds %s", p, s, field(deviceView, "lower")))
    }
    if (s != 11)
        return
    if (field(deviceView, "presents") != byte)
        fail(sprintf("pass %d: the device presents %s, the plan says %s", p, field(deviceView, "presents"), byte))
    if (field(guestView, "shown") != byte)
        fail(sprintf("pass %d: the guest showed %s at step 11, the plan says %s", p, field(guestView, "shown"), byte))
    n = split(reads[p, s, port], statusReads, " ")
    value = n == 2 ? sprintf("%X%X", nibble(hex(statusReads[1])), nibble(hex(statusReads[2]))) : ""
    if (n != 2 || value != byte)
        fail(sprintf("pass %d step 11: the device answered the status reads with%s, which makes %s, not %s", p,
                     reads[p, s, port], value == "" ? "no byte" : value, byte))
}

function showStep(s, guestView, deviceView, port, p) {
    printf "%4d  %-4s %-7s %-4s %-5s |  %-4s %-7s %-8s %-5s %-5s %s\n", s, field(guestView, "data"),
           field(guestView, "control"), field(guestView, "port"), field(guestView, "shown"), field(deviceView, "data"),
           field(deviceView, "control"), field(deviceView, "presents"), field(deviceView, "upper"),
           field(deviceView, "lower"),
           (latches[p, s, port] != "" ? "latched " latches[p, s, port] : "") \
           (s == 11 ? "status read" reads[p, s, port] : "")
}

function checkPass(p,    plan, port, byte, row, s) {
    plan = passPlan[p]
    port = planPort[plan]; byte = planWhat[plan]; row = planRow[plan]
    if (guestRow[p] != row)
        fail(sprintf("pass %d: the guest's views are of %s, the plan's pass is on %s", p, guestRow[p], row))
    if (p == 1) {
        printf "--- %s, the programmer presenting %s: each step as the guest's kernel saw it and as the device did\n", row, byte
        printf "step  guest: data control port shown |  device: data control presents upper lower\n"
    }
    for (s = 1; s <= 14; s++) {
        checkStep(p, s, port, byte, guest[p, s], state[p, s, port])
        if (p == 1)
            showStep(s, guest[p, s], state[p, s, port], port, p)
    }
    if (p > 1)
        printf "%s, the programmer presenting %s: the device latched %s, %s, %s, %s in steps 5 to 8; step 11 read the status as%s\n",
               row, byte, latches[p, 5, port], latches[p, 6, port], latches[p, 7, port], latches[p, 8, port], reads[p, 11, port]
}

# The loopback check of plan entry e, run after setup number setup.
function checkLoopback(e, setup,    port, device, name, missing) {
    port = planPort[e]; device = planWhat[e]
    if (!plugSeen[port, device, setup])
        fail(sprintf("the setup before the check on %s did not plug %s into %s", planRow[e], device, port))
    missing = ""
    for (i = 1; i <= outputs; i++) {
        name = "pin" outputPin[i]
        if (!driven[port, setup, name "=1"] || !driven[port, setup, name "=0"])
            missing = missing " " name
    }
    if (missing != "")
        fail(sprintf("the check on %s did not drive high and low:%s", planRow[e], missing))
    if (lastData[port, setup] != "00" || lastControl[port, setup] != "0F")
        fail(sprintf("the check on %s left data %s and control lines %s, not the reset 00 and 0F", planRow[e],
                     lastData[port, setup], lastControl[port, setup]))
    printf "%s with %s: the device saw all 12 outputs driven both ways, the lines left at data %s, control %s\n",
           planRow[e], plugged[port, setup], lastData[port, setup], lastControl[port, setup]
}

# The blink of plan entry e, run after setup number setup: the pin turned round at
# least four times, the blink's last writes were data 00 and control lines 0F, and
# they were the port's last before its release.
function checkBlink(e, setup,    port, name, last) {
    port = planPort[e]; name = outputPinNamed[planWhat[e]]
    if (turns[port, setup, name] < 4)
        fail(sprintf("the blink on %s turned %s round %d times, not four or more", planRow[e], name,
                     turns[port, setup, name]))
    if (lastData[port, setup] != "00" || lastControl[port, setup] != "0F")
        fail(sprintf("the blink on %s left data %s and control lines %s, not the reset 00 and 0F", planRow[e],
                     lastData[port, setup], lastControl[port, setup]))
    last = "|write data 00|write control 0F|release"
    if (lastUses[port] != last)
        fail(sprintf("the last uses of %s after the blink on %s were \"%s\", not \"%s\"", port, planRow[e],
                     substr(lastUses[port], 2), substr(last, 2)))
    printf "%s, %s blinking until SIGTERM: the device saw it turn round %d times, then data %s, control %s and the release last\n",
           planRow[e], name, turns[port, setup, name], lastData[port, setup], lastControl[port, setup]
}

END {
    if (logPass != passes)
        fail(sprintf("the stand-in's log holds %d passes, the plan %d", logPass, passes))
    if (guestPass != passes)
        fail(sprintf("the guest gave views of %d passes, the plan has %d", guestPass, passes))
    for (p = 1; p <= passes; p++)
        checkPass(p)
    setup = 0
    for (e = 1; e <= plans; e++) {
        if (planKind[e] == "setup")
            setup++
        else if (planKind[e] == "loopback")
            checkLoopback(e, setup)
        else if (planKind[e] == "blink")
            checkBlink(e, setup)
    }
    exit failed
}
