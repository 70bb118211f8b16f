// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ConnectorAccessibility.h"

#include "desktop/AccessibleFactory.h"
#include "desktop/ConnectorView.h"
#include "desktop/LevelLamp.h"

#include <algorithm>

namespace {
// Answers a screen reader's questions about the connector view straight from the view's own lamps
// vector. Count, child and index all use that one order, so an index got from one method can be
// passed to another. The factories at the end tie each interface to its widget class.
class ConnectorAccessible final : public QAccessibleWidget {
public:
    explicit ConnectorAccessible(ConnectorView* view) : QAccessibleWidget(view, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override
    {
        // A name set on the view wins over its title; the other kinds of text come from the base.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return view().title();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(view().lamps.size()); }

    QAccessibleInterface* child(int index) const override
    {
        // With 17 lamps, 0 to 16 are answered and -1 or 17 gives null.
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(view().lamps[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* element) const override
    {
        const auto& lamps = view().lamps;
        // A null element is looked up as a null object, which matches no lamp and so gives -1.
        const auto found = std::find(lamps.begin(), lamps.end(), element ? element->object() : nullptr);
        return found == lamps.end() ? -1 : static_cast<int>(found - lamps.begin());
    }

private:
    const ConnectorView& view() const { return *static_cast<const ConnectorView*>(widget()); }
};

// A lamp is a text element; its view names it with the pin's row.
class LampAccessible final : public QAccessibleWidget {
public:
    explicit LampAccessible(LevelLamp* lamp) : QAccessibleWidget(lamp, QAccessible::StaticText) {}
};
} // namespace

void InstallConnectorAccessibility()
{
    InstallAccessibleOf<ConnectorView, ConnectorAccessible>();
    InstallAccessibleOf<LevelLamp, LampAccessible>();
}
