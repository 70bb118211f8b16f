// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/ParportDirectory.h"

#include "system/ShortFile.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

namespace {
// Reads the kernel's parallel ports from the folders parportN: ports lists and sorts them, portAt
// picks one by base, holder reads who has it. File text passes through FirstWord or FirstLine, and
// what does not parse becomes an empty value, so a damaged file costs a port its details and not
// its place in the list. Nothing read is kept between calls, so two calls may see different
// states.
constexpr std::string_view PortPrefix = "parport";

constexpr std::string_view Blanks = " \t\r\n";

std::string_view FirstWord(std::string_view text)
{
    const auto start = text.find_first_not_of(Blanks);
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    return text.substr(0, text.find_first_of(Blanks));
}

// The first line without the blanks around it.
std::string_view FirstLine(std::string_view text)
{
    text = text.substr(0, text.find('\n'));
    const auto start = text.find_first_not_of(Blanks);
    if (start == std::string_view::npos)
        return {};
    // For " lp " start is 1 and the last letter is at 2, so 2 - 1 + 1 = 2 characters remain.
    return text.substr(start, text.find_last_not_of(Blanks) - start + 1);
}

// The whole first word read as a decimal number: "632\t1656" is 632, "6320" is not 632,
// "632x" is nothing.
std::optional<std::uint64_t> FirstNumber(std::string_view text)
{
    const std::string_view word = FirstWord(text);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars reports a number too large for 64 bits through error, so it gives nothing rather
    // than a wrapped base.
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// N for a directory named parportN, N being digits only.
std::optional<int> PortNumber(std::string_view name)
{
    if (!name.starts_with(PortPrefix))
        return std::nullopt;
    name.remove_prefix(PortPrefix.size());
    // The digits are checked first since from_chars would take the minus sign of parport-1 for an
    // int.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return number;
}

// The ports of the folder's entries, in the order of the folder; where reading the
// folder fails part-way, why.
std::vector<KernelPort> ListedPorts(const std::filesystem::path& folder, const std::filesystem::path& devRoot,
                                    std::string& failure)
{
    std::vector<KernelPort> found;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    // increment(error) reports a failure where ++ would throw; the ports found so far are kept.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const auto number = PortNumber(name);
        if (!number)
            continue;
        const auto baseText = ReadShortFile(entry->path() / "base-addr");
        found.push_back({*number, baseText ? FirstNumber(*baseText) : std::nullopt, devRoot / name});
    }
    // A folder that is not there is a driver that is not loaded, not a failure.
    if (error && error != std::errc::no_such_file_or_directory)
        failure = error.message();
    return found;
}
} // namespace

ParportDirectory::ParportDirectory() : ParportDirectory("/proc", "/dev") {}

ParportDirectory::ParportDirectory(std::filesystem::path procRoot, std::filesystem::path devRoot,
                                   NodeInspector inspector)
    : parportDir(std::move(procRoot) / "sys/dev/parport"), devRoot(std::move(devRoot)), inspector(std::move(inspector))
{
}

bool ParportDirectory::driverLoaded() const
{
    // The overload with an error code answers false for a folder that cannot be examined, where
    // the other would throw.
    std::error_code error;
    return std::filesystem::is_directory(parportDir, error);
}

KernelPorts ParportDirectory::ports() const
{
    std::string failure;
    std::vector<KernelPort> found = ListedPorts(parportDir, devRoot, failure);
    // A folder lists its entries in no set order, and KernelPorts needs them by N to find the
    // lowest at a base. The stable sort leaves parport1 and parport01, both N 1, as the folder had
    // them.
    std::stable_sort(found.begin(), found.end(),
                     [](const KernelPort& a, const KernelPort& b) { return a.number < b.number; });
    return {std::move(found), std::move(failure)};
}

std::optional<KernelPort> ParportDirectory::portAt(std::uint64_t base) const
{
    const KernelPorts listed = ports();
    const KernelPort* port = listed.at(base);
    // Copied out, since at points into listed, which ends with this call.
    return port ? std::optional<KernelPort>(*port) : std::nullopt;
}

PortHolder ParportDirectory::holder(const KernelPort& port) const
{
    const auto text = ReadShortFile(activeFile(port));
    const std::string_view name = text ? FirstLine(*text) : std::string_view();
    // An unreadable file and a blank first line both count as Unknown, so neither passes for a
    // free port.
    if (name.empty())
        return {PortHolder::State::Unknown, {}};
    if (name == "none")
        return {PortHolder::State::Free, {}};
    return {PortHolder::State::Held, std::string(name)};
}

std::filesystem::path ParportDirectory::activeFile(const KernelPort& port) const
{
    return parportDir / (std::string(PortPrefix) + std::to_string(port.number)) / "devices/active";
}
