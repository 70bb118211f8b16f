#pragma once

#include <QColor>
#include <QWidget>

// A panel with one raised outer bevel in the button-face colour, showing its caption
// on a single line, centred both ways and cut off at its edges. "&" underlines the
// character after it and "&&" shows one "&".
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return text; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
};
