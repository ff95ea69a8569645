/*
 * Builds and runs a scrolling list menu. Each add call places an entry one spacing below the last,
 * so `buttons` stays in screen order from top to bottom. Each update scrolls the selected entry
 * into view and reads keys and controllers on a countdown that shortens while input is held. It
 * then moves the selection past skipped entries, or passes left, right, Enter and Delete to the
 * selected entry. Drawing walks only the entries near the clipped view. The repeat interval and
 * count are globals shared by every menu, and `addEntry` ties a boolean config option to an entry
 * that flips it.
 */
#include "menus/tamwick_menu.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>

#include "controls/controls_manager.h"
#include "controls/keyboard_state.h"
#include "frame/config_option.h"
#include "frame/game_ids.h"
#include "frame/settings.h"
#include "media/bitmap_wrapper.h"
#include "media/primitives.h"
#include "media/render_target.h"
#include "media/sound.h"
#include "media/text.h"
#include "menus/menu_input.h"

// Updates between repeated moves, shared by all menus. While input is held it drops by one every
// 20 moves until it reaches 2; from 10 that takes 160 moves. It goes back to 10 on any update that
// reads no direction.
int menuRepeatInterval = 10;
int menuRepeatCount = 0;

namespace {

constexpr RGB selectedBand{64, 64, 64};
ALLEGRO_COLOR rgbColour(RGB c)
{
    return al_map_rgb(c.r, c.g, c.b);
}

constexpr RGB headingColour{150, 200, 150};
constexpr RGB entryColour{200, 255, 200};

void menuSound(int speed)
{
    playSound(SoundId::Slide, 255, 128, speed);
}

}

void noMenuCloseAction() {}

NameList offOnNames()
{
    // Built once; every call hands out the same shared list.
    static NameList names = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Off", "On"});
    return names;
}

NameList noYesNames()
{
    static NameList names = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"No", "Yes"});
    return names;
}

// `layout_` is dereferenced here and kept, and `update` and `draw` read it later, so it must be
// non-null and outlive the menu.
TamwickMenu::TamwickMenu(const TamwickMenuLayoutOptions* layout_, std::function<void()> onClose_)
    : layout(layout_), textMode(layout_->textMode), spacing(layout_->spacing),
      entryHeight(layout_->entryHeight), nextY(layout_->topY), font(layout_->font),
      onClose(std::move(onClose_))
{
}

TamwickMenu::~TamwickMenu()
{
    // A destructor must not throw: a menu built without a close action simply has none.
    if (onClose)
        onClose();
}

// An entry's band runs from `nextY` to `nextY + entryHeight`. With topY 100, spacing 50 and height
// 40, entries sit at 100–140 and 150–190. `topY` never decreases along `buttons`, which the edge
// checks in `update` and the `partition_point` in `draw` rely on.
template <typename T>
std::shared_ptr<T> TamwickMenu::place(std::shared_ptr<T> button, int x)
{
    button->x = x;
    button->topY = nextY;
    button->lowerY = nextY + entryHeight;
    buttons.push_back(button);
    nextY += spacing;
    return button;
}

// Unchecked cast: it assumes the entry at `i` is a `CmdButtonText`.
CmdButtonText& TamwickMenu::textOf(std::size_t i)
{
    return static_cast<CmdButtonText&>(*buttons[i]);
}

std::shared_ptr<CmdButtonAction> TamwickMenu::addAction(int x, ButtonLabel label, std::function<void()> action,
                                                        CmdButtonAction::Callback onDelete, const RGB* colour)
{
    // An empty action stays empty instead of being wrapped.
    CmdButtonAction::Callback wrapped;
    if (action)
        wrapped = [action = std::move(action)](CmdButtonAction&) { action(); };
    return addButtonAction(x, std::move(label), std::move(wrapped), std::move(onDelete), colour);
}

std::shared_ptr<CmdButtonAction> TamwickMenu::addButtonAction(int x, ButtonLabel label,
                                                              CmdButtonAction::Callback action,
                                                              CmdButtonAction::Callback onDelete,
                                                              const RGB* colour)
{
    auto button = std::make_shared<CmdButtonAction>();
    button->label = std::move(label);
    button->action = std::move(action);
    button->onDelete = std::move(onDelete);
    button->colour = colour;
    return place(button, x);
}

std::shared_ptr<CmdButtonInt> TamwickMenu::addInt(int x, std::string label, int* value, int min, int max,
                                                  int step)
{
    auto button = std::make_shared<CmdButtonInt>();
    button->label = std::move(label);
    button->value = value;
    button->min = min;
    button->max = max;
    button->step = step;
    return place(button, x);
}

