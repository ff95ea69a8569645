// What the game says, as a player reads it: the ink each screen draws on its
// canvas (the same at every screen size: it is scaled whole onto the display)
// lies inside the canvas, the margins left and right, and every letter of a
// folder's name is drawn (needs an X server).
#include <gtest/gtest.h>

#include <allegro5/allegro_ttf.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "frame/app_globals.h"
#include "frame/display/display.h"
#include "frame/game_ids.h"
#include "frame/screen_size.h"
#include "frame/settings.h"
#include "game/game_options.h"
#include "game/round_state.h"
#include "media/bitmap_draw.h"
#include "media/fonts.h"
#include "media/text.h"
#include "menus/menu_dialogs.h"
#include "menus/menu_layout.h"
#include "menus/message_screen.h"
#include "menus/replay_list_menu.h"
#include "session/game_session.h"
#include "session/replay_folder.h"
#include "session/session_screens.h"
#include "support/arena_display.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Where a drawing put its ink on the canvas: its bounds, and the rows of text
// it forms (each the first and last row of a run of inked rows).
struct Ink {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    std::vector<std::pair<int, int>> rows;
    bool any() const { return right >= 0; }
};

// The ink of what `draw` puts on a black canvas, within the given rows.
Ink inkOf(const std::function<void()>& draw, int fromRow = 0, int toRow = INT_MAX)
{
    clearBitmap(*screenBitmap);
    draw();
    const CanvasPixels pixels;
    Ink ink;
    bool inRow = false;
    for (int y = std::max(fromRow, 0); y < std::min(toRow, pixels.height()); ++y) {
        bool inked = false;
        for (int x = 0; x < pixels.width(); ++x) {
            const Rgba p = pixels.at(x, y);
            if (p[0] + p[1] + p[2] == 0)
                continue;
            inked = true;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
        if (inked && !inRow)
            ink.rows.push_back({y, y});
        if (inked)
            ink.rows.back().second = y;
        inRow = inked;
    }
    if (!ink.rows.empty()) {
        ink.top = ink.rows.front().first;
        ink.bottom = ink.rows.back().second;
    }
    return ink;
}

// The message screen's ink, each row of it inside the margins left and right
// and inside the canvas.
Ink messageInk(const Lines& lines)
{
    const Ink ink = inkOf([&] { msgScreenDraw(lines); });
    EXPECT_TRUE(ink.any());
    EXPECT_GE(ink.left, messageMargin) << lines.front();
    EXPECT_LT(ink.right, screenWidth - messageMargin) << lines.front();
    EXPECT_GE(ink.top, 0) << lines.front();
    EXPECT_LT(ink.bottom, screenHeight) << lines.front();
    return ink;
}

// A message of a few lines, some wrapped: every line is drawn, the last at
// half height, where it always stood.
void expectWrappedAboveTheMiddle(const Lines& lines)
{
    const Ink ink = messageInk(lines);
    EXPECT_GT(ink.rows.size(), lines.size()) << "a line long enough to wrap: " << lines.front();
    ASSERT_FALSE(ink.rows.empty());
    EXPECT_GE(ink.rows.back().first, screenHeight / 2) << lines.front();
    EXPECT_LT(ink.rows.back().second, screenHeight / 2 + al_get_font_line_height(font30)) << lines.front();
}

// All a message says, its wrapped lines joined by blanks.
std::string said(const Lines& lines)
{
    std::string text;
    for (const MessageLine& line : messageScreenLayout(lines, screenWidth, screenHeight))
        text += (text.empty() ? "" : " ") + line.text;
    return text;
}

class ReadableMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureArenaDisplay();
        fillMenuLayouts();
        createScreenBitmap(0);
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
        createScreenBitmap(0);
    }
    // The data folder under a home whose folders are named as a player's may
    // be: the lines naming it are wider than the screen, the folder itself is not.
    std::string dataFolderIn(const std::string& folders)
    {
        const fs::path base = home.folder().path() / folders;
        setenv("XDG_DATA_HOME", base.c_str(), 1);
        return (base / "tamwick").string();
    }
    // No data folder: a file stands where its parent should be.
    static std::string withoutADataFolder(const std::string& dataFolder)
    {
        const fs::path home = fs::path(dataFolder).parent_path();
        fs::create_directories(home.parent_path());
        writeFile(home, "in the way");
        return "the folder " + dataFolder + " cannot be used: Not a directory";
    }
    // A round played for real, recorded when there is a data folder.
    static void playARound()
    {
        resetRoundState();
        gameOptions = GameOptions{};
        gameOptions.quickStartPlayers = 1;
        advanceLimit = 30;
        fastForward = true;
        play_the_game(true, "", {true, true});
        advanceLimit = 0;
    }

    TempDataHome home;
    std::vector<Lines> shown;

