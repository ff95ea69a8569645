#include "menus/message_screen.h"

#include <algorithm>
#include <allegro5/allegro.h>
#include <cstdlib>
#include <sstream>

#include "frame/app_globals.h"
#include "frame/display/display.h"
#include "frame/game_ids.h"
#include "frame/log.h"
#include "frame/display/screen_loop.h"
#include "frame/settings.h"
#include "media/bitmap_draw.h"
#include "media/fonts.h"
#include "media/text.h"
#include "media/text_wrap.h"
#include "menus/key_log.h"
#include "menus/menu_dialogs.h"
#include "menus/menu_input.h"
#include "session/file_stream_profile.h"

namespace {

const ALLEGRO_COLOR white{1, 1, 1, 1};
constexpr int lineSpacing = 44;

// Every screen here draws from a black canvas.
bool clearCanvas()
{
    if (!screenBitmap || !screenBitmap->bitmap)
        return false;
    clearBitmap(*screenBitmap);
    return true;
}

}

MessageScreen::MessageScreen(std::vector<std::string> lines, int key, int secondKey)
    : lines_(std::move(lines)), key_(key), secondKey_(secondKey)
{
}

void MessageScreen::update()
{
    logKeyChanges();
    // Answered: the answer stands until the loop sees it.
    if (done())
        return;
    // Both keys are asked every update, so the shared record of keys seen
    // down stays current. A key already down on the first update is only
    // recorded there: it answers once it has been let go and pressed again.
    const bool first = isMenuInputPressed(key_, menuControlMode, false);
    const bool second = secondKey_ != -1 && isMenuInputPressed(secondKey_, menuControlMode, false);
    if (!opened_) {
        opened_ = true;
        return;
    }
    first_ = first;
    second_ = second;
}

void MessageScreen::render()
{
    if (clearCanvas())
        msgScreenDraw(lines_);
}

bool msgScreen(std::vector<std::string> lines, int key, int secondKey)
{
    for (const std::string& line : lines)
        logLine("Message screen: " + line + "\n");
    MessageScreen screen(std::move(lines), key, secondKey);
    // A closed window ends the screen unanswered; the program is on its way out.
    runLoop([&] { screen.update(); }, [&] { screen.render(); },
            [&] { return screen.done() || quitRequested; }, {}, false, false);
    return screen.result();
}

namespace {

std::vector<std::string> wrappedMessageLine(const std::string& line, int width)
{
    return wrapToWidth(font30, line, width - 2 * messageMargin);
}

// The height of one drawn line's ink, at most.
int messageLineHeight()
{
    return font30 ? al_get_font_line_height(font30) : lineSpacing;
}

// The y of the first of `count` drawn lines: the last at half height, or a
// margin below the top when that would put the first above it.
int firstMessageLineY(int count, int height)
{
    return std::max(height / 2 - lineSpacing * count + lineSpacing, messageMargin);
}

}

std::vector<MessageLine> messageScreenLayout(const std::vector<std::string>& lines, int width, int height)
{
    std::vector<MessageLine> drawn;
    for (const std::string& line : lines) {
        for (std::string& part : wrappedMessageLine(line, width))
            drawn.push_back({std::move(part), 0});
    }
    int y = firstMessageLineY(int(drawn.size()), height);
    for (MessageLine& line : drawn) {
        line.y = y;
        y += lineSpacing;
    }
    // What the canvas cannot hold is left out rather than drawn across its edge.
    const int lastY = height - messageMargin - messageLineHeight();
    std::erase_if(drawn, [&](const MessageLine& line) { return line.y > lastY; });
    return drawn;
}

int messageLineCount(const std::string& line, int width)
{
    return int(wrappedMessageLine(line, width).size());
}

int messageScreenRows(int height)
{
    // The first a margin below the top, the last a margin above the bottom.
    const int room = height - 2 * messageMargin - messageLineHeight();
    return room < 0 ? 0 : room / lineSpacing + 1;
}

void msgScreenDraw(std::vector<std::string> lines)
{
    if (!screenBitmap || !screenBitmap->bitmap)
        return;
    const int width = screenBitmap->width();
    for (const MessageLine& line : messageScreenLayout(lines, width, screenBitmap->height()))
        drawText(screenBitmap->bitmap, font30, width / 2, line.y, white, line.text, ALLEGRO_ALIGN_CENTRE);
}

ProfileScreen::ProfileScreen(double unbufferedSeconds, double bufferedSeconds)
    : unbuffered_(unbufferedSeconds), buffered_(bufferedSeconds)
{
}

void ProfileScreen::update()
{
    // A press, not a held key: the Escape that ends this screen is then spent
    // and does not also close the menu beneath it.
    if (isMenuInputPressed(ALLEGRO_KEY_ESCAPE, menuControlMode, false))
        done_ = true;
}

void ProfileScreen::render()
{
    if (!clearCanvas())
        return;
    ALLEGRO_BITMAP* canvas = screenBitmap->bitmap;
    for (int i = 0; i < 4000; ++i) {
        const int x = std::rand() % 1921;
        const int y = std::rand() % 1081;
        drawSprite(canvas, SpriteId::Snail, x, y, false);
    }
    auto number = [](double value) {
        std::ostringstream s;
        s << value;
        return s.str();
    };
    drawText(canvas, font30, 0, 100, white, "Unbuffered/buffered file stream results:", 0);
    drawText(canvas, font30, 0, 180, white, number(unbuffered_), 0);
    drawText(canvas, font30, 0, 260, white, number(buffered_), 0);
}

void profile()
{
    double seconds[2] = {0, 0};
    // Without a data folder, or on a full disk, the player is told why and
    // the menu comes back.
    if (const std::string problem = profileFileStreams(seconds); !problem.empty()) {
        menuDialogs.message({"The file test could not be run: " + problem, "Press ENTER to exit"},
                            ALLEGRO_KEY_ENTER, -1);
        return;
    }
    log("Profile\n");
    ProfileScreen screen(seconds[0], seconds[1]);
    runLoop([&] { screen.update(); }, [&] { screen.render(); },
            [&] { return screen.done() || quitRequested; }, {}, false, true);
}
