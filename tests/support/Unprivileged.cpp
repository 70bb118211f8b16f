// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Unprivileged.h"

#include "tests/support/ChildRun.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <stdexcept>

namespace {
// Runs work in a child process that has given up root for the user nobody, and hands files to
// other owners or groups. Only the child changes its user, so the calling process can go on as
// root.
constexpr uid_t FallbackNobody = 65534;

struct UserIds {
    uid_t uid;
    gid_t gid;
};

UserIds Nobody()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody ? UserIds{nobody->pw_uid, nobody->pw_gid} : UserIds{FallbackNobody, FallbackNobody};
}

bool BecomeNobody()
{
    const auto [uid, gid] = Nobody();
    // The order matters: the groups can be changed only while the process is still root, so the
    // user id goes last. Setting the saved ids too keeps the work from switching back.
    return setgroups(0, nullptr) == 0 && setresgid(gid, gid, gid) == 0 && setresuid(uid, uid, uid) == 0;
}
} // namespace

bool CanDropPrivileges()
{
    return geteuid() == 0;
}

std::string RunAsNobody(const std::function<std::string()>& work)
{
    return RunInChild([&work] { return BecomeNobody() ? work() : std::string("cannot become nobody"); });
}

void HandToGroup(const std::filesystem::path& file, const char* group)
{
    const ::group* entry = getgrnam(group);
    if (!entry || chown(file.c_str(), 0, entry->gr_gid) != 0)
        throw std::runtime_error(std::string("cannot hand the file to group ") + group);
    std::filesystem::permissions(file, std::filesystem::perms(0660));
}

void HandToNobody(const std::filesystem::path& file)
{
    const auto [uid, gid] = Nobody();
    if (chown(file.c_str(), uid, gid) != 0)
        throw std::runtime_error("cannot hand " + file.string() + " to nobody");
}
