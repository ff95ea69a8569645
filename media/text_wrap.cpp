#include "media/text_wrap.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "media/word_wrap.h"

namespace {

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}

int textWidth(const ALLEGRO_FONT* font, std::string_view text)
{
    ALLEGRO_USTR_INFO info;
    return al_get_ustr_width(font, al_ref_buffer(&info, text.data(), text.size()));
}

std::vector<std::string> wrapToWidth(const ALLEGRO_FONT* font, const std::string& text, int width)
{
    const int whole = font ? textWidth(font, text) : 0;
    if (whole <= width)
        return {text};
    // The game's face gives every character one advance, so the first guess
    // already fits; a face of varied advances takes a character less a time.
    int characters = int(std::int64_t(std::max(width, 0)) * std::int64_t(text.size()) / whole);
    for (;; --characters) {
        std::vector<std::string> lines = splitLines(wordWrap(text, std::max(characters, 1)));
        const bool fit = std::all_of(lines.begin(), lines.end(),
                                     [&](const std::string& line) { return textWidth(font, line) <= width; });
        if (fit || characters <= 1)
            return lines;
    }
}
