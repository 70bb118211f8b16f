// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/VcdWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

namespace {
using std::chrono::nanoseconds;

// Splits the text at its line breaks, which std::getline removes, so the tests can compare whole
// lines. Header tests search the result directly; Body keeps only what follows the declarations,
// and VectorsOf uses both, the header to learn the wire codes and the body to replay the changes.
// Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines after $enddefinitions.
std::vector<std::string> Body(const std::string& text)
{
    std::vector<std::string> lines = Lines(text);
    const auto end = std::find(lines.begin(), lines.end(), "$enddefinitions $end");
    // Without the closing line of the header the result is empty, so a caller sees missing lines
    // instead of header lines taken for changes.
    return end == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(end + 1, lines.end());
}

// Pin n is bit n - 1 of the levels, so Pin(1) is 1 and Pin(16) is 0x8000; the number must be at
// least 1.
constexpr PinLevels Pin(int number)
{
    return PinLevels{1} << (number - 1);
}

TEST(VcdWriterTest, DeclaresOneWireAPinOnANanosecondScale)
{
    const std::vector<std::string> lines = Lines(VcdText(LineTrace(nanoseconds(0), 0), nanoseconds(10)));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "$timescale 1 ns $end"), lines.end());
    // The codes are consecutive ASCII characters from '!' in pin order: pin 2 has the quotation
    // mark, pin 12, eleven further than '!', the comma, and pin 17 the digit 1.
    const std::string wires[] = {"$var wire 1 ! pin01_STROBE $end", "$var wire 1 \" pin02_D0 $end",
                                 "$var wire 1 , pin12_PAPER_END $end", "$var wire 1 1 pin17_SELECT_IN $end"};
    for (const std::string& wire : wires)
        EXPECT_NE(std::find(lines.begin(), lines.end(), wire), lines.end()) << wire;
    // The pins, the data vector and the step vector, each variable a 1-bit wire.
    std::vector<std::string> variables;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(variables),
                 [](const std::string& line) { return line.starts_with("$var "); });
    EXPECT_EQ(variables.size(), 17u + 8u + 8u);
    for (const std::string& variable : variables)
        EXPECT_TRUE(variable.starts_with("$var wire 1 ")) << variable;
}

TEST(VcdWriterTest, DeclaresDataAndStepAsOneBitWiresFromTheHighestBitDown)
{
    const std::vector<std::string> lines = Lines(VcdText(LineTrace(nanoseconds(0), 0), nanoseconds(10)));
    const auto lastPin = std::find(lines.begin(), lines.end(), "$var wire 1 1 pin17_SELECT_IN $end");
    const auto end = std::find(lines.begin(), lines.end(), "$enddefinitions $end");
    // Fails if the line of pin 17 is missing or comes after the end of the header; the range built
    // next needs the two in this order.
    ASSERT_LT(lastPin, end);
    const std::vector<std::string> vectors(lastPin + 1, end);
    // The codes go on after pin 17, from 2 to 9 for the data and from the colon to A for the step.
    // The highest bit comes first, so data [0] has code 9 and step [0] has code A.
    EXPECT_EQ(vectors, (std::vector<std::string>{
                           "$var wire 1 2 data [7] $end", "$var wire 1 3 data [6] $end", "$var wire 1 4 data [5] $end",
                           "$var wire 1 5 data [4] $end", "$var wire 1 6 data [3] $end", "$var wire 1 7 data [2] $end",
                           "$var wire 1 8 data [1] $end", "$var wire 1 9 data [0] $end", "$upscope $end",
                           "$scope module sequence $end", "$var wire 1 : step [7] $end", "$var wire 1 ; step [6] $end",
                           "$var wire 1 < step [5] $end", "$var wire 1 = step [4] $end", "$var wire 1 > step [3] $end",
                           "$var wire 1 ? step [2] $end", "$var wire 1 @ step [1] $end", "$var wire 1 A step [0] $end",
                           "$upscope $end"}));
}

