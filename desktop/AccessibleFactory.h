// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

// The accessibility interface Accessible for each widget of the class Widget itself:
// Qt asks a factory with the class names of a widget from its own class up, so a
// subclass of Widget that is not named gets what its own bases give.
template <class Widget, class Accessible>
QAccessibleInterface* CreateAccessibleOf(const QString& className, QObject* object)
{
    if (className == QLatin1String(Widget::staticMetaObject.className()) && object && object->isWidgetType())
        return new Accessible(static_cast<Widget*>(object));
    return nullptr;
}

// Lets screen readers read each Widget through Accessible. Safe to call more than
// once: Qt keeps each factory once.
template <class Widget, class Accessible>
void InstallAccessibleOf()
{
    QAccessible::installFactory(&CreateAccessibleOf<Widget, Accessible>);
}
