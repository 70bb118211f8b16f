# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the register accesses that QEMU's emulated parallel ports logged while the
# port check program ran (trace events parallel_ioport_read/_write, which give the low
# three bits of the address). Plain POSIX awk.
#
# The check program marks its accesses (TraceMarks.h): two data writes, 0xC3 and then
# the kind of mark. Its two runs, ppdev then direct, must show the marks in the order
# they are written: run start, shift start, shift end, the mark on the port at 0x3BC,
# run end; run start, run end. QEMU decodes a register from those three bits, so the
# port at 0x3BC logs its data register as offset 4 and its control register as 6 (and
# answers neither); the ports at 0x378 and 0x278 and the card's at 0xD010 log 0 and 2.
#
# Checks: no control write sets bit 5 (it would turn the data lines around) while a
# run goes on; between the shift marks the port at 0x378 sees exactly the shift: the
# data register cleared, then the 27 read-modify-writes of the data register, each
# read giving back the last write; the direct I/O writes on 0x3BC reached its address.

function hex(text,    digits, i, result) {
    digits = "0123456789abcdef"
    text = tolower(text)
    sub(/^0x/, "", text)
    result = 0
    for (i = 1; i <= length(text); i++)
        result = result * 16 + index(digits, substr(text, i, 1)) - 1
    return result
}

function fail(message) {
    print "FAIL trace: " message
    failed = 1
}

function describe(kindOf, offsetOf, valueOf) {
    return sprintf("%s %d %02X", kindOf, offsetOf, valueOf)
}

# The next write after access i, reads skipped (a bus that reads more than it should
# must not hide the marks).
function nextWrite(i) {
    for (i++; i <= count && kind[i] != "W"; i++)
        ;
    return i
}

# The kind of the mark whose lead is access i, or 0.
function markAt(i,    following) {
    if (kind[i] != "W" || offset[i] % 4 != 0 || value[i] != 195)
        return 0
    following = nextWrite(i)
    if (following <= count && offset[following] == offset[i] && value[following] >= 1 && value[following] <= 5)
        return value[following]
    return 0
}

function isControlWrite(i) {
    return kind[i] == "W" && offset[i] % 4 == 2
}

BEGIN {
    # Data register values that SendHighChain(0x55) writes, in order: cleared first,
    # then per bit the bit line (D5) and a clock pulse (D6), then the store pulse
    # (D4) and the final line (D7).
    writes = split("00 00 40 00 20 60 20 00 40 00 20 60 20 00 40 00 20 60 20 00 40 00 20 60 20 30 20 a0",
                   shiftWrite, " ")
    # The accesses the port must see: the first write, then per read-modify-write the
    # read of the last value written and the write of the next one.
    expectedKind[1] = "W"; expectedValue[1] = hex(shiftWrite[1])
    expectedCount = 1
    for (w = 2; w <= writes; w++) {
        expectedKind[++expectedCount] = "R"; expectedValue[expectedCount] = hex(shiftWrite[w - 1])
        expectedKind[++expectedCount] = "W"; expectedValue[expectedCount] = hex(shiftWrite[w])
    }
}

/parallel_ioport_(read|write) / {
    line = $0
    if (!match(line, /addr 0x[0-9a-fA-F]+ val 0x[0-9a-fA-F]+/))
        next
    split(substr(line, RSTART, RLENGTH), field, " ")
    count++
    kind[count] = line ~ /parallel_ioport_write/ ? "W" : "R"
    offset[count] = hex(field[2])
    value[count] = hex(field[4])
}

END {
    marks = 0
    order = ""
    for (i = 1; i < count; i++) {
        if (markAt(i)) {
            mark[++marks] = i
            order = order (order == "" ? "" : " ") markAt(i) "@" offset[i]
        }
    }
    wantedOrder = "1@0 3@0 4@0 5@4 2@0 1@0 2@0"
    if (order != wantedOrder) {
        fail("marks of the check program (kind@offset): \"" order "\", expected \"" wantedOrder "\"")
        exit 1
    }

    for (run = 0; run < 2; run++) {
        from = run == 0 ? mark[1] : mark[6]
        to = run == 0 ? mark[5] : mark[7]
        for (i = from; i <= to; i++)
            if (isControlWrite(i) && int(value[i] / 32) % 2 == 1 && ++reversing <= 5)
                fail(sprintf("access %d, in run %d, writes control %02X: bit 5 set", i, run + 1, value[i]))
    }

    if (reversing > 5)
        fail(sprintf("%d control writes in all set bit 5", reversing))

    first = nextWrite(mark[2]) + 1
    seen = mark[3] - first
    if (seen != expectedCount)
        fail(sprintf("the shift made %d accesses, expected %d", seen, expectedCount))
    print "SendHighChain(0x55) as the port at 0x378 saw it (read/write, register offset, value):"
    shown = ""
    for (step = 1; step <= seen; step++) {
        i = first + step - 1
        shown = shown describe(kind[i], offset[i], value[i]) (step == seen ? "" : step % 11 == 0 ? "\n" : ", ")
        if (step <= expectedCount && (kind[i] != expectedKind[step] || offset[i] != 0 ||
                                      value[i] != expectedValue[step]))
            fail(sprintf("access %d of the shift is %s, expected %s", step,
                         describe(kind[i], offset[i], value[i]),
                         describe(expectedKind[step], 0, expectedValue[step])))
    }
    print shown
    exit failed
}
