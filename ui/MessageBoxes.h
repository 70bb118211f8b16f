#pragma once

#include <QString>

#include <functional>

// A modal error box centred on the screen: error icon, one button "OK". A lone CR in
// the text breaks the line as LF does.
void ShowErrorBox(const QString& caption, const QString& text);

// Replaces what ShowErrorBox does (tests record the boxes instead of blocking on
// them); an empty function restores the modal box.
using ErrorBoxHandler = std::function<void(const QString& caption, const QString& text)>;
void SetErrorBoxHandler(ErrorBoxHandler handler);
