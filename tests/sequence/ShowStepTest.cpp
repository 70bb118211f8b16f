// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// How the window finds a step's text in a sound step file. The files that are
// missing, damaged or not files at all are the rows of BadInputTest.
#include "sequence/Sequence.h"
#include "tests/support/WindowFixture.h"
#include "ui/Panel.h"

namespace {
class ShowStepTest : public WindowFixture {
protected:
    QString title() const { return window->Panel2->caption(); }
};

TEST_F(ShowStepTest, MarkerWithATrailingBlankIsNoMarker)
{
    writeStepFile("#1\r\nOne\r\nfirst\r\n#2 \r\nNot a title\r\nmore\r\n#2\r\nTwo\r\n#3\r\n");
    show();
    EXPECT_EQ(title(), "One");
    EXPECT_EQ(description(), (QStringList{"first", "#2 ", "Not a title", "more"}));
    EXPECT_EQ(MarkerLine, 6);
    clickNext();
    EXPECT_EQ(title(), "Two");
    EXPECT_EQ(description(), QStringList{});
    EXPECT_EQ(MarkerLine, 8); // a step without description lines moves on by exactly 2
    EXPECT_TRUE(boxes.empty());
}
} // namespace
