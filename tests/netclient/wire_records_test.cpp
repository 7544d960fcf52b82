// The protocol's records byte by byte, and the checks on what the server sends.
#include <gtest/gtest.h>

#include <cstring>

#include "netclient/net_wire.h"
#include "tests/netclient/net_unit_support.h"

namespace {

// Takes all `size` bytes, zeros included, so a comparison covers the terminator and not just the
// text.
std::string Field(const unsigned char* p, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(p), size);
}

// Copies characters without a terminator and without a bounds check, so each text must be at least
// one byte shorter than its field.
void Fill_User(Net_User& user, const std::string& id, const std::string& name, const std::string& password) {
    std::memcpy(user.UserID, id.data(), id.size());
    std::memcpy(user.UserName, name.data(), name.size());
    std::memcpy(user.Password, password.data(), password.size());
}

TEST(Net_Wire_Records, RequestsCarryTheUserBlockAndTheirKindsFields) {
    Net_User user;
    const std::string name(39, 'n'); // the longest name: its terminator is the field's last byte
    Fill_User(user, "id-19-bytes-long-xx", name, "pw-11-bytes");
    Request_Fields fields;
    fields.CaseKind = 101;
    fields.CaseName = "case 1";
    fields.CaseOption = 1;
    // Needs more than 32 bits, so a total cut to 32 bits on its way into the record would fail the
    // check.
    fields.Total = 0x123456789A;
    fields.CaseID = 77;
    // The sizes grow from the 80-byte user block: 84 adds a case ID, 104 adds the user ID again
    // after it.
    const struct {
        std::int32_t kind;
        std::size_t size;
    } kinds[] = {
        {JOB_START, 352}, {JOB_CASE_LIST, 80}, {JOB_DOWNLOAD, 104}, {JOB_DELETE, 84}, {JOB_CANCEL, 84}};
    for (const auto& k : kinds) {
        unsigned char out[START_REQUEST_SIZE];
        // The non-zero fill exposes any byte the builder leaves unwritten, such as the reserved
        // first four or the end of the case name field.
        std::memset(out, 0xEE, sizeof out);
        ASSERT_EQ(Build_Request_Record(k.kind, user, fields, out), k.size) << k.kind;
        EXPECT_EQ(Le32(out), 0);
        EXPECT_EQ(Le32(out + 4), k.kind);
        EXPECT_EQ(Field(out + 8, 40), name + '\0');
        // The zero is appended as a character because a literal with \0 inside would be cut there
        // when made into a string. Eleven characters and the zero fill the 12 bytes exactly.
        EXPECT_EQ(Field(out + 48, 12), std::string("pw-11-bytes") + '\0');
        EXPECT_EQ(Field(out + 60, 20), std::string("id-19-bytes-long-xx") + '\0');
        if (k.kind == JOB_START) {
            EXPECT_EQ(Le32(out + 80), 101);
            EXPECT_EQ(Field(out + 84, 7), std::string("case 1") + '\0');
            // The case name field is 84 to 339, so this is its last byte and must be zero.
            EXPECT_EQ(out[339], 0);
            EXPECT_EQ(Le32(out + 340), 1);
            EXPECT_EQ(Net_Get_I64(out + 344), 0x123456789A);
        } else if (k.kind != JOB_CASE_LIST) {
            EXPECT_EQ(Le32(out + 80), 77);
        }
        if (k.kind == JOB_DOWNLOAD) {
            EXPECT_EQ(Field(out + 84, 20), Field(out + 60, 20));
        }
    }
    unsigned char out[START_REQUEST_SIZE];
    // 11 is the kind of the upload header, which has its own builder; a kind that is no request
    // gives size 0.
    EXPECT_EQ(Build_Request_Record(11, user, fields, out), 0u);
    // One character too many: 256 fill the field and leave no room for the terminator, so the
    // builder refuses instead of shortening the name.
    const std::string too_long(256, 'c');
    fields.CaseName = too_long;
    EXPECT_EQ(Build_Request_Record(JOB_START, user, fields, out), 0u);
}

TEST(Net_Wire_Records, TheClientsRecordsInsideAConversation) {
    unsigned char upload[UPLOAD_HEADER_SIZE];
    ASSERT_TRUE(Build_Upload_Header("me", "case 1", 4, 2, upload));
    EXPECT_EQ(Le32(upload + 4), 11);
    EXPECT_EQ(Field(upload + 8, 3), std::string("me") + '\0');
    EXPECT_EQ(Field(upload + 28, 7), std::string("case 1") + '\0');
    EXPECT_EQ(Le32(upload + 284), 4);
    EXPECT_EQ(Le32(upload + 296), 2);
    // The eight bytes between the two counts must be zero.
    EXPECT_EQ(Net_Get_I64(upload + 288), 0);

    unsigned char start[START_RECORD_SIZE];
    ASSERT_TRUE(Build_Start_Record("me", "case 1", start));
    EXPECT_EQ(Le32(start + 4), 3);
    EXPECT_EQ(Field(start + 28, 7), std::string("case 1") + '\0');

    unsigned char header[FILE_TRANSFER_HEADER_SIZE];
    // 255 is the longest name accepted, with the terminator in byte 255; one more character is
    // refused below, as is a negative size.
    ASSERT_TRUE(Build_File_Header(std::string(255, 'f'), 250000, header));
    EXPECT_EQ(header[255], 0);
    EXPECT_EQ(Net_Get_I64(header + 256), 250000);
    EXPECT_FALSE(Build_File_Header(std::string(256, 'f'), 1, header));
    EXPECT_FALSE(Build_File_Header("f", -1, header));
}

