// Whether a host answers: the probe of one IPv4 address (Ping_Host) that tells the VPN's connect wait
// when the private network is up, and the internet check over the configured public hosts that the
// start choice runs.
//
// A probe is an ICMP echo through an unprivileged ICMP datagram socket where the system allows one,
// else a TCP connect to a port (the service's port, VEQ_Module.Settings.Probe_Port). Only an answer
// counts: an echo reply or a completed TCP handshake is the host answering (PING_ANSWERED); an ICMP
// error or a refused connection is an answer with an error status (PING_ERROR_ANSWER); nothing until
// the time limit is no answer (PING_NO_ANSWER). The handshake is answered by the host's system whether
// or not a program ever accepts the connection, as an echo reply is: the question is whether the host
// can be reached, not whether a server reads.
//
// The probes wait at most their time limit (a name look-up: the system resolver's own limits) and
// write nothing to the log themselves, so they may run on any thread. The _Async forms run them on a
// thread of their own for a dialog that polls the future from its timer (future.wait_for(0s)); the
// dialog then writes the result's log lines on its own thread (Ping_Log, Internet_Check_Log).
#pragma once

#include "model/records/online_module.h"

#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

// Ping_Status: what came back.
constexpr int PING_ANSWERED = 1;     // the host answered
constexpr int PING_ERROR_ANSWER = 0; // an answer with an error status
constexpr int PING_NO_ANSWER = -1;   // nothing came back, the request could not be sent, or no socket

// Codes of Ping_Status_Text used by the probes.
constexpr int PING_CODE_SUCCESS = 0;
constexpr int PING_CODE_NET_UNREACHABLE = 11002;
constexpr int PING_CODE_HOST_UNREACHABLE = 11003;
constexpr int PING_CODE_PROTOCOL_UNREACHABLE = 11004;
constexpr int PING_CODE_PORT_UNREACHABLE = 11005;
constexpr int PING_CODE_PACKET_TOO_BIG = 11009;
constexpr int PING_CODE_TIMED_OUT = 11010;
constexpr int PING_CODE_BAD_ROUTE = 11012;
constexpr int PING_CODE_TTL_EXPIRED_TRANSIT = 11013;
constexpr int PING_CODE_TTL_EXPIRED_REASSEMBLY = 11014;
constexpr int PING_CODE_PARAMETER_PROBLEM = 11015;
constexpr int PING_CODE_SOURCE_QUENCH = 11016;
constexpr int PING_CODE_GENERAL_FAILURE = 11050;

enum class Ping_Method {
    Auto, // ICMP where the system allows the socket, else TCP
    Icmp,
    Tcp,
};

struct Ping_Request {
    std::array<std::uint8_t, 4> Address{};
    int Port = 9807;       // of the TCP probe
    int Timeout_ms = 1000; // the longest wait for the answer
    Ping_Method Method = Ping_Method::Auto;
};

struct Ping_Result {
    int Status = PING_NO_ANSWER;    // Ping_Status
    int Code = PING_CODE_TIMED_OUT; // Ping_Status_Text's code
    int Round_Trip_ms = 0;
    Ping_Method Method = Ping_Method::Icmp; // the probe that ran (Icmp or Tcp)
    std::vector<std::string> Log;           // lines for the program log
};

// The text of a status code, as the ICMP service words it; "unknown  msg returned" for a code
// without a text.
std::string_view Ping_Status_Text(int code);

// The status code of an ICMP error message (type, code); PING_CODE_GENERAL_FAILURE for one without
// a code of its own.
int Ping_Icmp_Error_Code(int type, int code);

// Probes the address once, waiting at most request.Timeout_ms. Any thread; writes no log.
Ping_Result Ping_Probe(const Ping_Request& request);

// Ping_Probe on a thread of its own (on the calling thread when none can be started).
std::future<Ping_Result> Ping_Probe_Async(const Ping_Request& request);

// Writes a result's lines to the program log. The log's thread (the user interface's) only.
void Ping_Log(const Ping_Result& result);

// Probes the address with the settings' port and time-out (Auto), writes the outcome to the log and
// gives the Ping_Status in status. Blocks for up to the time-out.
void Ping_Host(const std::uint8_t address[4], int& status);

// The probe of VPN_Check_Host with the settings' port and time-out. False, with failure saying why,
// when the check host is not an IPv4 address ("a.b.c.d").
bool Ping_Request_For_Check_Host(const VEQ_Settings_Record& settings, Ping_Request& request,
                                 std::string& failure);

struct Internet_Check_Request {
    std::vector<std::string> Hosts; // "name" or "name:port", tried in this order
    int Default_Port = 9807;        // of a host listed without a port
    int Timeout_ms = 1000;          // per probe
    Ping_Method Method = Ping_Method::Auto;
};

struct Internet_Check_Result {
    int Result = 0; // 1 when a host resolved and gave no error answer
    std::vector<std::string> Log;
};

// The request from the settings (Internet_Check_Hosts, Probe_Port, Probe_Timeout).
Internet_Check_Request Internet_Check_Request_From(const VEQ_Settings_Record& settings);

// Tries the hosts in order: each is looked up (its first IPv4 address) and probed; the first whose
// probe does not come back with an error status (answered, or silent until the time limit) gives 1. A
// host that does not resolve, is no host name or gives an error answer moves on to the next; 0 when
// none passed or none is listed. Any thread; writes no log.
Internet_Check_Result Internet_Check_Run(const Internet_Check_Request& request);

// Internet_Check_Run on a thread of its own (on the calling thread when none can be started).
std::future<Internet_Check_Result> Internet_Check_Async(const Internet_Check_Request& request);

// Writes a check's lines to the program log. The log's thread only.
void Internet_Check_Log(const Internet_Check_Result& result);

// The check over VEQ_Module.Settings, logged: 1 when a host passed, else 0. Blocks for up to one
// look-up and one probe per host.
int Internet_Check();
