// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps Qt from making a runtime folder of its own. The program uses none; but Qt looks
// into the runtime folder while it starts (for a sandbox's flatpak-info), and where the
// session names none (XDG_RUNTIME_DIR unset, as under su or ssh) it makes
// $TMPDIR/runtime-$USER for that look. In that case alone the temporary folder is set
// to /dev/null, a file, below which no folder can be made: the look finds nothing,
// and Qt's two warnings about that folder are not shown. Velmora writes no temporary
// files and starts no other program, so nothing else reads the value. Call it before
// the QApplication is made, while the program has one thread.
void KeepQtFromMakingARuntimeFolder();
