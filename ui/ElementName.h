// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The element, carrying its design name as its object name, so that findChild,
// inspection tools and accessibility tools see it.
template <typename Element>
Element* Named(Element* element, const char* name)
{
    element->setObjectName(QString::fromLatin1(name));
    return element;
}
