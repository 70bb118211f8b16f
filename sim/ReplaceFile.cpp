// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ReplaceFile.h"

#include "sim/RemovedOnSignal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>

// Plain system calls rather than QSaveFile: in Qt 6.4, QSaveFile::commit() renames its
// temporary file over the target even when the flush of its write buffer fails, ignores
// what fsync answers, and a short write comes back as "Unknown error"; on a full disk a
// small file was replaced by an empty one and the save reported success. Here every
// step is checked and its errno read right at the call that failed.

namespace {
// As many links as the kernel follows in one lookup.
constexpr int MaxLinks = 40;
constexpr int NameAttempts = 100;
// The new file's name beside the target: short and of one length, so that any name
// the folder takes for the target leaves room for it.
constexpr std::string_view TemporaryPrefix = ".velmora-";
constexpr int NameLetters = 6;

// What the target names where it is not a regular file (nor a folder, which the
// system's EISDIR names).
enum class OtherFile { CharacterDevice = 1, BlockDevice, Fifo, Socket, Unknown };

class OtherFileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "target"; }
    std::string message(int kind) const override
    {
        switch (static_cast<OtherFile>(kind)) {
        case OtherFile::CharacterDevice:
            return "it names a character device, not a regular file";
        case OtherFile::BlockDevice:
            return "it names a block device, not a regular file";
        case OtherFile::Fifo:
            return "it names a FIFO, not a regular file";
        case OtherFile::Socket:
            return "it names a socket, not a regular file";
        case OtherFile::Unknown:
            break;
        }
        return "it names something other than a regular file";
    }
};

std::error_code Refused(OtherFile kind)
{
    static const OtherFileCategory category;
    return {static_cast<int>(kind), category};
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// Makes path the end of its chain of symbolic links, which need not exist yet.
std::error_code FollowLinks(std::string& path)
{
    for (int links = 0; links < MaxLinks; ++links) {
        struct stat entry {};
        if (::lstat(path.c_str(), &entry) != 0)
            return errno == ENOENT ? std::error_code() : LastError();
        if (!S_ISLNK(entry.st_mode))
            return {};
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            return error;
        path = (std::filesystem::path(path).parent_path() / target).string();
    }
    return {ELOOP, std::generic_category()};
}

// Refuses anything but a regular file: a rename would put a new file in the place of a
// device node, a FIFO or a socket, and of a folder.
std::error_code RefuseOtherFiles(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return {EISDIR, std::generic_category()};
    if (S_ISCHR(mode))
        return Refused(OtherFile::CharacterDevice);
    if (S_ISBLK(mode))
        return Refused(OtherFile::BlockDevice);
    if (S_ISFIFO(mode))
        return Refused(OtherFile::Fifo);
    if (S_ISSOCK(mode))
        return Refused(OtherFile::Socket);
    return Refused(OtherFile::Unknown);
}

// The permission bits of the file at path, none when there is no file yet; refuses
// what is not a regular file and a file this user may not write.
std::error_code ExistingMode(const std::string& path, std::optional<mode_t>& mode)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0)
        return errno == ENOENT ? std::error_code() : LastError();
    if (std::error_code error = RefuseOtherFiles(existing.st_mode))
        return error;
    if (::access(path.c_str(), W_OK) != 0)
        return LastError();
    mode = existing.st_mode & 0777;
    return {};
}

// The folder of the target, open for the calls that work inside it.
int OpenFolder(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.parent_path();
    return ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Makes a new file in the folder, named .velmora-XXXXXX with random letters, open for
// writing; -1 with errno set when it cannot.
int CreateBeside(int folder, mode_t mode, std::string& name)
{
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, Letters.size() - 1);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        name = TemporaryPrefix;
        for (int count = 0; count < NameLetters; ++count)
            name += Letters[letter(random)];
        const int file = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

std::error_code WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Gives the open file its mode and the bytes, waits until they are on the disk and
// closes it; the first step that failed.
std::error_code FillAndClose(int file, std::string_view bytes, std::optional<mode_t> mode)
{
    std::error_code error;
    if (mode && ::fchmod(file, *mode) != 0)
        error = LastError();
    if (!error)
        error = WriteAll(file, bytes);
    if (!error && ::fsync(file) != 0)
        error = LastError();
    if (::close(file) != 0 && !error)
        error = LastError();
    return error;
}

// Writes a new file in the open folder and renames it to name; the new file is gone
// again when a step fails or a signal ends the program meanwhile.
std::error_code ReplaceInFolder(int folder, const std::string& name, std::string_view bytes,
                                std::optional<mode_t> mode)
{
    // A file that replaces another starts as this user's alone and gets the old file's
    // bits before any byte goes in; a new one gets 0666 less the umask at once.
    std::string temporary;
    const int file = CreateBeside(folder, mode ? 0600 : 0666, temporary);
    if (file < 0)
        return LastError();
    const RemovedOnSignal removedOnSignal(folder, temporary.c_str());
    std::error_code error = FillAndClose(file, bytes, mode);
    if (!error && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        error = LastError();
    // Should the removal fail too, the step before is still the one that counts.
    if (error)
        ::unlinkat(folder, temporary.c_str(), 0);
    return error;
}
} // namespace

std::error_code ReplaceFile(const std::string& path, std::string_view bytes)
{
    std::string target = path;
    std::optional<mode_t> mode;
    if (std::error_code error = FollowLinks(target))
        return error;
    if (std::error_code error = ExistingMode(target, mode))
        return error;
    const std::string name = std::filesystem::path(target).filename().string();
    if (name.empty())
        return {EISDIR, std::generic_category()};
    const int folder = OpenFolder(target);
    if (folder < 0)
        return LastError();
    const std::error_code error = ReplaceInFolder(folder, name, bytes, mode);
    ::close(folder);
    return error;
}
