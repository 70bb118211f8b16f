// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Hauptunit.h"

#include "desktop/Announcer.h"
#include "desktop/MenuBarKeys.h"
#include "desktop/WindowFrame.h"
#include "desktop/WindowPlacement.h"
#include "hardware/Fault.h"
#include "sequence/Sequence.h"
#include "ui/BitBtn.h"
#include "ui/DescriptionLayout.h"
#include "ui/DesignFont.h"
#include "ui/DesignPalette.h"
#include "ui/ElementName.h"
#include "ui/FaultReport.h"
#include "ui/Info.h"
#include "ui/MessageBoxes.h"
#include "ui/Panel.h"
#include "ui/Pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The client area under the menu bar, as designed.
constexpr int ClientWidth = 498;
constexpr int ClientHeight = 436;
// The frame's top-left corner, as designed.
constexpr QPoint DesignedTopLeft(316, 115);

// Sets both text roles, so the colour holds whichever of the two a widget paints with; the rest of
// its palette stays.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template <typename Element>
Element* Place(Element* element, const char* name, int left, int top, int width, int height, const QFont& font)
{
    element->setGeometry(left, top, width, height);
    element->setFont(font);
    return Named(element, name);
}

// The description box, its text laid out by a DescriptionLayout, which picks the wrap
// of each line itself; the box's own wrap mode is the one that layout asks for.
QPlainTextEdit* DescriptionBox(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    auto* text = new QTextDocument(box);
    // The layout has to be in place before the box gets the document: QPlainTextEdit accepts only
    // a document whose layout is a QPlainTextDocumentLayout. The document owns the layout, and the
    // box owns the document as its parent.
    text->setDocumentLayout(new DescriptionLayout(text));
    box->setDocument(text);
    box->setWordWrapMode(QTextOption::WrapAnywhere);
    return box;
}
} // namespace

TMain::TMain(PortRows rows, QWidget* parent) : QMainWindow(parent), portRows(std::move(rows))
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 13));
    buildMenu();
    buildElements();
    connectHandlers();
    // Fixed caption colours on the button face: on a dark desktop's palette, the
    // window takes a light one.
    KeepCaptionsReadable(*this);
    resize(ClientWidth, MainMenu1->sizeHint().height() + ClientHeight);
}

void TMain::placeOnScreen()
{
    // Keeps setVisible from placing the window a second time when a caller has placed it before
    // the first show.
    placed = true;
    WindowFrame frame(*this);
    const QRect designed(DesignedTopLeft, frame.rect().size());
    frame.moveTo(FitInside(designed, frame.availableArea()).topLeft());
}

// Places the window before the base call shows it, so that it does not appear elsewhere and then
// jump. Later shows leave it where the user moved it.
void TMain::setVisible(bool visible)
{
    if (visible && !placed)
        placeOnScreen();
    QMainWindow::setVisible(visible);
}

