// A fake 3-D solver for the tests of the result watch: writes a result step by step as the solver
// does, each step under a write lock over the whole file (the lock the program probes), the
// directory rewritten last so that the step shows only once complete.
//
//   fake_q3d_solver PATH STEPS PAUSE_MS [--hold MS] [--directory-first] [--size N] [--version V]
//                   [--record-bytes B] [--upset] [--no-result]
//
// PAUSE_MS between steps, outside the lock; --hold MS inside the lock, after the step's records
// and before the directory (or, with --directory-first, after a directory that already lists the
// step and before its records: a torn step while the lock is held). --size N: N x N x N
// hexahedra (default 2). --upset: the billet upset between two plates (Fake_Q3D_Upset_File),
// version 19 or later (the lead-in with its flow grid). --no-result: ends at once without writing
// anything, as a solver that reports success but wrote no result.
#include "fake_q3d_solver.h"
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

namespace {

int Fake_Q3D_Solver_Usage() {
    std::fprintf(stderr, "usage: fake_q3d_solver PATH STEPS PAUSE_MS [--hold MS] [--directory-first] "
                         "[--size N] [--version V] [--record-bytes B] [--upset] [--no-result]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Fake_Q3D_Solver_Usage();
    const std::string path = argv[1];
    const int steps = std::atoi(argv[2]);
    const long pause = std::atol(argv[3]);
    long hold = 0;
    bool directory_first = false, upset = false, no_result = false;
    int size = 2, version = 20, record_bytes = 256;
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
        else if (opt == "--version" && has_value)
            version = std::atoi(argv[++a]);
        else if (opt == "--record-bytes" && has_value)
            record_bytes = std::atoi(argv[++a]);
        else
            return Fake_Q3D_Solver_Usage();
    }
    if (steps < 0 || size < 1 || (record_bytes != 256 && record_bytes != 1024) || (upset && version < 19))
        return Fake_Q3D_Solver_Usage();
    if (no_result) return 0;

    Q3D_Test_Writer writer;
    if (!writer.Create(path)) {
        std::fprintf(stderr, "fake_q3d_solver: cannot create %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    const int fd = writer.Descriptor();
    const Q3D_Test_File head = upset ? Fake_Q3D_Upset_Head(version, record_bytes, size, steps)
                                     : Fake_Q3D_Solver_Head(version, record_bytes);
    bool ok = Fake_Solver_Lock(fd, F_WRLCK) && writer.Write_Head(head) && Fake_Solver_Lock(fd, F_UNLCK);
    for (int s = 1; ok && s <= steps; ++s) {
        Fake_Solver_Sleep(pause);
        const Q3D_Test_Step step = upset ? Fake_Q3D_Upset_Step(size, s) : Fake_Q3D_Solver_Step(size, s);
        ok = Fake_Solver_Lock(fd, F_WRLCK);
        if (ok && directory_first) {
            ok = writer.Announce_Step(step);
            Fake_Solver_Sleep(hold);
            ok = ok && writer.Append_Step(step);
        } else if (ok) {
            ok = writer.Append_Step(step);
            Fake_Solver_Sleep(hold);
        }
        ok = ok && writer.Write_Directory() && Fake_Solver_Lock(fd, F_UNLCK);
    }
    if (!ok) {
        std::fprintf(stderr, "fake_q3d_solver: writing %s failed: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    return writer.Close() ? 0 : 1;
}