private:
    MenuDialogs savedDialogs_;
};

TEST_F(ReadableMessages, TheReplayListTestAllReplaysAndProfileWithoutADataFolder)
{
    // Short words, so that a line wrapped wider than the margins allow ends
    // within a word of that width; and letters the game's face lacks, forty
    // of two bytes each.
    std::string words = "my", zhe;
    for (int i = 0; i < 40; ++i) {
        words += " go";
        zhe += "\xD0\xB6";
    }
    const std::string homes[] = {words, "Donn\xC3\xA9" "es partag\xC3\xA9" "es/" + zhe + "-and-more"};
    for (const std::string& folders : homes) {
        SCOPED_TRACE(folders);
        shown.clear();
        const std::string why = withoutADataFolder(dataFolderIn(folders));
        showReplayTestOptions = true;
        MenuContext context = MenuContext::forScreenWidth(screenWidth);
        auto menu = viewReplaysMenu(context);
        // No selection's band, across the whole width, drawn among the headings.
        menu->selected = -1;
        std::string heading;
        for (const auto& button : menu->buttons) {
            auto& entry = static_cast<CmdButtonText&>(*button);
            if (!entry.isSkipped())
                continue;
            heading += (heading.empty() ? "" : " ") + entry.labelText();
            const Ink ink = inkOf([&] { menu->draw(*screenBitmap); }, entry.topY, entry.lowerY);
            EXPECT_TRUE(ink.any());
            EXPECT_LT(ink.right, screenWidth - messageMargin) << entry.labelText();
        }
        EXPECT_EQ(heading, "No replays: " + why);
        EXPECT_GT(menu->buttons.size(), 3u) << "its line wraps: more than one heading between the two entries";

        menu->buttons.front()->activate();  // "Test all replays"
        profile();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(said(shown[0]), "No replays: " + why + " Press ENTER to exit");
        EXPECT_EQ(said(shown[1]), "The file test could not be run: " + why + " Press ENTER to exit");
        for (const Lines& lines : shown)
            expectWrappedAboveTheMiddle(lines);
    }
}

// Thirty replays of games killed during their rounds: one screen shows the
// heading, as many failures as it holds, a count of the rest and how to
// leave, every line drawn, from a margin below the top down.
TEST_F(ReadableMessages, ATallMessageStaysOnTheCanvas)
{
    dataFolderIn("a-folder-with-a-rather-long-name");
    playARound();
    const std::string recorded = getReplaysFolder() + "/0.1.1.2.replay";
    for (int number = 1; number <= 30; ++number) {
        const std::string path = getReplaysFolder() + "/" + std::to_string(number) + ".1.1.2.replay";
        fs::copy_file(recorded, path);
        writeFile(path + ".verify", "0\n1\n");
    }
    for (const char* suffix : {"", ".verifyZ"})
        fs::remove(recorded + suffix);
    showReplayTestOptions = true;
    MenuContext context = MenuContext::forScreenWidth(screenWidth);
    viewReplaysMenu(context)->buttons.front()->activate();
    ASSERT_EQ(shown.size(), 1u);
    const Lines& lines = shown[0];
    EXPECT_EQ(lines.front(), "30 of 30 replays failed:");
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("and ")) << lines[lines.size() - 2];
    const Ink ink = messageInk(lines);
    saveCanvasScreenshot("message_test_all_replays");
    EXPECT_EQ(ink.rows.size(), lines.size()) << "one line each, all drawn";
    EXPECT_GE(ink.top, messageMargin);
    EXPECT_LT(ink.top, messageMargin + al_get_font_line_height(font30));
    EXPECT_LT(ink.bottom, screenHeight - messageMargin);
}

