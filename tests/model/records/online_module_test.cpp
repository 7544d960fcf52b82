#include "model/records/online_module.h"

#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view SERVICE_PASSWORD = "s3cret-Service-PW";
constexpr std::string_view VPN_PASSWORD = "vpn-Pa55word!";

// True when the bytes hold the secret anywhere, even with its first character overwritten.
bool Holds(const void* bytes, std::size_t size, std::string_view secret) {
    const char* p = static_cast<const char*>(bytes);
    const std::string_view tail = secret.substr(1);
    return std::search(p, p + size, tail.begin(), tail.end()) != p + size;
}

template <std::size_t L> void Expect_Empty_Text(const Fixed_Text<L>& text) {
    EXPECT_EQ(text.C[0], '\0');
    for (std::size_t k = 1; k < L; ++k) ASSERT_EQ(text.C[k], ' ') << "byte " << k;
}

VEQ_Case Case_Of(int seed) {
    VEQ_Case c;
    c.CaseID = 100 + seed;
    c.CaseKind = 6;
    c.CaseOption = 1;
    c.Percent = static_cast<std::int8_t>(seed);
    c.CaseState = VEQ_CASE_RUNNING;
    c.DataSize = 7 * seed;
    c.ServerValue = -seed;
    c.CaseName.Set("case" + std::to_string(seed));
    c.Runtime.Set("00:00:0" + std::to_string(seed % 10));
    c.StartTime.Set("2014-01-01 10:00:00");
    c.EndTime.Set("2014-01-01 11:00:00");
    c.Message.Set("Running " + std::to_string(seed));
    c.Size = 7000LL * seed;
    c.Spare_I4[1] = seed;
    c.Date_Time[7] = static_cast<std::int16_t>(seed);
    c.Changed[VEQ_CHANGED_ID] = 1;
    return c;
}

// Every field of a case, for comparing cases whole.
std::string Online_Module_Fields(const VEQ_Case& c) {
    std::string s;
    auto put = [&s](const void* p, std::size_t n) { s.append(static_cast<const char*>(p), n), s += '|'; };
    put(&c.CaseID, 4), put(&c.CaseKind, 1), put(&c.CaseOption, 1), put(&c.Percent, 1), put(&c.CaseState, 1);
    put(&c.DataSize, 4), put(&c.ServerValue, 4), put(c.CaseName.C, sizeof c.CaseName.C);
    put(c.Runtime.C, sizeof c.Runtime.C), put(c.StartTime.C, sizeof c.StartTime.C);
    put(c.EndTime.C, sizeof c.EndTime.C), put(c.Message.C, sizeof c.Message.C), put(&c.Size, 8);
    put(c.Spare_I4, sizeof c.Spare_I4), put(c.Date_Time, sizeof c.Date_Time),
        put(c.Changed, sizeof c.Changed);
    return s;
}

// A record with every field away from its reset value.
void Make_Dirty(VEQ_Module_Record& m) {
    m.Online_State = VEQ_LOGIN_FAILED;
    m.UserID.Set("user01");
    m.Password.Set(SERVICE_PASSWORD);
    m.UserName.Set("A. User");
    m.AutoLogin = 1;
    VEQ_Resize_Cases(m, 3);
    std::fill(std::begin(m.List_Options), std::end(m.List_Options), 0);
    for (int k = 0; k < VEQ_COLUMN_COUNT; ++k) m.widSubItem[k] = 10 * (k + 1);
    m.iCase = 2;
    m.iCase_Prev = 1;
    m.Redraw_Lock = 1;
    m.Run_Kind = 7;
    m.Run_Files.Project.Folder.Set("/w/p/");
    m.Run_Files.List.Name.Set("case1.q3dslf");
    m.Run_Picture_Folder.Set("/w/p/");
    m.Download_Path.Set("/home/u/Downloads/");
    m.Open_File.Set("case1.q3dprj");
    m.Open_Path.Set("/home/u/Downloads/Web/case1.q3dprj");
    m.VPN.VPN_Folder.Set("/opt/vpn/");
    m.VPN.VPN_Exe.Set("other-client");
    m.VPN.VPN_User.Set("vpnuser");
    m.VPN.VPN_Password.Set(VPN_PASSWORD);
    m.Connection[0] = 5, m.Connection[1] = 6;
}

