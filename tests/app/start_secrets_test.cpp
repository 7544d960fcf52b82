// The online password a start may carry (QUELM_UWPASS, standard input, or the refused -uwpass) is
// readable by no other process on any start road of either edition: the program is started as a
// process (its own main and libraries, with a user of the tests' own built in that works offline,
// tests/app/program_probe/probe.cpp), and once its frame stands, /proc/<pid>/environ and
// /proc/<pid>/cmdline of the program and of a solver launcher it has started hold no trace of it.
#include "app/logo_login.h"
#include "platform/process.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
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
    const char* Box;               // a box the start must have shown, or null
    const char* Box_Too = nullptr; // and another
};

// A program started on a road, in a scratch folder of its own (settings, temporary and runtime
// folders, the launcher it starts).
struct Started {
    std::string Folder;
    pid_t Pid = 0;
    int Input = -1;          // the write end of its standard input, when the password comes there
    std::string Environment; // its environment block as it was given: entries, each ended by a NUL
};

std::string Scratch() {
    char pattern[] = "/tmp/quelm_start_secrets_XXXXXX";
    return ::mkdtemp(pattern) ? std::string(pattern) + "/" : std::string();
}

// `folder`: the scratch folder of an earlier start, shared (and with it the instance lock); `hold`:
// the probe leaves its first dialog standing until the test says "answer".
Started Start(const Road& road, const std::string& folder_of = {}, bool hold = false) {
    Started run;
    run.Folder = folder_of.empty() ? Scratch() : folder_of;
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
    if (hold) environment.push_back("QUELM_PROBE_HOLD=1");
    if (road.In_Environment) environment.push_back(std::string(ONLINE_PASSWORD_VARIABLE) + "=" + SECRET);
    std::vector<char*> envp;
    for (std::string& e : environment) {
        envp.push_back(e.data());
        run.Environment += e + '\0';
    }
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
    const std::string log = run.Folder + (folder_of.empty() ? "program.log" : "second.log");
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
        std::vector<std::string> joined = both;
        joined.push_back(std::string("-uwpass=") + SECRET);
        roads.push_back({"the password joined to its switch", online, joined, false, false,
                         online ? ONLINE_PASSWORD_SWITCH_REFUSED : nullptr});
        roads.push_back({"the password joined to its upper-case switch, alone",
                         online,
                         {std::string("-UWPASS") + SECRET},
                         false,
                         false,
                         online ? ONLINE_PASSWORD_SWITCH_REFUSED : "The file is of no kind"});
        // The joined value is the switch's value: the file named after it is opened (refused as of no
        // kind, which names it), not taken as the password.
        roads.push_back({"the password joined to its switch, a file after it",
                         online,
                         {std::string("-uwpass=") + SECRET, "/nowhere/named-after.xyz"},
                         false,
                         false,
                         "The file is of no kind this program opens : /nowhere/named-after.xyz",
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
        for (const std::string& a : road.Args) {
            // A value joined to its switch goes; the switch stays, with "=" after it.
            if (a.find(SECRET) != std::string::npos && a != SECRET)
                expected += a.substr(0, 7) + '=' + std::string(a.size() - 8, '\0') + '\0';
            else
                expected += (a == SECRET ? std::string(a.size(), '\0') : a) + '\0';
        }
        EXPECT_EQ(program_arguments, expected);
        EXPECT_EQ(Read(run.Folder + "boxes.txt").find(SECRET), std::string::npos)
            << Read(run.Folder + "boxes.txt");
        for (const char* box : {road.Box, road.Box_Too}) {
            if (!box) continue;
            const std::string first_line = std::string(box).substr(0, std::string_view(box).find('\r'));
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

// Whether the readable memory of a process holds `text` outside whole copies of `excused` (regions
// past 256 MiB, the address checker's reserves, are left out); `read` counts the bytes looked at and
// `where` names the region of a match. The address checker's runtime reads the start environment
// from /proc/self/environ into a buffer of its own and keeps it: that copy, whole, is `excused`; a
// copy the program makes is never the whole block.
bool Memory_Holds(pid_t pid, const std::string& text, const std::string& excused, std::size_t& read,
                  std::string& where) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/";
    std::ifstream maps(folder + "maps");
    const int mem = ::open((folder + "mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (mem < 0) return false;
    std::vector<char> region;
    for (std::string line; std::getline(maps, line);) {
        unsigned long start = 0, end = 0;
        char perms[8] = {};
        if (std::sscanf(line.c_str(), "%lx-%lx %7s", &start, &end, perms) != 3 || perms[0] != 'r') continue;
        if (end - start > (256ul << 20) || line.find("[vvar]") != std::string::npos ||
            line.find("[vsyscall]") != std::string::npos)
            continue;
        region.resize(end - start);
        std::size_t got = 0;
        while (got < region.size()) {
            const ssize_t n =
                ::pread(mem, region.data() + got, region.size() - got, static_cast<off_t>(start + got));
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        read += got;
        const std::string_view bytes(region.data(), got);
        std::vector<std::pair<std::size_t, std::size_t>> copies; // of `excused`: start, end
        for (std::size_t at = bytes.find(excused); !excused.empty() && at != std::string_view::npos;
             at = bytes.find(excused, at + 1))
            copies.emplace_back(at, at + excused.size());
        for (std::size_t at = bytes.find(text); at != std::string_view::npos; at = bytes.find(text, at + 1)) {
            const bool in_copy = std::any_of(copies.begin(), copies.end(),
                                             [&](const auto& c) { return c.first <= at && at < c.second; });
            if (!in_copy) {
                where = line;
                ::close(mem);
                return true;
            }
        }
    }
    ::close(mem);
    return false;
}

// The password the environment brought is out of the program's memory while a dialog of a start
// road that takes no password stands: the start choice (no switches, or the identifier alone) and
// the box of a second start while the first runs.
TEST(Start_Secrets, ARoadThatTakesNoPasswordHoldsNoneWhileItsDialogStands) {
    const Road first = {"the first start", true, {"/nowhere/case.q3dprj"}, false, false, nullptr};
    const struct {
        const char* What;
        Road Held;
        bool Second;        // started beside a running first start
        const char* Dialog; // in what the probe holds
    } cases[] = {
        {"no switches", {"", true, {}, true, false, nullptr}, false, "Dialog_VEQ_Start_Choice"},
        {"the identifier only",
         {"", true, {"-uwid", "42"}, true, false, nullptr},
         false,
         "Dialog_VEQ_Start_Choice"},
        {"a second start",
         {"", true, {"-uwid", "42", "-uwname", "bob"}, true, false, nullptr},
         true,
         "Launch Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Started running;
        if (c.Second) {
            running = Start(first);
            ASSERT_NE(running.Pid, 0);
            ASSERT_EQ(Wait_For_Pid(running.Folder + "program.pid", 60), running.Pid)
                << Read(running.Folder + "program.log");
        }
        const Started run = Start(c.Held, running.Folder, true);
        ASSERT_NE(run.Pid, 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Read(run.Folder + "held.txt").empty() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string held = Read(run.Folder + "held.txt");
        EXPECT_NE(held.find(c.Dialog), std::string::npos) << held << Read(run.Folder + "boxes.txt");
        std::size_t read = 0;
        // What the scan finds in the same memory: the probe folder's name, from the environment.
        std::string where;
        EXPECT_TRUE(Memory_Holds(run.Pid, "QUELM_PROBE_FOLDER=", {}, read, where)) << read << " bytes read";
        read = 0;
        EXPECT_FALSE(Memory_Holds(run.Pid, SECRET, run.Environment, read, where)) << where << ", " << held;
        std::ofstream(run.Folder + "answer");
        if (c.Second) {
            EXPECT_EQ(Wait_For_End(run.Pid, 30), 0);
            std::ofstream(running.Folder + "done");
            EXPECT_EQ(Wait_For_End(running.Pid, 30), 0);
        } else {
            ASSERT_NE(Wait_For_Pid(run.Folder + "program.pid", 60), 0);
            std::ofstream(run.Folder + "done");
            EXPECT_EQ(Wait_For_End(run.Pid, 30), 0) << Read(run.Folder + "boxes.txt");
        }
        const pid_t child = Wait_For_Pid(run.Folder + "child.pid", 10);
        if (child > 0) ::kill(-child, SIGKILL);
        fs::remove_all(run.Folder);
    }
}

} // namespace start_secrets
