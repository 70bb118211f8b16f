// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PanelAccessibility.h"

#include "ui/Panel.h"

#include <QAccessibleWidget>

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

QAccessibleInterface* CreatePanelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(Panel::staticMetaObject.className()) && object && object->isWidgetType())
        return new PanelAccessible(static_cast<Panel*>(object));
    return nullptr;
}
} // namespace

void InstallPanelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&CreatePanelAccessible);
        return true;
    }();
    (void)installed;
}
