#pragma once
#include <string>
#include <vector>

// A font the game loads, by its name in the run folder, and the file it is copied from.
struct RunFolderFont {
    std::string name;
    std::string source;
};
// The game's face and the face behind it for the letters it lacks.
std::vector<RunFolderFont> runFolderFonts(const std::string& face, const std::string& fallback);

// Checks a generated run folder: every expected file present exactly once,
// sizes, formats and the colour rules of the sprites, the fonts as copied.
// Returns the problems found (empty when all is well).
std::vector<std::string> verifyRunFolder(const std::string& runFolder, const std::vector<RunFolderFont>& fonts);
