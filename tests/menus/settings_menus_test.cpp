/*
 * Drives the settings menu and its submenus through a MenuTestEnvironment: each test builds a menu
 * with its factory, reads its button texts, selects entries and taps keys, then checks the globals
 * and the keys the environment reports as saved. Submenu entries and factories push onto
 * env.context.stack, so the newest menu is read through top(). Some switches are saved the moment
 * they change (phobias, Quick Start), others only when Settings itself closes, and some (VSync,
 * the debug switches, lootbox points, flashing background) not at all.
 */
#include <gtest/gtest.h>

#include "frame/config.h"
#include "frame/config_option.h"
#include "frame/settings.h"
#include "media/bitmap_wrapper.h"
#include "menus/debug_menu.h"
#include "menus/display_menu.h"
#include "menus/flashing_background_menu.h"
#include "menus/replay_settings_menu.h"
#include "menus/settings_menu.h"
#include "menu_test_environment.h"
#include "support/file_size_limit.h"

namespace {

using Texts = std::vector<std::string>;

std::string onOff(bool on) { return on ? "On" : "Off"; }

class SettingsMenus : public ::testing::Test {
protected:
    // Reads the last menu on the context stack, the one most recently pushed by an entry or
    // factory; the stack must not be empty.
    TamwickMenu& top() { return *env.context.stack.back(); }
    // A value out of its list must not stop the drawing.
    void draw(TamwickMenu& menu)
    {
        BitmapWrapper canvas(env.canvas(), false);
        // The menu is updated once before it is drawn, so drawing sees the state the last change
        // left.
        menu.update(1079);
        menu.draw(canvas);
    }

    MenuTestEnvironment env;
};

TEST_F(SettingsMenus, TheSettingsMenuAndItsControlModeEntry)
{
    // Mode 0 is the one listed as "Keyboard only".
    menuControlMode = 0;
    auto menu = settingsMenu(env.context);
    EXPECT_EQ(env.texts(*menu), (Texts{"Settings", "Display", "Sound", "Replays", "Accessibility", "Phobias",
                                       "Debug", "Menu control mode: Keyboard only", "Profile", "Back"}));
    // "Keyboard only" is shown but cannot be chosen again.
    env.select(*menu, "Menu control mode");
    std::vector<int> modes;
    // From 0, three right presses give 1, 2 and then wrap to 1 rather than 0, because
    // keyboard-only is skipped once left.
    for (int i = 0; i < 3; ++i) {
        env.tap(*menu, ALLEGRO_KEY_RIGHT);
        modes.push_back(menuControlMode);
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 1}));
    menuControlMode = 0;
    // A left press from 0 wraps to the last mode, 2.
    env.tap(*menu, ALLEGRO_KEY_LEFT);
    EXPECT_EQ(menuControlMode, 2);

    // A mode beyond the list (an edited file) shows its number and steps back in.
    menuControlMode = 3;
    EXPECT_EQ(env.textOf(*menu, 7), "Menu control mode: 3");
    draw(*menu);
    // Mode 3 has no name, so its label shows the number; the right press wraps it to the first
    // choosable mode, 1.
    menu->buttons[7]->pressRight();
    EXPECT_EQ(menuControlMode, 1);

    // Back only raises backRequested; closing the menu is left to whoever reads the flag.
    env.choose(*menu, "Back");
    EXPECT_TRUE(env.context.backRequested);
}

