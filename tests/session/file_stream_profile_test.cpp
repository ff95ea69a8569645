/*
 * profileFileStreams writes 0.test.bin and 1.test.bin into the user data folder, stores each one's
 * time in seconds[], shows a message for each phase through sessionScreens.msgScreenDraw and
 * returns an error string when a file cannot be made. The tests swap in their own message callback
 * and restore defaultSessionScreens afterwards.
 */
#include <gtest/gtest.h>

#include "frame/user_data_folder.h"
#include "session/file_stream_profile.h"
#include "session/session_screens.h"
#include "support/temp_folder.h"

namespace {

TEST(FileStreamProfile, WritesBothTestFilesWholeAndTimesThem)
{
    TempDataHome home;
    std::vector<std::string> shown;
    sessionScreens.msgScreenDraw = [&](std::vector<std::string> lines) { shown.push_back(lines.at(0)); };
    // Starting at -1 shows whether each timing was written.
    double seconds[2] = {-1, -1};
    profileFileStreams(seconds);
    sessionScreens = defaultSessionScreens();
    for (const char* name : {"0.test.bin", "1.test.bin"}) {
        const auto path = std::filesystem::path(getUserDataFolder()) / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        EXPECT_EQ(std::filesystem::file_size(path), 524288u) << name;
    }
    EXPECT_GE(seconds[0], 0.0);
    EXPECT_GE(seconds[1], 0.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Testing unbuffered file performance",
                                               "Testing buffered file performance"}));
    const std::string bytes = readFile(std::filesystem::path(getUserDataFolder()) / "0.test.bin");
    // The second group of four bytes is checked against a fixed pattern.
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x01\x00\x00\x00", 4));
}

// A name that no file can take is said to be one that could not be created.
TEST(FileStreamProfile, AFileThatCannotBeMadeIsSaidSo)
{
    TempDataHome home;
    sessionScreens.msgScreenDraw = [](std::vector<std::string>) {};
    const std::string second = getUserDataFolder() + "/1.test.bin";
    // A folder under the second file's name stops that file from being opened, after the first has
    // already been written and timed.
    std::filesystem::create_directory(second);
    double seconds[2] = {-1, -1};
    EXPECT_EQ(profileFileStreams(seconds), "the file " + second + " could not be created: Is a directory");
    sessionScreens = defaultSessionScreens();
    EXPECT_GE(seconds[0], 0.0) << "the first was timed";
}

}
