// The fonts start-up makes: every one is released again, after a failed
// load as after a good one (the test program is linked with Allegro's font
// calls wrapped, to count them).
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "media/fonts.h"
#include "support/allegro_environment.h"
#include "support/temp_folder.h"
#include "support/working_folder.h"

namespace {

// Count of fonts Allegro has handed out and not yet taken back, kept by the wrappers below; a load
// that returns null adds nothing.
int liveFonts = 0;

}

// With the link wrapping these calls, the game's calls land in the __wrap_ versions, and each
// __real_ name reaches Allegro's own function.
extern "C" ALLEGRO_FONT* __real_al_load_ttf_font(const char*, int, int);
extern "C" ALLEGRO_FONT* __real_al_create_builtin_font();
extern "C" void __real_al_destroy_font(ALLEGRO_FONT*);

extern "C" ALLEGRO_FONT* __wrap_al_load_ttf_font(const char* file, int size, int flags)
{
    ALLEGRO_FONT* font = __real_al_load_ttf_font(file, size, flags);
    liveFonts += font != nullptr;
    return font;
}
extern "C" ALLEGRO_FONT* __wrap_al_create_builtin_font()
{
    ALLEGRO_FONT* font = __real_al_create_builtin_font();
    liveFonts += font != nullptr;
    return font;
}
extern "C" void __wrap_al_destroy_font(ALLEGRO_FONT* font)
{
    // Destroying null takes nothing off the count, just as loads count only the fonts they
    // actually return.
    liveFonts -= font != nullptr;
    __real_al_destroy_font(font);
}

namespace {

TEST(Fonts, EveryFontMadeIsReleasedAndAMissingFaceIsNamed)
{
    ensureFontsWithoutADisplay();
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "fonts");
    std::filesystem::copy_file("/usr/share/fonts/truetype/ocr-a/OCRA.ttf", folder.path() / fontFile);
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                               folder.path() / fallbackFontFile);
    ScopedWorkingFolder in(folder.path());
    // The count is compared to its value here, so fonts made earlier in the test program play no
    // part.
    const int before = liveFonts;

    loadFonts();
    EXPECT_NE(font64, nullptr);
    destroyFonts();
    EXPECT_EQ(liveFonts, before);
    // Destroying the fonts also sets their pointers back to null.
    EXPECT_EQ(font30, nullptr);

    // With the second face gone, loading fails after the first face has been made; the
    // destroyFonts below must still release that one.
    std::filesystem::remove(folder.path() / fallbackFontFile);
    try {
        loadFonts();
        ADD_FAILURE() << "loaded without its second face";
    } catch (const std::runtime_error& error) {
        // The message names the working folder, here the temporary one.
        EXPECT_EQ(std::string(error.what()), "Error loading fonts! fonts/DejaVuSansMono.ttf could not be loaded (in " +
                                                 std::filesystem::current_path().string() + ")");
    }
    destroyFonts();
    EXPECT_EQ(liveFonts, before);
}

}
