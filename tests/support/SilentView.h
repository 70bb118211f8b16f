// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sequence/SequenceView.h"

// A view of the sequence that shows nothing; a test overrides what it records.
class SilentView : public SequenceView {
public:
    void setStepNumber(const QString&) override {}
    void setStepTitle(const QString&) override {}
    void clearDescription() override {}
    void appendDescription(const QString&) override {}
    void setResultCaption(const QString&) override {}
    void setResultVisible(bool) override {}
    void setResultLabelVisible(bool) override {}
    void setNextEnabled(bool) override {}
    void markPortItem(int) override {}
    void processPendingEvents() override {}
    void showMissingFileBox(const QString&) override {}
    void reportFault(const Fault&) override {}
};
