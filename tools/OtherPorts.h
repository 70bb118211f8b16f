#pragma once

#include "hardware/ParportDirectory.h"

#include <filesystem>
#include <ostream>

// Lists every parallel port of the system that no row of the port table reaches: the
// kernel's ports at other addresses and the USB printer devices <devRoot>/usb/lp*.
// Says so plainly where the kernel lists no parallel port at all.
void DescribeOtherPorts(const ParportDirectory& directory, const std::filesystem::path& devRoot,
                        std::ostream& out);
