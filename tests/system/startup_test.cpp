// The whole program, mostly without a display: its files, its log and its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/default_config.h"
#include "support/placeholder_assets.h"
#include "support/program_copy.h"
#include "support/program_runner.h"
#include "support/temp_folder.h"

namespace {

// Runs the program with no display (unless a test gives one) and its data
// folder in a temporary place.
class StartupTest : public ::testing::Test {
protected:
    ProgramResult run(std::vector<std::string> args = {},
                      std::map<std::string, std::optional<std::string>> env = {},
                      std::filesystem::path program = {})
    {
        ProgramOptions options;
        options.program = std::move(program);
        options.args = std::move(args);
        options.env["XDG_DATA_HOME"] = home.folder().str();
        options.env["DISPLAY"] = std::nullopt;
        for (const auto& [name, value] : env)
            options.env[name] = value;
        options.timeout = std::chrono::seconds(30);
        ProgramResult result = runProgram(options);
        EXPECT_FALSE(result.timedOut) << result.output;
        EXPECT_EQ(result.signal, 0) << result.output;
        return result;
    }
    std::filesystem::path configFile() const { return home.dataFolder() / "tamwick.cfg"; }
    std::vector<std::string> log() const { return logLines(readFile(home.dataFolder() / "tamwick.log")); }

    TempDataHome home;
};

TEST_F(StartupTest, AFirstStartWritesTheDefaultsAndASecondLeavesThemAlone)
{
    run();
    ASSERT_EQ(readFile(configFile()), defaultConfigText);

    auto stamp = std::filesystem::last_write_time(configFile());
    run();
    EXPECT_EQ(readFile(configFile()), defaultConfigText);
    EXPECT_EQ(std::filesystem::last_write_time(configFile()), stamp);
}

TEST_F(StartupTest, AnExistingPartialFileIsNotFilledIn)
{
    std::filesystem::create_directories(home.dataFolder());
    writeFile(configFile(), "[video]\nwidth=800\n");
    run();
    EXPECT_EQ(readFile(configFile()), "[video]\nwidth=800\n");
}

// Allegro's reader never ends on some invalid byte sequences; a file holding
// them, like any file that cannot be read, is reported and kept as it is.
TEST_F(StartupTest, AConfigurationFileThatCannotBeReadIsKeptAsItIs)
{
    std::filesystem::create_directories(home.dataFolder());
    const std::string corrupt = "[lootbox]\nlootboxPoints=90\n\xF4\xBF\xB8\xAA\xF4\xBF\xB8\xAA=1\n"
                                "\xF4\xBF\xB8\xAA\xF4\xBF\xB8\xAA\xF4\xBF\xB8\xAA=2\n";
    writeFile(configFile(), corrupt);
    run();
    EXPECT_EQ(readFile(configFile()), corrupt);
    EXPECT_TRUE(anyLineStartsWith(log(), "Could not read configuration file " + configFile().string() +
                                             ": it is not valid UTF-8 text."));

    std::filesystem::remove(configFile());
    std::filesystem::create_symlink("tamwick.cfg", configFile());
    run();
    EXPECT_TRUE(std::filesystem::is_symlink(configFile()));
    EXPECT_TRUE(anyLineStartsWith(log(), "Could not read configuration file " + configFile().string() +
                                             ": Too many levels of symbolic links."));
}

// No display to open a window on is no fault of the game's: the player is
// told which display, or that none is set, once, and asked for no log.
TEST_F(StartupTest, WithoutADisplayStartUpSaysSoOnceAndShutsDownInOrder)
{
    EXPECT_EQ(run().exitStatus, 1);
    std::vector<std::string> lines = log();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Log file opened");
    EXPECT_EQ(lines[1].rfind("Player: ", 0), 0u);
    const std::string needsOne = "Tamwick needs a desktop (an X display) to open its window on";
    EXPECT_TRUE(containsInOrder(lines, {"SteamListener init", "Allegro init", "Registering trace handler",
                                        "Getting config settings", "Available gfx modes:",
                                        "Changing video mode to fullscreen window", "Setting display flags",
                                        "No display could be opened: DISPLAY is not set", needsOne,
                                        "Shut down sound", "Destroying shaders", "Destroying bitmaps",
                                        "Closing log file"}));
    EXPECT_TRUE(anyLineStartsWith(lines, "Tamwick 1.1.2 Compiled on "));
    EXPECT_FALSE(anyLineStartsWith(lines, "An exception occurred"));
    EXPECT_FALSE(anyLineStartsWith(lines, "Please send"));

    // Standard error says it once, with message boxes or without, and the log file keeps its line.
    const std::pair<std::string, std::string> displays[] = {
        {":987", "the display :987 cannot be reached"}, {"", "DISPLAY is not set"}};
    for (const auto& [display, why] : displays) {
        for (const char* dialogs : {"1", "0"}) {
            const ProgramResult result = run({}, {{"DISPLAY", display}, {"TAMWICK_NO_DIALOGS", dialogs}});
            const std::string said = "No display could be opened: " + why;
            EXPECT_EQ(result.exitStatus, 1);
            for (const std::vector<std::string>& text : {logLines(result.output), log()}) {
                EXPECT_EQ(std::count_if(text.begin(), text.end(),
                                        [&](const std::string& line) { return line.find(said) != line.npos; }),
                          1)
                    << result.output;
                EXPECT_TRUE(containsInOrder(text, {said, needsOne})) << result.output;
            }
        }
    }
}

// A display that is there but gives the game no window (an X server without
// OpenGL) is a failure to report: its message asks for the log file, by name.
TEST_F(StartupTest, ADisplayWithoutOpenGLAsksForTheLogFile)
{
    const ProgramResult result =
        run({"-a", "-s", "-extension GLX", (runFolder() / "tamwick").string()}, {}, "/usr/bin/xvfb-run");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_TRUE(containsInOrder(log(), {"An exception occurred:", "Failed to create display",
                                        "Please send " + (home.dataFolder() / "tamwick.log").string() +
                                            " to support@tamwick.org"}))
        << result.output;
    EXPECT_NE(result.output.find("[message box] An exception occurred:"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("No display could be opened"), std::string::npos) << result.output;
}

TEST_F(StartupTest, AnUnknownSwitchEndsWithStatusOneAndAClosedLog)
{
    ProgramResult result = run({"/diag", "/fastforward"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.output.find("Unknown command"), std::string::npos);
    EXPECT_NE(result.output.find("/fastforward"), std::string::npos);
    std::vector<std::string> lines = log();
    EXPECT_TRUE(containsInOrder(lines, {"Getting config settings"}));
    EXPECT_FALSE(containsInOrder(lines, {"Shut down sound"}));
}

// Without a data folder the program says once, at start-up, which folder and
// why, and that nothing is kept; it saves nothing and never names a log that
// was not written.
TEST_F(StartupTest, WithoutADataFolderStartUpSaysSoOnceAndGoesOn)
{
    // A file where the data folder should be: neither log nor configuration can be made.
    writeFile(home.dataFolder(), "in the way");
    ProgramResult result = run();
    EXPECT_EQ(result.exitStatus, 1);  // no display here
    const std::vector<std::string> lines = logLines(result.output);
    const std::string warning = "[message box] Warning: there is no data folder: the folder " +
                                home.dataFolder().string() + " cannot be used: Not a directory";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), warning), 1) << result.output;
    EXPECT_TRUE(containsInOrder(lines, {warning, "Settings, replays and the log are not kept this time.",
                                        "No display could be opened: DISPLAY is not set"}))
        << result.output;
    // No save is tried, not even beside the program.
    EXPECT_EQ(result.output.find("configuration file"), std::string::npos) << result.output;
    EXPECT_EQ(readFile(home.dataFolder()), "in the way");
}

