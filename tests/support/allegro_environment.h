#pragma once
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>
#include <cstdlib>
#include <stdexcept>

// Installs the Allegro system (no display) once for a test program.
inline void ensureAllegroSystem()
{
    if (!al_is_system_installed() && !al_install_system(ALLEGRO_VERSION_INT, atexit))
        throw std::runtime_error("al_install_system failed");
}

// The system and the font and TrueType addons, with new bitmaps in memory,
// for tests that load fonts without a display.
inline void ensureFontsWithoutADisplay()
{
    ensureAllegroSystem();
    if (!al_is_font_addon_initialized())
        al_init_font_addon();
    if (!al_is_ttf_addon_initialized())
        al_init_ttf_addon();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
}