TEST(OnlineModule, InitResetsLoginCasesAndOptionsAndKeepsFilesAndFolders) {
    VEQ_Module_Record& m = VEQ_Module;
    Make_Dirty(m);
    VEQ_Init(m);

    EXPECT_EQ(m.Online_State, VEQ_LOGIN_GIVEN);
    Expect_Empty_Text(m.UserID);
    Expect_Empty_Text(m.Password);
    Expect_Empty_Text(m.UserName);
    EXPECT_EQ(m.AutoLogin, 0);
    EXPECT_FALSE(m.Case.Allocated());
    EXPECT_EQ(m.nCase, 0);
    for (std::uint8_t o : m.List_Options) EXPECT_EQ(o, 1);
    for (std::int32_t w : m.widSubItem) EXPECT_EQ(w, 0);
    EXPECT_EQ(m.iCase, 0);
    EXPECT_EQ(m.iCase_Prev, 0);
    EXPECT_EQ(m.Redraw_Lock, 0);
    EXPECT_EQ(m.Connection[0], 0);
    EXPECT_EQ(m.Connection[1], 0);
    Expect_Empty_Text(m.VPN.VPN_Folder);
    EXPECT_EQ(m.VPN.VPN_Exe.View(), "FortiSSLVPNclient.exe");
    Expect_Empty_Text(m.VPN.VPN_User);
    Expect_Empty_Text(m.VPN.VPN_Password);
    // Untouched by the reset.
    EXPECT_EQ(m.Run_Kind, 7);
    EXPECT_EQ(m.Run_Files.Project.Folder.View(), "/w/p/");
    EXPECT_EQ(m.Run_Files.List.Name.View(), "case1.q3dslf");
    EXPECT_EQ(m.Run_Picture_Folder.View(), "/w/p/");
    EXPECT_EQ(m.Download_Path.View(), "/home/u/Downloads/");
    EXPECT_EQ(m.Open_File.View(), "case1.q3dprj");
    EXPECT_EQ(m.Open_Path.View(), "/home/u/Downloads/Web/case1.q3dprj");
    EXPECT_EQ(Edition, 0); // the build's edition, outside the record
}

TEST(OnlineModule, StartValuesAreTheResetValues) {
    const VEQ_Module_Record fresh;
    VEQ_Module_Record reset;
    Make_Dirty(reset);
    VEQ_Init(reset);
    EXPECT_EQ(fresh.Online_State, reset.Online_State);
    EXPECT_EQ(fresh.VPN.VPN_Exe, reset.VPN.VPN_Exe);
    EXPECT_TRUE(std::equal(std::begin(fresh.List_Options), std::end(fresh.List_Options),
                           std::begin(reset.List_Options)));
    EXPECT_EQ(fresh.Password, reset.Password);
}

// Every reset that empties a password overwrites all of its bytes, and none writes it to the log.
TEST(OnlineModule, ResetsWipePasswordsAndLogNothingOfThem) {
    std::vector<std::string> lines;
    Log_Capture(&lines);

    VEQ_Module_Record m;
    Make_Dirty(m);
    VEQ_Init(m);
    EXPECT_FALSE(Holds(&m, sizeof m, SERVICE_PASSWORD));
    EXPECT_FALSE(Holds(&m, sizeof m, VPN_PASSWORD));

    for (auto reset : {&VEQ_Reset_VPN_Path, &VEQ_Clear_VPN_Path}) {
        VEQ_VPN_Record vpn;
        vpn.VPN_Password.Set(VPN_PASSWORD);
        reset(vpn);
        Expect_Empty_Text(vpn.VPN_Password);
        EXPECT_FALSE(Holds(&vpn, sizeof vpn, VPN_PASSWORD));
    }

    Log_Capture(nullptr);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(SERVICE_PASSWORD), std::string::npos) << line;
        EXPECT_EQ(line.find(VPN_PASSWORD), std::string::npos) << line;
    }
}

// At exit, and whenever a copy of the record goes away, its passwords are overwritten too.
TEST(OnlineModule, DestroyedRecordLeavesNoPassword) {
    alignas(VEQ_Module_Record) unsigned char storage[sizeof(VEQ_Module_Record)];
    VEQ_Module_Record* m = std::construct_at(reinterpret_cast<VEQ_Module_Record*>(storage));
    m->Password.Set(SERVICE_PASSWORD);
    m->VPN.VPN_Password.Set(VPN_PASSWORD);
    ASSERT_TRUE(Holds(storage, sizeof storage, SERVICE_PASSWORD));
    std::destroy_at(m);
    EXPECT_FALSE(Holds(storage, sizeof storage, SERVICE_PASSWORD));
    EXPECT_FALSE(Holds(storage, sizeof storage, VPN_PASSWORD));
}

