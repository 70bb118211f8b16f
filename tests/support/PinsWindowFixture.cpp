// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PinsWindowFixture.h"

#include "desktop/ConnectorPicture.h"
#include "desktop/PinButton.h"
#include "device/DeviceCatalog.h"
#include "hardware/PortSet.h"
#include "pins/ConnectorPanel.h"
#include "pins/PinsApplication.h"
#include "pins/PinsContent.h"
#include "tests/support/HardwareState.h"

#include <QTest>

PinsWindowFixture::PinsWindowFixture()
{
    ResetHardwareState();
    PresentPinsApplication();
    bus.setStatusSource([this](std::uint16_t) { return status; });
}

PinsWindowFixture::~PinsWindowFixture()
{
    window.reset();
    device.reset();
    ResetHardwareState();
}

void PinsWindowFixture::attach(const std::string& name)
{
    device = AttachCatalogDevice(name, bus, TableRow(1).base);
}

PinsWindow& PinsWindowFixture::show(const PortRows& rows, std::size_t first)
{
    window = std::make_unique<PinsWindow>(rows, first, [this] { releasedAt.push_back(recording.accesses().size()); });
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->rowInUse() || !boxes.empty(); }, 5000))
        << "the first row neither opened nor refused";
    return *window;
}

void PinsWindowFixture::waitForRead()
{
    const std::size_t before = recording.accesses().size();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto& accesses = recording.accesses();
            for (std::size_t index = before; index < accesses.size(); ++index)
                if (accesses[index].kind == RecordingBus::Access::Kind::In && accesses[index].address == PortSet.StatusPort)
                    return true;
            return false;
        },
        5000))
        << "the window did not read the port again";
    // The read's event is done: what it read is on display.
    QCoreApplication::processEvents();
}

PinButton& PinsWindowFixture::pin(int number) const
{
    return *window->content->connector->picture->pin(number);
}

std::vector<RecordingBus::Access> PinsWindowFixture::newAccesses()
{
    const auto& accesses = recording.accesses();
    std::vector<RecordingBus::Access> added(accesses.begin() + static_cast<std::ptrdiff_t>(seenAccesses), accesses.end());
    seenAccesses = accesses.size();
    return added;
}
