/*
 * Tests the message and profiling screens with MenuFixture's fake keys and controllers. A screen
 * answers only a press that starts after it opens; its first key means yes and its second no.
 * Escape ends the profiling screen and is spent. A derived fixture swaps in Allegro's built-in
 * font and a memory canvas to check where lines land and how messageScreenLayout keeps its
 * margins.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "frame/display/display.h"
#include "media/fonts.h"
#include "menu_fixture.h"
#include "menus/message_screen.h"
#include "support/allegro_environment.h"

namespace {

using MessageScreens = MenuFixture;

const std::vector<std::string> quitLines{"Confirm quit to desktop", "ENTER or bomb button: quit",
                                         "ESC or button 2: don't quit"};

// Updates as the screen loop would: until the screen is done.
void run(MessageScreen& screen, int n = 1)
{
    // n is an upper bound: updates stop once the screen is done, as the screen loop would stop.
    for (int i = 0; i < n && !screen.done(); ++i)
        screen.update();
}

TEST_F(MessageScreens, AKeyOrFireHeldAsTheScreenOpensMustBeLetGoFirst)
{
    TamwickMenu menu(&defaultMenuLayout, noMenuCloseAction);
    std::unique_ptr<MessageScreen> opened;
    menu.addAction(0, "Quit to desktop", [&] {
        opened = std::make_unique<MessageScreen>(quitLines, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE);
        // Run inside the action, so the screen updates while the Enter that opened it is still
        // held.
        run(*opened, 5);
    });
    settle(menu);
    held = {ALLEGRO_KEY_ENTER};
    step(menu);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->done());
    run(*opened, 30);
    EXPECT_FALSE(opened->done()) << "still the same press";
    held.clear();
    // Releasing alone answers nothing; only the next fresh press does.
    run(*opened);
    EXPECT_FALSE(opened->done());
    held = {ALLEGRO_KEY_ENTER};
    run(*opened);
    EXPECT_TRUE(opened->done());
    EXPECT_TRUE(opened->result());

    // A controller's fire held from the game counts as Enter, never seen by a menu.
    held.clear();
    // A fire button held before the screen exists must be let go first, just like a key.
    auto pad = addController();
    pad->fireDown = true;
    // -1 gives the screen no second key.
    MessageScreen screen({"Error while generating player positions."}, ALLEGRO_KEY_ENTER, -1);
    run(screen, 10);
    EXPECT_FALSE(screen.done());
    pad->fireDown = false;
    run(screen);
    pad->fireDown = true;
    run(screen);
    EXPECT_TRUE(screen.done());
}

TEST_F(MessageScreens, TheSecondKeyAnswersNoAndTheFirstWinsATie)
{
    MessageScreen onlyEnter({"Only Enter"}, ALLEGRO_KEY_ENTER, -1);
    run(onlyEnter);
    held = {ALLEGRO_KEY_ESCAPE};
    run(onlyEnter, 3);
    EXPECT_FALSE(onlyEnter.done()) << "without a second key Escape does nothing";

    held.clear();
    // Clears the edge state left by the Escape held above, so the next screen starts fresh.
    resetMenuInputEdges();
    auto pad = addController();
    MessageScreen confirm(quitLines, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE);
    run(confirm);
    pad->button2Down = true;
    run(confirm);
    EXPECT_TRUE(confirm.done());
    EXPECT_FALSE(confirm.result()) << "button 2 is Escape";

    pad->button2Down = false;
    resetMenuInputEdges();
    MessageScreen both({"Both"}, ALLEGRO_KEY_Y, ALLEGRO_KEY_ESCAPE);
    run(both);
    // Both keys in the same update: the first key wins, so the result is yes.
    held = {ALLEGRO_KEY_Y, ALLEGRO_KEY_ESCAPE};
    run(both);
    EXPECT_TRUE(both.done());
    EXPECT_TRUE(both.result());
}

TEST_F(MessageScreens, TheProfilingScreenEndsOnAnEscapePressThatIsThenSpent)
{
    ProfileScreen screen(0.5, 0.25);
    // Neither A nor Enter ends this screen.
    held = {ALLEGRO_KEY_A, ALLEGRO_KEY_ENTER};
    screen.update();
    EXPECT_FALSE(screen.done());
    held = {ALLEGRO_KEY_ESCAPE};
    screen.update();
    EXPECT_TRUE(screen.done());
    EXPECT_FALSE(isMenuInputPressed(ALLEGRO_KEY_ESCAPE, menuControlMode, false))
        << "the menu beneath does not see the same press";
}

// Messages in Allegro's built-in font, on a memory canvas.
class BuiltinFontMessages : public MessageScreens {
protected:
    void SetUp() override
    {
        MessageScreens::SetUp();
        ensureAllegroSystem();
        if (!al_is_font_addon_initialized())
            al_init_font_addon();
        builtin_ = al_create_builtin_font();
        // std::exchange saves the global font and canvas while putting the test's own in place;
        // TearDown restores both before destroying the built-in font, so font30 never points at a
        // freed font.
        savedFont_ = std::exchange(font30, builtin_);
        savedCanvas_ = std::exchange(screenBitmap, std::make_shared<BitmapWrapper>(1920, 1080, false));
    }
    void TearDown() override
    {
        screenBitmap = savedCanvas_;
        font30 = savedFont_;
        al_destroy_font(builtin_);
        MessageScreens::TearDown();
    }

private:
    ALLEGRO_FONT* builtin_ = nullptr;
    ALLEGRO_FONT* savedFont_ = nullptr;
    BitmapPtr savedCanvas_;
};

TEST_F(BuiltinFontMessages, LinesStandCentredAboveTheMiddle)
{
    MessageScreen(quitLines, ALLEGRO_KEY_ENTER, -1).render();

    // "Confirm quit to desktop" is 23 characters of 8 pixels around x 960.
    std::vector<int> rows;
    // Starts at the canvas width so the minimum below finds the leftmost white pixel.
    int left = 1920;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) {
            unsigned char r, g, b;
            al_unmap_rgb(al_get_pixel(screenBitmap->bitmap, x, y), &r, &g, &b);
            if (r != 255 || g != 255 || b != 255)
                continue;
            // A white pixel more than 20 rows below the last line's top starts a new line, so rows
            // holds each line's top: 44 apart here.
            if (rows.empty() || y > rows.back() + 20)
                rows.push_back(y);
            if (y < 460)
                left = std::min(left, x);
        }
    EXPECT_EQ(rows, (std::vector<int>{452, 496, 540}));
    // 23 characters of 8 pixels are 184 wide, half of that is 92, so a line centred on x 960
    // starts no further left than 868.
    EXPECT_GE(left, 960 - 92);
}

// A word longer than a line is cut where the canvas, less a margin each side,
// ends. A message taller than half the canvas starts a margin below its top
// and keeps the lines that end a margin above its bottom, whatever the height.
TEST_F(BuiltinFontMessages, MessagesKeepAMarginFromEveryEdge)
{
    // 500 characters of 8 pixels do not fit one line, so the word is cut into three lines, and the
    // first fills the width less both margins.
    const std::vector<MessageLine> cut = messageScreenLayout({std::string(500, 'x')}, 1920, 1080);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut[0].text.size() * 8, 1920u - 2 * messageMargin);

    const std::vector<std::string> lines(40, "A line of a tall message");
    const int lineHeight = al_get_font_line_height(font30);
    constexpr int spacing = 44;
    // Every height from zero up, including heights that hold no row at all.
    for (int height = 0; height <= 1200; ++height) {
        const std::vector<MessageLine> drawn = messageScreenLayout(lines, 1920, height);
        EXPECT_EQ(int(drawn.size()), messageScreenRows(height)) << height;
        if (drawn.empty())
            continue;
        EXPECT_EQ(drawn.front().y, messageMargin) << height;
        EXPECT_LE(drawn.back().y + lineHeight, height - messageMargin) << height;
        // One more line, 44 pixels lower, would cross the bottom margin, so no row that fits is
        // dropped.
        EXPECT_GT(drawn.back().y + spacing + lineHeight, height - messageMargin) << height;
    }
}

}
