#include "media/text_wrap.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "frame/utf8.h"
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
    // Nothing to measure with, nothing drawn, or a line that fits.
    const int whole = font ? textWidth(font, text) : 0;
    if (whole == 0 || whole <= width)
        return {text};
    if (width <= 0)
        return splitLines(wordWrap(text, 0));
    // The first guess gives each line its share of the characters; a line of
    // wider letters may not fit, and takes a character less a time until all do.
    const auto count = std::count_if(text.begin(), text.end(),
                                     [](char c) { return !isUtf8Continuation(static_cast<unsigned char>(c)); });
    int characters = int(std::int64_t(width) * std::int64_t(count) / whole);
    for (;; --characters) {
        std::vector<std::string> lines = splitLines(wordWrap(text, std::max(characters, 1)));
        const bool fit = std::all_of(lines.begin(), lines.end(),
                                     [&](const std::string& line) { return textWidth(font, line) <= width; });
        if (fit || characters <= 1)
            return lines;
    }
}
