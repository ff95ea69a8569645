#include "media/fonts.h"

#include <algorithm>
#include <allegro5/allegro_ttf.h>
#include <cmath>
#include <iterator>
#include <utility>
#include <stdexcept>
#include <string>

#include "frame/game_files.h"

ALLEGRO_FONT* builtinFont = nullptr;
ALLEGRO_FONT* font30 = nullptr;
ALLEGRO_FONT* font24 = nullptr;
ALLEGRO_FONT* font20 = nullptr;
ALLEGRO_FONT* font64 = nullptr;

namespace {

// The letters the game's face lacks, one for each of its sizes.
ALLEGRO_FONT* fallbacks[4] = {};

ALLEGRO_FONT* loadFile(const char* file, int size)
{
    ALLEGRO_FONT* font = al_load_ttf_font(file, size, ALLEGRO_TTF_MONOCHROME);
    if (!font)
        throw std::runtime_error(std::string("Error loading fonts! ") + file + " could not be loaded" +
                                 inWorkingFolder());
    return font;
}

// The game's face at `size`, drawing the letters it lacks from the second face.
// That face is drawn at the size whose ascent is the game's face's, so both
// stand on one baseline (a glyph is placed from the top of its line).
void loadFace(int size, ALLEGRO_FONT*& face, ALLEGRO_FONT*& fallback)
{
    face = loadFile(fontFile, size);
    ALLEGRO_FONT* trial = loadFile(fallbackFontFile, size);
    const int ascent = std::max(al_get_font_ascent(trial), 1);
    al_destroy_font(trial);
    fallback = loadFile(fallbackFontFile, int(std::lround(double(size) * al_get_font_ascent(face) / ascent)));
    al_set_fallback_font(face, fallback);
}

}

void loadFonts()
{
    destroyFonts();
    builtinFont = al_create_builtin_font();
    if (!builtinFont)
        throw std::runtime_error("Error loading fonts! The built-in font could not be made");
    // In the order of the font table, each with its fallback.
    const std::pair<ALLEGRO_FONT**, int> faces[std::size(fallbacks)] = {
        {&font30, 30}, {&font24, 24}, {&font20, 20}, {&font64, 64}};
    for (std::size_t i = 0; i < std::size(faces); ++i)
        loadFace(faces[i].second, *faces[i].first, fallbacks[i]);
}

void destroyFonts()
{
    auto destroy = [](ALLEGRO_FONT*& font) {
        if (font)
            al_destroy_font(font);
        font = nullptr;
    };
    // Each face before the fallback it refers to.
    for (ALLEGRO_FONT** font : {&builtinFont, &font30, &font24, &font20, &font64})
        destroy(*font);
    for (ALLEGRO_FONT*& fallback : fallbacks)
        destroy(fallback);
}
