#include "netclient/net_wire.h"

#include <cstring>
#include <strings.h>

void Net_Put_I32(unsigned char* p, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) p[k] = static_cast<unsigned char>(u >> (8 * k));
}

void Net_Put_I64(unsigned char* p, std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    for (int k = 0; k < 8; ++k) p[k] = static_cast<unsigned char>(u >> (8 * k));
}

std::int32_t Net_Get_I32(const unsigned char* p) {
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= std::uint32_t{p[k]} << (8 * k);
    return static_cast<std::int32_t>(u);
}

std::int64_t Net_Get_I64(const unsigned char* p) {
    std::uint64_t u = 0;
    for (int k = 0; k < 8; ++k) u |= std::uint64_t{p[k]} << (8 * k);
    return static_cast<std::int64_t>(u);
}

bool Net_Put_Text(unsigned char* p, std::size_t field, std::string_view text) {
    if (text.size() >= field || text.find('\0') != std::string_view::npos) return false;
    std::memset(p, 0, field);
    std::memcpy(p, text.data(), text.size());
    return true;
}

bool Net_Get_Text(const unsigned char* p, std::size_t field, std::string& text) {
    const void* zero = std::memchr(p, 0, field);
    if (zero == nullptr) return false;
    text.assign(reinterpret_cast<const char*>(p), static_cast<const unsigned char*>(zero) - p);
    return true;
}

Net_User::~Net_User() {
    ::explicit_bzero(UserID, sizeof UserID);
    ::explicit_bzero(UserName, sizeof UserName);
    ::explicit_bzero(Password, sizeof Password);
}

std::size_t Build_Request_Record(std::int32_t kind, const Net_User& user, const Request_Fields& fields,
                                 unsigned char* out) {
    std::size_t size = 0;
    switch (kind) {
    case JOB_START:
        size = START_REQUEST_SIZE;
        break;
    case JOB_CASE_LIST:
        size = LIST_REQUEST_SIZE;
        break;
    case JOB_DOWNLOAD:
        size = DOWNLOAD_REQUEST_SIZE;
        break;
    case JOB_DELETE:
    case JOB_CANCEL:
        size = CASE_REQUEST_SIZE;
        break;
    default:
        return 0;
    }
    std::memset(out, 0, size);
    Net_Put_I32(out + 4, kind);
    // The user's texts are held in their fields already, terminated.
    std::memcpy(out + 8, user.UserName, USER_NAME_FIELD);
    std::memcpy(out + 48, user.Password, PASSWORD_FIELD);
    std::memcpy(out + 60, user.UserID, USER_ID_FIELD);
    out[8 + USER_NAME_FIELD - 1] = out[48 + PASSWORD_FIELD - 1] = out[60 + USER_ID_FIELD - 1] = 0;
    if (kind == JOB_START) {
        Net_Put_I32(out + 80, fields.CaseKind);
        if (!Net_Put_Text(out + 84, CASE_NAME_FIELD, fields.CaseName)) {
            ::explicit_bzero(out, size);
            return 0;
        }
        Net_Put_I32(out + 340, fields.CaseOption);
        Net_Put_I64(out + 344, fields.Total);
    } else if (kind == JOB_DOWNLOAD) {
        Net_Put_I32(out + 80, fields.CaseID);
        std::memcpy(out + 84, user.UserID, USER_ID_FIELD);
        out[84 + USER_ID_FIELD - 1] = 0;
    } else if (kind != JOB_CASE_LIST) {
        Net_Put_I32(out + 80, fields.CaseID);
    }
    return size;
}

bool Build_Upload_Header(std::string_view user_id, std::string_view case_name, std::int32_t first_count,
                         std::int32_t second_count, unsigned char out[UPLOAD_HEADER_SIZE]) {
    std::memset(out, 0, UPLOAD_HEADER_SIZE);
    Net_Put_I32(out + 4, 11);
    if (!Net_Put_Text(out + 8, USER_ID_FIELD, user_id) ||
        !Net_Put_Text(out + 28, CASE_NAME_FIELD, case_name)) {
        return false;
    }
    Net_Put_I32(out + 284, first_count);
    Net_Put_I32(out + 296, second_count);
    return true;
}

