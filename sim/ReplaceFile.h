// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <system_error>

// Puts bytes in the file at path whole, or leaves what was there as it was: the bytes go
// to a new file beside it, reach the disk, and only then take the file's name. A symbolic
// link is followed to the file it names. An existing file keeps its permission bits and
// is refused when this user may not write it, a folder is refused; a new file gets 0666
// less the umask. Returns the system's error of the first step that failed, no error on
// success; the new file is removed again when a step fails.
std::error_code ReplaceFile(const std::string& path, std::string_view bytes);