void TMain::buildElements()
{
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    setCentralWidget(client);

    BitBtn1 = Place(new BitBtn(QStringLiteral("Quit"), client), "BitBtn1", 352, 392, 137, 33,
                    DesignFont(QStringLiteral("MS Sans Serif"), 16));
    BitBtn1->setPictures(DoorPicture());
    Panel1 = Place(new Panel(client), "Panel1", 448, 40, 41, 25, DesignFont(QStringLiteral("MS Sans Serif"), 19, true));
    Panel1->setCaption(QStringLiteral("1"));
    SetTextColour(Panel1, CaptionMaroon);
    BT_next = Place(new BitBtn(QStringLiteral("Next"), client), "BT_next", 8, 392, 113, 33,
                    DesignFont(QStringLiteral("Arial"), 16));
    BT_next->setPictures(DartPicture(), DisabledDartPicture());
    Panel2 = Place(new Panel(client), "Panel2", 8, 40, 385, 25, DesignFont(QStringLiteral("Arial"), 16));
    SetTextColour(Panel2, CaptionMaroon);
    Memo1 = Place(DescriptionBox(client), "Memo1", 8, 72, 481, 281, font());
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    P_result = Place(new Panel(client), "P_result", 432, 0, 57, 25, DesignFont(QStringLiteral("Arial"), 16, true));
    SetTextColour(P_result, CaptionNavy);
    P_result->hide();
    Label1 = Place(new QLabel(QStringLiteral("Result:"), client), "Label1", 368, 0, 59, 22,
                   DesignFont(QStringLiteral("Arial"), 19));
    Label1->setTextFormat(Qt::PlainText);
    Label1->hide();
    Label1->setBuddy(P_result);

    Panel1->setAccessibleDescription(QStringLiteral("Step number"));
    Panel2->setAccessibleDescription(QStringLiteral("Step title"));
    P_result->setAccessibleDescription(QStringLiteral("Result"));
    Memo1->setAccessibleName(QStringLiteral("Step description"));
    StepAnnouncer = Named(new Announcer(client), "StepAnnouncer");

    for (BitBtn* button : {BitBtn1, BT_next}) {
        button->setAutoDefault(true);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    setTabOrder(BitBtn1, BT_next);
    setTabOrder(BT_next, Memo1);
}

void TMain::buildMenu()
{
    MainMenu1 = Named(menuBar(), "MainMenu1");
    // In the window, where its commands and the client area under it belong, also on
    // desktops with a global menu.
    MainMenu1->setNativeMenuBar(false);
    HardwarePort1 = MainMenu1->addMenu(QStringLiteral("Hardware /Portadress"));
    HardwarePort1->setObjectName(QStringLiteral("HardwarePort1"));
    for (const PortRow& row : portRows) {
        QAction* item = HardwarePort1->addAction(QString::fromStdString(row.caption));
        item->setCheckable(true);
        // The object name is the caption up to its first space, or the whole caption where it has
        // none, as find then returns npos.
        item->setObjectName(QString::fromStdString(row.caption.substr(0, row.caption.find(' '))));
        portItems.push_back(item);
    }
    // The first four items get fixed names in place of those from their captions. The indexes are
    // unchecked, so the window must be given at least four rows.
    LPT11 = Named(portItems[0], "LPT11");
    LPT21 = Named(portItems[1], "LPT21");
    LPT31 = Named(portItems[2], "LPT31");
    LPT41 = Named(portItems[3], "LPT41");
    // setChecked emits toggled but not triggered, so this marks the first row without selecting a
    // port or restarting the sequence.
    LPT11->setChecked(true);
    About1 = Named(MainMenu1->addAction(QStringLiteral("About")), "About1");
    ende = Named(MainMenu1->addAction(QStringLiteral("Quit")), "ende");
    EnableMenuBarKeys(*MainMenu1);
}

void TMain::connectHandlers()
{
    connect(BT_next, &QPushButton::clicked, this, GuardedHandler(this, &TMain::BT_nextClick));
    connect(BitBtn1, &QPushButton::clicked, this, GuardedHandler(this, &TMain::BitBtn1Click));
    connect(LPT11, &QAction::triggered, this, GuardedHandler(this, &TMain::LPT11Click));
    connect(LPT21, &QAction::triggered, this, GuardedHandler(this, &TMain::LPT21Click));
    connect(LPT31, &QAction::triggered, this, GuardedHandler(this, &TMain::LPT31Click));
    connect(LPT41, &QAction::triggered, this, GuardedHandler(this, &TMain::LPT41Click));
    connect(About1, &QAction::triggered, this, GuardedHandler(this, &TMain::About1Click));
    connect(ende, &QAction::triggered, this, GuardedHandler(this, &TMain::endeClick));
    connectCardPortItems();
}

// The rows after the port table's four: the card ports, each selected as a table row is.
void TMain::connectCardPortItems()
{
    // Rows count from 1 and indexes from 0: after a table of four, the first card port has index 4
    // and row 5. Each connection captures its own row by value.
    for (std::size_t index = PortTable().size(); index < portItems.size(); ++index) {
        const int row = static_cast<int>(index) + 1;
        connect(portItems[index], &QAction::triggered, this, [this, row] { GuardEvent([this, row] { SelectPort(row); }); });
    }
}

void TMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Neither they nor later shows start the sequence again.
    if (shownOnce || event->spontaneous())
        return;
    // Set before the sequence starts, so that a fault there, or another show event while it runs,
    // cannot start it twice.
    shownOnce = true;
    GuardEvent([this] { FormShow(); });
    BitBtn1->setFocus();
}

// Accepts the close even when FormClose fails: the guard reports the fault and returns, so
// cleaning up cannot keep the window open.
void TMain::closeEvent(QCloseEvent* event)
{
    GuardEvent([this] { FormClose(); });
    event->accept();
}

