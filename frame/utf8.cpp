/*
 * Checks UTF-8 one sequence at a time: each lead byte fixes the sequence's length and the range
 * its second byte may take, and every later byte must be a continuation byte.
 */
#include "frame/utf8.h"

bool isUtf8Continuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 = 0x80, so 0xA9 is one.
    return (byte & 0xC0) == 0x80;
}

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte must lie in,
        // which rules out overlong forms, surrogates and code points past U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        // Leads 0xC0 and 0xC1 fall to the else branch, since they could start only overlong forms,
        // as do 0xF5 and above.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // Checked before any later byte is read, so a sequence cut off by the end of the text
        // fails.
        if (text.size() - i < length)
            return false;
        auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (!isUtf8Continuation(static_cast<unsigned char>(text[i + k])))
                return false;
        i += length;
    }
    return true;
}
