// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in ppdev loaded into a program (LD_PRELOAD): the steps' port work through
// the program's own ppdev bus on the simulated programmer, a node it does not serve
// left to the C library, and a wrong configuration refused before the program runs.
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// What LD_PRELOAD must name for the stand-in: built with AddressSanitizer, its runtime
// has to come first.
std::string Preload()
{
#if defined(__SANITIZE_ADDRESS__)
    Dl_info info{};
    if (dladdr(dlsym(RTLD_DEFAULT, "__asan_init"), &info) && info.dli_fname)
        return std::string(info.dli_fname) + ":" + VELMORA_STANDIN_LIBRARY;
#endif
    return VELMORA_STANDIN_LIBRARY;
}

// Runs the client on node with the stand-in loaded, configured by the file config
// (none: no VELMORA_PPDEV_STANDIN). Its output goes to files, read once it has ended.
Outcome RunClient(const ScratchFolder& folder, const std::string& node, const std::optional<fs::path>& config)
{
    std::vector<std::string> variables{"LD_PRELOAD=" + Preload()};
    if (config)
        variables.push_back("VELMORA_PPDEV_STANDIN=" + config->string());
    for (char** variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("LD_PRELOAD=", 0) != 0 &&
            std::string(*variable).rfind("VELMORA_PPDEV_STANDIN=", 0) != 0)
            variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    const std::string out = (folder / "out").string(), err = (folder / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = VELMORA_STANDIN_CLIENT, argument = node;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << std::strerror(spawned);
    int status = 0;
    waitpid(child, &status, 0);
    const auto text = [](const std::string& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text(out), text(err)};
}

class StandInProgramTest : public ::testing::Test {
protected:
    fs::path configure(const std::string& text) const
    {
        std::ofstream(folder / "config") << text;
        return folder / "config";
    }

    std::vector<std::string> logLines(const std::string& containing) const
    {
        std::ifstream in(folder / "log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.find(containing) != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    ScratchFolder folder{"standin-program"};
};

TEST_F(StandInProgramTest, TheStepsThroughTheProgramsOwnPpdevBusReachTheSimulatedProgrammer)
{
    for (const char* presented : {"00", "FF", "A5"}) {
        SCOPED_TRACE(presented);
        fs::remove(folder / "log");
        const fs::path node = folder / "parport0";
        const auto config = configure("log " + (folder / "log").string() + "\nport lpt1 " + node.string() +
                                      " programmer " + presented + "\n");
        const Outcome outcome = RunClient(folder, node, config);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        EXPECT_EQ(outcome.out, std::string("step 4 shown 0F\nstep 11 shown ") + presented + "\n");
        // Steps 2 and 3 raise the store lines too (F0, 0F); steps 5 to 8 shift the bytes.
        const auto latches = logLines(" latch ");
        ASSERT_GE(latches.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(latches.end() - 4, latches.end()),
                  (std::vector<std::string>{"lpt1 latch upper 55", "lpt1 latch upper AA", "lpt1 latch lower 55",
                                            "lpt1 latch lower AA"}));
        EXPECT_EQ(logLines(" claim").size(), 1u);
        EXPECT_EQ(logLines(" release").size(), 1u);
        EXPECT_EQ(logLines(" close").size(), 1u);
    }
}

TEST_F(StandInProgramTest, ANodeThatItDoesNotServeIsLeftToTheCLibrary)
{
    const fs::path served = folder / "parport0", other = folder / "parport1";
    const auto config = configure("port lpt1 " + served.string() + " programmer\n");
    for (const auto& configured : {std::optional<fs::path>(config), std::optional<fs::path>()}) {
        SCOPED_TRACE(configured ? "configured" : "without a configuration");
        const Outcome outcome = RunClient(folder, configured ? other : served, configured);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.out.find("No such file or directory"), std::string::npos) << outcome.out;
    }
}

TEST_F(StandInProgramTest, AWrongConfigurationEndsTheProgramBeforeItRunsAndSaysWhy)
{
    const auto config = configure("port lpt1 parport0 programmer\n");
    const Outcome outcome = RunClient(folder, "parport0", config);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "velmora ppdev stand-in (VELMORA_PPDEV_STANDIN): " + config.string() +
                               ": line 1: the path \"parport0\" is not absolute\n");
}
} // namespace