// Letters the game's face lacks come from the second face, on the same
// baseline; plain text is drawn by the game's face alone, pixel for pixel.
TEST_F(ReadableMessages, EveryLetterIsDrawnAndPlainTextAsTheGamesFaceDrawsIt)
{
    const ALLEGRO_COLOR white{1, 1, 1, 1};
    auto drawn = [&](const ALLEGRO_FONT* font, const std::string& text) {
        return inkOf([&] { drawText(screenBitmap->bitmap, font, 100, 100, white, text, 0); });
    };
    // Each with a plain letter that ends on the same baseline, if it has one.
    const std::pair<const char*, const char*> letters[] = {
        {"\xC3\xA9", "e"}, {"\xC3\xA0", "a"}, {"\xC3\xA8", "e"},   {"\xC3\xA7", nullptr},
        {"\xC3\xBC", "u"}, {"\xC3\x9F", "B"}, {"\xD0\xB6", "x"}, {"\xE2\x80\x94", nullptr}};
    for (const ALLEGRO_FONT* font : {font20, font24, font30, font64}) {
        for (auto [letter, plain] : letters) {
            const Ink ink = drawn(font, letter);
            ASSERT_TRUE(ink.any()) << letter;
            if (plain)
                EXPECT_NEAR(ink.bottom, drawn(font, plain).bottom, 1) << letter;
        }
    }

    const std::string plain = "Tamwick 1.1.2: the folder /home/player/.local/share cannot be used (Errno 13)!";
    auto pixelsOf = [&](const ALLEGRO_FONT* font) {
        clearBitmap(*screenBitmap);
        drawText(screenBitmap->bitmap, font, 0, 100, white, plain, 0);
        const CanvasPixels pixels;
        std::vector<Rgba> all;
        for (int y = 90; y < 200; ++y)
            for (int x = 0; x < pixels.width(); ++x)
                all.push_back(pixels.at(x, y));
        return all;
    };
    for (auto [font, size] : {std::pair{font20, 20}, {font24, 24}, {font30, 30}, {font64, 64}}) {
        ALLEGRO_FONT* face = al_load_ttf_font(fontFile, size, ALLEGRO_TTF_MONOCHROME);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(pixelsOf(font) == pixelsOf(face)) << size;
        al_destroy_font(face);
    }
}

// Shown after the round, and when the players do not fit the level, on the
// screen's canvas rather than the arena's.
TEST_F(ReadableMessages, AReplayThatCouldNotBeSavedAndTheSetUpErrorStandOnTheScreensCanvas)
{
    withoutADataFolder(dataFolderIn("home"));
    std::vector<std::pair<int, int>> canvases;
    sessionScreens.msgScreen = [&](Lines lines, int, int) {
        shown.push_back(lines);
        canvases.push_back({screenBitmap->width(), screenBitmap->height()});
        return true;
    };
    playARound();
    makeArenaCanvas(19, 11);
    resetRoundState();
    gameOptions = GameOptions{};
    gameOptions.gameMode = GameMode::KingOfTheHill;
    gameOptions.arenaSize = 1;
    gameOptions.quickStartPlayers = 39;
    play_the_game(true, "", {true, true});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].front(), "The replay of this round could not be saved");
    EXPECT_EQ(shown[1].front(), "Error while generating player positions.");
    EXPECT_EQ(canvases, (std::vector<std::pair<int, int>>(2, {1920, 1080})));
}

}
