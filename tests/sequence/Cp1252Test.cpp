// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/Cp1252.h"

#include <gtest/gtest.h>

namespace {
// The characters of 0x80 to 0x9F in Windows-1252; where it has none (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) the control character of the same number stands, as Windows
// decodes them.
const QString From80To9F = QStringLiteral("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
                                          "\u0090‘’“”•–—˜™š›œ\u009DžŸ");

TEST(Cp1252Test, DecodesEveryByte)
{
    ASSERT_EQ(From80To9F.size(), 32);
    QByteArray bytes;
    QString expected;
    for (int byte = 0; byte < 256; ++byte) {
        bytes.append(static_cast<char>(byte));
        expected.append(byte >= 0x80 && byte <= 0x9F ? From80To9F[byte - 0x80] : QChar(byte));
    }
    const QString decoded = DecodeWindows1252(bytes);
    ASSERT_EQ(decoded.size(), 256);
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(decoded[byte].unicode(), expected[byte].unicode()) << "byte 0x" << std::hex << byte;
}

TEST(Cp1252Test, DecodesTextOfBothHalves)
{
    const struct {
        QByteArray bytes;
        QString text;
    } rows[] = {
        {"", ""},
        {"Step 1: pin 2 (D0)", "Step 1: pin 2 (D0)"},
        {"\x80 5 \xB5s \xB1 10 %, Gr\xFC\xDF" "e", "€ 5 µs ± 10 %, Grüße"},
        {"\x93quoted\x94 \x96 \x85", "“quoted” – …"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DecodeWindows1252(row.bytes), row.text) << row.bytes.toHex().constData();
}
} // namespace