void TMain::FormShow()
{
    StartSequence(*this);
}

void TMain::FormClose()
{
    FreeStepTexts();
    processPendingEvents();
}

void TMain::BT_nextClick()
{
    NextStep(*this);
    // The panels are read after NextStep, so the announcement has the captions as the step left
    // them. A fault in NextStep skips it.
    StepAnnouncer->announce(QStringLiteral("Step %1: %2").arg(Panel1->shownCaption(), Panel2->shownCaption()));
}

void TMain::LPT11Click()
{
    SelectPort(1);
}

void TMain::LPT21Click()
{
    SelectPort(2);
}

void TMain::LPT31Click()
{
    SelectPort(3);
}

void TMain::LPT41Click()
{
    SelectPort(4);
}

// The row must lie between 1 and the number of rows; row 1 reads portRows[0]. The port is set
// before the sequence restarts, and a fault in setting it leaves by way of the caller's guard
// without a restart.
void TMain::SelectPort(int row)
{
    MarkAndSetPort(*this, row, portRows[static_cast<std::size_t>(row - 1)].base);
    RestartSequence(*this);
}

void TMain::setAboutBox(TAboutBox& box)
{
    AboutBox = &box;
}

void TMain::About1Click()
{
    // AboutBox is a QPointer and turns null when the box is destroyed, so the item then does
    // nothing. Otherwise exec blocks this handler until the box closes.
    if (AboutBox)
        AboutBox->exec();
}

void TMain::BitBtn1Click()
{
    close();
}

void TMain::endeClick()
{
    close();
}

void TMain::setStepNumber(const QString& caption)
{
    Panel1->setCaption(caption);
}

void TMain::setStepTitle(const QString& caption)
{
    Panel2->setCaption(caption);
}

void TMain::clearDescription()
{
    Memo1->clear();
    descriptionLines = 0;
}

void TMain::appendDescription(const QString& line)
{
    // Block by block: appendPlainText would drop empty lines at the top. The lines are
    // the program's, not edits of the user's, so they stay off the undo stack (Ctrl+Z
    // never takes the step text away), as QPlainTextEdit::setPlainText keeps its text off.
    QTextDocument* document = Memo1->document();
    const bool undoWasOn = document->isUndoRedoEnabled();
    // Switching undo off also empties the undo stack, so earlier edits by the user cannot be
    // undone into the new text.
    document->setUndoRedoEnabled(false);
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    // An empty document still has one block, which the first line fills; each later line opens its
    // own. Counting lines, not looking at the text, makes an empty first line count: "" and then
    // "A" give two blocks.
    if (descriptionLines > 0)
        end.insertBlock();
    end.insertText(line);
    document->setUndoRedoEnabled(undoWasOn);
    ++descriptionLines;
}

void TMain::setResultCaption(const QString& caption)
{
    P_result->setCaption(caption);
}

void TMain::setResultVisible(bool visible)
{
    P_result->setVisible(visible);
}

void TMain::setResultLabelVisible(bool visible)
{
    Label1->setVisible(visible);
}

void TMain::setNextEnabled(bool enabled)
{
    // Qt hands the focus of a widget it disables on to the next one in the tab order,
    // here the description box, where Enter or Space would edit the text. Take the
    // focus off Next first: then no element has it, and Tab starts again at Quit.
    if (!enabled && focusWidget() == BT_next)
        BT_next->clearFocus();
    BT_next->setEnabled(enabled);
}

// A click toggles a checkable item, even off when it was already the chosen one. Setting every
// item anew leaves just the given row checked, or none if the row is not in the menu.
void TMain::markPortItem(int row)
{
    for (std::size_t index = 0; index < portItems.size(); ++index)
        portItems[index]->setChecked(static_cast<int>(index) == row - 1);
}

void TMain::processPendingEvents()
{
    // This delivers user input as well as repaints, so other handlers may run before it returns.
    QCoreApplication::processEvents();
}

void TMain::showMissingFileBox(const QString& text)
{
    ShowErrorBox(QStringLiteral("Fehler"), text);
}

void TMain::reportFault(const Fault& fault)
{
    ReportFault(fault);
}

void TMain::stepPortWorkBegins(std::int32_t step)
{
    emit stepPortWorkBegun(step);
}