std::shared_ptr<CmdButtonEnum> TamwickMenu::addEnum(int x, std::string label, int* value, int min, int max,
                                                    NameList names)
{
    auto button = std::make_shared<CmdButtonEnum>();
    button->label = std::move(label);
    button->value = value;
    button->min = min;
    button->max = max;
    button->step = 1;
    button->names = std::move(names);
    return place(button, x);
}

std::shared_ptr<CmdButtonBool> TamwickMenu::addBool(int x, std::string label, bool* value, NameList names)
{
    auto button = std::make_shared<CmdButtonBool>();
    button->label = std::move(label);
    button->value = value;
    button->names = std::move(names);
    return place(button, x);
}

std::shared_ptr<CmdButtonHeading> TamwickMenu::addHeading(int x, std::string label)
{
    auto button = std::make_shared<CmdButtonHeading>();
    button->label = std::move(label);
    return place(button, x);
}

void TamwickMenu::addSpace()
{
    // Leaves a gap of half a spacing before the next entry, for example 25 pixels with spacing 50.
    nextY += spacing / 2;
}

// Steps at most once per entry, wrapping at both ends, and stops on the first entry that is not
// skipped. With three entries, selection 2, direction +1 and entry 0 skipped, it passes 0 and
// stops on 1.
void TamwickMenu::moveSelection(int direction)
{
    const int count = int(buttons.size());
    for (int i = 0; i < count; ++i) {
        selected += direction;
        if (selected >= count)
            selected = 0;
        else if (selected < 0)
            selected = count - 1;
        if (!buttons[std::size_t(selected)]->isSkipped())
            break;
    }
}

namespace {

// -1 for the first key (or controller direction), +1 for the second, else 0.
int readAxis(int negativeKey, int positiveKey, bool (Controls::*negative)(),
             bool (Controls::*positive)(), bool includeHeld)
{
    // Controllers are asked only when `menuControlMode` is nonzero and a manager exists. If both
    // directions are held, the negative one wins.
    std::vector<std::shared_ptr<Controls>> controllers;
    if (menuControlMode != 0 && controlsManager)
        controllers = controlsManager->getMenuControls(menuControlMode, includeHeld);
    auto any = [&](int key, bool (Controls::*test)()) {
        if (isKeyDown(key))
            return true;
        return std::any_of(controllers.begin(), controllers.end(),
                           [&](const auto& c) { return c && ((*c).*test)(); });
    };
    if (any(negativeKey, negative))
        return -1;
    if (any(positiveKey, positive))
        return 1;
    return 0;
}

}

int TamwickMenu::readHorizontal() const
{
    return readAxis(ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT, &Controls::left, &Controls::right,
                    layout->includeHeldControls);
}

int TamwickMenu::readVertical() const
{
    return readAxis(ALLEGRO_KEY_UP, ALLEGRO_KEY_DOWN, &Controls::up, &Controls::down,
                    layout->includeHeldControls);
}

void TamwickMenu::update(int lowestY)
{
    if (buttons.empty())
        return;
    // A newly built menu may still rest on a heading, so it moves forward once.
    if (buttons[std::size_t(selected)]->isSkipped())
        moveSelection(1);

    // Keeps the selected band between `layout->topY` and `lowestY`. With `lowestY` 1079 and
    // `lowerY` 1200 at scroll 0, scroll becomes -121.
    const CmdButtonText& current = textOf(std::size_t(selected));
    if (current.lowerY + scroll > lowestY)
        scroll = lowestY - current.lowerY;
    else if (current.topY + scroll < layout->topY)
        scroll = layout->topY - current.topY;

    // Entries stand in the order they were placed, each below the last, so
    // the first and the last tell whether any is out of view.
    moreBelow = textOf(buttons.size() - 1).lowerY + scroll > lowestY;
    moreAbove = textOf(0).lowerY + scroll < layout->topY;

    // Input is read only on the update where the countdown reaches zero; every move or press sets
    // it again.
    if (repeatCountdown > 0)
        --repeatCountdown;
    if (repeatCountdown != 0)
        return;

    const int h = readHorizontal();
    const int v = readVertical();
    // When both axes are held, the vertical move is taken and the horizontal one is dropped.
    if (h != 0 && v != 0) {
        moveSelection(v);
        repeatCountdown = menuRepeatInterval;
    } else if (h != 0) {
        if (h < 0)
            buttons[std::size_t(selected)]->pressLeft();
        else
            buttons[std::size_t(selected)]->pressRight();
        // A layout may give left and right their own repeat; otherwise they use the shared
        // interval.
        repeatCountdown = layout->keyRepeat.value_or(menuRepeatInterval);
    } else if (v != 0) {
        moveSelection(v);
        repeatCountdown = menuRepeatInterval;
    } else {
        // No direction is held, so the acceleration starts over for every menu.
        menuRepeatInterval = 10;
        menuRepeatCount = 0;
    }
    if (h != 0 || v != 0) {
        if (menuRepeatInterval > 2) {
            ++menuRepeatCount;
            if (menuRepeatCount % 20 == 0)
                --menuRepeatInterval;
        }
        // A vertical move plays the slide sound at speed 1000, a horizontal one at 2000.
        menuSound(v != 0 ? 1000 : 2000);
    }

    if (isMenuInputPressed(ALLEGRO_KEY_ENTER, menuControlMode, layout->includeHeldControls)) {
        menuSound(2000);
        buttons[std::size_t(selected)]->activate();
        // Enter and Delete are checked only when the countdown has reached zero, and each sets a
        // fixed wait of 10 updates, so a held key does not fire again at once.
        repeatCountdown = 10;
    }
    if (isKeyPressed(ALLEGRO_KEY_DELETE)) {
        menuSound(2000);
        buttons[std::size_t(selected)]->pressDelete();
        repeatCountdown = 10;
    }
}

