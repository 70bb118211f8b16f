// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Announcer.h"

#include "desktop/AccessibleFactory.h"

namespace {
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
};
} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    InstallAccessibleOf<Announcer, AnnouncerAccessible>();
    resize(0, 0);
    // Not shown with its window: an empty notification would be one more thing to read.
    hide();
}

void Announcer::announce(const QString& message)
{
    // Qt 6.4's AT-SPI bridge passes on no announcement or alert event (an
    // announcement event comes with Qt 6.8); a notification that becomes showing is
    // what screen readers read out unasked, whatever has the focus.
    hide();
    setAccessibleName(message);
    show();
}
