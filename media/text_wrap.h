#pragma once
#include <allegro5/allegro_font.h>
#include <string>
#include <string_view>
#include <vector>

// The width of the text in the font, in pixels.
int textWidth(const ALLEGRO_FONT* font, std::string_view text);

// The text as lines that each fit `width` pixels in `font`: a text that fits
// stays one line; a longer one is word-wrapped (see wordWrap) at the most
// characters whose lines all fit, so its words are read whole. A width of 0
// or less gives each word a line; without a font the text stays one line.
std::vector<std::string> wrapToWidth(const ALLEGRO_FONT* font, const std::string& text, int width);
