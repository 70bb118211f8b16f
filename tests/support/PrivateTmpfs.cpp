// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PrivateTmpfs.h"

#include "tests/support/ChildRun.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
// A mount namespace of the process's own, where mounts do not spread back to the
// machine's, and a tmpfs on the folder in it.
bool MountPrivateTmpfs(const std::filesystem::path& folder)
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("velmora-test", folder.c_str(), "tmpfs", 0, "mode=0755") == 0;
}
} // namespace

bool CanMountPrivately()
{
    return ::geteuid() == 0;
}

std::string RunOnPrivateTmpfs(const std::filesystem::path& folder, const std::function<std::string()>& work)
{
    return RunInChild([&] {
        return MountPrivateTmpfs(folder) ? work() : "cannot mount a tmpfs on " + folder.string();
    });
}
