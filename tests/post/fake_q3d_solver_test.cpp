// The fake 3-D solver on its own: the file grows step by step, every state read under a read lock
// is a whole file of the writer, and while the solver holds its write lock the step it writes is
// not yet in the directory (or, written directory first, lies beyond the end of the file).
#include "fake_q3d_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Fake_Solver_Run {
    pid_t Pid = -1;
    std::string Folder, Path;
    explicit Fake_Solver_Run(std::vector<std::string> args) {
        Folder =
            (std::filesystem::temp_directory_path() / ("fake_q3d_solver_test_" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(Folder);
        Path = Folder + "/case.q3dsrf";
        std::filesystem::remove(Path);
        args.insert(args.begin(), {QUELM_FAKE_Q3D_SOLVER, Path});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&Pid, QUELM_FAKE_Q3D_SOLVER, nullptr, nullptr, argv.data(), environ) != 0) Pid = -1;
    }
    ~Fake_Solver_Run() {
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
        std::filesystem::remove_all(Folder);
    }
    // The exit status once the solver has ended, or -1 while it runs.
    int Exit_Status() {
        int status = 0;
        if (Pid <= 0 || ::waitpid(Pid, &status, WNOHANG) != Pid) return -1;
        Pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
};

// Who holds a write lock on the file (0: nobody).
pid_t Fake_Solver_Lock_Holder(int fd) {
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) return 0;
    return lock.l_pid;
}

