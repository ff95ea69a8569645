/*
 * Runs the program with its level-size distribution switch and no display, then checks the log.
 * After the start line, each combination of team play, even player count and randomness must head
 * exactly 30 chooser lines, and a second run must log the same lines apart from the build banner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>

#include "support/program_runner.h"
#include "support/temp_folder.h"

namespace {

const char* const startLine = "Testing auto level size distribution";

bool isChooserLine(const std::string& line)
{
    // rfind starting at position 0 matches only at the start, which makes this a prefix test.
    return line.rfind("Size: ", 0) == 0;
}

// Runs the distribution switch with no display: start-up logs the run, then
// fails to create a display and ends through the top-level handler.
std::vector<std::string> runDistribution(const TempDataHome& home)
{
    ProgramOptions options;
    options.args = {"/testAutoGameOptionsDistribution"};
    options.env["DISPLAY"] = std::nullopt;
    options.env["WAYLAND_DISPLAY"] = std::nullopt;
    ProgramResult result = runProgram(options);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    return logLines(readFile(home.dataFolder() / "tamwick.log"));
}

// The log without the banner that carries the build time.
std::vector<std::string> withoutBanner(std::vector<std::string> lines)
{
    std::erase_if(lines, [](const std::string& line) { return line.find(" Compiled on ") != std::string::npos; });
    return lines;
}

}

TEST(LevelOptionDistribution, LogsEveryCombinationWithTheChoosersLines)
{
    TempDataHome home;
    std::vector<std::string> lines = runDistribution(home);

    auto start = std::find(lines.begin(), lines.end(), startLine);
    ASSERT_NE(start, lines.end());
    auto line = start + 1;
    // This order has to match the order the program logs in: teams outermost, then players 2 to 18
    // by two, then randomness 0 to 2, giving 2 × 9 × 3 = 54 headers.
    for (bool teams : {false, true})
        for (int players = 2; players < 20; players += 2)
            for (int randomness = 0; randomness < 3; ++randomness) {
                // This check comes before each dereference, so a short log fails the test instead
                // of reading past the end.
                ASSERT_LT(line, lines.end());
                ASSERT_EQ(*line, fmt::format("{} players, Team: {}, randomness {}", players, teams,
                                             randomness));
                ++line;
                for (int call = 0; call < 30; ++call, ++line) {
                    ASSERT_LT(line, lines.end());
                    ASSERT_TRUE(isChooserLine(*line)) << *line;
                }
            }
    // 54 combinations × 30 lines = 1620, so no chooser line may appear outside the blocks checked
    // above.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), isChooserLine), 1620);

    // Start-up goes on afterwards, up to the display.
    EXPECT_TRUE(containsInOrder(
        lines, {startLine, "Available gfx modes:", "No display could be opened: DISPLAY is not set"}));
}

TEST(LevelOptionDistribution, TwoRunsLogTheSame)
{
    TempDataHome home;
    std::vector<std::string> first = withoutBanner(runDistribution(home));
    std::vector<std::string> second = withoutBanner(runDistribution(home));
    // The log must hold more than the chooser lines alone, so two empty or failed runs cannot pass
    // by matching each other.
    ASSERT_GT(first.size(), 1620u);
    EXPECT_EQ(first, second);
}