TEST(Net_Wire_Records, CountsAndSizesFromTheServerAreChecked) {
    const struct {
        std::int32_t count;
        bool sound;
    } counts[] = {{0, true}, {3, true}, {10000, true}, {10001, false}, {-1, false}, {1000000000, false}};
    for (const auto& c : counts) {
        std::int32_t count = 0;
        // Counts from 0 to 10000 are accepted, both ends included. The temporary Bytes lives until
        // the call has returned, so the pointer into it stays valid.
        EXPECT_EQ(Parse_Count_Header(Bytes(12).I32(8, c.count).data.data(), count), c.sound) << c.count;
    }
    // INT64_MAX passes here because the parser refuses only negative totals; ReceiveCaseFiles is
    // what turns down a total beyond the free space.
    const struct {
        std::int32_t count;
        std::int64_t total;
        bool sound;
    } downloads[] = {{0, 0, true},    {2, 5000, true},      {10000, INT64_MAX, true},
                     {-1, 10, false}, {10001, 10, false},   {1000000000, 10, false},
                     {1, -1, false},  {1, INT64_MIN, false}};
    for (const auto& d : downloads) {
        std::int32_t count = 0;
        std::int64_t total = 0;
        EXPECT_EQ(Parse_Download_Header(Bytes(24).I32(8, d.count).I64(16, d.total).data.data(), count, total),
                  d.sound)
            << d.count << " " << d.total;
    }
    std::int64_t size = 0;
    std::string name;
    EXPECT_TRUE(Parse_File_Record(Bytes(272).I64(8, 10).Text(16, "a.dat").data.data(), size, name));
    EXPECT_EQ(name, "a.dat");
    EXPECT_EQ(size, 10);
    EXPECT_FALSE(Parse_File_Record(Bytes(272).I64(8, -1).Text(16, "a.dat").data.data(), size, name));
    // The name fills its field to the last byte, so a parser that looked for the terminator
    // without a limit would run past the record.
    EXPECT_FALSE(
        Parse_File_Record(Bytes(272).I64(8, 1).Text(16, std::string(256, 'a')).data.data(), size, name));
    EXPECT_FALSE(Parse_File_Header(Bytes(264).Text(0, "a").I64(256, -5).data.data(), name, size));
}

TEST(Net_Wire_Records, ACaseRecordsTextsMustEndInsideTheirFields) {
    Bytes record(CASEEX_WIRE_RECORD_SIZE);
    record.I32(8, 5)
        .Text(12, "case 5")
        .I32(268, 106)
        .Text(272, "2014-01-02 03:04")
        .Text(292, "")
        .I32(312, 40);
    record.I32(316, 1).I32(320, 9).I32(324, 1234).I32(328, 1).Text(332, "running");
    CaseEx_Wire_Record r;
    ASSERT_TRUE(Parse_CaseEx_Wire_Record(record.data.data(), r));
    EXPECT_EQ(r.CaseID, 5);
    EXPECT_EQ(r.CaseName, "case 5");
    EXPECT_EQ(r.CaseKind, 106);
    EXPECT_EQ(r.StartTime, "2014-01-02 03:04");
    EXPECT_EQ(r.Progress, 40);
    EXPECT_EQ(r.CaseState, 1);
    EXPECT_EQ(r.ServerValue, 9);
    EXPECT_EQ(r.DataSize, 1234);
    EXPECT_EQ(r.CaseOption, 1);
    EXPECT_EQ(r.Message, "running");
    // Offset and size of the four text fields; each ends where the next field starts, for example
    // 12 + 256 = 268.
    const struct { std::size_t at, size; } fields[] = {{12, 256}, {272, 20}, {292, 20}, {332, 256}};
    for (const auto& f : fields) {
        // A new copy for each pass keeps the other fields sound, so a refusal can come only from
        // the one text without an end.
        Bytes unended = record;
        std::memset(unended.data.data() + f.at, 'x', f.size);
        EXPECT_FALSE(Parse_CaseEx_Wire_Record(unended.data.data(), r)) << f.at;
    }
    Case_Wire_Record s;
    ASSERT_TRUE(Parse_Case_Wire_Record(
        Bytes(280).I32(8, 3).I32(12, 101).I32(16, 2).I32(20, 50).Text(24, "c").data.data(), s));
    EXPECT_EQ(s.CaseID, 3);
    // The three values lie at 12, 16 and 20, so Value[2] is the 50 written at 20. The name follows
    // at 24 and fills the rest of the 280 bytes.
    EXPECT_EQ(s.Value[0], 101);
    EXPECT_EQ(s.Value[2], 50);
    EXPECT_EQ(s.CaseName, "c");
}

TEST(Net_Wire_Records, EveryResultCodeHasItsMessage) {
    const struct {
        std::int32_t code;
        // 0 means there is no message to show, and that covers several negative codes as well as
        // 0. Codes without a text of their own, positive ones and INT32_MIN included, share 1033.
        int message;
    } codes[] = {{0, 0},      {-6, 0},     {-13, 0},     {-21, 0},         {-25, 0},    {-27, 0},
                 {-1, 1017},  {-2, 1018},  {-3, 1019},   {-7, 1020},       {-8, 1021},  {-9, 1022},
                 {-10, 1023}, {-11, 1024}, {-14, 1025},  {-16, 1026},      {-17, 1027}, {-18, 1028},
                 {-19, 1029}, {-22, 1030}, {-26, 1031},  {-28, 1053},      {-29, 1054}, {-100, 1032},
                 {-4, 1033},  {-5, 1033},  {-12, 1033},  {-15, 1033},      {-20, 1033}, {-23, 1033},
                 {-24, 1033}, {1, 1033},   {-101, 1033}, {INT32_MIN, 1033}};
    for (const auto& c : codes) EXPECT_EQ(ResultCodeToMessage(c.code), c.message) << c.code;
}

} // namespace
