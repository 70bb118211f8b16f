// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

class Fault;

// What the diagnostic sequence writes to: the elements of the main window and the
// application services it uses. The main window implements it; tools that walk the
// sequence without a window implement it too.
class SequenceView {
public:
    virtual ~SequenceView() = default;

    virtual void setStepNumber(const QString& caption) = 0;   // Panel1
    virtual void setStepTitle(const QString& caption) = 0;    // Panel2
    virtual void clearDescription() = 0;                       // Memo1
    virtual void appendDescription(const QString& line) = 0;  // Memo1
    virtual void setResultCaption(const QString& caption) = 0; // P_result
    virtual void setResultVisible(bool visible) = 0;           // P_result
    virtual void setResultLabelVisible(bool visible) = 0;      // Label1
    virtual void setNextEnabled(bool enabled) = 0;             // BT_next
    // Check mark on the port item of the menu's row (from 1), none on the others.
    virtual void markPortItem(int row) = 0;
    virtual void processPendingEvents() = 0;
    virtual void showMissingFileBox(const QString& text) = 0;
    // The general error report, for a fault that the sequence goes on after.
    virtual void reportFault(const Fault& fault) = 0;
    // The port work of the step begins now: step 1's (the lines reset) at the start and
    // at a port selection, whose Next action then tells step 1 once more; each later
    // step's as Next reaches it. A view that does not follow the steps ignores it.
    virtual void stepPortWorkBegins(std::int32_t /*step*/) {}
};