std::vector<char> Fake_Solver_Read(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    std::vector<char> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

std::int32_t Fake_Solver_Word(const std::vector<char>& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return -1;
    std::int32_t w;
    std::memcpy(&w, bytes.data() + at, 4);
    return w;
}

TEST(FakeQ3dSolver, GrowsStepByStepAndHidesTheStepItWrites) {
    struct Case {
        bool directory_first;
        int record_bytes;
    } cases[] = {{false, 256}, {true, 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directory_first ? "directory first" : "directory last");
        // Pauses and holds long enough that a poll every few milliseconds sees each state even on a
        // loaded machine under the sanitizers.
        std::vector<std::string> args = {
            "3", "400", "--hold", "400", "--record-bytes", std::to_string(c.record_bytes)};
        if (c.directory_first) args.push_back("--directory-first");
        Fake_Solver_Run run(args);
        ASSERT_GT(run.Pid, 0);
        // Keyed directory at record 2: word 1 the entry count, word 502 + s the table of entry s + 2.
        const std::size_t directory = static_cast<std::size_t>(c.record_bytes);
        std::set<int> complete, locked;
        int exit_status = -1, fd = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (exit_status < 0 && std::chrono::steady_clock::now() < deadline) {
            exit_status = run.Exit_Status();
            if (fd < 0) fd = ::open(run.Path.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            if (Fake_Solver_Lock_Holder(fd) > 0) {
                // Read past the lock, as a reader that ignores it would; a read the solver's unlock
                // may have overtaken (the lock gone once it is done) tells nothing of the locked time.
                const auto bytes = Fake_Solver_Read(fd);
                const std::int32_t entries = Fake_Solver_Word(bytes, directory);
                const bool held = Fake_Solver_Lock_Holder(fd) > 0;
                if (held && entries >= 1 && !c.directory_first) {
                    // The step being written is not listed; its records may already be there.
                    const int listed = entries - 1;
                    EXPECT_GE(bytes.size(),
                              Q3D_Test_Bytes(Fake_Q3D_Solver_File(20, c.record_bytes, 2, listed)).size());
                    locked.insert(listed);
                } else if (held && entries >= 2 && c.directory_first) {
                    // The listed step's record table may lie past the end of the file.
                    const int listed = entries - 1;
                    const std::size_t place = directory +
                                              static_cast<std::size_t>(501 + listed - 1) / 64 *
                                                  static_cast<std::size_t>(c.record_bytes) +
                                              static_cast<std::size_t>((501 + listed - 1) % 64) * 4;
                    const std::int32_t table = Fake_Solver_Word(bytes, place);
                    if (static_cast<std::int64_t>(bytes.size()) <
                        static_cast<std::int64_t>(table) * c.record_bytes)
                        locked.insert(listed);
                }
            } else {
                struct flock lock {};
                lock.l_type = F_RDLCK;
                lock.l_whence = SEEK_SET;
                if (::fcntl(fd, F_SETLK, &lock) == 0) {
                    const auto bytes = Fake_Solver_Read(fd);
                    lock.l_type = F_UNLCK;
                    ::fcntl(fd, F_SETLK, &lock);
                    const std::int32_t entries = Fake_Solver_Word(bytes, directory);
                    if (entries >= 1 && entries <= 4) {
                        const int steps = entries - 1;
                        EXPECT_EQ(bytes, Q3D_Test_Bytes(Fake_Q3D_Solver_File(20, c.record_bytes, 2, steps)))
                            << steps << " steps";
                        complete.insert(steps);
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(exit_status, 0);
        const auto bytes = Fake_Solver_Read(fd);
        EXPECT_EQ(bytes, Q3D_Test_Bytes(Fake_Q3D_Solver_File(20, c.record_bytes, 2, 3)));
        ::close(fd);
        // Every state was seen complete between the steps, and every step's locked time torn.
        EXPECT_EQ(complete, (std::set<int>{0, 1, 2, 3}));
        EXPECT_EQ(locked, c.directory_first ? (std::set<int>{1, 2, 3}) : (std::set<int>{0, 1, 2}));
    }
}

// The exit status of a run, waited for up to 20 s.
int Fake_Solver_Wait(Fake_Solver_Run& run) {
    int status = -1;
    for (int i = 0; i < 20000 && status < 0; ++i) {
        status = run.Exit_Status();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return status;
}

TEST(FakeQ3dSolver, RefusesABadCommandLine) {
    // No step count; an upset needs a version whose lead-in holds a flow grid.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"x"}, std::vector<std::string>{"2", "0", "--upset", "--version", "18"}}) {
        Fake_Solver_Run run(args);
        ASSERT_GT(run.Pid, 0);
        EXPECT_EQ(Fake_Solver_Wait(run), 2) << args.size();
    }
}

// The upset writes the file its description gives, and that description moves the billet, the
// upper plate and the flow grid together: the plate's underside on the billet's top at every step,
// the billet's volume kept, its surface nodes flagged, the load growing with the stroke, each step's
// time the stroke the plate has gone.
TEST(FakeQ3dSolver, TheUpsetWritesItsDescription) {
    Fake_Solver_Run run({"3", "0", "--upset", "--size", "3"});
    ASSERT_GT(run.Pid, 0);
    ASSERT_EQ(Fake_Solver_Wait(run), 0);
    const int fd = ::open(run.Path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const Q3D_Test_File written = Fake_Q3D_Upset_File(20, 256, 3, 3, 3);
    EXPECT_EQ(Fake_Solver_Read(fd), Q3D_Test_Bytes(written));
    ::close(fd);

    ASSERT_EQ(written.Steps.size(), 3u);
    double last_load = 0;
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const Q3D_Test_Step& step = written.Steps[s - 1];
        const std::vector<double>& xyz = step.N.at(1);
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        for (std::size_t p = 0; p < xyz.size(); ++p) {
            lo[p % 3] = std::min(lo[p % 3], xyz[p]);
            hi[p % 3] = std::max(hi[p % 3], xyz[p]);
        }
        EXPECT_NEAR((hi[0] - lo[0]) * (hi[1] - lo[1]) * (hi[2] - lo[2]), 1000.0, 1e-9);
        EXPECT_NEAR(hi[1], 10.0 - s, 1e-12);
        EXPECT_NEAR(Fake_Q3D_Upset_Plate(true, s).XYZ[1], hi[1], 1e-12) << "the plate's underside";
        EXPECT_EQ(step.Header[0], FAKE_Q3D_UPSET_STROKE * s) << "the step time: the stroke reached";
        // 64 nodes, the 8 inner ones unflagged.
        const std::vector<std::int32_t>& flags = step.W5.at(2);
        ASSERT_EQ(flags.size(), 64u);
        EXPECT_EQ(std::count(flags.begin(), flags.end(), 0), 8);
        EXPECT_EQ(flags[0], 1);
        EXPECT_EQ(flags[1 + 4 + 16], 0); // node (1, 1, 1)
        // The flow grid on the billet's front face, where the front view sees it, and on its back face:
        // 12 x 12 cells on each whose points lie on the face (at the z of its nodes) and span it,
        // corner on corner.
        const std::vector<double>& grid = step.N.at(36);
        constexpr std::size_t face = 3u * 13 * 13;
        ASSERT_EQ(grid.size(), 2 * face);
        for (std::size_t p = 0; p < grid.size(); p += 3) {
            EXPECT_EQ(grid[p + 2], xyz[3 * (p < face ? 63 : 0) + 2]) << p / 3;
            EXPECT_GE(grid[p], lo[0] - 1e-12);
            EXPECT_LE(grid[p], hi[0] + 1e-12);
            EXPECT_GE(grid[p + 1], lo[1] - 1e-12);
            EXPECT_LE(grid[p + 1], hi[1] + 1e-12);
        }
        for (const auto& [g, node] :
             {std::pair{0, 48}, std::pair{12, 51}, std::pair{156, 60}, std::pair{168, 63}, std::pair{169, 3},
              std::pair{181, 0}, std::pair{325, 15}, std::pair{337, 12}})
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(grid[3 * g + c], xyz[3 * node + c], 1e-12) << g << " " << c;
        EXPECT_GT(Fake_Q3D_Upset_Load(s), last_load);
        last_load = Fake_Q3D_Upset_Load(s);
    }
}

} // namespace
