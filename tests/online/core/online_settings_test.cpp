#include "model/module_init.h"
#include "model/settings/settings_ini.h"
#include "model/settings/settings_registry.h"
#include "tests/model/settings_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace settings_test;

constexpr std::string_view ONLINE_TEST_PASSWORD = "Vpn-Secret-42x";
constexpr std::string_view ONLINE_TEST_SERVICE_PASSWORD = "Svc-Secret-17y";

class Online_Settings_Test : public Settings_Test {
protected:
    void TearDown() override {
        Secret_Wipe(VEQ_Module.VPN.VPN_Password);
        Secret_Wipe(VEQ_Module.Password);
        Settings_Test::TearDown();
    }
    std::string Online_Settings_Text() const {
        const VEQ_Settings_Record& s = VEQ_Module.Settings;
        return std::string(s.VPN_Client_Path.View()) + "|" + std::string(s.VPN_Gateway.View()) + "|" +
               std::string(s.VPN_Check_Host.View()) + "|" + Settings_Host_List_Text(s.Internet_Check_Hosts) +
               "|" + std::string(s.VEQ_Web_Site.View()) + "|" + std::to_string(s.VPN_Connect_Wait) + "|" +
               std::to_string(s.Probe_Timeout) + "|" + std::to_string(s.Probe_Port);
    }
};

TEST_F(Online_Settings_Test, WrittenInBothFormsWithTheirTextsAndNoSecret) {
    Fill_Settings();
    VEQ_Module.VPN.VPN_User.Set("vpnuser");
    VEQ_Module.VPN.VPN_Password.Set(ONLINE_TEST_PASSWORD);
    VEQ_Module.Password.Set(ONLINE_TEST_SERVICE_PASSWORD);
    const std::string written = Online_Settings_Text();
    Settings_Registry("W");
    Settings_INI("W");

    Profile_File ini;
    ASSERT_EQ(ini.Load(Ini_File()), Profile_Load_Status::Loaded);
    struct Case {
        std::string_view Key, Text;
    } cases[] = {
        {"VPN_Client_Path", "/opt/vpn client/sslvpn"},
        {"VPN_Gateway", "gw.velquon.example"},
        {"VPN_Check_Host", "10.20.30.40"},
        {"Internet_Check_Hosts", "one.example,two.example:443,192.0.2.7"},
        {"VEQ_Web_Site", "https://www.velquon.example/start"},
        {"VPN_Connect_Wait", "45000"},
        {"Probe_Timeout", "750"},
        {"Probe_Port", "9900"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.Find("VEQ", c.Key), std::string(c.Text)) << c.Key;
        Registry_Key key;
        std::string text;
        ASSERT_TRUE(Registry_Open_Key(Registry_Hive::Current_User, "VEQ", key));
        EXPECT_TRUE(Registry_Query_Value(key, c.Key, text)) << c.Key;
        EXPECT_EQ(text, c.Text) << c.Key;
    }
    for (const std::string& file : {Ini_File(), User_Hive()}) {
        const std::string text = Scoped_Settings_Env::Read(file);
        EXPECT_EQ(text.find(ONLINE_TEST_PASSWORD), std::string::npos) << file;
        EXPECT_EQ(text.find(ONLINE_TEST_SERVICE_PASSWORD), std::string::npos) << file;
        EXPECT_EQ(text.find("vpnuser"), std::string::npos) << file;
    }

    // Each form read back on its own gives the same settings.
    for (const char* form : {"registry", "ini"}) {
        SCOPED_TRACE(form);
        VEQ_Module.Settings = VEQ_Settings_Record{};
        if (form == std::string_view("registry")) {
            Settings_Registry("R");
        } else {
            Settings_INI("R");
        }
        EXPECT_EQ(Online_Settings_Text(), written);
    }
}

