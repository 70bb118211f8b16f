#pragma once

#include <QString>

// The text with every CR LF and every lone CR turned into LF, the only line break
// that Qt's plain-text widgets draw.
QString WithLfLineBreaks(const QString& text);
