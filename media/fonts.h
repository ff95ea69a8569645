#pragma once
#include <allegro5/allegro_font.h>

extern ALLEGRO_FONT* builtinFont;
extern ALLEGRO_FONT* font30;
extern ALLEGRO_FONT* font24;
extern ALLEGRO_FONT* font20;
extern ALLEGRO_FONT* font64;

// The TrueType face every text is drawn in.
inline constexpr const char* fontFile = "fonts/OCRA.ttf";
// The face that draws the letters the game's face lacks (accented and
// non-Latin letters, the em dash).
inline constexpr const char* fallbackFontFile = "fonts/DejaVuSansMono.ttf";

// Creates the five fonts, each TrueType size with the second face behind it
// (the font and TTF addons must be initialised); throws "Error loading fonts!
// <file> could not be loaded (in <working folder>)" when one fails.
void loadFonts();
// Releases the fonts (orderly shutdown).
void destroyFonts();
