// What the game says without a data folder, as a player reads it: every line
// of these screens lies inside the screen at 1280 x 720 and at 1920 x 1080,
// measured in the game's own font, and the folder and the reason are read
// whole (needs an X server).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "frame/app_globals.h"
#include "frame/display/display.h"
#include "frame/screen_size.h"
#include "frame/settings.h"
#include "game/game_options.h"
#include "game/round_state.h"
#include "media/fonts.h"
#include "media/text_wrap.h"
#include "menus/menu_dialogs.h"
#include "menus/menu_layout.h"
#include "menus/message_screen.h"
#include "menus/replay_list_menu.h"
#include "session/game_session.h"
#include "session/session_screens.h"
#include "support/arena_display.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The screens the game is played on; the canvas is scaled onto them.
constexpr std::pair<int, int> screens[] = {{1280, 720}, {1920, 1080}};

class ReadableMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureArenaDisplay();
        fillMenuLayouts();
        createScreenBitmap(0);
        // A home as deep as a player's may be: the lines naming it are wider
        // than the screen, the folder itself is not.
        const fs::path base = home.folder().path() / "a-folder-with-a-rather-long-name";
        dataFolder_ = (base / "tamwick").string();
        setenv("XDG_DATA_HOME", base.c_str(), 1);
        savedDialogs_ = menuDialogs;
        menuDialogs.message = [this](Lines lines, int, int) {
            shown.push_back(lines);
            return true;
        };
    }
    void TearDown() override
    {
        menuDialogs = savedDialogs_;
        sessionScreens = defaultSessionScreens();
        showReplayTestOptions = fastForward = false;
        advanceLimit = 0;
        resetRoundState();
    }
    // No data folder: a file stands where its parent should be.
    std::string withoutADataFolder()
    {
        writeFile(fs::path(dataFolder_).parent_path(), "in the way");
        return "the folder " + dataFolder_ + " cannot be used: Not a directory";
    }

    // A line drawn from `left` on the canvas lies inside each screen.
    static void expectOnScreens(const ALLEGRO_FONT* font, const std::string& text, double left)
    {
        const double right = left + textWidth(font, text);
        for (auto [width, height] : screens) {
            const Rect onScreen = letterboxRect(width, height, screenWidth, screenHeight);
            const double scale = double(onScreen.width) / screenWidth;
            EXPECT_GE(onScreen.x + left * scale, 0) << text << " at " << width << " x " << height;
            EXPECT_LE(onScreen.x + right * scale, width) << text << " at " << width << " x " << height;
        }
    }
    // The message screen's lines as drawn centred on the canvas, each
    // measured; all they say, joined by blanks.
    static std::string drawnMessage(const Lines& lines)
    {
        std::string said;
        const std::vector<MessageLine> drawn = messageScreenLayout(lines, screenWidth, screenHeight);
        for (const MessageLine& line : drawn) {
            expectOnScreens(font30, line.text, screenWidth / 2.0 - textWidth(font30, line.text) / 2.0);
            said += (said.empty() ? "" : " ") + line.text;
        }
        EXPECT_GT(drawn.size(), lines.size()) << "a line long enough to wrap";
        return said;
    }

    TempDataHome home;
    std::string dataFolder_;
    std::vector<Lines> shown;

private:
    MenuDialogs savedDialogs_;
};

TEST_F(ReadableMessages, TheReplayListTestAllReplaysAndProfileWithoutADataFolder)
{
    const std::string why = withoutADataFolder();
    showReplayTestOptions = true;
    MenuContext context = MenuContext::forScreenWidth(screenWidth);
    auto menu = viewReplaysMenu(context);
    std::string heading;
    for (const auto& button : menu->buttons) {
        auto& entry = static_cast<CmdButtonText&>(*button);
        expectOnScreens(menu->font, entry.labelText(), entry.x + menuTextIndent);
        if (entry.isSkipped())
            heading += (heading.empty() ? "" : " ") + entry.labelText();
    }
    EXPECT_EQ(heading, "No replays: " + why);
    EXPECT_GT(menu->buttons.size(), 3u) << "its line wraps: more than one heading between the two entries";

    menu->buttons.front()->activate();  // "Test all replays"
    profile();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(drawnMessage(shown[0]), "No replays: " + why + " Press ENTER to exit");
    EXPECT_EQ(drawnMessage(shown[1]), "The file test could not be run: " + why + " Press ENTER to exit");
}

// Shown after the round, on the screen's canvas rather than the arena's.
TEST_F(ReadableMessages, AReplayThatCouldNotBeSaved)
{
    withoutADataFolder();
    resetRoundState();
    gameOptions = GameOptions{};
    gameOptions.quickStartPlayers = 1;
    advanceLimit = 30;
    fastForward = true;
    std::pair<int, int> canvas;
    sessionScreens.msgScreen = [&](Lines lines, int, int) {
        shown.push_back(lines);
        canvas = {screenBitmap->width(), screenBitmap->height()};
        return true;
    };
    play_the_game(true, "", {true, true});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(canvas, (std::pair{1920, 1080}));
}

}