void TamwickMenu::draw(BitmapWrapper& target)
{
    ALLEGRO_BITMAP* bitmap = target.bitmap;
    if (!bitmap)
        return;
    setTargetBitmap(bitmap);
    const int width = target.width();
    const int height = target.height();
    // Anything scrolled above `topY` is clipped away, which leaves the top band free for whatever
    // the screen draws there.
    al_set_clipping_rectangle(0, layout->topY, width, height - layout->topY);
    // Only the entries that cross the clipping rectangle are drawn: a list of
    // thousands costs a frame what a screenful does. An entry's ink lies in its
    // band and its line of text, give or take a glyph that overhangs its line;
    // a spacing and an entry's ink height of slack each way keep those.
    const int inkHeight = std::max(entryHeight, font ? al_get_font_line_height(font) : 0);
    // With spacing 50, entry height 40 and a font line of 36, the ink height is 40 and the slack
    // is 90.
    const int slack = std::max(spacing, 0) + inkHeight;
    // The predicate is true for a leading run and then false, because `topY` never decreases along
    // the list; that is what `partition_point` needs.
    const auto firstInView = std::partition_point(buttons.begin(), buttons.end(), [&](const auto& button) {
        return static_cast<const CmdButtonText&>(*button).topY + scroll + slack < layout->topY;
    });
    for (auto i = std::size_t(firstInView - buttons.begin()); i < buttons.size(); ++i) {
        CmdButtonText& entry = textOf(i);
        // Entries below this one start lower still, so the loop can stop here.
        if (entry.topY + scroll - slack >= height)
            break;
        if (int(i) == selected)
            drawFilledRectangle(bitmap, 0, entry.topY + scroll, width - 1, entry.lowerY + scroll,
                                rgbColour(selectedBand));
        std::string text = entry.labelText();
        std::string value = entry.valueText();
        if (!value.empty())
            text += ": " + value;
        // An entry's own colour wins; otherwise skipped entries take the heading colour.
        RGB colour = entry.colour ? *entry.colour : entry.isSkipped() ? headingColour : entryColour;
        // The selected band is drawn in every text mode; labels only in mode 1.
        if (textMode == 1)
            drawText(bitmap, font, entry.x + menuTextIndent, entry.topY + scroll, rgbColour(colour), text, 0);
    }
    // The arrows sit 100 pixels left of the first entry, clamped to the left edge.
    const int ax = buttons.empty() ? 100 : std::max(0, textOf(0).x - 100);
    const ALLEGRO_COLOR arrow = rgbColour(entryColour);
    if (moreAbove)
        al_draw_filled_triangle(float(ax), float(layout->topY), float(ax - 25), float(layout->topY + 50),
                                float(ax + 25), float(layout->topY + 50), arrow);
    if (moreBelow)
        al_draw_filled_triangle(float(ax), float(height), float(ax - 25), float(height - 50),
                                float(ax + 25), float(height - 50), arrow);
    al_reset_clipping_rectangle();
}

std::shared_ptr<CmdButtonAction> addEntry(ConfigOptionWrapper<bool>& option, TamwickMenu* menu, int x)
{
    // The button keeps this pointer, so `option` must outlive the menu.
    ConfigOptionWrapper<bool>* bound = &option;
    auto flip = [bound](CmdButtonAction&) { bound->set(!bound->get()); };
    auto button = menu->addButtonAction(
        x, std::function<std::string()>([bound] {
            // The label is rebuilt on every call, so it always shows the option's current value.
            return std::string(bound->label()) + ": " + (bound->get() ? "On" : "Off");
        }),
        flip);
    // Left, right and Enter all flip the option.
    button->setOnLeft(flip);
    button->setOnRight(flip);
    return button;
}
