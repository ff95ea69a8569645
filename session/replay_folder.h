#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/file_status.h"
#include "session/replay_info.h"

// The replays folder in the user data folder, created when missing. Throws
// std::filesystem::filesystem_error, naming the folder and the reason, when
// there is no data folder or the replays folder cannot be made.
std::string getReplaysFolder();
// The path of the next recording: one past the highest replay number, never
// the name of a file that already lies there (replay or companion).
std::string getNewReplayFilename();
// The number that name carries.
int getNextReplayNumber();

// The replays of the folder and its subfolders, newest first (the higher
// number first on equal times), each with its number, path, write time and
// its own size, found with one look each: the companions are not counted yet
// and no header is read. A replay gone since the folder was read is passed
// over. `problem` says why the folder, or the rest of it, could not be read
// ("the folder <path> could not be read: <reason>"), or else which replay
// could not be looked at ("the file <path> could not be read: <reason>"; the
// others are listed); empty when nothing went wrong.
struct ReplayListing {
    std::vector<ReplayInfo> replays;
    std::string problem;
};
// `look` takes each replay's one look (the platform's, unless a test stands
// between the folder and its files).
using ReplayLook = std::function<platform::FileStatus(const std::string&)>;
ReplayListing listReplays(const ReplayLook& look = platform::fileStatus);
// What a listed entry still lacks for its label: the sizes of its verify
// companions and, with `withHeader`, its header's mode and player count, or
// the errors that reading it gave.
void completeReplayInfo(ReplayInfo& info, bool withHeader);
// Every replay of the folder, each entry completed.
std::vector<ReplayInfo> getAllReplays(bool readHeaders);