// When no log could be written, the message after a failure asks for none.
// The game fails here after its display opened: its font is missing.
TEST_F(StartupTest, WithoutALogFileTheSupportLineAsksForNone)
{
    TempFolder folder;
    writePlaceholderRunFolder(folder.path());
    std::filesystem::remove(folder.path() / "fonts/OCRA.ttf");
    const std::filesystem::path program = copyProgramInto(folder.path());
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr) << "needs the test's X server";
    const std::filesystem::path logPath = home.dataFolder() / "tamwick.log";
    const std::string canonicalFolder = std::filesystem::canonical(folder.path()).string();
    auto expectWarnedOnceAndNoLogAskedFor = [&](const std::string& warning) {
        ProgramResult result = run({}, {{"DISPLAY", display}}, program);
        const std::vector<std::string> lines = logLines(result.output);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "[message box] " + warning), 1) << result.output;
        EXPECT_TRUE(containsInOrder(lines, {"Error loading fonts! fonts/OCRA.ttf could not be loaded (in " +
                                                canonicalFolder + ")",
                                            "No log file could be written; please write to support@tamwick.org "
                                            "and say what happened"}))
            << result.output;
    };
    // No data folder; then a data folder that takes no log file.
    writeFile(home.dataFolder(), "in the way");
    expectWarnedOnceAndNoLogAskedFor("Warning: there is no data folder: the folder " + home.dataFolder().string() +
                                     " cannot be used: Not a directory");
    std::filesystem::remove(home.dataFolder());
    std::filesystem::create_directories(logPath);
    expectWarnedOnceAndNoLogAskedFor("Warning: couldn't create log file " + logPath.string() + ": Is a directory");
}

TEST_F(StartupTest, WithoutAnAudioDeviceStartUpEndsThroughTheFatalError)
{
    ProgramResult result =
        run({}, {{"ALSOFT_DRIVERS", "no-such-driver"}, {"PULSE_SERVER", "unix:/nonexistent/pulse"}});
    EXPECT_EQ(result.exitStatus, 1);
    std::vector<std::string> lines = log();
    // The box keeps its first line and says what is missing.
    const std::string noDevice = "No sound device or sound server could be opened, and Tamwick needs one to run";
    EXPECT_TRUE(containsInOrder(lines, {"Installing sound", "Error initialising sound system", noDevice,
                                        "Message box [Error] [Error]: Error initialising sound system", noDevice}))
        << result.output;
    // The fatal path leaves at once, without the orderly shutdown.
    EXPECT_FALSE(containsInOrder(lines, {"Shut down sound"}));
    EXPECT_NE(result.output.find("Error initialising sound system"), std::string::npos);
}

}
