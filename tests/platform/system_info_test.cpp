/*
 * Checks the system report and the print set-up, both of which fill global records and log what
 * they found. The fixture saves OS and captures the log around each of its tests, so results are
 * judged by the records and by the exact log lines. Parsers for processor and memory texts are
 * tested on fixed input, independent of the machine. The printer tests install a query in place of
 * a real printer and must take it out again, because it stays installed between tests.
 */
#include "platform/log.h"
#include "platform/system_info.h"
#include "platform/system_report.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

class System_Info : public ::testing::Test {
protected:
    void SetUp() override {
        // Only a copy is taken; OS is not reset, so a test that depends on a starting value sets
        // it itself.
        saved_ = OS;
        Log_Capture(&lines_);
    }
    void TearDown() override {
        // The log holds the address of lines_, which goes away with the fixture, so capturing ends
        // here.
        Log_Capture(nullptr);
        OS = saved_;
    }
    OS_Module saved_;
    std::vector<std::string> lines_;
};

} // namespace

TEST_F(System_Info, ReportFillsTheRecordAndLogsItsLabelsInOrder) {
    // Zero is a value the report cannot leave behind, so a count of at least 1 proves that the
    // field was filled.
    OS.SysInfo.dwNumberOfProcessors = 0;
    Setup_Module_OS(0);

    const std::uint32_t n = OS.SysInfo.dwNumberOfProcessors;
    EXPECT_GE(n, 1u);
    EXPECT_EQ(n, OS_Processor_Count());
    // The standard library may return 0 when it does not know the count, and then there is nothing
    // to compare with.
    if (std::thread::hardware_concurrency() > 0) {
        EXPECT_EQ(n, std::thread::hardware_concurrency());
    }
    EXPECT_GT(OS.SysInfo.dwPageSize, 0u);
    EXPECT_GT(OS.Memory.ullTotalPhys, 0u);
    EXPECT_LE(OS.Memory.ullAvailPhys, OS.Memory.ullTotalPhys);
    EXPECT_FALSE(OS.Version.System.empty());

    // Ten processor lines, the system line, eight memory lines, the closing line. The labels are
    // padded (38, 39 and 26 characters) so that the report's values line up.
    ASSERT_EQ(lines_.size(), 20u);
    const char* labels[] = {"OS.SysInfo.wProcessorArchitecture",
                            "OS.SysInfo.wReserved",
                            "OS.SysInfo.dwPageSize",
                            "OS.SysInfo.lpMinimumApplicationAddress",
                            "OS.SysInfo.lpMaximumApplicationAddress",
                            "OS.SysInfo.dwNumberOfProcessors",
                            "OS.SysInfo.dwProcessorType",
                            "OS.SysInfo.dwAllocationGranularity",
                            "OS.SysInfo.wProcessorLevel",
                            "OS.SysInfo.wProcessorRevision"};
    for (int k = 0; k < 10; ++k) {
        std::string label = labels[k];
        // The longest label, lpMaximumApplicationAddress with its prefix, is exactly 38
        // characters, so resize only ever adds blanks here and cuts no label short.
        label.resize(k < 5 ? 38 : 39, ' ');
        EXPECT_EQ(lines_[k].substr(0, label.size() + 1), label + " ") << lines_[k];
    }
    std::string cores = "OS.SysInfo.dwNumberOfProcessors";
    cores.resize(39, ' ');
    EXPECT_EQ(lines_[5], cores + " " + std::to_string(n));
    // rfind with position 0 can only match at the start of the line, so a result of 0 means
    // "begins with".
    EXPECT_EQ(lines_[10].rfind("OS.Version: " + OS.Version.System + " ", 0), 0u) << lines_[10];
    std::string total = "OS.Memory.ullTotalPhys";
    total.resize(26, ' ');
    EXPECT_EQ(lines_[11].rfind("OS.Memory.dwLength         64", 0), 0u) << lines_[11];
    // The memory lines run from index 11 to 18, after ten processor lines and the system line. The
    // total is the third of them, hence 13.
    EXPECT_EQ(lines_[13], total + " " + std::to_string(OS.Memory.ullTotalPhys));
    EXPECT_EQ(lines_[18].rfind("OS.Memory.ullAvailVirtual", 0), 0u);
    EXPECT_EQ(lines_[19], " Setup_Module_OS 0");
}

