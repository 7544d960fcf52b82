// What the program keeps about the online simulation service (Velquon), to which the online edition
// hands its jobs instead of running the solvers locally: the log-in state and texts, the user's cases
// on the service as the online pane lists them, the files of the case being started, the download
// folder, and the record that locates and feeds the outside VPN client program. The pane's widgets
// belong to the user interface.
//
// The service password and the VPN password live in memory only: every reset that empties them
// overwrites all their bytes, so does the end of the program, and nothing writes them to the log.
#pragma once

#include "base/typed_array.h"
#include "model/records/secret_text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The edition the program runs as: 0 offline, anything else online. The build chooses it (the CMake
// setting QUELM_EDITION); nothing in the program changes it and no module reset touches it. Tests set it
// to run the paths of the other edition (the close, exit and log-in of the online one) in the same
// build; the online edition's start test links a definition of its own (tests/app/online_edition.cpp).
#ifndef QUELM_EDITION
#define QUELM_EDITION 0
#endif
extern std::int32_t Edition;

constexpr int VEQ_TEXT_LENGTH = 261;
constexpr int VEQ_TIME_LENGTH = 20;
constexpr int VEQ_MESSAGE_LENGTH = 1024;
constexpr int VEQ_CHANGED_COUNT = 14;
constexpr int VEQ_COLUMN_COUNT = 7;
constexpr int VEQ_OPTION_COUNT = 7;
constexpr const char* VEQ_VPN_EXE_DEFAULT = "FortiSSLVPNclient.exe";

// Online_State: how far the log-in of the online edition went.
constexpr std::int32_t VEQ_LOGIN_FAILED = -1; // the VPN was started but the network stayed silent
constexpr std::int32_t VEQ_LOGIN_OFFLINE = 0; // working offline
constexpr std::int32_t VEQ_LOGIN_GIVEN = 1;   // credentials given
constexpr std::int32_t VEQ_LOGIN_PENDING = 2; // credentials incomplete, the log-in dialog pending

// CaseState, as the pane shows it; the service's own codes are translated when a listing is merged.
constexpr std::int8_t VEQ_CASE_READY = 0;
constexpr std::int8_t VEQ_CASE_RUNNING = 1;
constexpr std::int8_t VEQ_CASE_SUCCESS = 2;
constexpr std::int8_t VEQ_CASE_ERROR = 3;
constexpr std::int8_t VEQ_CASE_CANCELLED = 4;

// Positions of a case's Changed flags, one per displayed field: 1 = changed since the row was last
// refreshed.
enum VEQ_Changed_Flag : int {
    VEQ_CHANGED_IMAGE = 0,
    VEQ_CHANGED_NAME = 1,
    VEQ_CHANGED_PERCENT = 2,
    VEQ_CHANGED_RUN_TIME = 3,
    VEQ_CHANGED_SIZE = 4,
    VEQ_CHANGED_KIND = 5,
    VEQ_CHANGED_ID = 7,
    VEQ_CHANGED_MESSAGE = 8,
    VEQ_CHANGED_SIZE_DETAILS = 9,
    VEQ_CHANGED_START_END = 10, // 6 and 11 to 13 are not used
};

// One case of the user on the service. A default-constructed case is the new case of a resize.
struct VEQ_Case {
    std::int32_t CaseID = 0;  // the case's identifier on the service
    std::int8_t CaseKind = 0; // analysis kind 1, 2, 3, 6, 7 or 8; other values unknown
    std::int8_t CaseOption = 0;
    std::int8_t Percent = 0; // progress, 0 to 100
    std::int8_t CaseState = VEQ_CASE_ERROR;
    std::int32_t DataSize = 0; // result size in units of 1000 bytes, as the service reports it
    std::int32_t ServerValue = 0;
    Fixed_Text<VEQ_TEXT_LENGTH> CaseName;
    Fixed_Text<VEQ_TIME_LENGTH> Runtime;   // computed from StartTime and EndTime
    Fixed_Text<VEQ_TIME_LENGTH> StartTime; // "YYYY-MM-DD hh:mm:ss"
    Fixed_Text<VEQ_TIME_LENGTH> EndTime;
    Fixed_Text<VEQ_MESSAGE_LENGTH> Message;
    std::int64_t Size = 0;                        // bytes: DataSize * 1000
    std::int32_t Spare_I4[2] = {};                // carried and copied; not used
    std::int16_t Date_Time[8] = {};               // carried and copied; not used
    std::uint8_t Changed[VEQ_CHANGED_COUNT] = {}; // positions: VEQ_Changed_Flag
};

// A file of the case being started: its folder (with the trailing '/') and its name.
struct VEQ_Run_File {
    Fixed_Text<VEQ_TEXT_LENGTH> Folder;
    Fixed_Text<VEQ_TEXT_LENGTH> Name;
};

// The project's files that a run on the service takes, by role. They are uploaded in the order
// project, information, condition, list.
struct VEQ_Run_Files {
    VEQ_Run_File Project;
    VEQ_Run_File Condition;
    VEQ_Run_File Information;
    VEQ_Run_File Result;
    VEQ_Run_File Post;
    VEQ_Run_File List;
};

// Where the outside VPN client program is and whom it connects.
struct VEQ_VPN_Record {
    Fixed_Text<VEQ_TEXT_LENGTH> VPN_Folder; // install folder of the client, with the trailing '/'
    Fixed_Text<VEQ_TEXT_LENGTH> VPN_Exe{std::string_view(VEQ_VPN_EXE_DEFAULT)}; // the client's file name
    Fixed_Text<VEQ_TEXT_LENGTH> VPN_User;
    Secret_Text<VEQ_TEXT_LENGTH> VPN_Password;
};

