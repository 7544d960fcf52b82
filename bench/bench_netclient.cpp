// The network library's upload and download of one-file cases of 1 MB and 100 MB (1 GB with
// --with_1gb) through its exports against the tests' server on 127.0.0.1: without dialogs, and
// through the program's own progress dialogs (a Qt application of its own, drawn off screen unless a
// display is given), beside a plain socket copy of the same bytes over loopback in the same run that
// does the same work. The plain upload reads the file in the library's 256 KiB pieces and sends each
// in one write to a reader that throws the bytes away (as the test server does with an upload); the
// plain download makes the bytes in memory (as the test server makes them) and sends them in 64 KiB
// writes to a reader that writes them through a 1 MiB buffer, as the library does, to a temporary
// file in the download folder renamed once complete. The upload goes out in the protocol's
// 1024-byte frames; the server sends downloads in 64 KiB frames.
//
// Each iteration is timed alone. Before it, untimed and for every case alike, the previous
// iteration's output is removed, the file system of the bench's folder synced (syncfs) and as many
// bytes as the case moves written to a scratch file and removed, so that every case writes into
// memory just freed (--cold: 3 s of waiting instead; see Settle). Neither side syncs its own file.
//
// The cases run in rounds (--rounds=N, 3 unless given), each round every case once, a library case
// and its plain copy in turn, so that a change of the machine's load falls on both; the 100 MB and
// 1 GB cases run 5 and 3 iterations, a round's time the median of them. At the end a summary gives,
// per case, the lowest, middle and highest time of the rounds and, round by round, the library's
// rate as a share of its copy's and the dialogs' as a share of the library's alone.
// Files live in a folder under /tmp, removed afterwards.
#include <benchmark/benchmark.h>

#include "netclient/veq_net_dialogs.h"
#include "netclient/veq_net_module.h"
#include "platform/folders.h"
#include "tests/netclient/test_server.h"
#include "tests/platform/settings_env.h"

#ifdef QUELM_BENCH_DIALOGS
#include "online/net_progress_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#endif

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

Scoped_Settings_Env* g_env = nullptr;

std::string Folder() { return g_env->Root() + "bench/"; }

// The seconds an iteration took in each round, by case and size ("upload", 100000000).
std::map<std::pair<std::string, std::int64_t>, std::vector<double>> g_times;

// The time of a case's iterations, each timed on its own; a round's time is the median of its
// iterations (a rare iteration of this machine's takes twice or three times as long, on either side).
// The last run of a registration (the one reported) is the one kept for its round.
class Round_Clock {
public:
    Round_Clock(benchmark::State& state, std::string which, int round)
        : state_(state), key_(std::move(which), state.range(0)), round_(round) {}
    ~Round_Clock() {
        if (seconds_.empty() || state_.error_occurred()) return;
        std::vector<double>& times = g_times[key_];
        if (times.size() < std::size_t(round_)) times.resize(std::size_t(round_), 0.0);
        std::sort(seconds_.begin(), seconds_.end());
        const std::size_t half = seconds_.size() / 2;
        times[std::size_t(round_) - 1] =
            seconds_.size() % 2 == 1 ? seconds_[half] : (seconds_[half - 1] + seconds_[half]) / 2;
    }
    // Times one iteration's `work` and reports it as the iteration's time.
    template <class Work> void Time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state_.SetIterationTime(seconds);
        seconds_.push_back(seconds);
    }

private:
    benchmark::State& state_;
    std::pair<std::string, std::int64_t> key_;
    int round_;
    std::vector<double> seconds_;
};

// Whether each iteration starts cold (see Settle).
bool g_cold = false;

// Before every iteration of every case, outside its time: the previous iteration's output is
// removed, then the file system of the bench's folder is synced (syncfs), so that no case starts
// with the dirty pages of an earlier one (or of other programs on that file system) still to be
// written back, nor pays for the removal of an earlier file. Neither side syncs within its time.
// Then, unless cold, as many bytes as the case moves are written to a scratch file that is removed
// at once, so that the case's own page cache takes memory just freed: on a virtual machine that
// hands freed memory back to its host (here after 2 s), memory taken back costs a host fault at
// its first touch: a plain 1 GB write took 0.2 s just after a gigabyte was freed and 1.2 to 3 s
// when it came 3 s later. Cold, the iteration waits 3 s instead, and every case meets memory
// handed back.
void Settle(const std::string& output, std::int64_t size) {
    std::error_code ec;
    if (!output.empty()) fs::remove_all(output, ec);
    const int folder = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::syncfs(folder);
        ::close(folder);
    }
    if (g_cold) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        return;
    }
    const std::string scratch = Folder() + "settle.bin";
    const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    static const std::vector<char> block(1 << 20, '\0');
    for (std::int64_t at = 0; fd >= 0 && at < size; at += std::int64_t(block.size()))
        if (::write(fd, block.data(),
                    std::size_t(std::min<std::int64_t>(size - at, std::int64_t(block.size())))) < 0)
            break;
    if (fd >= 0) ::close(fd);
    ::unlink(scratch.c_str());
}