// Profile's timings write two files into the data folder: without one, or on
// a full disk, it says why and the menu comes back.
TEST_F(SettingsMenus, ProfileSaysWhyItsFilesCannotBeWritten)
{
    auto menu = settingsMenu(env.context);
    // The message expected once the data folder's path is taken by an ordinary file.
    const std::string noFolder = "the folder " + env.home.dataFolder().string() + " cannot be used: Not a directory";
    const std::string file = (env.home.dataFolder() / "0.test.bin").string();
    {
        // The limit lasts only for this scope, so just the first Profile run fails with File too
        // large.
        FileSizeLimit full(1000);
        env.choose(*menu, "Profile");
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << "the partial file goes";
    // Replacing the folder with a file makes the second run fail on the folder itself.
    std::filesystem::remove_all(env.home.dataFolder());
    writeFile(env.home.dataFolder(), "in the way");
    env.choose(*menu, "Profile");
    // Each failure is shown as a message dialog, in the order the runs happened.
    ASSERT_EQ(env.messages.size(), 2u);
    EXPECT_EQ(env.messages[0].lines, (Texts{"The file test could not be run: the file " + file +
                                                " could not be written: File too large",
                                            "Press ENTER to exit"}));
    EXPECT_EQ(env.messages[1].lines, (Texts{"The file test could not be run: " + noFolder, "Press ENTER to exit"}));
}

TEST_F(SettingsMenus, ClosingSettingsSavesExactlyItsFourKeys)
{
    // Starting values are picked so that every toggle below shows up as a change in the saved
    // keys.
    menuControlMode = 2;
    replayRecordingEnabled = true;
    showReplayTestOptions = false;
    alwaysShowFPS = false;
    vsyncEnabled = false;
    env.context.push(settingsMenu(env.context));
    // Each submenu is opened from Settings at the front of the stack, which pushes exactly one
    // menu, and popped again without closing Settings.
    for (const char* entry : {"Replays", "Display", "Debug"}) {
        env.choose(*env.context.stack.front(), entry);
        ASSERT_EQ(env.context.stack.size(), 2u) << entry;
        for (std::size_t i = 0; i < top().buttons.size(); ++i) {
            // Switches only: the actions open screens of their own.
            if (dynamic_cast<CmdButtonBool*>(top().buttons[i].get()))
                top().buttons[i]->activate();
        }
        env.context.stack.pop_back();
    }
    // The control mode steps left from 2 to 1, the value expected in the saved keys.
    env.context.stack.front()->buttons[7]->pressLeft();
    EXPECT_TRUE(env.savedKeys().empty()) << "written before Settings closed";

    // Popping Settings is what writes its four keys; replayRecordingEnabled flips from 1 to 0 and
    // the other three switches become 1.
    env.context.stack.pop_back();
    const std::map<std::string, std::string> expected{{"controls/menuControlMode", "1"},
                                                      {"other/replayRecordingEnabled", "0"},
                                                      {"other/showReplayTestOptions", "1"},
                                                      {"other/alwaysShowFPS", "1"}};
    EXPECT_EQ(env.savedKeys(), expected);
    // The switches changed in memory at once; VSync and the debug switches are never saved.
    EXPECT_TRUE(vsyncEnabled);
    // The debug switches were toggled by the loop over Debug's buttons.
    EXPECT_TRUE(diagnosticMode);
    EXPECT_TRUE(controllerDebug);
}

TEST_F(SettingsMenus, SubmenusOfSettingsPushTheirEntries)
{
    auto settings = settingsMenu(env.context);
    env.choose(*settings, "Replays");
    EXPECT_EQ(env.texts(top()), (Texts{"Replay settings", "Record replay data: On", "Show replay test option: Off",
                                       "Back"}));
    env.choose(*settings, "Display");
    EXPECT_EQ(env.texts(top()), (Texts{"Display settings", "Screen resolution", "High frame rate options",
                                       "Show FPS: Off", "VSync: Off", "Back"}));
    env.choose(*settings, "Debug");
    EXPECT_EQ(env.texts(top()),
              (Texts{"Debug options - not recommended for most players", "Diagnostic mode: Off",
                     "Show player controller debug: Off", "Set lootbox points: 0",
                     "Go to lootbox room (loot boxes must be enabled)", "Show Quick Start option: Off", "Back"}));
    // The factory pushes onto the stack; its ten texts include the wrapped lines of its
    // description.
    flashingBackgroundMenu(env.context);
    const Texts flashing = env.texts(top());
    ASSERT_EQ(flashing.size(), 10u);
    EXPECT_EQ(flashing.front(), "Flashing background settings");
    EXPECT_EQ(flashing[7], "flashing background.");
    EXPECT_EQ(flashing[8], "Flashing background: On");
    for (auto& menu : env.context.stack)
        draw(*menu);

    // The switch goes from On to Off in memory, yet no key is written.
    env.choose(top(), "Flashing background");
    EXPECT_FALSE(accessibilitySettings.flashingEnabled);
    EXPECT_TRUE(env.savedKeys().empty());
}

TEST_F(SettingsMenus, DebugEntriesChangeMemoryAndTheQuickStartKeyAtOnce)
{
    lootboxPoints = 0;
    debugMenu(env.context);
    TamwickMenu& debug = top();
    env.select(debug, "Set lootbox points");
    // Lootbox points wrap: a left press from 0 gives 1000, a right press from 1000 gives 0.
    env.tap(debug, ALLEGRO_KEY_LEFT);
    EXPECT_EQ(lootboxPoints, 1000);
    env.tap(debug, ALLEGRO_KEY_RIGHT);
    EXPECT_EQ(lootboxPoints, 0);
    EXPECT_TRUE(env.savedKeys().empty()) << "the points are kept in memory only";

    // Kept so the switch can be restored at the end and later tests see it unchanged.
    const bool before = showQuickStartOption.get();
    env.choose(debug, "Show Quick Start option");
    EXPECT_EQ(env.savedKeys().at("other/showQuickStartOption"), before ? "0" : "1");
    // Entry 5 of the Debug menu, counting the title as 0, is the Quick Start switch.
    EXPECT_EQ(env.textOf(debug, 5), "Show Quick Start option: " + onOff(!before));
    showQuickStartOption.set(before);
}

// The first run's prompt leaves the cats key behind so that it is not shown again.
TEST_F(SettingsMenus, PhobiasWriteTheCatsKeyAndEachSwitchAtOnce)
{
    ASSERT_FALSE(hasConfigValue("lootbox", "catsEnabled"));
    const bool cats = catsEnabled.get();
    // Building the first-run menu writes the cats key straight away, with its current value.
    auto firstRun = phobiasMenu(env.context, true);
    EXPECT_EQ(env.savedKeys().at("lootbox/catsEnabled"), cats ? "1" : "0");
    const Texts texts = env.texts(*firstRun);
    // Three prompt lines, five animal switches and Done.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0], "This game includes photos of cats, dogs and");
    EXPECT_EQ(Texts(texts.begin() + 3, texts.end()),
              (Texts{"Cats: " + onOff(cats), "Dogs: " + onOff(dogsEnabled.get()),
                     "Hamsters: " + onOff(hamstersEnabled.get()), "Owls: " + onOff(owlsEnabled.get()),
                     "Ferrets: " + onOff(ferretsEnabled.get()), "Done"}));

    const bool dogs = dogsEnabled.get();
    env.select(*firstRun, "Dogs");
    // Each press flips the dogs switch and saves it at once: left flips it, Enter flips it back.
    env.tap(*firstRun, ALLEGRO_KEY_LEFT);
    EXPECT_EQ(env.savedKeys().at("lootbox/dogsEnabled"), dogs ? "0" : "1");
    env.tap(*firstRun, ALLEGRO_KEY_ENTER);
    EXPECT_EQ(env.savedKeys().at("lootbox/dogsEnabled"), dogs ? "1" : "0");
    env.choose(*firstRun, "Done");
    EXPECT_TRUE(env.context.backRequested);

    // Outside the first run the menu ends with Back instead of Done.
    auto later = phobiasMenu(env.context, false);
    EXPECT_EQ(env.texts(*later).back(), "Back");
}

}
