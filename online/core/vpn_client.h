// The outside VPN client program through which the online edition reaches the simulation service:
// found at the absolute path the deployment configured (VEQ_Module.Settings.VPN_Client_Path), and
// started without a shell with a "connect" or a "disconnect" command.
//
//   connect:    <client> connect -h <VPN_Gateway>:10443 -u <VPN_User>, the VPN password and a line end
//               on its standard input
//   disconnect: <client> disconnect, standard input empty
//
// The password never appears on a command line, in the log or in a message. The client runs in a
// session of its own, with its output discarded and none of the program's descriptors; the program
// waits at most 1000 ms for it, never reads its exit code and never stops it.
//
// The wait dialogs call these. VPN_Connect: VPN_Client_Start(VPN_COMMAND_CONNECT) (finds the client,
// checks the texts, starts it; 0 ends the connect with 0), then the connect wait, which polls
// Ping_Probe_Async on VPN_Check_Host (online/core/connectivity.h): 1 when it answered, else -1.
// VPN_Disconnect: VPN_Client_Find (0 ends it with 0), the disconnect wait, then
// VPN_Client_Start(VPN_COMMAND_DISCONNECT).
//
// User-interface thread only (message boxes, the log, VEQ_Module).
#pragma once

#include "model/records/online_module.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

constexpr std::string_view VPN_COMMAND_CONNECT = "connect";
constexpr std::string_view VPN_COMMAND_DISCONNECT = "disconnect";
constexpr int VPN_GATEWAY_PORT = 10443;
constexpr int VPN_CLIENT_WAIT_MS = 1000;

// 1 when the configured client path names an executable file: VPN.VPN_Folder (with its trailing
// '/') and VPN.VPN_Exe are set from it and the log gets "HDD VEQ.VPN.Path <folder>". 0 otherwise,
// the VPN record unchanged.
int VPN_Find_Default_Folder(VEQ_Module_Record& module = VEQ_Module);

// The search's second step, which tells in the log why the configured path gives no client (none
// configured, not absolute, no executable file) and then empties VPN.VPN_Folder; it ends with the
// line "REG VEQ.VPN.Path <folder>". 1 with the folder set when the path names an executable file.
int VPN_Find_Installed_Folder(VEQ_Module_Record& module = VEQ_Module);

// The client search: VPN_Find_Default_Folder, and VPN_Find_Installed_Folder only when it found
// nothing. Without a client the error box "Could not find VPN install location" is shown and the
// result is 0; 1 when found.
int VPN_Client_Find(VEQ_Module_Record& module = VEQ_Module);

// Whether a gateway or user text may go into the client's arguments: not empty, no blank, quotation
// mark or control character, not beginning with '-' (which the client would take for an option).
bool VPN_Argument_Usable(std::string_view text);

// The client's argument list for a command, the client's path first (VPN.VPN_Folder + VPN.VPN_Exe).
// Empty for a command other than connect or disconnect. Nothing of the password is in it.
std::vector<std::string> VPN_Client_Arguments(std::string_view command, const VEQ_Module_Record& module);

// Starts the client with the command (VPN_COMMAND_CONNECT or VPN_COMMAND_DISCONNECT): the client
// search (with its box), then for connect the gateway and the user checked by VPN_Argument_Usable
// and the password checked for line ends, each refusal in an error box naming the field; then the
// start, logged as "CreateProcess <command> <1 or 0>", and a wait of at most VPN_CLIENT_WAIT_MS for
// the client to end. 1 when the client was started (however it ends), 0 when it was refused or
// could not be started. A client still running after the wait is reaped later, by the next start or
// VPN_Client_Reap.
int VPN_Client_Start(std::string_view command, VEQ_Module_Record& module = VEQ_Module);

// Reaps the clients started earlier that have ended since, without waiting; the number still
// running.
int VPN_Client_Reap();