TEST(VcdWriterTest, DumpsTheStartLevelsThenOnlyWhatChanged)
{
    // Stamps count from the start of the trace: 1,250 - 1,000 gives #250, and the end at 2,000
    // gives #1000.
    LineTrace trace(nanoseconds(1'000), Pin(1) | Pin(16));
    trace.record(nanoseconds(1'250), Pin(1) | Pin(2));
    const std::vector<std::string> body = Body(VcdText(trace, nanoseconds(2'000)));
    // Two opening lines, 33 start values and $end fill indexes 0 to 35; at least one line must
    // follow.
    ASSERT_GE(body.size(), 37u);
    EXPECT_EQ(body[0], "#0");
    EXPECT_EQ(body[1], "$dumpvars");
    EXPECT_EQ(body[2], "1!");
    EXPECT_EQ(body[3], "0\"");
    EXPECT_EQ(body[16], "0/"); // pin 15
    // A value line is the level followed by the code with no space, so this is level 1 on code 0,
    // not the number ten.
    EXPECT_EQ(body[17], "10"); // pin 16
    EXPECT_EQ(body[26], "09"); // data [0]
    EXPECT_EQ(body[34], "0A"); // step [0]: before the first step
    EXPECT_EQ(body[35], "$end");
    // Pin 1 is high before and after, so it has no line here.
    const std::vector<std::string> rest(body.begin() + 36, body.end());
    // Pin 2 up, pin 16 down, and with pin 2 bit 0 of the data.
    EXPECT_EQ(rest, (std::vector<std::string>{"#250", "1\"", "00", "19", "#1000"}));
}

// The data and step vectors as a reader puts them together from their bits, after
// the start values and after each time stamp but the last.
struct Vectors {
    std::int64_t at;
    int data;
    int step;
    friend bool operator==(const Vectors&, const Vectors&) = default;
    friend void PrintTo(const Vectors& v, std::ostream* out)
    {
        *out << '#' << v.at << " data " << v.data << " step " << v.step;
    }
};

// Replays the text as a waveform viewer would: it first learns which code stands for which bit,
// then applies the value lines in order and keeps the state reached before each new stamp.
std::vector<Vectors> VectorsOf(const std::string& text)
{
    // "data [3]" and "step [3]": the vector and the bit of the wire that the code names.
    std::map<char, std::pair<std::string, int>> bitOfCode;
    for (const std::string& line : Lines(text)) {
        std::istringstream words(line);
        std::string var, type, size, code, name, bit;
        // The sixth word sorts the wires: a vector bit has its index in brackets there, while a
        // pin has $end and is left out. std::stoi stops at the closing bracket, so "3]" gives 3.
        if (words >> var >> type >> size >> code >> name >> bit && var == "$var" && bit.starts_with('['))
            bitOfCode[code[0]] = {name, std::stoi(bit.substr(1))};
    }
    std::vector<Vectors> read;
    Vectors now{0, 0, 0};
    for (const std::string& line : Body(text)) {
        if (line.starts_with('#')) {
            // A stamp closes the state before it, so the state is stored before the time moves on.
            // Nothing precedes #0, and what follows the last stamp is never stored.
            if (line != "#0")
                read.push_back(now);
            now.at = std::stoll(line.substr(1));
        } else if (line.size() == 2 && bitOfCode.contains(line[1])) {
            const auto& [name, bit] = bitOfCode[line[1]];
            int& vector = name == "data" ? now.data : now.step;
            // Sets or clears one bit and keeps the others, because the text lists only changed
            // bits. The shift binds tighter than the |, so 1 << bit is formed first.
            vector = line[0] == '1' ? vector | 1 << bit : vector & ~(1 << bit);
        }
    }
    return read;
}

// The rows check that a step change leaves the data alone and the reverse. The control write at 50
// still gets a stamp, with both vectors unchanged, and step 255 uses all eight bits.
TEST(VcdWriterTest, ShowsTheDataPinsAndTheStepAsVectorsThatChangeWithTheTrace)
{
    LineTrace trace(nanoseconds(0), ConnectorLevels(0x00, 0x00, 0x5));
    trace.recordStep(nanoseconds(10), 1);
    trace.record(nanoseconds(20), ConnectorLevels(0xF0, 0x00, 0x5));
    trace.recordStep(nanoseconds(30), 2);
    trace.record(nanoseconds(40), ConnectorLevels(0x0F, 0x00, 0x5));
    trace.record(nanoseconds(50), ConnectorLevels(0x0F, 0x04, 0x5)); // control only
    trace.recordStep(nanoseconds(60), 14);
    trace.recordStep(nanoseconds(70), 255);
    const std::string text = VcdText(trace, nanoseconds(100));
    EXPECT_EQ(VectorsOf(text), (std::vector<Vectors>{{0, 0x00, 0},
                                                     {10, 0x00, 1},
                                                     {20, 0xF0, 1},
                                                     {30, 0xF0, 2},
                                                     {40, 0x0F, 2},
                                                     {50, 0x0F, 2},
                                                     {60, 0x0F, 14},
                                                     {70, 0x0F, 255}}));
    // From step 1 to step 2 two bits of the step change, and nothing else.
    const std::vector<std::string> body = Body(text);
    const auto step2 = std::find(body.begin(), body.end(), "#30");
    ASSERT_LE(step2 + 3, body.end());
    // Step 1 to 2 sets bit 1, code @, and clears bit 0, code A, with the higher bit written first.
    EXPECT_EQ(std::vector<std::string>(step2 + 1, step2 + 3), (std::vector<std::string>{"1@", "0A"}));
    EXPECT_EQ(step2[3], "#40");
}

TEST(VcdWriterTest, GivesEveryChangeATimeOfItsOwn)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> changesAt;
        std::int64_t end;
        std::vector<std::string> stamps;
    };
    // A change that is not later than the one before moves to one nanosecond after it: 7, 7, 7
    // become 7, 8, 9, and 7, 4 become 7, 8. #0 belongs to the start values, so a change at 0 moves
    // to 1. The end follows the same rule: 8 after a last stamp of 9 becomes 10.
    const Case cases[] = {
        {"apart", {5, 9}, 20, {"#5", "#9", "#20"}},
        {"at the start", {0}, 3, {"#1", "#3"}},
        {"alike", {7, 7, 7}, 8, {"#7", "#8", "#9", "#10"}},
        {"out of order", {7, 4}, 100, {"#7", "#8", "#100"}},
        {"end before the last change", {7}, 2, {"#7", "#8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineTrace trace(nanoseconds(0), 0);
        PinLevels levels = 0;
        // Flipping pin 2 makes each record differ from the one before, so each has a change to
        // write.
        for (const std::int64_t at : c.changesAt)
            trace.record(nanoseconds(at), levels ^= Pin(2));
        std::vector<std::string> stamps;
        for (const std::string& line : Body(VcdText(trace, nanoseconds(c.end))))
            if (line.starts_with('#') && line != "#0")
                stamps.push_back(line);
        EXPECT_EQ(stamps, c.stamps);
    }
}
} // namespace
