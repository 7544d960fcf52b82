// A fake VPN client for the online edition's tests, and the edition itself for a test's life: the
// client is a shell script in a private folder that notes each start's arguments and standard
// input; its check host is a port on 127.0.0.1 that answers or stays silent, and the waits tick
// quickly.
#pragma once

#include "model/records/online_module.h"
#include "online/core/vpn_client.h"
#include "online/vpn_wait_dialogs.h"
#include "tests/online/core/probe_ports.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The tick of the VPN waits in the tests.
inline constexpr int FAKE_VPN_TICK_MS = 15;

// Runs the program as the given edition for the life of the object.
class Scoped_Edition {
public:
    explicit Scoped_Edition(std::int32_t edition) : old_(Edition) { Edition = edition; }
    ~Scoped_Edition() { Edition = old_; }
    Scoped_Edition(const Scoped_Edition&) = delete;
    Scoped_Edition& operator=(const Scoped_Edition&) = delete;

private:
    std::int32_t old_;
};

// A fake VPN client in a private folder, configured with a gateway and a check host on 127.0.0.1
// whose port answers or stays silent. Each start appends its arguments (each ended by a zero byte,
// the run by a line end) and its standard input. The waits tick quickly and probe by TCP.
class Fake_VPN {
public:
    explicit Fake_VPN(const std::string& folder) : folder_(folder) {
        ::mkdir(folder_.c_str(), 0755);
        const std::string client = folder_ + "sslvpn";
        const int fd = ::open(client.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
        const std::string script =
            "#!/bin/sh\nd='" + folder_ +
            "'\n{ for a in \"$0\" \"$@\"; do printf '%s\\0' \"$a\"; done; printf '\\n'; } "
            ">> \"$d/argv\"\ncat >> \"$d/stdin\"\n";
        EXPECT_EQ(::write(fd, script.data(), script.size()), static_cast<ssize_t>(script.size()));
        ::close(fd);
        timing_ = VPN_Set_Wait_Timing({FAKE_VPN_TICK_MS, Ping_Method::Tcp});
        Configure(VEQ_Module.Settings, true);
    }
    ~Fake_VPN() {
        VPN_Set_Wait_Timing(timing_);
        VEQ_Module.Settings = VEQ_Settings_Record{};
        for (int k = 0; k < 200 && VPN_Client_Reap() > 0; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Fake_VPN(const Fake_VPN&) = delete;
    Fake_VPN& operator=(const Fake_VPN&) = delete;

    void Configure(VEQ_Settings_Record& s, bool answering) const {
        s.VPN_Client_Path.Set(folder_ + "sslvpn");
        s.VPN_Gateway.Set("gw.velquon.example");
        s.VPN_Check_Host.Set("127.0.0.1");
        s.Probe_Port = answering ? ports_.Listening() : ports_.Silent();
        s.Probe_Timeout = 100;
        s.VPN_Connect_Wait = 16 * VPN_WAIT_TICK_MS;
    }
    // The commands of the client's runs, in order ("connect", "disconnect").
    std::vector<std::string> Commands() const {
        std::vector<std::string> commands;
        for (const std::vector<std::string>& run : Runs()) commands.push_back(run.size() > 1 ? run[1] : "");
        return commands;
    }
    std::vector<std::vector<std::string>> Runs() const {
        std::vector<std::vector<std::string>> runs(1);
        for (std::size_t k = 0, end; k < Argv().size(); k = end + 1) {
            end = Argv().find_first_of(std::string("\0\n", 2), k);
            if (end == std::string::npos) break;
            if (Argv()[end] == '\n') {
                runs.emplace_back();
                continue;
            }
            runs.back().push_back(Argv().substr(k, end - k));
        }
        runs.pop_back();
        return runs;
    }
    std::string Argv() const { return Read("argv"); }
    std::string Input() const { return Read("stdin"); }
    void Forget() const {
        ::unlink((folder_ + "argv").c_str());
        ::unlink((folder_ + "stdin").c_str());
    }
    bool Ready() const { return ports_.Ready(); }

private:
    std::string Read(const char* name) const {
        std::string text;
        const int fd = ::open((folder_ + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        ::close(fd);
        return text;
    }
    std::string folder_;
    Probe_Ports ports_;
    VPN_Wait_Timing timing_;
};
