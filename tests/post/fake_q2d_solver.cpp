// A fake 2-D solver for the tests of the result watch: writes a result step by step as the solver
// does, each step under a write lock over the whole file (the lock the program probes), the key
// record and directory rewritten last so that the step shows only once complete.
//
//   fake_q2d_solver PATH STEPS PAUSE_MS [--hold MS] [--directory-first] [--size N] [--record-bytes B]
//                   [--upset] [--no-result]
//
// PAUSE_MS between steps, outside the lock; --hold MS inside the lock, after the step's records
// and before the directory (or, with --directory-first, after a directory that already lists the
// step and before its records: a torn step while the lock is held). --size N: a strip of N
// quadrilaterals' width (default 2). --upset: every node with its effective strain, the two plates
// that press it and the load history of the steps written. --no-result: ends at once without writing
// anything, as a solver that reports success but wrote no result.
#include "fake_q2d_solver.h"
#include "fake_solver_process.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

int Fake_Q2D_Solver_Usage() {
    std::fprintf(stderr, "usage: fake_q2d_solver PATH STEPS PAUSE_MS [--hold MS] [--directory-first] "
                         "[--size N] [--record-bytes B] [--upset] [--no-result]\n");
    return 2;
}

bool Fake_Q2D_Solver_Put(int fd, const std::vector<char>& bytes, long from, long to) {
    for (long at = from; at < to;) {
        const ssize_t n = ::pwrite(fd, bytes.data() + at, static_cast<std::size_t>(to - at), at);
        if (n <= 0) return false;
        at += n;
    }
    return true;
}

// The whole file after `steps` steps, as the test writer makes it: every step's records come after
// those of the steps before, so a file of one more step only adds records and changes its head.
bool Fake_Q2D_Solver_Image(const std::string& scratch, std::int32_t record_bytes, int size, bool upset,
                           int steps, std::vector<char>& bytes) {
    Q2D_Test_File file;
    file.Record_Bytes = record_bytes;
    if (upset) file.History = Fake_Q2D_Solver_History(steps);
    if (!Q2D_Write_Test_File(scratch, file, static_cast<std::size_t>(steps), [size, upset](std::size_t i) {
            const int s = static_cast<int>(i) + 1;
            return upset ? Fake_Q2D_Solver_Upset_Step(size, s) : Fake_Q2D_Solver_Step(size, s);
        }))
        return false;
    std::FILE* f = std::fopen(scratch.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    std::remove(scratch.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Fake_Q2D_Solver_Usage();
    const std::string path = argv[1];
    const int steps = std::atoi(argv[2]);
    const long pause = std::atol(argv[3]);
    long hold = 0;
    bool directory_first = false, upset = false, no_result = false;
    int size = 2, record_bytes = 256;
    for (int a = 4; a < argc; ++a) {
        const std::string opt = argv[a];
        const bool has_value = a + 1 < argc;
        if (opt == "--directory-first")
            directory_first = true;
        else if (opt == "--upset")
            upset = true;
        else if (opt == "--no-result")
            no_result = true;
        else if (opt == "--hold" && has_value)
            hold = std::atol(argv[++a]);
        else if (opt == "--size" && has_value)
            size = std::atoi(argv[++a]);
        else if (opt == "--record-bytes" && has_value)
            record_bytes = std::atoi(argv[++a]);
        else
            return Fake_Q2D_Solver_Usage();
    }
    if (steps < 0 || size < 1 || (record_bytes != 256 && record_bytes != 1024))
        return Fake_Q2D_Solver_Usage();
    if (no_result) return 0;

    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "fake_q2d_solver: cannot create %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    const std::string scratch = path + ".part";
    const long head = Fake_Q2D_Solver_Head_Bytes(record_bytes);
    std::vector<char> bytes;
    bool ok = true;
    for (int s = 0; ok && s <= steps; ++s) {
        if (s > 0) Fake_Solver_Sleep(pause);
        ok = Fake_Q2D_Solver_Image(scratch, record_bytes, size, upset, s, bytes) &&
             Fake_Solver_Lock(fd, F_WRLCK);
        const long end = static_cast<long>(bytes.size());
        if (ok && directory_first) {
            ok = Fake_Q2D_Solver_Put(fd, bytes, 0, head);
            Fake_Solver_Sleep(hold);
            ok = ok && Fake_Q2D_Solver_Put(fd, bytes, head, end);
        } else if (ok) {
            ok = Fake_Q2D_Solver_Put(fd, bytes, head, end);
            Fake_Solver_Sleep(hold);
            ok = ok && Fake_Q2D_Solver_Put(fd, bytes, 0, head);
        }
        ok = ok && Fake_Solver_Lock(fd, F_UNLCK);
    }
    if (!ok) {
        std::fprintf(stderr, "fake_q2d_solver: writing %s failed: %s\n", path.c_str(), std::strerror(errno));
        ::close(fd);
        return 1;
    }
    return ::close(fd) == 0 ? 0 : 1;
}
