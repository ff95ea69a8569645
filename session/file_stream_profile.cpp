#include "session/file_stream_profile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "frame/display/display.h"
#include "frame/file_stream.h"
#include "frame/log.h"
#include "frame/user_data_folder.h"
#include "session/session_screens.h"

namespace {

constexpr int valueCount = 0x20000;

// The seconds the writes took, or why the file could not be written.
struct TimedWrites {
    double seconds = 0;
    std::string problem;
};

TimedWrites timeWrites(const std::string& path, bool buffered)
{
    std::ofstream out;
    // The buffer must go before the file opens: once open, this library keeps its own.
    if (!buffered)
        out.rdbuf()->pubsetbuf(nullptr, 0);
    out.open(path, std::ios::binary);
    if (!out.is_open())
        return {0, "the file " + path + " could not be created: " + std::strerror(errno)};
    const auto start = std::chrono::steady_clock::now();
    // The stream's state is asked after each write; the reason is the one the
    // failed write left.
    for (int i = 0; i < valueCount && out; ++i) {
        File::writeInt32(out, i);
        out.flush();
    }
    if (out)
        out.close();
    if (!out) {
        const std::string reason = std::strerror(errno);
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return {0, "the file " + path + " could not be written: " + reason};
    }
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), {}};
}

}

std::string profileFileStreams(double seconds[2])
{
    log("Profiling unbuffered and buffered file streams\n");
    for (int i = 0; i < 2; ++i) {
        sessionScreens.msgScreenDraw({i == 0 ? "Testing unbuffered file performance" : "Testing buffered file performance",
                                      "This will take about 1-5 seconds"});
        presentFrame();
        TimedWrites timed;
        try {
            timed = timeWrites(getUserDataFolder() + "/" + std::to_string(i) + ".test.bin", i == 1);
        } catch (const std::filesystem::filesystem_error& error) {
            timed.problem = folderProblem(error);
        }
        if (!timed.problem.empty()) {
            logStdString("The file streams could not be timed: " + timed.problem + "\n");
            return timed.problem;
        }
        seconds[i] = timed.seconds;
        logDouble(seconds[i]);
    }
    return {};
}
