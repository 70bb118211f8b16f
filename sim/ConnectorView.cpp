#include "sim/ConnectorView.h"

#include "sim/LevelLamp.h"
#include "sim/ViewText.h"

#include <QGridLayout>
#include <QLabel>

namespace {
QString DirectionText(PinDirection direction)
{
    return direction == PinDirection::ToDevice ? QStringLiteral("out") : QStringLiteral("in");
}
} // namespace

ConnectorView::ConnectorView(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(1);
    const QString headings[] = {QString(), QStringLiteral("Pin"), QStringLiteral("Line"), QStringLiteral("Dir"),
                                QStringLiteral("Level")};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(PlainLabel(headings[column], this), 0, column);
    for (std::size_t index = 0; index < ConnectorPins.size(); ++index) {
        const ConnectorPin& pin = ConnectorPins[index];
        const int row = static_cast<int>(index) + 1;
        lamps[index] = new LevelLamp(this);
        levelTexts[index] = PlainLabel(QString(), this);
        grid->addWidget(lamps[index], row, 0);
        grid->addWidget(PlainLabel(QString::number(pin.number), this), row, 1, Qt::AlignRight);
        grid->addWidget(PlainLabel(QString::fromLatin1(pin.name), this), row, 2);
        grid->addWidget(PlainLabel(DirectionText(pin.direction), this), row, 3);
        grid->addWidget(levelTexts[index], row, 4);
    }
    grid->setRowStretch(static_cast<int>(ConnectorPins.size()) + 1, 1);
}

void ConnectorView::showLevels(PinLevels levels)
{
    for (std::size_t index = 0; index < ConnectorPins.size(); ++index) {
        const bool high = PinLevel(levels, ConnectorPins[index].number);
        lamps[index]->setLit(high);
        levelTexts[index]->setText(high ? QStringLiteral("high") : QStringLiteral("low"));
    }
}