TEST(System_Info_Texts, ProcessorAndMemoryFromProcTexts) {
    // Both start at 9, which the parser has to overwrite whether it succeeds or fails.
    std::uint16_t level = 9;
    std::uint16_t revision = 9;
    EXPECT_TRUE(OS_Processor_From_Cpuinfo("processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n"
                                          "model\t\t: 158\nmodel name\t: Some CPU\nstepping\t: 10\n",
                                          level, revision));
    EXPECT_EQ(level, 6);
    // Model in the upper byte and stepping in the lower: 158 * 256 + 10 = 40458. The "model name"
    // line must not be taken for "model".
    EXPECT_EQ(revision, (158 << 8) | 10);
    EXPECT_FALSE(OS_Processor_From_Cpuinfo("processor : 0\nBogoMIPS : 50.00\n", level, revision));
    // A text without a processor family is a failure, and it also clears the 6 left by the call
    // before.
    EXPECT_EQ(level, 0);

    OS_Memory_Status m;
    ASSERT_TRUE(OS_Memory_From_Meminfo("MemTotal:       1000 kB\nMemFree:  100 kB\nMemAvailable:   250 kB\n"
                                       "SwapTotal:  400 kB\nSwapFree: 300 kB\n",
                                       m));
    // The kB figures become bytes by a factor of 1024, so 1000 kB is 1024000. Available memory
    // comes from MemAvailable (250), not from MemFree (100).
    EXPECT_EQ(m.ullTotalPhys, 1024000u);
    EXPECT_EQ(m.ullAvailPhys, 256000u);
    // The page file figures are memory and swap together: 1000 + 400 kB in total, and 250 + 300 kB
    // available.
    EXPECT_EQ(m.ullTotalPageFile, 1024000u + 409600u);
    EXPECT_EQ(m.ullAvailPageFile, 256000u + 307200u);
    // The share in use, in percent: (1000 - 250) * 100 / 1000 = 75.
    EXPECT_EQ(m.dwMemoryLoad, 75u);
    // Without MemTotal there is no usable result, even if other fields are present.
    EXPECT_FALSE(OS_Memory_From_Meminfo("MemFree: 100 kB\n", m));

    struct {
        const char* machine;
        std::uint16_t code;
        std::uint32_t type;
    } cases[] = {{"x86_64", OS_ARCHITECTURE_AMD64, 8664},
                 {"i686", OS_ARCHITECTURE_INTEL, 586},
                 {"aarch64", OS_ARCHITECTURE_ARM64, 0},
                 {"armv7l", OS_ARCHITECTURE_ARM, 0},
                 {"riscv64", OS_ARCHITECTURE_UNKNOWN, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(OS_Architecture_Code(c.machine), c.code) << c.machine;
        EXPECT_EQ(OS_Processor_Type(c.code), c.type) << c.machine;
    }
}

TEST_F(System_Info, WithoutAPrinterTheSetUpKeepsThePrintDefaultsAndLogsNoPrinter) {
    // A program whose query finds no printer, and one without a query.
    int asked = 0;
    for (const bool query : {true, false}) {
        SCOPED_TRACE(query ? "query finds none" : "no query");
        if (query)
            Install_Default_Printer_Query([&asked](std::int32_t, std::int32_t, Print_Default_Printer&) {
                ++asked;
                return false;
            });
        else
            Install_Default_Printer_Query(nullptr);
        lines_.clear();
        // Values that differ from the defaults are planted, so that the checks below show them
        // being written anew in each round.
        Print.PaperSize.cx = 1;
        Print.Orientation = PRINT_PORTRAIT;
        int mode = 0;
        Setup_Module_All(mode);
        // A4 on its side in millimetres, in line with the landscape orientation.
        EXPECT_EQ(Print.PaperSize.cx, 297);
        EXPECT_EQ(Print.PaperSize.cy, 210);
        EXPECT_EQ(Print.Orientation, PRINT_LANDSCAPE);
        EXPECT_EQ(Print.Duplex, PRINT_DUPLEX_HORIZONTAL);
        EXPECT_EQ(Print.hDevMode, 0);
        EXPECT_EQ(Print.hDevNames, 0);
        EXPECT_EQ(Print.Bitmap_Limit, 51200000);
        // The set-up's line once, for the defaults; nothing of a printer.
        ASSERT_EQ(lines_.size(), 22u);
        EXPECT_EQ(lines_[19], " Setup_Module_OS 0");
        EXPECT_EQ(lines_[20], " Setup_Module_Print 0");
        EXPECT_EQ(lines_[21], " Setup_Module_All 0");
    }
    // The query is asked once, in the first round; the second round has none to call, and must get
    // through without it.
    EXPECT_EQ(asked, 1);

    lines_.clear();
    int mode = 2;
    // With mode 2 neither the system nor the print set-up runs, as either would have added lines
    // of its own.
    Setup_Module_All(mode);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0], " Setup_Module_All 2");
}

