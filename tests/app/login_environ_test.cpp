// The online password given in QUELM_UWPASS leaves no trace in the process's environment block,
// which /proc/<pid>/environ shows to a look at the process for its whole life: the program started
// with the variable (this test program started again, the variable in its first environment) takes
// the password and then no longer shows it.
#include "app/logo_login.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* SECRET = "Pw-env-7q";

std::string Own_Environment_Block() {
    std::ifstream in("/proc/self/environ", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Run alone by the test below in a process started with the password; in the whole run the variable
// is set here first, so the same checks hold.
TEST(Online_Password_Input, TakesThePasswordAndLeavesNoTraceInTheEnvironment) {
    if (std::getenv(ONLINE_PASSWORD_VARIABLE) == nullptr) ::setenv(ONLINE_PASSWORD_VARIABLE, SECRET, 1);
    const bool started_with = Own_Environment_Block().find(SECRET) != std::string::npos;
    const Secret_Text<VEQ_TEXT_LENGTH> password = Online_Password_Input();
    EXPECT_EQ(password.View(), SECRET);
    EXPECT_EQ(std::getenv(ONLINE_PASSWORD_VARIABLE), nullptr); // no program started later inherits it
    EXPECT_EQ(Own_Environment_Block().find(SECRET), std::string::npos);
    std::printf("started with the password: %d\n", started_with ? 1 : 0);
}

TEST(Online_Password_Input, AProgramStartedWithThePasswordNoLongerShowsIt) {
    std::vector<std::string> environment;
    // The test runner's shard variables stay behind: they would leave the child's one test to
    // another shard, and the child would run none.
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (entry.rfind(std::string(ONLINE_PASSWORD_VARIABLE) + "=", 0) != 0 && entry.rfind("GTEST_", 0) != 0)
            environment.emplace_back(entry);
    }
    environment.push_back(std::string(ONLINE_PASSWORD_VARIABLE) + "=" + SECRET);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter =
        "--gtest_filter=Online_Password_Input.TakesThePasswordAndLeavesNoTraceInTheEnvironment";
    char* argv[] = {program.data(), filter.data(), nullptr};

    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ASSERT_EQ(spawned, 0);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("started with the password: 1"), std::string::npos) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

} // namespace
