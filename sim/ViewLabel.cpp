// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ViewLabel.h"

#include <QAccessibleWidget>

namespace {
class ViewLabelAccessible final : public QAccessibleWidget {
public:
    explicit ViewLabelAccessible(ViewLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const ViewLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* CreateViewLabelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(ViewLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new ViewLabelAccessible(static_cast<ViewLabel*>(object));
    return nullptr;
}
} // namespace

ViewLabel::ViewLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    QAccessible::installFactory(&CreateViewLabelAccessible); // Qt keeps each factory once
    setTextFormat(Qt::PlainText);
}
