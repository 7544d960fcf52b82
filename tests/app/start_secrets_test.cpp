// The online password a start may carry (QUELM_UWPASS, standard input, or the refused -uwpass) is
// readable by no other process on any start road of either edition: the program is started as a
// process (its own main and libraries, with a user of the tests' own built in that works offline,
// tests/app/program_probe/probe.cpp), and once its frame stands, /proc/<pid>/environ and
// /proc/<pid>/cmdline of the program and of a solver launcher it has started hold no trace of it.
#include "app/logo_login.h"
#include "platform/process.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace start_secrets {

constexpr const char* SECRET = "Pw-start-5k";

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entries of a /proc block (environ, cmdline), split at their NULs.
std::vector<std::string> Entries(const std::string& block) {
    std::vector<std::string> entries;
    std::size_t at = 0;
    while (at < block.size()) {
        std::size_t end = block.find('\0', at);
        if (end == std::string::npos) end = block.size();
        entries.push_back(block.substr(at, end - at));
        at = end + 1;
    }
    return entries;
}

bool Has_Entry_Named(const std::string& block, const std::string& name) {
    for (const std::string& e : Entries(block))
        if (e.rfind(name + "=", 0) == 0) return true;
    return false;
}

// One start: the edition, the arguments after the program, how the password comes.
struct Road {
    const char* What;
    bool Online;
    std::vector<std::string> Args;
    bool In_Environment;
    bool On_Input;
    const char* Box; // a box the start must have shown, or null
};

// A program started on a road, in a scratch folder of its own (settings, temporary and runtime
// folders, the launcher it starts).
struct Started {
    std::string Folder;
    pid_t Pid = 0;
    int Input = -1; // the write end of its standard input, when the password comes there
};

std::string Scratch() {
    char pattern[] = "/tmp/quelm_start_secrets_XXXXXX";
    return ::mkdtemp(pattern) ? std::string(pattern) + "/" : std::string();
}

