// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/ScopedHook.h"

#include <QString>

#include <functional>

// A modal error box centred on the screen: error icon, one button "OK", the text and,
// where there are any, the details below it. A lone CR in the text breaks the line as
// LF does; longer lines are broken at blanks alone, never inside a word, a path or
// "I/O".
void ShowErrorBox(const QString& caption, const QString& text, const QString& details = {});

// Replaces what ShowErrorBox does (tests record the boxes instead of blocking on
// them) and returns the handler it replaces; an empty function stands for the modal
// box.
using ErrorBoxHandler = std::function<void(const QString& caption, const QString& text, const QString& details)>;
ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler handler);
// A handler for the life of the object, and the previous one again after it.
using ScopedErrorBoxHandler = ScopedHook<ErrorBoxHandler, SetErrorBoxHandler>;