bool Build_Start_Record(std::string_view user_id, std::string_view case_name,
                        unsigned char out[START_RECORD_SIZE]) {
    std::memset(out, 0, START_RECORD_SIZE);
    Net_Put_I32(out + 4, 3);
    return Net_Put_Text(out + 8, USER_ID_FIELD, user_id) &&
           Net_Put_Text(out + 28, CASE_NAME_FIELD, case_name);
}

bool Build_File_Header(std::string_view name, std::int64_t size,
                       unsigned char out[FILE_TRANSFER_HEADER_SIZE]) {
    std::memset(out, 0, FILE_TRANSFER_HEADER_SIZE);
    if (size < 0 || !Net_Put_Text(out, FILE_NAME_FIELD, name)) return false;
    Net_Put_I64(out + 256, size);
    return true;
}

Reply_Header Parse_Reply_Header(const unsigned char in[REPLY_HEADER_SIZE]) {
    return {Net_Get_I32(in + 4), Net_Get_I32(in + 8)};
}

bool Parse_Count_Header(const unsigned char in[COUNT_HEADER_SIZE], std::int32_t& count) {
    count = Net_Get_I32(in + 8);
    return count >= 0 && count <= VEQ_NET_MAX_CASES;
}

bool Parse_CaseEx_Wire_Record(const unsigned char in[CASEEX_WIRE_RECORD_SIZE], CaseEx_Wire_Record& r) {
    r.CaseID = Net_Get_I32(in + 8);
    r.CaseKind = Net_Get_I32(in + 268);
    r.Progress = Net_Get_I32(in + 312);
    r.CaseState = Net_Get_I32(in + 316);
    r.ServerValue = Net_Get_I32(in + 320);
    r.DataSize = Net_Get_I32(in + 324);
    r.CaseOption = Net_Get_I32(in + 328);
    return Net_Get_Text(in + 12, CASE_NAME_FIELD, r.CaseName) &&
           Net_Get_Text(in + 272, TIME_FIELD, r.StartTime) && Net_Get_Text(in + 292, TIME_FIELD, r.EndTime) &&
           Net_Get_Text(in + 332, MESSAGE_FIELD, r.Message);
}

bool Parse_Case_Wire_Record(const unsigned char in[CASE_WIRE_RECORD_SIZE], Case_Wire_Record& r) {
    r.CaseID = Net_Get_I32(in + 8);
    for (int k = 0; k < 3; ++k) r.Value[k] = Net_Get_I32(in + 12 + 4 * k);
    return Net_Get_Text(in + 24, CASE_NAME_FIELD, r.CaseName);
}

bool Parse_Download_Header(const unsigned char in[DOWNLOAD_HEADER_SIZE], std::int32_t& count,
                           std::int64_t& total) {
    count = Net_Get_I32(in + 8);
    total = Net_Get_I64(in + 16);
    return count >= 0 && count <= VEQ_NET_MAX_FILES && total >= 0;
}

bool Parse_File_Record(const unsigned char in[FILE_RECORD_SIZE], std::int64_t& size, std::string& name) {
    size = Net_Get_I64(in + 8);
    return size >= 0 && Net_Get_Text(in + 16, FILE_NAME_FIELD, name);
}

bool Parse_File_Header(const unsigned char in[FILE_TRANSFER_HEADER_SIZE], std::string& name,
                       std::int64_t& size) {
    size = Net_Get_I64(in + 256);
    return size >= 0 && Net_Get_Text(in, FILE_NAME_FIELD, name);
}

int ResultCodeToMessage(std::int32_t code) {
    switch (code) {
    case 0:
    case -6:
    case -13:
    case -21:
    case -25:
    case -27:
        return 0;
    case -1:
        return 1017;
    case -2:
        return 1018;
    case -3:
        return 1019;
    case -7:
        return 1020;
    case -8:
        return 1021;
    case -9:
        return 1022;
    case -10:
        return 1023;
    case -11:
        return 1024;
    case -14:
        return 1025;
    case -16:
        return 1026;
    case -17:
        return 1027;
    case -18:
        return 1028;
    case -19:
        return 1029;
    case -22:
        return 1030;
    case -26:
        return 1031;
    case -28:
        return 1053;
    case -29:
        return 1054;
    case -100:
        return 1032;
    default:
        return 1033;
    }
}
