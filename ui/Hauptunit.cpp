#include "ui/Hauptunit.h"

#include "hardware/PortSet.h"
#include "sequence/Sequence.h"
#include "ui/BitBtn.h"
#include "ui/DesignFont.h"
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

namespace {
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Navy(0x00, 0x00, 0x80);

// The client area under the menu bar, as designed.
constexpr int ClientWidth = 498;
constexpr int ClientHeight = 436;

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template <typename Element>
Element* Place(Element* element, int left, int top, int width, int height, const QFont& font)
{
    element->setGeometry(left, top, width, height);
    element->setFont(font);
    return element;
}
} // namespace

TMain::TMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 13));
    buildMenu();
    buildElements();
    connectHandlers();
    resize(ClientWidth, MainMenu1->sizeHint().height() + ClientHeight);
    move(316, 115);
}

void TMain::buildElements()
{
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    setCentralWidget(client);

    BitBtn1 = Place(new BitBtn(QStringLiteral("Quit"), client), 352, 392, 137, 33,
                    DesignFont(QStringLiteral("MS Sans Serif"), 16));
    BitBtn1->setPictures(DoorPicture());
    Panel1 = Place(new Panel(client), 448, 40, 41, 25, DesignFont(QStringLiteral("MS Sans Serif"), 19, true));
    Panel1->setCaption(QStringLiteral("1"));
    SetTextColour(Panel1, Maroon);
    BT_next = Place(new BitBtn(QStringLiteral("Next"), client), 8, 392, 113, 33,
                    DesignFont(QStringLiteral("Arial"), 16));
    BT_next->setPictures(DartPicture(), DisabledDartPicture());
    Panel2 = Place(new Panel(client), 8, 40, 385, 25, DesignFont(QStringLiteral("Arial"), 16));
    SetTextColour(Panel2, Maroon);
    Memo1 = Place(new QPlainTextEdit(client), 8, 72, 481, 281, font());
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    P_result = Place(new Panel(client), 432, 0, 57, 25, DesignFont(QStringLiteral("Arial"), 16, true));
    SetTextColour(P_result, Navy);
    P_result->hide();
    Label1 = Place(new QLabel(QStringLiteral("Result:"), client), 368, 0, 59, 22, DesignFont(QStringLiteral("Arial"), 19));
    Label1->setTextFormat(Qt::PlainText);
    Label1->hide();
    Label1->setBuddy(P_result);

    Panel1->setAccessibleDescription(QStringLiteral("Step number"));
    Panel2->setAccessibleDescription(QStringLiteral("Step title"));
    P_result->setAccessibleDescription(QStringLiteral("Result"));

    for (BitBtn* button : {BitBtn1, BT_next}) {
        button->setAutoDefault(true);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    setTabOrder(BitBtn1, BT_next);
    setTabOrder(BT_next, Memo1);
}

void TMain::buildMenu()
{
    MainMenu1 = menuBar();
    // In the window, where its commands and the client area under it belong, also on
    // desktops with a global menu.
    MainMenu1->setNativeMenuBar(false);
    HardwarePort1 = MainMenu1->addMenu(QStringLiteral("Hardware /Portadress"));
    LPT11 = HardwarePort1->addAction(QString::fromLatin1(PortTable[0].caption));
    LPT21 = HardwarePort1->addAction(QString::fromLatin1(PortTable[1].caption));
    LPT31 = HardwarePort1->addAction(QString::fromLatin1(PortTable[2].caption));
    LPT41 = HardwarePort1->addAction(QString::fromLatin1(PortTable[3].caption));
    for (QAction* item : portItems())
        item->setCheckable(true);
    LPT11->setChecked(true);
    About1 = MainMenu1->addAction(QStringLiteral("About"));
    ende = MainMenu1->addAction(QStringLiteral("Quit"));
}

void TMain::connectHandlers()
{
    connect(BT_next, &QPushButton::clicked, this, [this] { GuardEvent([this] { BT_nextClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { GuardEvent([this] { BitBtn1Click(); }); });
    const auto items = portItems();
    for (int row = 1; row <= static_cast<int>(items.size()); ++row)
        connect(items[static_cast<std::size_t>(row - 1)], &QAction::triggered, this,
                [this, row] { GuardEvent([this, row] { SelectPort(row); }); });
    connect(About1, &QAction::triggered, this, [this] { GuardEvent([this] { About1Click(); }); });
    connect(ende, &QAction::triggered, this, [this] { GuardEvent([this] { endeClick(); }); });
}

std::array<QAction*, 4> TMain::portItems() const
{
    return {LPT11, LPT21, LPT31, LPT41};
}

void TMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce || event->spontaneous())
        return;
    shownOnce = true;
    GuardEvent([this] { FormShow(); });
    BitBtn1->setFocus();
}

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
    QCoreApplication::processEvents();
}

void TMain::BT_nextClick()
{
    NextStep(*this);
}

void TMain::SelectPort(int row)
{
    ChoosePortRow(*this, row);
    RestartSequence(*this);
}

void TMain::setAboutBox(TAboutBox& box)
{
    AboutBox = &box;
}

void TMain::About1Click()
{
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
    // Block by block: appendPlainText would drop empty lines at the top.
    QTextCursor end(Memo1->document());
    end.movePosition(QTextCursor::End);
    if (descriptionLines > 0)
        end.insertBlock();
    end.insertText(line);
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
    BT_next->setEnabled(enabled);
}

void TMain::checkPortItem(int row)
{
    const auto items = portItems();
    for (int index = 0; index < static_cast<int>(items.size()); ++index)
        items[static_cast<std::size_t>(index)]->setChecked(index == row - 1);
}

void TMain::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void TMain::showMissingFileBox(const QString& text)
{
    ShowErrorBox(QStringLiteral("Fehler"), text);
}
