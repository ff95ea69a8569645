/*
 * Starts a private Xvfb in a child process and reads its display number from a pipe, then stops
 * and reaps that child once, either on a failed start or on destruction.
 */
#include "support/x_server.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

XServer::XServer(const std::vector<std::string>& options)
{
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(ready[0]);
        // The server writes the display's number on this descriptor once it takes clients.
        std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(ready[1]), "-nolisten", "tcp"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    // Closing the parent's write end means a child that dies gives end of file instead of a hang.
    close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    // Each character may wait up to 30 seconds; a timeout, end of file or read error ends the loop
    // without a newline in c.
    while (poll(&wait, 1, 30000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (c != '\n' || number.empty()) {
        // A constructor that throws never runs the destructor, so the child must be stopped here.
        stop();
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
}

XServer::~XServer()
{
    stop();
}

void XServer::stop()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
