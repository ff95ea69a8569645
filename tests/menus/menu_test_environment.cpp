/*
 * Gives menu tests a 1920 by 1080 screen, Allegro's built-in font, UTC time, keys read from the
 * `held` set, and dialogs that record each message and game instead of showing or playing them.
 * The constructor saves the globals it replaces and the destructor puts them back. settle, tap,
 * select and choose drive a menu through its update. textOf and texts read entries as "label:
 * value". savedKeys reads the config file back, and canvas makes a memory bitmap on first use.
 */
#include "menu_test_environment.h"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "controls/keyboard_state.h"
#include "session/replay_error.h"
#include "frame/app_globals.h"
#include "frame/quit_request.h"
#include "frame/config.h"
#include "frame/screen_size.h"
#include "frame/settings.h"
#include "media/fonts.h"
#include "menus/menu_input.h"
#include "menus/menu_layout.h"
#include "support/allegro_environment.h"

namespace {

void ensureMenuFonts()
{
    ensureAllegroSystem();
    if (!al_is_font_addon_initialized())
        al_init_font_addon();
    if (!al_is_primitives_addon_initialized())
        al_init_primitives_addon();
    // Only when no font is loaded yet: one built-in font serves as both font30 and font24, created
    // under the memory-bitmap flag.
    if (!font30) {
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        font30 = font24 = al_create_builtin_font();
    }
    fillMenuLayouts();
}

// The constructor and destructor walk these six by index into savedSwitches_, so the order and the
// count 6 must match there.
bool* const switches[6] = {&replayRecordingEnabled, &showReplayTestOptions, &alwaysShowFPS,
                           &vsyncEnabled, &diagnosticMode, &controllerDebug};

}

MenuTestEnvironment::MenuTestEnvironment()
{
    ensureMenuFonts();
    // Fixed to UTC so local times formatted from file times equal their UTC values on any machine;
    // the destructor unsets it rather than restoring an earlier value.
    setenv("TZ", "UTC", 1);
    tzset();
    screenWidth = 1920;
    screenHeight = 1080;
    // Built after the width is set, since the context is sized from it.
    context = MenuContext::forScreenWidth(screenWidth);

    std::filesystem::create_directories(home.dataFolder());
    configPath = (home.dataFolder() / "tamwick.cfg").string();
    config = al_create_config();

    // Tests press keys by filling `held`; the destructor clears this reader before the captured
    // `this` dies.
    setKeyStateReader([this](int key) { return held.count(key) > 0; });
    resetMenuInputEdges();
    // Each test starts at the slowest repeat pace with no repeats counted.
    menuRepeatInterval = 10;
    menuRepeatCount = 0;

    savedDialogs_ = menuDialogs;
    // Pops the front of the queue, or gives `otherwise` when it is empty; for example, answers
    // {false} gives false to the first message and true to every later one.
    auto next = [](std::vector<bool>& queue, bool otherwise) {
        const bool value = queue.empty() ? otherwise : queue.front();
        if (!queue.empty())
            queue.erase(queue.begin());
        return value;
    };
    menuDialogs.message = [this, next](std::vector<std::string> lines, int key, int secondKey) {
        messages.push_back({lines, key, secondKey});
        return next(answers, true);
    };
    // A path listed in gameErrors throws its text as a ReplayError after the game is recorded, so
    // no result is taken from gameResults for it.
    menuDialogs.playGame = [this, next](std::shared_ptr<Music>&, std::string path, ReplayTestOptions options) {
        games.push_back({path, options.fast, options.skipResults});
        if (auto error = gameErrors.find(path); error != gameErrors.end())
            throw ReplayError(error->second);
        return next(gameResults, false);
    };

    savedMenuControlMode_ = menuControlMode;
    menuControlMode = 0;
    for (int i = 0; i < 6; ++i)
        savedSwitches_[i] = *switches[i];
    savedLootboxPoints_ = lootboxPoints;
    savedAccessibility_ = accessibilitySettings;
    savedDefaultColours_ = defaultColours;
    savedColours_ = colours;
    defaultColours = {{255, 0, 0},   {0, 0, 255},     {0, 255, 0},     {255, 255, 0},   {0, 255, 255},
                      {255, 0, 255}, {255, 128, 128}, {128, 255, 128}, {128, 128, 255}, {96, 96, 96}};
    colours = defaultColours;
    savedOptions_ = gameOptions;
}