// The deployment's settings of the online edition, kept in area "VEQ": where the VPN client program
// is, which gateway it connects to and what the connectivity checks probe. Nothing is compiled in:
// the texts stay empty until configured, the times and the port are the program's standard ones. No
// secret among them. No module reset touches them.
struct VEQ_Settings_Record {
    Fixed_Text<VEQ_TEXT_LENGTH> VPN_Client_Path; // absolute path of the VPN client program
    Fixed_Text<VEQ_TEXT_LENGTH> VPN_Gateway;     // host name or address; the client gets ":10443" after it
    Fixed_Text<VEQ_TEXT_LENGTH> VPN_Check_Host;  // IPv4 address inside the private network
    // Public hosts the internet check tries in this order, each "name" or "name:port".
    std::vector<std::string> Internet_Check_Hosts;
    Fixed_Text<VEQ_TEXT_LENGTH> VEQ_Web_Site; // the service's web site, offered by the start choice
    // Milliseconds the connect wait gives the private network to answer: 106 ticks of 300 ms.
    std::int32_t VPN_Connect_Wait = 31800;
    std::int32_t Probe_Timeout = 1000; // milliseconds one probe waits for its answer
    // TCP port probed where the system allows no ICMP socket (and for hosts listed without a port):
    // the service's port.
    std::int32_t Probe_Port = 9807;
};

// A default-constructed record holds the values VEQ_Init gives.
struct VEQ_Module_Record {
    std::int32_t Online_State = VEQ_LOGIN_GIVEN;
    Fixed_Text<VEQ_TEXT_LENGTH> UserID;    // "User ID:"
    Secret_Text<VEQ_TEXT_LENGTH> Password; // "&Password:"
    Fixed_Text<VEQ_TEXT_LENGTH> UserName;  // "&Name:"
    std::uint8_t AutoLogin = 0;            // "&Enable Automatic Login"; nothing acts on it
    Typed_Array<VEQ_Case> Case;            // the user's cases in list order, numbered from 1
    std::int32_t nCase = 0;
    std::uint8_t List_Options[VEQ_OPTION_COUNT] = {1, 1, 1, 1, 1, 1, 1}; // no reader
    // Widths of the case-list columns; the layout uses 1 to 6. Kept under "Monitor_widSubItem".
    std::int32_t widSubItem[VEQ_COLUMN_COUNT] = {};
    std::int32_t iCase = 0;       // selected row, from 1; 0 none
    std::int32_t iCase_Prev = 0;  // the row selected before the last change
    std::uint8_t Redraw_Lock = 0; // set while the case-list page sets column widths itself
    // The case being started on the service, filled by the run command.
    std::int32_t Run_Kind = 0; // 1 2-D flow, 2 2-D coupled, 6 3-D flow, 7 3-D coupled
    VEQ_Run_Files Run_Files;
    Fixed_Text<VEQ_TEXT_LENGTH> Run_Picture_Folder; // holds the run's preview pictures
    // Folder into which results are downloaded (kept under "Download_Path"); each case goes into its
    // sub-folder named after the case.
    Fixed_Text<VEQ_TEXT_LENGTH> Download_Path;
    Fixed_Text<VEQ_TEXT_LENGTH> Open_File; // the downloaded case's file name, extension included
    Fixed_Text<VEQ_TEXT_LENGTH> Open_Path; // its full path, offered for opening
    VEQ_VPN_Record VPN;
    std::int32_t Connection[2] = {}; // state of the connection to the service; no reader
    VEQ_Settings_Record Settings;    // read from the settings stores; VEQ_Init leaves it
};

// The process-wide online module.
extern VEQ_Module_Record VEQ_Module;

// Deletes every row of the online case list. Calls the sink that the user interface registered;
// nothing happens while none is.
void VEQ_List_Clear();

// Registers the sink that VEQ_List_Clear calls (an empty function removes it).
void VEQ_Set_List_Clear_Sink(std::function<void()> sink);

// Log-in state 1 (credentials given); the VPN record as VEQ_Reset_VPN_Path leaves it; UserID,
// Password and UserName empty (the password overwritten); AutoLogin 0; the case list released with
// nCase 0; the list options as VEQ_Reset_Options leaves them; the connection integers 0. The run
// files, the download folder, the open fields and the settings stay.
void VEQ_Init(VEQ_Module_Record& module);

// VPN_Folder, VPN_User and VPN_Password empty (the password overwritten), VPN_Exe the client's
// standard name "FortiSSLVPNclient.exe".
void VEQ_Reset_VPN_Path(VEQ_VPN_Record& vpn);

// All four VPN texts empty, the password overwritten.
void VEQ_Clear_VPN_Path(VEQ_VPN_Record& vpn);

// Releases the case list; nCase = 0.
void VEQ_Free_Cases(VEQ_Module_Record& module);

// The seven option flags 1; the column widths, the selection counters and the redraw lock 0.
void VEQ_Reset_Options(VEQ_Module_Record& module);

// Sizes the case list to n cases keeping the first min(old, n) (moved whole); new cases are default
// cases (CaseState 3, every Changed flag 0). n <= 0 releases; the current extent changes nothing.
// nCase = the new number of cases.
void VEQ_Resize_Cases(VEQ_Module_Record& module, int n);

// Removes cases first to last (from 1) and closes the gap; nCase = the cases left, and the list is
// released when none is. Nothing happens when last < first, first < 1 or last > nCase.
void VEQ_Delete_Cases(VEQ_Module_Record& module, int first, int last);

// Copies one case record, all fields.
void VEQ_Copy_Case(const VEQ_Case& from, VEQ_Case& to);
