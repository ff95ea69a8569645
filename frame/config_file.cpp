/*
 * Reads the configuration file into an Allegro configuration and sorts the outcome into loaded,
 * missing or unreadable. readConfigFile takes the file's bytes through the platform reader,
 * refuses text that is not valid UTF-8 or that holds a NUL, and parses those same bytes from
 * memory. openConfigFile drops the current configuration and the run's save-failure state, then
 * installs the loaded configuration, a fresh one given defaults, or an empty one flagged so that
 * saveConfig refuses to write.
 */
#include "frame/config_file.h"

#include <allegro5/allegro_memfile.h>

#include <cstdint>
#include <utility>

#include "frame/config.h"
#include "frame/log.h"
#include "frame/settings.h"
#include "frame/utf8.h"
#include "platform/regular_file.h"

namespace {

// An Unreadable result carries no configuration, only the reason, which openConfigFile writes to
// the log.
ConfigFileRead unreadable(std::string reason)
{
    return {ConfigFileState::Unreadable, nullptr, std::move(reason)};
}

}

ConfigFileRead readConfigFile(const std::string& path)
{
    // maxConfigFileSize is passed to the reader as its size limit.
    platform::RegularFileRead file = platform::readRegularFile(path, maxConfigFileSize);
    if (file.state == platform::FileReadState::Missing)
        return {ConfigFileState::Missing, nullptr, {}};
    if (file.state == platform::FileReadState::Unreadable)
        return unreadable(std::move(file.reason));
    std::string& text = file.bytes;
    if (!isValidUtf8(text))
        return unreadable("it is not valid UTF-8 text");
    // Allegro reads lines as C strings: a NUL byte cuts one apart and the
    // pieces can even come back out as invalid UTF-8.
    if (text.find('\0') != std::string::npos)
        return unreadable("it holds a NUL byte");
    // An empty file becomes an empty configuration without going through the parser.
    if (text.empty())
        return {ConfigFileState::Loaded, al_create_config(), {}};

    // Allegro parses the very bytes checked above, even if the name is
    // replaced meanwhile.
    ALLEGRO_FILE* stream = al_open_memfile(text.data(), std::int64_t(text.size()), "r");
    if (!stream)
        return unreadable("it could not be opened for reading");
    ALLEGRO_CONFIG* loaded = al_load_config_file_f(stream);
    // The memfile reads text's buffer, which lives only as long as file, so the stream is closed
    // as soon as parsing ends.
    al_fclose(stream);
    if (!loaded)
        return unreadable("it could not be parsed");
    return {ConfigFileState::Loaded, loaded, {}};
}

void openConfigFile()
{
    if (config)
        al_destroy_config(config);
    config = nullptr;
    // Cleared before reading, so a file that now reads well can be saved again, and a new failure
    // is reported to the player once more.
    configUnreadable = false;
    resetSettingsNotSavedMessage();

    ConfigFileRead file = readConfigFile(configPath);
    switch (file.state) {
    case ConfigFileState::Loaded:
        config = file.config;
        break;
    case ConfigFileState::Missing:
        config = al_create_config();
        // A missing file starts from a new empty configuration before createDefaultConfig is
        // called.
        createDefaultConfig();
        break;
    case ConfigFileState::Unreadable:
        log("Could not read configuration file %s: %s. Running on default settings; the file is "
            "left as it is and no setting will be saved\n",
            configPath.c_str(), file.reason.c_str());
        // With the flag set, saveConfig refuses every write, and the empty configuration makes
        // each getter return its default.
        configUnreadable = true;
        config = al_create_config();
        break;
    }
}
