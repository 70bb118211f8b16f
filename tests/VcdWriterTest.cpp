/*
 * Checks the text that VcdText makes from a LineTrace and an end time. The tests build a trace
 * from a start time and start levels, record later levels into it, and split the text into lines.
 * Header lines are looked up wherever they stand, while the value part after the definitions is
 * compared by position, so a change in the order of its lines fails here. Times in the text count
 * from the start of the trace, not from zero.
 */
#include "sim/VcdWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {
using std::chrono::nanoseconds;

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
    // Without the closing header line the result is empty, so a broken header shows up as a
    // missing body and not as header lines taken for values.
    const auto end = std::find(lines.begin(), lines.end(), "$enddefinitions $end");
    return end == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(end + 1, lines.end());
}

constexpr PinLevels Pin(int number)
{
    return PinLevels{1} << (number - 1);
}

TEST(VcdWriter, DeclaresOneWireAPinOnANanosecondScale)
{
    const std::vector<std::string> lines = Lines(VcdText(LineTrace(nanoseconds(0), 0), nanoseconds(10)));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "$timescale 1 ns $end"), lines.end());
    // A pin's identifier is the character with code 32 + pin number: pin 1 has '!' (33), pin 12
    // has ',' (44) and pin 17 has '1' (49).
    const std::string wires[] = {"$var wire 1 ! pin01_STROBE $end", "$var wire 1 \" pin02_D0 $end",
                                 "$var wire 1 , pin12_PAPER_END $end", "$var wire 1 1 pin17_SELECT_IN $end"};
    for (const std::string& wire : wires)
        EXPECT_NE(std::find(lines.begin(), lines.end(), wire), lines.end()) << wire;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("$var "); }),
              17);
}

TEST(VcdWriter, DumpsTheStartLevelsThenOnlyWhatChanged)
{
    LineTrace trace(nanoseconds(1'000), Pin(1) | Pin(16));
    trace.record(nanoseconds(1'250), Pin(1) | Pin(2));
    const std::vector<std::string> body = Body(VcdText(trace, nanoseconds(2'000)));
    ASSERT_GE(body.size(), 21u);
    EXPECT_EQ(body[0], "#0");
    EXPECT_EQ(body[1], "$dumpvars");
    EXPECT_EQ(body[2], "1!");
    EXPECT_EQ(body[3], "0\"");
    EXPECT_EQ(body[16], "0/"); // pin 15
    // Level 1 followed by the identifier '0', not the number ten.
    EXPECT_EQ(body[17], "10"); // pin 16
    EXPECT_EQ(body[19], "$end");
    const std::vector<std::string> rest(body.begin() + 20, body.end());
    // 1250 - 1000 gives #250, where pin 2 rises and pin 16 falls; pin 1 stays high and is not
    // written. The end, 2000 - 1000, gives #1000.
    EXPECT_EQ(rest, (std::vector<std::string>{"#250", "1\"", "00", "#1000"}));
}

TEST(VcdWriter, GivesEveryChangeATimeOfItsOwn)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> changesAt;
        std::int64_t end;
        std::vector<std::string> stamps;
    };
    // A time not after the one before it moves to one past that one. So 7, 7, 7 become 7, 8, 9,
    // and the end at 8 becomes 10; a change at 0 becomes 1, as #0 belongs to the dump.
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
        // Turning pin 2 round each time makes every record a real change, even where the times are
        // alike.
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
