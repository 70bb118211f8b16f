#include "sim/TimingView.h"

#include "hardware/TimerCount.h"
#include "sim/ViewText.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {
const QString ShortfallStyle = QStringLiteral("background-color: #ffb0b0; color: #800000; font-weight: bold");

QString TransferName(TransferKind kind)
{
    switch (kind) {
    case TransferKind::UpperShift:
        return QStringLiteral("Upper chain shift");
    case TransferKind::LowerShift:
        return QStringLiteral("Lower chain shift");
    case TransferKind::StatusRead:
        return QStringLiteral("Status byte read");
    }
    return {};
}

QString LengthText(std::chrono::nanoseconds length)
{
    return QStringLiteral("%1 steps (%2 µs)")
        .arg(CountStepsIn(length), 0, 'f', 1)
        .arg(static_cast<double>(length.count()) / 1000.0, 0, 'f', 1);
}
} // namespace

TimingView::TimingView(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    transferText = PlainLabel(QStringLiteral("No transfer yet"), this);
    totalText = PlainLabel(QString(), this);
    grid->addWidget(transferText, 0, 0, 1, 5);
    const QString headings[] = {QStringLiteral("Wait"), QStringLiteral("Count"), QStringLiteral("Shortest"),
                                QStringLiteral("Needs more than"), QStringLiteral("Shortfalls")};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(PlainLabel(headings[column], this), 1, column);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        Row& row = rows[index];
        row = {PlainLabel(QString::fromLatin1(WaitRules[index].name), this), PlainLabel(QString(), this),
               PlainLabel(QString(), this), PlainLabel(QStringLiteral("%1 steps").arg(WaitRules[index].span - 1), this),
               PlainLabel(QString(), this)};
        const int line = static_cast<int>(index) + 2;
        int column = 0;
        for (QLabel* label : row.labels()) {
            grid->addWidget(label, line, column++);
            label->hide();
        }
    }
    grid->addWidget(totalText, static_cast<int>(rows.size()) + 2, 0, 1, 5);
    grid->setRowStretch(static_cast<int>(rows.size()) + 3, 1);
}

void TimingView::showTiming(const TimingWatch& watch)
{
    totalText->setText(QStringLiteral("Since the start: %1 waits measured, %2 short")
                           .arg(watch.measuredWaits())
                           .arg(watch.shortfalls()));
    if (!watch.lastTransfer())
        return;
    const TransferTiming& transfer = *watch.lastTransfer();
    transferText->setText(QStringLiteral("%1: %2 waits, %3 short%4")
                              .arg(TransferName(transfer.kind))
                              .arg(transfer.waits.size())
                              .arg(transfer.shortfalls())
                              .arg(transfer.complete ? QString() : QStringLiteral(" (in progress)")));
    for (std::size_t index = 0; index < rows.size(); ++index)
        showRow(rows[index], WaitRules[index], transfer);
}

void TimingView::showRow(Row& row, const WaitRule& rule, const TransferTiming& transfer)
{
    int count = 0;
    int shortfalls = 0;
    auto shortest = std::chrono::nanoseconds::max();
    for (const MeasuredWait& wait : transfer.waits) {
        if (wait.kind != rule.kind)
            continue;
        ++count;
        shortfalls += wait.shortfall ? 1 : 0;
        shortest = std::min(shortest, wait.length);
    }
    for (QLabel* label : row.labels())
        label->setVisible(count > 0);
    if (count == 0)
        return;
    row.count->setText(QString::number(count));
    row.shortest->setText(LengthText(shortest));
    row.shortfalls->setText(shortfalls ? QStringLiteral("SHORT: %1").arg(shortfalls) : QStringLiteral("none"));
    for (QLabel* label : {row.name, row.shortest, row.shortfalls})
        label->setStyleSheet(shortfalls ? ShortfallStyle : QString());
}