Started Start(const Road& road) {
    Started run;
    run.Folder = Scratch();
    if (run.Folder.empty()) return run;
    fs::create_directories(run.Folder + "config");
    // The launcher says who it is and then stays, as a solver does while it runs.
    std::ofstream(run.Folder + "launcher.sh")
        << "echo $$ > child.pid.part && mv child.pid.part child.pid\nexec sleep 60\n";
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (entry.rfind(std::string(ONLINE_PASSWORD_VARIABLE) + "=", 0) == 0 ||
            entry.rfind("TMPDIR=", 0) == 0 || entry.rfind("XDG_", 0) == 0 || entry.rfind("HOME=", 0) == 0 ||
            entry.rfind("LSAN_OPTIONS=", 0) == 0)
            continue;
        environment.push_back(entry);
    }
    // In the address-checked build the leak check at the program's exit meets the allocations of a
    // graphics driver it has already unloaded, which no suppression can name; the program's leaks are
    // checked where the tests run its code in their own process, and this test looks at its blocks.
    environment.push_back("LSAN_OPTIONS=detect_leaks=0");
    const std::string folder = run.Folder.substr(0, run.Folder.size() - 1);
    environment.push_back("QUELM_PROBE_FOLDER=" + folder);
    environment.push_back("TMPDIR=" + folder);
    environment.push_back("XDG_RUNTIME_DIR=" + folder);
    environment.push_back("XDG_CONFIG_HOME=" + run.Folder + "config");
    environment.push_back("HOME=" + folder);
    if (road.In_Environment) environment.push_back(std::string(ONLINE_PASSWORD_VARIABLE) + "=" + SECRET);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<std::string> args = {road.Online ? QUELM_PROBE_ONLINE : QUELM_PROBE_OFFLINE};
    args.insert(args.end(), road.Args.begin(), road.Args.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int input[2] = {-1, -1};
    if (road.On_Input && ::pipe2(input, O_CLOEXEC) == 0) {
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    const std::string log = run.Folder + "program.log";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (::posix_spawn(&run.Pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) run.Pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    if (input[0] >= 0) {
        ::close(input[0]);
        // The line the user's script pipes in; the pipe stays open as a launching script's would.
        const std::string line = std::string(SECRET) + "\n";
        if (::write(input[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) run.Pid = 0;
        run.Input = input[1];
    }
    return run;
}

// The pid a file names once it is there; 0 after `seconds`.
pid_t Wait_For_Pid(const std::string& path, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        const std::string text = Read(path);
        if (!text.empty()) return static_cast<pid_t>(std::stol(text));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

// The exit status once the program has ended; -1 when it had to be killed after `seconds`.
int Wait_For_End(pid_t pid, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// Returns once the process's command line begins with `program` (it has finished its exec), or
// after `seconds`.
void Wait_For_Exec(pid_t pid, const std::string& program, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (pid != 0 && std::chrono::steady_clock::now() < until) {
        const std::string arguments = Read("/proc/" + std::to_string(pid) + "/cmdline");
        if (arguments.rfind(program + '\0', 0) == 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST(Start_Secrets, NoStartRoadLeavesThePasswordReadableByAnotherProcess) {
    const std::vector<std::string> both = {"-uwid", "42", "-uwname", "bob"};
    std::vector<Road> roads;
    for (bool online : {false, true}) {
        roads.push_back({"no switches", online, {}, true, false, nullptr});
        roads.push_back({"the identifier only", online, {"-uwid", "42"}, true, false, nullptr});
        roads.push_back({"a file to open", online, {"/nowhere/case.q3dprj"}, true, false, nullptr});
        roads.push_back({"the log-in switches", online, both, true, false, nullptr});
        roads.push_back({"the password on standard input", online, both, false, true, nullptr});
        std::vector<std::string> on_line = both;
        on_line.insert(on_line.end(), {"-uwpass", SECRET});
        roads.push_back({"the password on the command line", online, on_line, false, false,
                         online ? ONLINE_PASSWORD_SWITCH_REFUSED : nullptr});
    }
    // All at once: each in its own folders, with its own instance lock.
    std::vector<Started> runs;
    for (const Road& road : roads) runs.push_back(Start(road));
    for (std::size_t k = 0; k < roads.size(); ++k) {
        const Road& road = roads[k];
        const Started& run = runs[k];
        SCOPED_TRACE(std::string(road.What) + (road.Online ? ", online edition" : ", offline edition"));
        ASSERT_FALSE(run.Folder.empty());
        ASSERT_NE(run.Pid, 0);
        const pid_t program = Wait_For_Pid(run.Folder + "program.pid", 60);
        const pid_t child = Wait_For_Pid(run.Folder + "child.pid", 10);
        // The launcher names itself just before it becomes `sleep`: its blocks are read once that
        // exec is over, not while the kernel swaps them.
        Wait_For_Exec(child, "sleep", 10);
        EXPECT_EQ(program, run.Pid) << Read(run.Folder + "program.log") << Read(run.Folder + "boxes.txt");
        EXPECT_NE(child, 0) << Read(run.Folder + "boxes.txt");
        const std::string pid_folder = "/proc/" + std::to_string(run.Pid) + "/";
        const std::string child_folder = "/proc/" + std::to_string(child) + "/";
        const std::string program_environment = Read(pid_folder + "environ");
        const std::string program_arguments = Read(pid_folder + "cmdline");
        const std::string child_environment = Read(child_folder + "environ");
        const std::string child_arguments = Read(child_folder + "cmdline");
        EXPECT_NE(program_environment.find("QUELM_PROBE_FOLDER="), std::string::npos)
            << "the program's block was read";
        EXPECT_NE(child_environment.find("QUELM_PROBE_FOLDER="), std::string::npos)
            << "the child's block was read";
        for (const std::string* block :
             {&program_environment, &program_arguments, &child_environment, &child_arguments})
            EXPECT_EQ(block->find(SECRET), std::string::npos) << *block;
        EXPECT_FALSE(Has_Entry_Named(child_environment, ONLINE_PASSWORD_VARIABLE));
        // The command line keeps every other argument as it was; the password's bytes are zeros.
        std::string expected = std::string(road.Online ? QUELM_PROBE_ONLINE : QUELM_PROBE_OFFLINE) + '\0';
        for (const std::string& a : road.Args)
            expected += (a == SECRET ? std::string(a.size(), '\0') : a) + '\0';
        EXPECT_EQ(program_arguments, expected);
        if (road.Box) {
            const std::string first_line(road.Box, std::string_view(road.Box).find('\r'));
            EXPECT_NE(Read(run.Folder + "boxes.txt").find(first_line), std::string::npos)
                << Read(run.Folder + "boxes.txt");
        }

        std::ofstream(run.Folder + "done");
        EXPECT_EQ(Wait_For_End(run.Pid, 30), 0) << Read(run.Folder + "boxes.txt");
        if (child > 0) ::kill(-child, SIGKILL);
        if (run.Input >= 0) ::close(run.Input);
    }
    for (const Started& run : runs)
        if (!run.Folder.empty()) fs::remove_all(run.Folder);
}

} // namespace start_secrets
