// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <system_error>

// Puts bytes in the file at path whole, or leaves what was there as it was: the bytes go
// to a new file beside it (a short hidden name of one length, so any name the folder
// takes is saved), reach the disk, and only then take the file's name. A symbolic link
// is followed to the file it names, and stays. An existing file keeps its permission
// bits and is refused when this user may not write it; a folder, a device, a FIFO or a
// socket is refused before anything is written, as a rename would put a file in its
// place. A new file gets 0666 less the umask. Returns the error of the first step that
// failed ("it names a FIFO, not a regular file" for a target of the wrong kind), no
// error on success; the new file is removed again when a step fails, and when SIGINT,
// SIGTERM or SIGHUP ends the program during the save.
std::error_code ReplaceFile(const std::string& path, std::string_view bytes);
