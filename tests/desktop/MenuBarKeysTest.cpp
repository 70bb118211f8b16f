// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/TraceFile.h"
#include "tests/support/SimWindowFixture.h"
#include "ui/Panel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <initializer_list>

namespace {
using Keys = std::initializer_list<Qt::Key>;

// Works the menu bars by keys alone. A window has to be active before type() is used, because
// QApplication::focusWidget() is null while no window of the application is active.
class MenuBarKeysTest : public SimWindowFixture {
protected:
    TMain& shownAndActive()
    {
        TMain& main = show();
        activate(main);
        return main;
    }

    static void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Types the keys where the keyboard sends them: to the open drop-down, else to
    // the focused element, with the modifiers as they stand before the key (none,
    // also for Alt itself). The offscreen platform cannot route them from the window:
    // it keeps a drop-down that has closed as its focus window.
    static void type(Keys keys)
    {
        for (const Qt::Key key : keys) {
            // Looked up for each key, as the key before may have opened or closed a drop-down or
            // moved the focus.
            QWidget* popup = QApplication::activePopupWidget();
            QTest::keyClick(popup ? popup : QApplication::focusWidget(), key);
        }
    }
};

// Closes a dialog as soon as it opens, as the user would, and counts its openings.
class DialogCloser : public QObject {
public:
    // Qt drops the filter when this object is destroyed, so a closer made inside a loop counts the
    // openings of its own round only.
    explicit DialogCloser(QDialog& dialog) : dialog(dialog) { dialog.installEventFilter(this); }
    int opened = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            ++opened;
            // The show event comes before a dialog run with exec() enters its event loop.
            // Rejecting it right here would be too early, so the call waits until events are
            // processed again. With the dialog as context, it is dropped if the dialog is gone by
            // then.
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        }
        // The event is only watched; the dialog still has to receive it.
        return false;
    }

private:
    QDialog& dialog;
};

// Whether the bar paints its entry for the action in the highlight colour.
bool PaintedHighlighted(QMenuBar& bar, QAction* action)
{
    // The entry's rectangle is in the bar's coordinates, which match the pixels of the picture at
    // a device pixel ratio of 1.
    const QImage picture = bar.grab().toImage();
    const QRect entry = bar.actionGeometry(action);
    const QColor highlight = bar.palette().color(QPalette::Highlight);
    int highlighted = 0;
    // Looks at one line of pixels near the upper edge and leaves out both ends. For an entry 40
    // wide that is 35 pixels, of which more than 20 must have the highlight colour, so a few in
    // another colour do no harm.
    for (int x = entry.left() + 2; x < entry.right() - 2; ++x)
        highlighted += picture.pixelColor(x, entry.top() + 3) == highlight ? 1 : 0;
    return highlighted > entry.width() / 2;
}

