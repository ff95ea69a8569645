/*
 * Reads $DISPLAY from the environment; an unset or empty value yields no display name.
 */
#include "platform/desktop_display.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> desktopDisplayName()
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return std::nullopt;
    return std::string(name);
}

}
