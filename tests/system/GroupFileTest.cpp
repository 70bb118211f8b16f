// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/GroupFile.h"
#include "tests/support/FakeSystemTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(GroupFileTest, NamesTheFirstGroupWithTheIdOrGivesTheNumber)
{
    const struct {
        const char* what;
        const char* file; // none: no such file
        unsigned gid;
        const char* expected;
    } cases[] = {
        {"the group's line", "root:x:0:\nlp:x:7:\nusers:x:100:\n", 7, "lp"},
        {"the first line", "root:x:0:\n", 0, "root"},
        {"a line with members", "lp:x:7:alice,bob\n", 7, "lp"},
        {"no line end", "root:x:0:\nlp:x:7:", 7, "lp"},
        {"no members field", "lp:x:7\n", 7, "lp"},
        {"the first of two with the id", "lp:x:7:\nprinters:x:7:\n", 7, "lp"},
        {"7 is not 70", "wheel:x:70:\n", 7, "7"},
        {"70 is not 7", "lp:x:7:\n", 70, "70"},
        {"a member that is a number", "users:x:100:7\n", 7, "7"},
        {"an id with trailing letters", "lp:x:7x:\n", 7, "7"},
        {"an empty id", "lp:x::\n", 0, "0"},
        {"a group without a name", ":x:7:\n", 7, "7"},
        {"lines that are no group", "# groups\n\nbroken\nlp:x\nlp:x:7:\n", 7, "lp"},
        {"an empty file", "", 7, "7"},
        {"no file", nullptr, 7, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        if (c.file)
            tree.write("etc/group", c.file);
        EXPECT_EQ(GroupNameInFile(tree.etcRoot() / "group", c.gid), c.expected);
    }
}
} // namespace
