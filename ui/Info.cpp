// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Info.h"

#include "desktop/ScreenCentre.h"
#include "ui/BitBtn.h"
#include "ui/DesignFont.h"
#include "ui/DesignPalette.h"
#include "ui/ElementName.h"
#include "ui/LineBreaks.h"
#include "ui/Panel.h"
#include "ui/Pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStringList>

namespace {
// Builds the about box and handles its keys. The constructor fixes the size, creates the elements,
// then chooses the palette and installs the key filter, which needs the elements to exist already.
// A key press reaches eventFilter first, and FormKeyDown closes the box on Enter; other keys go on
// to the focused element and, if that ignores them, to keyPressEvent. Closing only hides the
// dialog, so the same object can be shown again, and each show centres it and puts the focus back
// on the button.
constexpr int BoxClientWidth = 279;
constexpr int BoxClientHeight = 302;

const QString VersionCaption = QStringLiteral("Version 1.0\r\nDate: 30.12.2002");
const QString AuthorLine = QStringLiteral("Copyright: the Velmora project");
const QString ContactAddress = QStringLiteral("velmora@users.invalid");

QString CommentsCaption()
{
    // Seven entries give six line breaks; the empty one leaves a blank line before the thanks.
    // TextLabel turns each CR LF into LF.
    return QStringList{
        QStringLiteral("This Programm is for diagnostics"),
        QStringLiteral("of the Quorvan-hardware programmer."),
        QStringLiteral("Please remove your ATMEL-chip!"),
        QString(),
        QStringLiteral("Thanks for all the interesst and friends in the World"),
        QStringLiteral("Especially in Lebanon and Pakistan"),
        QStringLiteral("Any comments to: ") + ContactAddress,
    }.join(QStringLiteral("\r\n"));
}

QFont ElementFont(bool bold)
{
    return DesignFont(QStringLiteral("MS Sans Serif"), 11, bold);
}

// Sets two roles because labels draw their text with WindowText and buttons with ButtonText. Roles
// set on the element itself stay black when the dialog's palette is switched, while its other
// colours follow the dialog.
void SetBlackText(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, CaptionBlack);
    palette.setColor(QPalette::ButtonText, CaptionBlack);
    widget.setPalette(palette);
}

// A left-aligned plain-text label that sizes itself to its caption; a word-wrapping
// one keeps its width and takes the height its lines need.
QLabel* TextLabel(QWidget* parent, const char* name, const QString& caption, const QRect& place, bool bold,
                  bool wordWrap = false)
{
    auto* label = Named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    label->setFont(ElementFont(bold));
    SetBlackText(*label);
    label->setText(WithLfLineBreaks(caption));
    label->move(place.topLeft());
    // Font and text must be set by now, as both sizes are computed from them. The height in place
    // is not used, and the width only when wrapping: Comments keeps its 248 px and gets the height
    // its lines need, whatever the 130 says.
    if (wordWrap)
        label->resize(place.width(), label->heightForWidth(place.width()));
    else
        label->adjustSize();
    return label;
}

bool IsEnterKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}
} // namespace

// CustomizeWindowHint drops the default title bar parts, so the box gets just those listed here.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFont(DesignFont(QStringLiteral("System"), 13));
    setAutoFillBackground(true);
    // The background is painted in the Button role, the same colour that CaptionsReadOn measures
    // the captions against.
    setBackgroundRole(QPalette::Button);
    setFixedSize(BoxClientWidth, BoxClientHeight);
    buildElements();
    // Fixed caption colours on the button face: on a dark desktop's palette, the
    // window takes a light one.
    KeepCaptionsReadable(*this);
    previewKeys();
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    OKButton->setFocus();
}

void TAboutBox::buildElements()
{
    Panel1 = Named(new Panel(this), "Panel1");
    Panel1->setGeometry(8, 8, 265, 241);
    Panel1->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Raised);

    // The icon and the labels are children of the panel, so their positions count from its corner:
    // Comments at (9, 104) stands at (17, 112) in the box.
    ProgramIcon = Named(new QLabel(Panel1), "ProgramIcon");
    ProgramIcon->setGeometry(16, 16, 41, 41);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setScaledContents(false);
    ProgramIcon->setPixmap(ProgramIconPicture());

    ProductName = TextLabel(Panel1, "ProductName", QStringLiteral("Velmora"), QRect(136, 16, 77, 13), true);
    Version = TextLabel(Panel1, "Version", VersionCaption, QRect(136, 40, 100, 26), true);
    Copyright = TextLabel(Panel1, "Copyright", AuthorLine, QRect(9, 72, 148, 13), false);
    Comments = TextLabel(Panel1, "Comments", CommentsCaption(), QRect(9, 104, 248, 130), true, true);

    OKButton = Named(new BitBtn(QStringLiteral("Close"), this), "OKButton");
    OKButton->setGeometry(95, 266, 106, 27);
    OKButton->setFont(ElementFont(true));
    SetBlackText(*OKButton);
    OKButton->setPictures(DoorPicture());
    OKButton->setPictureMargin(2);
    // Without this the dialog could make the button its default; Enter is handled by FormKeyDown
    // instead.
    OKButton->setAutoDefault(false);
    OKButton->setDefault(false);
    OKButton->setFocusPolicy(Qt::StrongFocus);
}

// The dialog sees key presses before its elements: it filters its own and all of
// theirs.
void TAboutBox::previewKeys()
{
    installEventFilter(this);
    // The search is recursive, so it includes the labels inside the panel. An element added after
    // this call would not be filtered.
    for (QWidget* element : findChildren<QWidget*>())
        element->installEventFilter(this);
}

void TAboutBox::setVisible(bool visible)
{
    // The size is fixed in the constructor, so the box can be centred before it appears.
    if (visible)
        CentreOnScreen(*this);
    QDialog::setVisible(visible);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, which is valid for key events only. Returning true stops
    // delivery, so the focused button never gets the Enter that closed the box.
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<const QKeyEvent&>(*event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // A dialog rejects on Escape by default; this one does nothing.
    if (event->matches(QKeySequence::Cancel)) {
        // Returning here keeps the base class from calling reject().
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    OKButton->setFocus();
}

bool TAboutBox::FormKeyDown(const QKeyEvent& key)
{
    if (!IsEnterKey(key))
        return false;
    // Modifiers are not looked at, so Shift+Enter closes the box too.
    close();
    return true;
}

void TAboutBox::OKButtonClick()
{
    close();
}
