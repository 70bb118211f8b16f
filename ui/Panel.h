// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A panel in the button-face colour with an outer and an inner bevel (one raised
// outer bevel unless told otherwise), showing its caption on a single line, centred
// both ways and cut off at its edges. "&" underlines the character after it and "&&"
// shows one "&". Screen readers get the caption as shown for the panel's name and
// its accessible description for what it is.
class Panel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return text; }
    void setCaption(const QString& caption);
    // The caption as drawn: mnemonic markers taken out.
    QString shownCaption() const;

    void setBevels(Bevel outer, Bevel inner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
    Bevel outerBevel = Bevel::Raised;
    Bevel innerBevel = Bevel::None;
};
