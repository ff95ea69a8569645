/*
 * Runs a TitleScreen without a display, one update() per frame, with key state in the fixture's
 * held set and controllers added through MenuFixture, then inspects the context stack, the pending
 * queue, logged selections and dialogs. SetUp makes the data folder and an empty config and resets
 * the once-per-run save message; TearDown destroys the config before the base fixture's own
 * teardown.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "frame/config.h"
#include "menu_fixture.h"
#include "menus/main_menu.h"
#include "menus/menu_dialogs.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

// The title screen without a display, 1920 pixels wide; the first-run prompt
// writes to a configuration in a temporary folder.
class TitleScreenTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        std::filesystem::create_directories(home.dataFolder());
        configPath = (home.dataFolder() / "tamwick.cfg").string();
        config = al_create_config();
        // Resetting lets each test see the unsaved-settings message again.
        resetSettingsNotSavedMessage();
    }
    void TearDown() override
    {
        al_destroy_config(config);
        config = nullptr;
        configPath.clear();
        MenuFixture::TearDown();
    }
    std::unique_ptr<TamwickMenu> backOnly()
    {
        // A menu whose only entry is the context's Back.
        auto m = std::make_unique<TamwickMenu>(&defaultMenuLayout, noMenuCloseAction);
        title.context.addBack(*m);
        return m;
    }
    void update(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            title.update();
    }
    // One frame with the key held, then eleven frames with nothing held, so each call reads as a
    // separate press.
    void tap(int key)
    {
        held = {key};
        update();
        held.clear();
        update(11);
    }
    std::vector<std::string> selections()
    {
        std::vector<std::string> found;
        for (const std::string& line : log.lines())
            if (line.rfind("Menu selection: ", 0) == 0)
                found.push_back(line.substr(16));
        return found;
    }

    TempDataHome home;
    TitleScreen title{1920};
};

TEST_F(TitleScreenTest, KeyboardEscapeClosesEveryMenuButAControllersButton2OnlySubmenus)
{
    auto pad = addController();
    // A pending menu moves onto the stack at the next update.
    title.context.pending.push_back(backOnly());
    update();
    ASSERT_EQ(title.context.stack.size(), 1u);
    title.context.push(backOnly());
    title.context.push(backOnly());
    // Twenty frames of held Escape still close only one of the three menus.
    held = {ALLEGRO_KEY_ESCAPE};
    update(20);
    EXPECT_EQ(title.context.stack.size(), 2u) << "a held Escape closes one menu only";
    held.clear();
    update();

    // The first button-2 press takes the stack from 2 to 1; the second leaves the single remaining
    // menu open.
    for (const char* why : {"one press closes one submenu", "and never the last menu"}) {
        pad->button2Down = true;
        update(3);
        EXPECT_EQ(title.context.stack.size(), 1u) << why;
        pad->button2Down = false;
        update(11);
    }
    // Escape, unlike button 2, also closes the last menu, leaving the screen done.
    held = {ALLEGRO_KEY_ESCAPE};
    update();
    EXPECT_TRUE(title.context.stack.empty());
    EXPECT_TRUE(title.done()) << "nothing left to show";
}

TEST_F(TitleScreenTest, TheFirstRunPromptShowsAloneThenTheMainMenu)
{
    // With a first run, the prompt and the main menu are both queued, and the prompt shows first.
    title.queueStartMenus(true);
    EXPECT_EQ(title.context.pending.size(), 2u);
    update();
    EXPECT_TRUE(title.firstStart);
    EXPECT_EQ(title.context.stack.size(), 1u);
    title.context.backRequested = true;   // the prompt's "Done"
    update();
    EXPECT_FALSE(title.firstStart) << "the queue's last menu shows";
    ASSERT_EQ(title.context.stack.size(), 1u);
    EXPECT_EQ(title.context.stack.back()->buttons[0]->labelText(), "Start Game");
    EXPECT_NE(title.context.menuMusic, nullptr) << "the main menu starts the menu music";
}

TEST_F(TitleScreenTest, TheMainMenuListsItsEntriesInOrderAndBackKeepsItsSelection)
{
    title.queueStartMenus(false);
    EXPECT_EQ(title.context.pending.size(), 1u) << "no first-run prompt";
    update(11);
    EXPECT_FALSE(title.firstStart);
    // Five Down taps walk the five entries and wrap to Start Game, giving six logged selections
    // with the initial one.
    for (int i = 0; i < 5; ++i)
        tap(ALLEGRO_KEY_DOWN);
    EXPECT_EQ(selections(), (std::vector<std::string>{"Start Game", "View Replays", "Settings", "Credits",
                                                       "Quit to desktop", "Start Game"}));

    // Enter on Start Game opens a submenu selecting Classic; Up wraps to Back, and Enter on Back
    // returns to a main menu still at entry 0.
    tap(ALLEGRO_KEY_ENTER);
    ASSERT_EQ(title.context.stack.size(), 2u);
    update(10);
    tap(ALLEGRO_KEY_UP);
    tap(ALLEGRO_KEY_ENTER);
    EXPECT_EQ(title.context.stack.size(), 1u);
    EXPECT_EQ(title.context.stack.back()->selected, 0);
    const auto all = selections();
    EXPECT_EQ(std::vector<std::string>(all.begin() + 6, all.end()),
              (std::vector<std::string>{"Classic", "Back", "Start Game"}));
}

// The first failed save of the run is told as the menus go on, once.
TEST_F(TitleScreenTest, ASettingThatCouldNotBeSavedIsToldOnce)
{
    std::vector<std::vector<std::string>> shown;
    const MenuDialogs saved = menuDialogs;
    menuDialogs.message = [&](std::vector<std::string> lines, int, int) {
        shown.push_back(lines);
        return true;
    };
    {
        // An 8-byte file limit makes both config writes fail, yet only one message is shown.
        FileSizeLimit full(8);
        setConfigInt("other", "alwaysShowFPS", 1);
        update(2);
        setConfigInt("other", "alwaysShowFPS", 0);
        update(2);
    }
    menuDialogs = saved;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].front().rfind("Settings could not be saved to " + configPath + ": File too large", 0), 0u);
    EXPECT_EQ(shown[0].back(), "Press ENTER or button 1");
}

TEST_F(TitleScreenTest, AGameNeedsAtLeastTwoPlayers)
{
    // A count of 1 is raised to 2 within a frame, while 5 is left alone.
    for (auto [before, after] : {std::pair{1, 2}, {5, 5}}) {
        gameOptions.numPlayers = before;
        update();
        EXPECT_EQ(gameOptions.numPlayers, after);
    }
}

}
