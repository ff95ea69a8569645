#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// An X server of the test's own (Xvfb on the first free display), up and
// accepting clients once constructed; stopped when destroyed.
class XServer {
public:
    // Xvfb's options beyond the display, e.g. {"-extension", "GLX"} for a
    // server without OpenGL.
    explicit XServer(const std::vector<std::string>& options);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The display's name, e.g. ":3".
    const std::string& name() const { return name_; }

private:
    void stop();

    pid_t pid_ = -1;
    std::string name_;
};
