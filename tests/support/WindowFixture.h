// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortIo.h"
#include "hardware/SimulatedBus.h"
#include "tests/support/TempWorkDir.h"
#include "ui/Hauptunit.h"
#include "ui/Info.h"
#include "ui/MessageBoxes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// A box that the program showed, recorded instead of shown.
struct ShownBox {
    QString caption;
    QString text;
    QString details{}; // below the text, where the box has any
    friend bool operator==(const ShownBox&, const ShownBox&) = default;
    friend void PrintTo(const ShownBox& box, std::ostream* out)
    {
        *out << '[' << box.caption.toStdString() << "] " << box.text.toStdString();
        if (!box.details.isEmpty())
            *out << " / " << box.details.toStdString();
    }
};

// Steps 1 to 14, each with a title "Title N" and one description line.
QByteArray FullPassStepFile();

// The main window on a simulated port in a temporary working directory, with every
// error box recorded; the program-wide state starts as at program start. Write text.txt (or leave it out) before show().
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture();
    ~WindowFixture() override;

    void writeStepFile(const QByteArray& bytes) const { workDir.write(QStringLiteral("text.txt"), bytes); }
    // Creates the main window with the rows of its port menu and its about box, as the
    // application start does, hands the window to beforeShow (which can connect to it
    // before the sequence starts), and shows the window, which starts the sequence.
    TMain& show(const PortRows& rows = PortTable(), const std::function<void(TMain&)>& beforeShow = {});
    void clickNext();
    // Clicks Next until the step is on display, at most once per step.
    void walkTo(int step);
    // The description box's lines.
    QStringList description() const;
    // Closes the window as its frame would; the object stays until the fixture ends.
    void closeWindow();

    TempWorkDir workDir;
    SimulatedBus bus;
    ScopedPortBus installedBus{&bus};
    std::vector<ShownBox> boxes;
    ScopedErrorBoxHandler recordedBoxes{[this](const QString& caption, const QString& text, const QString& details) {
        boxes.push_back({caption, text, details});
    }};
    std::unique_ptr<TMain> window;
    std::unique_ptr<TAboutBox> aboutBox;
};
