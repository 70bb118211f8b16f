// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ChildRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {
// Runs a function in a forked child and brings its text back through a pipe: the child writes and
// exits, while the parent reads to the end and then reaps it. Writing loops because one call may
// take only part of the text.
void WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

[[noreturn]] void RunChild(int out, const std::function<std::string()>& work)
{
    std::string result;
    try {
        result = work();
    } catch (const std::exception& error) {
        result = std::string("exception: ") + error.what();
    }
    WriteAll(out, result);
    // Skips the exit handlers and buffered output that the child inherited from the parent.
    _exit(0);
}
} // namespace

std::string RunInChild(const std::function<std::string()>& work)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        close(pipeEnds[0]);
        RunChild(pipeEnds[1], work);
    }
    // While the parent held this end open, its read would never see the end of the text.
    close(pipeEnds[1]);
    // Reading comes before waiting, since a child with more text than the pipe holds cannot exit
    // until it is read.
    const std::string result = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child process failed: " + result;
    return result;
}
