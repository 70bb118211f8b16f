// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A fault that ends the event in progress and reaches the general error report,
// which shows what() (UTF-8) as the message and the details, where there are any,
// below it.
class Fault : public std::runtime_error {
public:
    explicit Fault(const std::string& message, std::string details = {})
        : std::runtime_error(message), detailText(std::move(details))
    {
    }

    const std::string& details() const { return detailText; }

private:
    std::string detailText;
};

// The operating system refused an access to an I/O port; the reason says why, in
// English, and what to do.
class PortAccessFault : public Fault {
public:
    explicit PortAccessFault(std::string reason = {}) : Fault("Privilegierte Anweisung", std::move(reason)) {}
};
