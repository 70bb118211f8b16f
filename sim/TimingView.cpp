// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/TimingView.h"

#include "desktop/ViewWidgets.h"
#include "hardware/TimerCount.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace {
// A shortfall's cells: bold maroon on light red, whatever the desktop's palette.
const QColor ShortfallBackground(0xFF, 0xB0, 0xB0);
const QColor ShortfallText(0x80, 0x00, 0x00);

// Marks the label as a shortfall's, or gives it the view's look again. By palette and
// font, not by a style sheet: the first style sheet set makes Qt build a style-sheet
// style and repolish, which took milliseconds at the start.
void MarkShortfall(QLabel* label, bool shortfall)
{
    if (label->autoFillBackground() == shortfall)
        return;
    label->setAutoFillBackground(shortfall);
    QPalette palette;
    QFont font;
    if (shortfall) {
        palette = label->palette();
        palette.setColor(QPalette::Window, ShortfallBackground);
        palette.setColor(QPalette::WindowText, ShortfallText);
        font = label->font();
        font.setBold(true);
    }
    // An empty palette and font set nothing of their own: the label takes the view's.
    label->setPalette(palette);
    label->setFont(font);
}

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

// What the view keeps room for from the start: two-digit counts of a transfer's waits,
// a shortest wait of four-digit steps (up to 7.4 ms), five-digit counts since the
// start; and as many rows as a transfer shows at the most (a shift's five kinds of
// wait, the first five rules; a status read has three).
constexpr int WidestCount = 88;
constexpr int WidestTotal = 88888;
constexpr auto WidestLength = std::chrono::microseconds(7450);
constexpr std::size_t MostRowsShown = 5;

QString LengthText(std::chrono::nanoseconds length)
{
    return QStringLiteral("%1 steps (%2 µs)")
        .arg(CountStepsIn(length), 0, 'f', 1)
        .arg(static_cast<double>(length.count()) / 1000.0, 0, 'f', 1);
}

QString TransferText(TransferKind kind, std::size_t waits, int shortfalls, bool complete)
{
    return QStringLiteral("%1: %2 waits, %3 short%4")
        .arg(TransferName(kind))
        .arg(waits)
        .arg(shortfalls)
        .arg(complete ? QString() : QStringLiteral(" (in progress)"));
}

QString TotalText(int measured, int shortfalls)
{
    return QStringLiteral("Since the start: %1 waits measured, %2 short").arg(measured).arg(shortfalls);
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
    reserveWidestRows();
}

// Takes as its least size the one it has with its texts at their widest and its rows
// marked short: as wide as the widest row, as high as the most rows a transfer shows.
// The view then keeps one size as transfers show and hide rows.
void TimingView::reserveWidestRows()
{
    const QString noTransfer = transferText->text();
    transferText->setText(TransferText(TransferKind::UpperShift, WidestCount, WidestCount, false));
    totalText->setText(TotalText(WidestTotal, WidestTotal));
    for (Row& row : rows)
        showCounts(row, WidestCount, WidestLength, WidestCount);
    ensurePolished();
    const int width = sizeHint().width();
    for (std::size_t index = MostRowsShown; index < rows.size(); ++index)
        showCounts(rows[index], 0, {}, 0);
    setMinimumSize(width, sizeHint().height());
    for (std::size_t index = 0; index < MostRowsShown; ++index)
        showCounts(rows[index], 0, {}, 0);
    transferText->setText(noTransfer);
    totalText->clear();
}

void TimingView::showTiming(const TimingWatch& watch)
{
    totalText->setText(TotalText(watch.measuredWaits(), watch.shortfalls()));
    if (!watch.lastTransfer())
        return;
    const TransferTiming& transfer = *watch.lastTransfer();
    transferText->setText(TransferText(transfer.kind, transfer.waits.size(), transfer.shortfalls(), transfer.complete));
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
    showCounts(row, count, shortest, shortfalls);
}

void TimingView::showCounts(Row& row, int count, std::chrono::nanoseconds shortest, int shortfalls)
{
    for (QLabel* label : row.labels())
        label->setVisible(count > 0);
    if (count == 0)
        return;
    row.count->setText(QString::number(count));
    row.shortest->setText(LengthText(shortest));
    row.shortfalls->setText(shortfalls ? QStringLiteral("SHORT: %1").arg(shortfalls) : QStringLiteral("none"));
    for (QLabel* label : {row.name, row.shortest, row.shortfalls})
        MarkShortfall(label, shortfalls > 0);
}
