// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PanelAccessibility.h"

#include "ui/Panel.h"

#include "desktop/AccessibleFactory.h"

namespace {
class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        // The caption is both what the panel is called and what it holds now.
        if ((kind == QAccessible::Name && widget()->accessibleName().isEmpty()) || kind == QAccessible::Value)
            return static_cast<const Panel*>(widget())->shownCaption();
        return QAccessibleWidget::text(kind);
    }
};
} // namespace

void InstallPanelAccessibility()
{
    InstallAccessibleOf<Panel, PanelAccessible>();
}
