// The network library's upload and download of one-file cases of 1 MB and 100 MB (1 GB with
// --with_1gb) through its exports against the tests' server on 127.0.0.1, without dialogs, beside a
// plain socket copy of the same bytes over loopback in the same run that does the same work: for
// the upload the file read and sent in 64 KiB writes to a reader that throws the bytes away (as the
// test server does with an upload); for the download the bytes made in memory (as the test server
// makes them) and sent in 64 KiB writes to a reader that writes them to a file in the download
// folder (as the library does). The upload goes out in the protocol's 1024-byte frames; the server
// sends downloads in 64 KiB frames. Files live in a folder under /tmp, removed afterwards.
#include <benchmark/benchmark.h>

#include "netclient/veq_net_dialogs.h"
#include "netclient/veq_net_module.h"
#include "platform/folders.h"
#include "tests/netclient/test_server.h"
#include "tests/platform/settings_env.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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

void BM_Upload(benchmark::State& state) {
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
    for (auto _ : state) {
        if (DLLInterface_RunSolver(&info, nullptr) != 1) state.SkipWithError("the upload failed");
        server.Wait_Idle(30000);
    }
    const auto uploads = server.Uploads();
    if (uploads.empty() || uploads.back().Files.empty() || uploads.back().Files[0].Received != size)
        state.SkipWithError("the server did not receive the whole file");
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_Download(benchmark::State& state) {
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
    for (auto _ : state) {
        if (DLLInterface_GetFilesInCase(&user, &c, down.c_str(), nullptr, 1) != 1)
            state.SkipWithError("the download failed");
        server.Wait_Idle(30000);
    }
    std::error_code ec;
    if (std::int64_t(fs::file_size(down + "bench case/result.bin", ec)) != size)
        state.SkipWithError("the downloaded file has the wrong size");
    fs::remove_all(down, ec);
    state.SetBytesProcessed(state.iterations() * size);
}

// The same bytes over loopback in 64 KiB writes: from the file to a reader that drops them
// (`to_file` false), or made in memory to a reader that writes them to a file (`to_file` true).
void Plain_Copy(benchmark::State& state, bool to_file) {
    const std::int64_t size = state.range(0);
    const std::string path = Source(size);
    const std::string copy = Folder() + "plain_copy.bin";
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    std::vector<char> buffer(64 * 1024), into(64 * 1024);
    // The pattern as the test server makes it: one block long enough for any phase of its period.
    std::string block(buffer.size() + 251, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = char(Net_Test::Pattern_Byte(std::int64_t(i)));
    std::int64_t received = 0;
    for (auto _ : state) {
        std::thread reader([&] {
            const int fd = ::accept(listener, nullptr, nullptr);
            const int out = to_file ? ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
            received = 0;
            for (ssize_t n; (n = ::recv(fd, into.data(), into.size(), 0)) > 0; received += n)
                if (to_file && ::write(out, into.data(), std::size_t(n)) != n) break;
            if (out >= 0) ::close(out);
            ::close(fd);
        });
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        if (to_file) {
            for (std::int64_t at = 0; at < size; at += std::int64_t(buffer.size())) {
                const auto n = std::size_t(std::min<std::int64_t>(std::int64_t(buffer.size()), size - at));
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
    }
    ::close(listener);
    std::remove(copy.c_str());
    if (received != size) state.SkipWithError("the plain copy lost bytes");
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_Plain_Copy_Upload(benchmark::State& state) { Plain_Copy(state, false); }
void BM_Plain_Copy_Download(benchmark::State& state) { Plain_Copy(state, true); }

void Sizes(benchmark::internal::Benchmark* b, bool with_gb) {
    b->Arg(1000000)->Arg(100000000);
    if (with_gb) b->Arg(1000000000);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

int main(int argc, char** argv) {
    bool with_gb = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--with_1gb") == 0) {
            with_gb = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    int n = int(args.size());
    Scoped_Settings_Env env;
    g_env = &env;
    fs::create_directories(Folder());
    VEQ_Net_Set_Dialogs({}); // headless: no dialog, no waiting for one
    Sizes(benchmark::RegisterBenchmark("BM_Upload", BM_Upload), with_gb);
    Sizes(benchmark::RegisterBenchmark("BM_Download", BM_Download), with_gb);
    Sizes(benchmark::RegisterBenchmark("BM_Plain_Copy_Upload", BM_Plain_Copy_Upload), with_gb);
    Sizes(benchmark::RegisterBenchmark("BM_Plain_Copy_Download", BM_Plain_Copy_Download), with_gb);
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_env = nullptr;
    return 0;
}