TEST_F(Online_Settings_Test, AValueThatIsMissingOrUnusableLeavesTheSettingAsItWas) {
    Fill_Settings();
    const std::string before = Online_Settings_Text();
    struct Case {
        std::string Line;
    } cases[] = {
        {"VPN_Gateway="},
        {"VPN_Client_Path=\"\""},
        {"Internet_Check_Hosts= , ,"},
        {"Internet_Check_Hosts=one.example,\"two\""},
        {"VPN_Connect_Wait=299"},
        {"VPN_Connect_Wait=600001"},
        {"Probe_Timeout=abc"},
        {"Probe_Timeout=-5"},
        {"Probe_Port=0"},
        {"Probe_Port=65536"},
        {"Other_Key=1"},
    };
    for (const Case& c : cases) {
        Scoped_Settings_Env::Write(Ini_File(), "[VEQ]\r\n" + c.Line + "\r\n");
        Settings_INI("R");
        EXPECT_EQ(Online_Settings_Text(), before) << c.Line;
    }
    // Usable values at the ends of the ranges are taken.
    Scoped_Settings_Env::Write(Ini_File(),
                               "[VEQ]\r\nVPN_Connect_Wait=300\r\nProbe_Timeout=60000\r\n"
                               "Probe_Port=65535\r\nInternet_Check_Hosts= a.example ,b.example\r\n");
    Settings_INI("R");
    EXPECT_EQ(VEQ_Module.Settings.VPN_Connect_Wait, 300);
    EXPECT_EQ(VEQ_Module.Settings.Probe_Timeout, 60000);
    EXPECT_EQ(VEQ_Module.Settings.Probe_Port, 65535);
    EXPECT_EQ(VEQ_Module.Settings.Internet_Check_Hosts, (std::vector<std::string>{"a.example", "b.example"}));

    // In the registry a value the user's key cannot give comes from the machine's.
    Scoped_Settings_Env::Write(User_Hive(), "[" + Registry_Key_Path("VEQ") + "]\r\nProbe_Port=\"70000\"\r\n");
    Scoped_Settings_Env::Write(Machine_Hive(),
                               "[" + Registry_Key_Path("VEQ") +
                                   "]\r\nProbe_Port=\"9901\"\r\nVPN_Gateway=\"gw2.example\"\r\n");
    Settings_Registry_Read_VEQ();
    EXPECT_EQ(VEQ_Module.Settings.Probe_Port, 9901);
    EXPECT_EQ(VEQ_Module.Settings.VPN_Gateway.View(), "gw2.example");
    EXPECT_EQ(VEQ_Module.Settings.VPN_Check_Host.View(), "10.20.30.40"); // in neither hive
}

TEST_F(Online_Settings_Test, TheFileSettingsOutliveTheModuleResetsAndTheProjectClose) {
    std::string hosts;
    for (int k = 0; k < 20; ++k)
        hosts += (k ? "," : "") + std::string("host") + std::to_string(k) + ".velquon.example";
    ASSERT_GT(hosts.size(), 259u); // longer than a path may be: read whole
    Scoped_Settings_Env::Write(Ini_File(),
                               "[VEQ]\r\nVPN_Gateway=gw.velquon.example\r\nInternet_Check_Hosts=" + hosts +
                                   "\r\nProbe_Port=9900\r\n");
    Settings_INI("R");
    const std::string read = Online_Settings_Text();
    EXPECT_EQ(VEQ_Module.Settings.Internet_Check_Hosts.size(), 20u);
    EXPECT_EQ(Settings_Host_List_Text(VEQ_Module.Settings.Internet_Check_Hosts), hosts);

    // The registry holds none of them: closing the project, or the module's reset, rereads it.
    Init_Module_VEQ(1);
    EXPECT_EQ(Online_Settings_Text(), read);
    Init_Module_VEQ(0);
    EXPECT_EQ(Online_Settings_Text(), read);
    // So the exit's writes keep them.
    Settings_Registry("W");
    Settings_INI("W");
    VEQ_Module.Settings = VEQ_Settings_Record{};
    Settings_INI("R");
    EXPECT_EQ(Online_Settings_Text(), read);
}

} // namespace
