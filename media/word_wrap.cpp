#include "media/word_wrap.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "frame/utf8.h"

namespace {

// The text's characters: the bytes of one UTF-8 character each (a byte that
// continues none stands alone).
std::vector<std::string> characters(const std::string& text)
{
    std::vector<std::string> all;
    for (char c : text) {
        if (all.empty() || !isUtf8Continuation(static_cast<unsigned char>(c)))
            all.emplace_back();
        all.back() += c;
    }
    return all;
}

bool isBlank(const std::string& character)
{
    return character.size() == 1 && std::isspace(static_cast<unsigned char>(character[0])) != 0;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += part;
    return text;
}

}

std::string wordWrap(std::string text, int width)
{
    std::vector<std::string> chars = characters(text);
    if (chars.empty())
        return text;
    if (width <= 0) {
        // No line can hold even one character; cutting would never end, so
        // every blank ends a line instead.
        std::replace_if(chars.begin(), chars.end(), isBlank, std::string("\n"));
        return joined(chars);
    }
    std::size_t lineStart = 0;
    while (true) {
        // The rest fits on this line.
        if (chars.size() - lineStart <= std::size_t(width))
            return joined(chars);
        std::size_t pos = lineStart + std::size_t(width);
        if (isBlank(chars[pos])) {
            chars[pos] = "\n";
        } else {
            std::size_t j = pos;
            while (j > lineStart + 1 && !isBlank(chars[j - 1]))
                --j;
            if (j > lineStart + 1) {
                pos = j - 1;
                chars[pos] = "\n";
            } else {
                chars.insert(chars.begin() + long(pos), "\n");
            }
        }
        lineStart = pos + 1;
    }
}
