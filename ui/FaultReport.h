// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

// The general error report: a box captioned with the application title, showing the
// fault's message with a full stop added when its last character sorts after ".",
// and below it the fault's details, where it has any.
void ReportFault(const std::exception& fault);

// The message as the report shows it.
QString ReportedMessage(const QString& message);

// Runs an event handler; a fault ends it at that point and is reported, and the
// program goes on with the next event. Faults never unwind through Qt.
template <typename Handler>
void GuardEvent(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& fault) {
        ReportFault(fault);
    }
}

// An element's event handler for connect(): the owner's member function, guarded.
template <typename Owner>
auto GuardedHandler(Owner* owner, void (Owner::*handler)())
{
    return [owner, handler] { GuardEvent([owner, handler] { (owner->*handler)(); }); };
}
