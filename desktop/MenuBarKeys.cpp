// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/MenuBarKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {
// The bar's own style, on the style it had. While the keyboard holds the bar, its
// current entry is selected but no drop-down is open yet, and Fusion paints an entry
// highlighted only when it is both selected and sunken (its drop-down open): paint
// the current entry as an open one, so that the user sees where the arrow keys start.
class MenuBarStyle final : public QProxyStyle {
public:
    explicit MenuBarStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // A lone Alt opens the bar whatever style Qt chose.
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && entry && (entry->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem current(*entry);
            current.state |= State_Sunken;
            QProxyStyle::drawControl(element, &current, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Opens the bar for the keyboard, or closes it when it is open, as a lone Alt does.
void ToggleKeyboardMode(QMenuBar& bar)
{
    // QMenuBar has no public call for this. It opens (or closes) when Alt is released
    // alone: it notes the shortcut override of the Alt press on its window, then
    // watches the application for the release. Give it that pair with the modifiers
    // the platform reports: none at the press, Alt at the release (a key event of a
    // modifier key reports that key's modifier flipped, see QKeyEvent::modifiers()).
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar.window(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(&bar, &release);
}
} // namespace

void EnableMenuBarKeys(QMenuBar& bar)
{
    auto* style = new MenuBarStyle(bar.style()->name());
    style->setParent(&bar);
    bar.setStyle(style);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar.window());
    QObject::connect(f10, &QShortcut::activated, &bar, [&bar] { ToggleKeyboardMode(bar); });
}
