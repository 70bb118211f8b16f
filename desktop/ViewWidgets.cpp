// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ViewWidgets.h"

#include "desktop/AccessibleFactory.h"

namespace {
// Gives labels that screen readers read literally, and bytes as hex and bit text. A label's name
// is its own text, even when empty, unless an accessible name was set; other queries go to Qt.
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

QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    return new ViewLabel(text, parent);
}

QString ByteText(std::uint8_t value)
{
    return QString::asprintf("0x%02X  ", value) + BitsText(value);
}

QString BitsText(std::uint8_t value)
{
    // The zero padding keeps the halves apart: 5 gives "0000 0101", where a bare "101" would come
    // out as "101 101".
    const QString bits = QStringLiteral("%1").arg(value, 8, 2, QLatin1Char('0'));
    return bits.left(4) + QLatin1Char(' ') + bits.right(4);
}

HexByteBox::HexByteBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(0x00, 0xFF);
    setDisplayIntegerBase(16);
    setPrefix(QStringLiteral("0x"));
}

QString HexByteBox::textFromValue(int value) const
{
    // holdsTypedText compares with this form, so a typed "a" counts as not yet taken until it is
    // rewritten as "0A".
    return QString::asprintf("%02X", value);
}