TEST(OnlineModule, VpnPathResetAndClear) {
    VEQ_VPN_Record vpn;
    vpn.VPN_Folder.Set("/opt/vpn/");
    vpn.VPN_Exe.Set("other-client");
    vpn.VPN_User.Set("vpnuser");
    VEQ_Reset_VPN_Path(vpn);
    Expect_Empty_Text(vpn.VPN_Folder);
    EXPECT_EQ(vpn.VPN_Exe.View(), "FortiSSLVPNclient.exe");
    Expect_Empty_Text(vpn.VPN_User);

    VEQ_Clear_VPN_Path(vpn);
    Expect_Empty_Text(vpn.VPN_Exe);
}

TEST(OnlineModule, ResizeCasesKeepsLeadingCasesAndAddsDefaults) {
    VEQ_Module_Record m;
    VEQ_Resize_Cases(m, 2);
    ASSERT_EQ(m.nCase, 2);
    m.Case(1) = Case_Of(1);
    m.Case(2) = Case_Of(2);

    VEQ_Resize_Cases(m, 4);
    ASSERT_EQ(m.nCase, 4);
    ASSERT_EQ(m.Case.Count(), 4);
    EXPECT_EQ(Online_Module_Fields(m.Case(1)), Online_Module_Fields(Case_Of(1)));
    EXPECT_EQ(Online_Module_Fields(m.Case(2)), Online_Module_Fields(Case_Of(2)));
    for (int i = 3; i <= 4; ++i) {
        const VEQ_Case& added = m.Case(i);
        EXPECT_EQ(Online_Module_Fields(added), Online_Module_Fields(VEQ_Case()));
        EXPECT_EQ(added.CaseState, VEQ_CASE_ERROR); // a pane code; the merge fills it at once
        for (std::uint8_t f : added.Changed) EXPECT_EQ(f, 0);
        EXPECT_EQ(added.CaseName.C[0], '\0');
    }

    m.Case(4) = Case_Of(4);
    VEQ_Resize_Cases(m, 4); // the same size changes nothing
    EXPECT_EQ(Online_Module_Fields(m.Case(4)), Online_Module_Fields(Case_Of(4)));

    VEQ_Resize_Cases(m, 1);
    EXPECT_EQ(m.nCase, 1);
    EXPECT_EQ(Online_Module_Fields(m.Case(1)), Online_Module_Fields(Case_Of(1)));

    VEQ_Resize_Cases(m, 0);
    EXPECT_FALSE(m.Case.Allocated());
    EXPECT_EQ(m.nCase, 0);
    VEQ_Resize_Cases(m, -3);
    EXPECT_EQ(m.nCase, 0);

    VEQ_Resize_Cases(m, 2);
    VEQ_Free_Cases(m);
    EXPECT_FALSE(m.Case.Allocated());
    EXPECT_EQ(m.nCase, 0);
}

TEST(OnlineModule, DeleteCases) {
    struct Case {
        int first, last;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {4, 4, {1, 2, 3}},    {1, 1, {2, 3, 4}},    {2, 3, {1, 4}},       {1, 4, {}},
        {3, 2, {1, 2, 3, 4}}, {0, 1, {1, 2, 3, 4}}, {4, 5, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delete " << c.first << " to " << c.last);
        VEQ_Module_Record m;
        VEQ_Resize_Cases(m, 4);
        for (int i = 1; i <= 4; ++i) m.Case(i) = Case_Of(i);
        VEQ_Delete_Cases(m, c.first, c.last);
        const int n = static_cast<int>(c.kept.size());
        EXPECT_EQ(m.nCase, n);
        ASSERT_EQ(m.Case.Count(), n);
        EXPECT_EQ(m.Case.Allocated(), n > 0);
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(Online_Module_Fields(m.Case(i)), Online_Module_Fields(Case_Of(c.kept[i - 1])));
    }
}

TEST(OnlineModule, CopyCaseCopiesEveryField) {
    const VEQ_Case from = Case_Of(5);
    VEQ_Case to = Case_Of(9);
    VEQ_Copy_Case(from, to);
    EXPECT_EQ(Online_Module_Fields(to), Online_Module_Fields(from));
}

} // namespace
