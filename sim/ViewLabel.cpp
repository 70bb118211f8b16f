// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ViewLabel.h"

#include "ui/AccessibleFactory.h"

namespace {
// Makes a label for plain text whose accessible name is its own text, even when that is empty,
// unless the widget was given an accessible name. Requests for other kinds of text go on to Qt's
// own answer.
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
} // namespace

ViewLabel::ViewLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    InstallAccessibleOf<ViewLabel, ViewLabelAccessible>();
    setTextFormat(Qt::PlainText);
}
