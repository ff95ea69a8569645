#pragma once
#include <optional>
#include <string>

namespace platform {

// The X display the game's window would open on ($DISPLAY), or nothing when
// it is not set.
std::optional<std::string> desktopDisplayName();

}
