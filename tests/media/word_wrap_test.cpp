#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>
#include <gtest/gtest.h>

#include "media/text_wrap.h"
#include "media/word_wrap.h"
#include "support/allegro_environment.h"

TEST(WordWrap, BreaksAtTheBlankNearestTheWidthAndCutsLongWords)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"abc def ghi", 5, "abc\ndef\nghi"},
        {"abcdefgh", 3, "abc\ndef\ngh"},
        {"the quick brown fox", 10, "the quick\nbrown fox"},
        {"aa bb cc dd", 8, "aa bb cc\ndd"},
        {"", 5, ""},
        {"exactly", 7, "exactly"},
        // The last line obeys the width like every other.
        {"abcd", 3, "abc\nd"},
        {"ab cd", 4, "ab\ncd"},
        // After "abc\n" the next line starts at the second blank, which is no
        // break point: the word after it is cut at the width instead.
        {"abc  defghij", 3, "abc\n de\nfgh\nij"},
        // A character is one however many bytes it takes, and a cut never
        // parts them (an e with an acute accent, a zhe).
        {"ab\xC3\xA9" "cd", 3, "ab\xC3\xA9\ncd"},
        {"\xD0\xB6\xD0\xB6\xD0\xB6 ab", 3, "\xD0\xB6\xD0\xB6\xD0\xB6\nab"},
        // A width of zero or less puts one word on each line.
        {"one two three", 0, "one\ntwo\nthree"},
        {"one two", -4, "one\ntwo"},
        {"single", 0, "single"},
    };
    for (auto [text, width, wrapped] : cases)
        EXPECT_EQ(wordWrap(text, width), wrapped) << '"' << text << "\" at " << width;
}

// Lines measured as they are drawn, in a face whose letters differ in width.
TEST(WrapToWidth, EveryLineFitsAndNoRoomLeavesOneWordALine)
{
    ensureFontsWithoutADisplay();
    ALLEGRO_FONT* font = al_load_ttf_font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20, 0);
    ASSERT_NE(font, nullptr);
    // Narrow letters of two bytes each, then wide words: lines given an even
    // share of the characters would overfill the wide ones.
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "\xC3\xAD";
    for (int i = 0; i < 12; ++i)
        text += " WMWMW";
    const std::vector<std::string> lines = wrapToWidth(font, text, 300);
    EXPECT_GT(lines.size(), 3u);
    for (const std::string& line : lines)
        EXPECT_LE(textWidth(font, line), 300) << line;

    using Lines = std::vector<std::string>;
    // In a face of one advance (the built-in font's eight pixels), each line
    // takes the most characters that fit.
    ALLEGRO_FONT* even = al_create_builtin_font();
    ASSERT_NE(even, nullptr);
    const std::string words = "Donn\xC3\xA9" "es partag\xC3\xA9" "es cannot be used";
    EXPECT_EQ(wrapToWidth(even, words, 8 * 15), (Lines{"Donn\xC3\xA9" "es", "partag\xC3\xA9" "es", "cannot be used"}));
    EXPECT_EQ(wrapToWidth(even, words, textWidth(even, words)), Lines{words});
    EXPECT_EQ(wrapToWidth(even, "abc", 9), (Lines{"a", "b", "c"}));
    // Narrower than a letter: a letter a line.
    EXPECT_EQ(wrapToWidth(even, "ab c", 1), (Lines{"a", "b", "c"}));
    al_destroy_font(even);

    EXPECT_EQ(wrapToWidth(font, "one two three", 0), (Lines{"one", "two", "three"}));
    EXPECT_EQ(wrapToWidth(font, "one two", -8), (Lines{"one", "two"}));
    EXPECT_EQ(wrapToWidth(font, "", -1), Lines{""});
    EXPECT_EQ(wrapToWidth(nullptr, "one two", -1), Lines{"one two"});
    al_destroy_font(font);
}