TEST_F(MenuBarKeysTest, F10OrALoneAltOpensTheBarOfEitherWindowWithItsFirstEntryHighlighted)
{
    struct Case {
        const char* name;
        Qt::Key opener;
        bool simulatorWindow;
    };
    const Case cases[] = {
        {"F10, main window", Qt::Key_F10, false},
        {"Alt, main window", Qt::Key_Alt, false},
        {"F10, simulator's window", Qt::Key_F10, true},
        {"Alt, simulator's window", Qt::Key_Alt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMain& main = shownAndActive();
        // The cast gives both branches a common type, so the result is a reference to the window
        // itself and not a copy.
        QMainWindow& window = c.simulatorWindow ? static_cast<QMainWindow&>(device) : main;
        activate(window);
        QMenuBar& bar = *window.menuBar();
        QAction* const first = bar.actions().front();
        // Shows that the highlight found after the key comes from the key.
        ASSERT_FALSE(PaintedHighlighted(bar, first));
        type({c.opener});
        EXPECT_TRUE(bar.hasFocus());
        EXPECT_EQ(bar.activeAction(), first);
        EXPECT_TRUE(PaintedHighlighted(bar, first));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the drop-down opens on Down, not at once";
    }
}

TEST_F(MenuBarKeysTest, ArrowsMoveThroughBarAndDropDownAndEnterChoosesThePort)
{
    struct Case {
        const char* name;
        Keys keys;
        // The action that is to be checked afterwards, as a member pointer because each round gets
        // its window from show().
        QAction* TMain::*checked;
    };
    // The first Down opens the drop-down on its first entry and each further one moves down by
    // one, so three reach LPT31. Up from the first entry wraps to the last, LPT41, and Right then
    // Left comes back to the first menu.
    const Case cases[] = {
        {"F10 Down Enter", {Qt::Key_F10, Qt::Key_Down, Qt::Key_Return}, &TMain::LPT11},
        {"F10 Down Down Down Enter", {Qt::Key_F10, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         &TMain::LPT31},
        {"Alt Down Up Enter (wraps)", {Qt::Key_Alt, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, &TMain::LPT41},
        {"F10 Right Left Down Down Enter", {Qt::Key_F10, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down,
                                            Qt::Key_Return},
         &TMain::LPT21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMain& main = shownAndActive();
        // Leaves step 1, so that the caption "1" after the keys shows a restart and not a sequence
        // that never moved.
        clickNext();
        QWidget* const focused = QApplication::focusWidget();
        type(c.keys);
        // Goes through all four ports, so an old choice that stayed checked fails as well.
        for (QAction* item : {main.LPT11, main.LPT21, main.LPT31, main.LPT41})
            EXPECT_EQ(item->isChecked(), item == main.*c.checked) << item->text().toStdString();
        EXPECT_EQ(main.Panel1->caption(), "1") << "choosing a port starts the sequence again";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus is back where it was";
    }
}

TEST_F(MenuBarKeysTest, EnterOnACommandOfTheBarRunsThatCommandNotTheFocusedButton)
{
    struct Case {
        const char* name;
        Keys keys;
        bool aboutBoxOpens;
        bool windowStaysOpen;
    };
    // About stands right of the first entry, and Left from the first entry wraps round to Quit.
    // Both run on Enter without a Down, unlike the first entry, which has a drop-down.
    const Case cases[] = {
        {"About from the bar", {Qt::Key_F10, Qt::Key_Right, Qt::Key_Return}, true, true},
        {"About from the open drop-down", {Qt::Key_F10, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, true, true},
        {"Quit, left of the first entry", {Qt::Key_F10, Qt::Key_Left, Qt::Key_Return}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMain& main = shownAndActive();
        const DialogCloser aboutBoxUser(*aboutBox);
        type(c.keys);
        EXPECT_EQ(aboutBoxUser.opened, c.aboutBoxOpens ? 1 : 0);
        // If Enter reached the focused button instead of the bar, the window would close in the
        // two About cases.
        EXPECT_EQ(main.isVisible(), c.windowStaysOpen) << "the focused Quit button is not pressed";
    }
}

TEST_F(MenuBarKeysTest, EscapeOrASecondF10ClosesTheBarAndGivesTheFocusBack)
{
    for (const Qt::Key closer : {Qt::Key_Escape, Qt::Key_F10}) {
        SCOPED_TRACE(closer == Qt::Key_Escape ? "Escape" : "F10");
        TMain& main = shownAndActive();
        // Puts the focus on an element that is easy to tell apart, so that its return can be
        // checked; the text is compared to show that the keys left it unchanged.
        main.Memo1->setFocus();
        const QString text = main.Memo1->toPlainText();
        type({Qt::Key_F10});
        ASSERT_TRUE(main.MainMenu1->hasFocus());
        type({closer});
        EXPECT_FALSE(main.MainMenu1->hasFocus());
        EXPECT_EQ(main.MainMenu1->activeAction(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), main.Memo1);
        EXPECT_EQ(main.Memo1->toPlainText(), text);
    }
}

TEST_F(MenuBarKeysTest, TheKeyboardSavesTheTraceFromTheSimulatorsWindow)
{
    show();
    activate(device);
    const QString path = workDir.path() + QStringLiteral("/pass.vcd");
    int asked = 0;
    // Answers the question for a file name with a fixed path and counts how often it is asked, so
    // no file dialog has to be worked.
    const ScopedTraceFileAsker asker([&](QWidget*) {
        ++asked;
        return path;
    });
    // Down opens the first menu on its first entry, which is the one that saves the trace.
    type({Qt::Key_F10, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(path));
    // Saving must not bring up a message box either.
    EXPECT_TRUE(boxes.empty());
}
} // namespace
