// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/PciParallelCards.h"

#include "system/ShortFile.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

namespace {
// The PCI base class and subclass of parallel port controllers, the top 16 bits of the
// 24-bit class code (the last 8 bits tell the kind: SPP, bidirectional, ECP, ...).
constexpr std::uint32_t ParallelControllerClass = 0x0701;
// A resource's flag bit for a range of I/O ports (the kernel's IORESOURCE_IO).
constexpr std::uint64_t IoResourceFlag = 0x100;

// A number written as "0x..." in hex, as sysfs writes them; nothing for anything else.
std::optional<std::uint64_t> HexNumber(std::string_view word)
{
    if (!word.starts_with("0x"))
        return std::nullopt;
    word.remove_prefix(2);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> HexFile(const std::filesystem::path& file)
{
    const auto text = ReadShortFile(file);
    if (!text)
        return std::nullopt;
    std::istringstream words(*text);
    std::string word;
    words >> word;
    return HexNumber(word);
}

// The I/O ranges among the lines "start end flags" of a device's resource file.
std::optional<std::vector<IoRange>> IoRanges(const std::filesystem::path& file)
{
    const auto text = ReadShortFile(file);
    if (!text)
        return std::nullopt;
    std::vector<IoRange> ranges;
    std::istringstream lines(*text);
    std::string start, end, flags;
    while (lines >> start >> end >> flags) {
        const auto first = HexNumber(start), last = HexNumber(end), bits = HexNumber(flags);
        if (first && last && bits && (*bits & IoResourceFlag) && *first <= *last)
            ranges.push_back({*first, *last});
    }
    return ranges;
}

std::optional<PciParallelCard> UntakenCard(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / "driver", error)))
        return std::nullopt;
    const auto classCode = HexFile(folder / "class");
    if (!classCode || *classCode >> 8 != ParallelControllerClass)
        return std::nullopt;
    const auto vendor = HexFile(folder / "vendor"), device = HexFile(folder / "device");
    auto ranges = IoRanges(folder / "resource");
    if (!vendor || !device || !ranges)
        return std::nullopt;
    return PciParallelCard{folder.filename().string(), static_cast<std::uint16_t>(*vendor),
                           static_cast<std::uint16_t>(*device), std::move(*ranges)};
}
} // namespace

std::vector<PciParallelCard> UntakenParallelCards(const std::filesystem::path& sysRoot)
{
    std::vector<PciParallelCard> cards;
    // Stepped with an error code: a listing that fails part-way ends the scan with
    // what it found, where a range-for would throw.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(sysRoot / "bus/pci/devices", error), end; !error && entry != end;
         entry.increment(error)) {
        if (auto card = UntakenCard(entry->path()))
            cards.push_back(std::move(*card));
    }
    std::sort(cards.begin(), cards.end(),
              [](const PciParallelCard& a, const PciParallelCard& b) { return a.address < b.address; });
    return cards;
}