MenuTestEnvironment::~MenuTestEnvironment()
{
    // Menus left open close first: the Settings menu writes on closing.
    context.stack.clear();
    // Cleared before the config is destroyed below.
    context.pending.clear();
    if (canvas_)
        al_destroy_bitmap(canvas_);
    al_destroy_config(config);
    config = nullptr;
    configPath.clear();
    // A save that failed here is not told to the next test's title screen.
    resetSettingsNotSavedMessage();
    setKeyStateReader({});
    resetMenuInputEdges();
    // The saved dialogs go back before this object's lambdas, which capture `this`, could be
    // called again.
    menuDialogs = savedDialogs_;
    menuControlMode = savedMenuControlMode_;
    for (int i = 0; i < 6; ++i)
        *switches[i] = savedSwitches_[i];
    lootboxPoints = savedLootboxPoints_;
    accessibilitySettings = savedAccessibility_;
    defaultColours = savedDefaultColours_;
    colours = savedColours_;
    gameOptions = savedOptions_;
    clearQuitRequest();
    unsetenv("TZ");
    tzset();
}

// Twelve updates with nothing held let any wait or repeat left from an earlier press run out;
// screenHeight - 1 is passed as the lowest line.
void MenuTestEnvironment::settle(TamwickMenu& menu)
{
    held.clear();
    for (int i = 0; i < 12; ++i)
        menu.update(screenHeight - 1);
}

// One update held and one released gives the menu exactly one press and its release.
void MenuTestEnvironment::tap(TamwickMenu& menu, int key)
{
    settle(menu);
    held = {key};
    menu.update(screenHeight - 1);
    held.clear();
    menu.update(screenHeight - 1);
}

void MenuTestEnvironment::select(TamwickMenu& menu, const std::string& prefix)
{
    // A list of n entries is checked up to n + 1 times, so every entry has been the selection
    // before giving up. For example, with the target at index 2 and the selection at 0, it checks
    // 0, taps Down, checks 1, taps Down, then finds 2. A miss records a non-fatal failure and
    // leaves the selection where it stopped.
    for (std::size_t moves = 0; moves <= menu.buttons.size(); ++moves) {
        menu.update(screenHeight - 1);
        // rfind with position 0 is a starts-with test.
        if (textOf(menu, std::size_t(menu.selected)).rfind(prefix, 0) == 0)
            return;
        tap(menu, ALLEGRO_KEY_DOWN);
    }
    ADD_FAILURE() << "no entry starts with " << prefix;
}

void MenuTestEnvironment::choose(TamwickMenu& menu, const std::string& prefix)
{
    select(menu, prefix);
    tap(menu, ALLEGRO_KEY_ENTER);
}

std::string MenuTestEnvironment::textOf(TamwickMenu& menu, std::size_t index)
{
    // at() throws on an index past the last entry.
    CmdButtonBase& entry = *menu.buttons.at(index);
    std::string text = entry.labelText();
    const std::string value = entry.valueText();
    if (!value.empty())
        text += ": " + value;
    return text;
}

std::vector<std::string> MenuTestEnvironment::texts(TamwickMenu& menu)
{
    std::vector<std::string> all;
    for (std::size_t i = 0; i < menu.buttons.size(); ++i)
        all.push_back(textOf(menu, i));
    return all;
}

// "[a]" sets the section and a following "b=1" becomes key "a/b" with value "1". Keys before any
// section get "/" alone as their prefix. Lines without '=' are skipped, a later duplicate
// overwrites an earlier one, and a missing file gives an empty map.
std::map<std::string, std::string> MenuTestEnvironment::savedKeys() const
{
    std::map<std::string, std::string> keys;
    std::ifstream file(configPath);
    std::string section;
    for (std::string line; std::getline(file, line);) {
        if (line.empty())
            continue;
        if (line.front() == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            keys[section + "/" + line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

ALLEGRO_BITMAP* MenuTestEnvironment::canvas()
{
    // Made once, at screen size, and freed by the destructor.
    if (!canvas_) {
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        canvas_ = al_create_bitmap(screenWidth, screenHeight);
    }
    return canvas_;
}