TEST_F(System_Info, TheDefaultPrinterGivesItsNameKeysAndPaperToTheSetUp) {
    struct Case {
        const char* Name;
        std::int32_t Horz, Vert, Offset_X, Offset_Y;
        std::int32_t Cx, Cy;
    };
    // A4 landscape at 600 dpi with 4.2 mm margins, the same without margins, offsets below ten pixels.
    const Case cases[] = {{"Office", 288, 201, 99, 99, 295, 208},
                          {"Office", 297, 210, 0, 0, 295, 208},
                          {"Office", 200, 100, 9, 19, 198, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Offset_X);
        std::int32_t asked_orientation = 0, asked_duplex = 0;
        Install_Default_Printer_Query(
            [&](std::int32_t orientation, std::int32_t duplex, Print_Default_Printer& p) {
                asked_orientation = orientation, asked_duplex = duplex;
                p.Name = c.Name;
                p.Dev_Mode = 4096, p.Dev_Names = 8192, p.Device = 77;
                p.Horz_Size = c.Horz, p.Vert_Size = c.Vert, p.Offset_X = c.Offset_X, p.Offset_Y = c.Offset_Y;
                return true;
            });
        lines_.clear();
        int mode = 0;
        // Mode 0 runs first to put the defaults in place, because the query must be asked with
        // their orientation and duplex.
        Setup_Module_Print(mode);
        mode = 1;
        Setup_Module_Print(mode);
        // The printer is set up with the defaults' landscape and horizontal duplex.
        EXPECT_EQ(asked_orientation, PRINT_LANDSCAPE);
        EXPECT_EQ(asked_duplex, PRINT_DUPLEX_HORIZONTAL);
        EXPECT_EQ(Print.PaperSize.cx, c.Cx);
        EXPECT_EQ(Print.PaperSize.cy, c.Cy);
        EXPECT_EQ(Print.hDevMode, 4096);
        EXPECT_EQ(Print.hDevNames, 8192);
        // The order is checked too: the printer's lines lie between the line of mode 0 and that of
        // mode 1.
        EXPECT_EQ(lines_, (std::vector<std::string>{
                              " Setup_Module_Print 0", "PrinterName Office", "PD.hDC 77",
                              "Print.PaperSize.cx-Print.PaperSize.cy " + std::to_string(c.Cx) + " " +
                                  std::to_string(c.Cy),
                              "Print.hDevMode-Print.hDevNames 4096 8192", " Setup_Module_Print 1"}));
    }
    // The query refers to variables of the loop that no longer exist, and Print is global. Both
    // are reset so that no later set-up calls the one or starts from the other.
    Install_Default_Printer_Query(nullptr);
    Print = Print_Module();
}

TEST(Print_Setup, PrinterNamesStopAtTheFirstCommaAndAt127BytesOnACharacterBoundary) {
    const std::string long_latin(130, 'a');
    // 42 three-byte characters are 126 bytes; a 43rd would end at byte 129.
    std::string long_cjk;
    for (int k = 0; k < 43; ++k) long_cjk += "\xE5\x8D\xB0";
    // The limit counts bytes: 130 letters are cut to exactly 127, but the three-byte characters
    // stop at 126, because a 127th byte would be a fragment of the next one. A name that starts
    // with a comma becomes empty.
    const struct {
        std::string Name, Kept;
    } cases[] = {{"Office,winspool,Ne00:", "Office"},
                 {"Office", "Office"},
                 {",driver", ""},
                 {long_latin, std::string(127, 'a')},
                 {long_cjk, long_cjk.substr(0, 126)}};
    for (const auto& c : cases) EXPECT_EQ(Print_Setup_Printer_Name(c.Name), c.Kept) << c.Name;
}

TEST_F(System_Info, OtherModesOnlyLogTheirMode) {
    // A planted count that must survive, since mode 1 logs its line without filling the record.
    OS.SysInfo.dwNumberOfProcessors = 77;
    Setup_Module_OS(1);
    EXPECT_EQ(OS.SysInfo.dwNumberOfProcessors, 77u);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0], " Setup_Module_OS 1");
}

TEST_F(System_Info, CountIsOneBeforeTheReport) {
    // A new record is examined instead of the global OS, which an earlier report may have filled.
    // Code that reads the count before any report thus finds 1 and not 0.
    OS_Module fresh;
    EXPECT_EQ(fresh.SysInfo.dwNumberOfProcessors, 1u);
}