// The case's one input file, made once per size.
std::string Source(std::int64_t size) {
    const std::string path = Folder() + "case_" + std::to_string(size) + ".isp";
    if (fs::exists(path) && std::int64_t(fs::file_size(path)) == size) return path;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string block(1 << 20, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = char(Net_Test::Pattern_Byte(std::int64_t(i)));
    for (std::int64_t at = 0; at < size; at += std::int64_t(block.size()))
        if (::write(fd, block.data(),
                    std::size_t(std::min<std::int64_t>(size - at, std::int64_t(block.size())))) < 0)
            break;
    ::close(fd);
    return path;
}

Text_Entry Entry(const char* s) { return {std::int32_t(std::strlen(s) + 1), const_cast<char*>(s)}; }

DllUserInfo User() { return {Entry("bench01"), Entry("Bench User"), Entry("bench-pw")}; }

#ifdef QUELM_BENCH_DIALOGS
// The window that owns the dialogs, and the boxes seen (a box means the case failed: it is answered
// at once, so that the run goes on).
QWidget* g_owner = nullptr;
int g_boxes = 0;

// Installs the program's dialogs for a case and takes them away after it; the job's dialogs are
// freed once the call is back.
class With_Dialogs {
public:
    With_Dialogs() {
        VEQ_Net_Dialogs_Install();
        answer_.setInterval(50);
        QObject::connect(&answer_, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || box->buttons().isEmpty()) continue;
                ++g_boxes;
                std::fprintf(stderr, "box: %s\n", box->text().toStdString().c_str());
                box->buttons().first()->click();
            }
        });
        answer_.start();
    }
    ~With_Dialogs() {
        answer_.stop();
        VEQ_Net_Set_Dialogs({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void After_Call() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    QTimer answer_;
};
#endif

// Times `call` (an export given the owner window, 1 on success) in the benchmark's loop as case
// `which` of `round`, with the program's dialogs installed when `dialogs` is set; `output` (the
// download's case folder) is removed before each call, and the server is idle again at the end of
// each call's time.
template <class Call>
void Run_Calls(benchmark::State& state, bool dialogs, const std::string& which, int round,
               Net_Test::Test_Server& server, const std::string& output, Call call) {
    void* owner = nullptr;
#ifdef QUELM_BENCH_DIALOGS
    std::unique_ptr<With_Dialogs> shown;
    if (dialogs) {
        shown = std::make_unique<With_Dialogs>();
        owner = g_owner;
    }
#endif
    Round_Clock clock(state, dialogs ? which + ", dialogs" : which, round);
    for (auto _ : state) {
        Settle(output, state.range(0));
        clock.Time([&] {
            if (call(owner) != 1) state.SkipWithError(("the " + which + " failed").c_str());
#ifdef QUELM_BENCH_DIALOGS
            if (shown) shown->After_Call();
#endif
            server.Wait_Idle(30000);
        });
    }
}

void Upload(benchmark::State& state, bool dialogs, int round) {
    const std::int64_t size = state.range(0);
    std::string path = Source(size);
    Net_Test::Test_Server server(Net_Test::Serve({}), 30000);
    server.Keep_Content(false);
    Net_Test::Write_Server_Info(Settings_Folder(), server.Port());
    Text_Entry input = Entry(path.c_str());
    DllRunSolverInfo info{};
    info.User = User();
    info.CaseKind = 106;
    info.CaseName = Entry("bench case");
    info.CaseOption = 1;
    info.InputFiles = {&input, 1, 1, 0};
    Run_Calls(state, dialogs, "upload", round, server, std::string(),
              [&](void* owner) { return DLLInterface_RunSolver(&info, owner); });
    const auto uploads = server.Uploads();
    if (uploads.empty() || uploads.back().Files.empty() || uploads.back().Files[0].Received != size)
        state.SkipWithError("the server did not receive the whole file");
    state.SetBytesProcessed(state.iterations() * size);
}

void Download(benchmark::State& state, bool dialogs, int round) {
    const std::int64_t size = state.range(0);
    Net_Test::Service s;
    s.Files = {Net_Test::Pattern_File("result.bin", size)};
    Net_Test::Test_Server server(Net_Test::Serve(s), 30000);
    Net_Test::Write_Server_Info(Settings_Folder(), server.Port());
    const std::string down = Folder() + "down/";
    fs::create_directories(down);
    char name[] = "bench case";
    DllCaseInfo c{};
    c.CaseID = 1;
    c.CaseName = {std::int32_t(sizeof name), name};
    DllUserInfo user = User();
    Run_Calls(state, dialogs, "download", round, server, down + "bench case",
              [&](void* owner) { return DLLInterface_GetFilesInCase(&user, &c, down.c_str(), owner, 1); });
    std::error_code ec;
    if (std::int64_t(fs::file_size(down + "bench case/result.bin", ec)) != size)
        state.SkipWithError("the downloaded file has the wrong size");
    fs::remove_all(down, ec);
    state.SetBytesProcessed(state.iterations() * size);
}

// Writes everything; false on a failed write.
bool Write_All(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// The same bytes over loopback: from the file in 256 KiB pieces to a reader that drops them
// (`to_file` false), or made in memory and sent in 64 KiB writes to a reader that writes them
// through a 1 MiB buffer to a temporary file renamed once complete (`to_file` true).
void Plain_Copy(benchmark::State& state, bool to_file, int round) {
    const std::int64_t size = state.range(0);
    const std::string path = Source(size);
    const std::string copy = Folder() + "plain_copy.bin";
    const std::string temporary = Folder() + ".plain_copy.part";
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    std::vector<char> buffer(256 * 1024), into(64 * 1024), held(1 << 20);
    // The pattern as the test server makes it: one block long enough for any phase of its period.
    constexpr std::size_t Send_Size = 64 * 1024;
    std::string block(Send_Size + 251, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = char(Net_Test::Pattern_Byte(std::int64_t(i)));
    std::int64_t received = 0;
    {
        Round_Clock clock(state, to_file ? "plain download" : "plain upload", round);
        for (auto _ : state) {
            Settle(to_file ? copy : std::string(), size);
            clock.Time([&] {
                std::thread reader([&] {
                    const int fd = ::accept(listener, nullptr, nullptr);
                    const int out =
                        to_file ? ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
                    received = 0;
                    std::size_t used = 0;
                    bool ok = true;
                    for (ssize_t n; ok && (n = ::recv(fd, into.data(), into.size(), 0)) > 0; received += n) {
                        if (!to_file) continue;
                        if (used + std::size_t(n) > held.size()) {
                            ok = Write_All(out, held.data(), used);
                            used = 0;
                        }
                        std::memcpy(held.data() + used, into.data(), std::size_t(n));
                        used += std::size_t(n);
                    }
                    if (out >= 0) {
                        ok = ok && Write_All(out, held.data(), used);
                        ::close(out);
                        if (!ok || std::rename(temporary.c_str(), copy.c_str()) != 0) received = -1;
                    }
                    ::close(fd);
                });
                const int s = ::socket(AF_INET, SOCK_STREAM, 0);
                ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
                if (to_file) {
                    for (std::int64_t at = 0; at < size; at += std::int64_t(Send_Size)) {
                        const auto n =
                            std::size_t(std::min<std::int64_t>(std::int64_t(Send_Size), size - at));
                        if (::send(s, block.data() + at % 251, n, MSG_NOSIGNAL) != ssize_t(n)) break;
                    }
                } else {
                    const int in = ::open(path.c_str(), O_RDONLY);
                    for (ssize_t n; (n = ::read(in, buffer.data(), buffer.size())) > 0;)
                        if (::send(s, buffer.data(), std::size_t(n), MSG_NOSIGNAL) != n) break;
                    ::close(in);
                }
                ::close(s);
                reader.join();
            });
        }
    }
    ::close(listener);
    std::remove(copy.c_str());
    if (received != size) state.SkipWithError("the plain copy lost bytes");
    state.SetBytesProcessed(state.iterations() * size);
}

// The 100 MB and 1 GB cases run a set number of iterations, the same for both sides; the smaller
// ones as many as the benchmark library takes.
void Register(const char* name, std::int64_t size, const std::function<void(benchmark::State&)>& run) {
    auto* b =
        benchmark::RegisterBenchmark(name, run)->Arg(size)->Unit(benchmark::kMillisecond)->UseManualTime();
    if (size >= 100000000) b->Iterations(size >= 1000000000 ? 3 : 5);
}

// The lowest, middle and highest of the rounds' times, in ms.
std::string Spread(std::vector<double> t) {
    if (t.empty()) return "-";
    std::sort(t.begin(), t.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.3g / %.3g / %.3g ms", t.front() * 1e3, t[t.size() / 2] * 1e3,
                  t.back() * 1e3);
    return text;
}

// Round by round, how fast `a` ran against `b` (b's time over a's), in per cent.
std::string Shares(const std::vector<double>& a, const std::vector<double>& b) {
    std::string text;
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
        if (a[k] <= 0 || b[k] <= 0) continue;
        char share[16];
        std::snprintf(share, sizeof share, "%s%.0f %%", text.empty() ? "" : ", ", 100.0 * b[k] / a[k]);
        text += share;
    }
    return text.empty() ? "-" : text;
}

void Print_Summary(const std::vector<std::int64_t>& sizes, bool dialogs) {
    std::printf("\nlibrary upload: the file read in 256 KiB pieces, sent in 1024-byte frames to the test "
                "server, which takes the frames apart and drops them; plain upload: the file read in "
                "256 KiB pieces, each sent in one write to a reader that drops it\n"
                "library download: the test server sends made bytes in 64 KiB frames, the library writes "
                "them through a 1 MiB buffer to a temporary file renamed once complete; plain download: "
                "made bytes sent in 64 KiB writes, written through a 1 MiB buffer to a temporary file "
                "renamed once complete\n"
                "both: no sync within the time; before each iteration, untimed, the previous output "
                "removed and the file system synced (syncfs), then %s\n",
                g_cold ? "3 s of waiting, so that freed memory has gone back to a virtual machine's host"
                       : "as many bytes as the case moves written to a scratch file and removed, so that "
                         "the case writes into memory just freed");
    std::printf("\nrounds (a round's time: the median of its iterations; 5 at 100 MB, 3 at 1 GB): lowest / "
                "middle / highest time; round by round the library's rate as a share of its plain copy's%s\n",
                dialogs ? ", and with the dialogs as a share of without" : "");
    for (std::int64_t size : sizes) {
        for (const char* way : {"upload", "download"}) {
            const std::string plain = std::string("plain ") + way;
            const auto& library = g_times[{way, size}];
            const auto& copy = g_times[{plain, size}];
            if (library.empty() && copy.empty()) continue; // left out by a filter
            std::printf("%lld bytes, %s: %s; plain copy %s; library/copy %s\n", static_cast<long long>(size),
                        way, Spread(library).c_str(), Spread(copy).c_str(), Shares(library, copy).c_str());
            if (!dialogs) continue;
            const auto& shown = g_times[{std::string(way) + ", dialogs", size}];
            std::printf("%lld bytes, %s with dialogs: %s; dialogs/library %s\n", static_cast<long long>(size),
                        way, Spread(shown).c_str(), Shares(shown, library).c_str());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    bool with_gb = false;
    int rounds = 3;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--with_1gb") == 0) {
            with_gb = true;
        } else if (std::strcmp(argv[i], "--cold") == 0) {
            g_cold = true;
        } else if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            rounds = std::max(1, std::atoi(argv[i] + 9));
        } else {
            args.push_back(argv[i]);
        }
    }
    int n = int(args.size());
    Scoped_Settings_Env env;
    g_env = &env;
    fs::create_directories(Folder());
    VEQ_Net_Set_Dialogs({}); // the cases without dialogs: no dialog, no waiting for one
    bool dialogs = false;
#ifdef QUELM_BENCH_DIALOGS
    // The dialogs are drawn off screen where no display is given.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QApplication app(qt_argc, qt_argv);
    QWidget owner;
    owner.resize(640, 480);
    owner.show();
    g_owner = &owner;
    dialogs = true;
#endif
    std::vector<std::int64_t> sizes = {1000000, 100000000};
    if (with_gb) sizes.push_back(1000000000);
    // Round by round, each library case beside its plain copy.
    for (int round = 1; round <= rounds; ++round) {
        for (std::int64_t size : sizes) {
            Register("BM_Upload", size, [round](benchmark::State& s) { Upload(s, false, round); });
            Register("BM_Plain_Copy_Upload", size,
                     [round](benchmark::State& s) { Plain_Copy(s, false, round); });
            if (dialogs)
                Register("BM_Upload_Dialogs", size, [round](benchmark::State& s) { Upload(s, true, round); });
            Register("BM_Download", size, [round](benchmark::State& s) { Download(s, false, round); });
            Register("BM_Plain_Copy_Download", size,
                     [round](benchmark::State& s) { Plain_Copy(s, true, round); });
            if (dialogs)
                Register("BM_Download_Dialogs", size,
                         [round](benchmark::State& s) { Download(s, true, round); });
        }
    }
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Print_Summary(sizes, dialogs);
#ifdef QUELM_BENCH_DIALOGS
    if (g_boxes > 0) std::printf("%d boxes were shown: a case failed\n", g_boxes);
    g_owner = nullptr;
#endif
    g_env = nullptr;
    return 0;
}
