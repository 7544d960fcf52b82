// The 2-D history readers on files from the test writer: loads, torque, power and energy, volume
// change and time step, in files of version 60 and older ones, with their unit factors; and files
// whose counts and record numbers lie, each refused with the malformed-file box and an empty record.
#include "../q2dsrf_test_file.h"

#include "post/history_2d.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using q2d_test::History_Die;
using q2d_test::History_Step_Word;
using q2d_test::History_Volume;
using q2d_test::History_XX;
using q2d_test::History_YY;

// A result opened for the readers: the file written, the unit open on it, the post record set as the
// result reader leaves it (the die counts, the shown history code, the file time and the steps).
struct History_2D_Result {
    std::string Path;
    Q2DSRF_Unit Unit;

    History_2D_Result(const std::string& name, const Q2D_Test_File& file, std::int32_t code,
                      std::int32_t upper, std::int32_t lower) {
        Path = (std::filesystem::temp_directory_path() /
                ("history_2d_" + std::to_string(::getpid()) + "_" + name + ".q2dsrf"))
                   .string();
        EXPECT_TRUE(Q2D_Write_Test_File(Path, file));
        PST_Reset(PST);
        PST.Kind = Model_Word(2, 1);
        PST.Variable = Model_Word(0, static_cast<std::int16_t>(code));
        PST.nUDIE = upper;
        PST.nLDIE = lower;
        PST.File_Time = 777;
        PST.JVERSION = file.Version.value_or(file.Current_Layout ? 60 : 59);
        PST.Unit = file.Unit_System;
        Set_Steps(static_cast<std::int32_t>(file.Steps.size()));
        int error = 0;
        EXPECT_EQ(Q2DSRF_Open(Path, Unit, error), 1);
    }
    ~History_2D_Result() {
        Q2DSRF_Close(Unit);
        std::error_code ignored;
        std::filesystem::remove(Path, ignored);
    }
    History_2D_Result(const History_2D_Result&) = delete;
    History_2D_Result& operator=(const History_2D_Result&) = delete;

    // The module's step directory: n steps of stage words `stages` (1 each when not given).
    static void Set_Steps(std::int32_t n, const std::vector<std::int32_t>& stages = {}) {
        PST.Step.nStep = n;
        Array_Resize_I4(PST.Step.Stage_Word, n);
        Array_Resize_I4(PST.Step.Step_Number, n);
        for (std::int32_t k = 1; k <= n; ++k)
            PST.Step.Stage_Word(k) = k <= static_cast<std::int32_t>(stages.size()) ? stages[k - 1] : 1;
    }
};

Q2D_Test_File History_2D_Keyed_File(std::int32_t unit_system, const Q2D_Test_History& history) {
    Q2D_Test_File file;
    file.Unit_System = unit_system;
    file.History = history;
    return file;
}

std::vector<double> History_2D_Curve(const PST_Die_History& record, std::int32_t c) {
    std::vector<double> out;
    for (std::int32_t r = 1; r <= record.nRow; ++r) out.push_back(record.V(r + (c - 1) * record.nRow));
    return out;
}

void History_2D_Expect_Near(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-12 * (1 + std::fabs(want[i]))) << i;
}

} // namespace

// Version 60 loads of an upper and a lower die, the combined curve half their sum, the abscissa as an
// absolute value, the step words of the rows, in tons from either unit system; ZZ carries no load.
TEST(History_2D_Read, LoadsOfVersion60ByCodeAndUnitSystem) {
    Q2D_Test_History h;
    h.Count = 3;
    const double x[] = {-0.5, 1.0, 2.0};
    for (int r = 1; r <= 3; ++r) {
        h.Reals[r] = x[r - 1];
        h.Words[History_Step_Word(r)] = 100 + (r > 1 ? 1 : 0);
        for (int d = 1; d <= 2; ++d) {
            h.Reals[History_YY(true, r, d)] = 1000.0 * r + d;
            h.Reals[History_XX(r, d)] = -(2000.0 * r + d);
        }
    }
    struct Load_Case {
        std::int32_t Code, Unit_System;
        double Sign, Base, Factor;
    };
    const Load_Case cases[] = {{116, 1, 1, 1000, 1 / 981.0},
                               {116, 2, 1, 1000, 1 / 9810.0},
                               {115, 1, -1, 2000, 1 / 981.0},
                               {115, 2, -1, 2000, 1 / 9810.0},
                               {117, 1, 0, 0, 1 / 981.0}};
    for (const Load_Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.Code) + ", unit system " + std::to_string(c.Unit_System));
        History_2D_Result result("loads60", History_2D_Keyed_File(c.Unit_System, h), c.Code, 1, 1);
        PST.Unit = 0; // the reader takes it from the file
        PST.Load_History.Average = 1;
        PST.Load_History.Filter = 0;
        Scoped_Hook_Recorder recorder;
        PST_Read_Load_History_2D(result.Unit);
        const PST_Die_History& record = PST.Load_History;
        EXPECT_EQ(PST.Unit, c.Unit_System);
        EXPECT_EQ(PST.JVERSION, 60);
        ASSERT_EQ(PST.nLoad_Curves, 3);
        ASSERT_EQ(record.nRow, 3);
        EXPECT_EQ(record.File_Time, 777u);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(record.X(r), std::fabs(x[r - 1]));
            EXPECT_EQ(record.Step(r), 100 + (r > 1 ? 1 : 0));
        }
        std::vector<double> upper, lower, both;
        for (int r = 1; r <= 3; ++r) {
            upper.push_back(c.Sign * (c.Base * r + 1) * c.Factor);
            lower.push_back(c.Sign * (c.Base * r + 2) * c.Factor);
            both.push_back((upper.back() + lower.back()) / 2);
        }
        History_2D_Expect_Near(History_2D_Curve(record, 1), upper);
        History_2D_Expect_Near(History_2D_Curve(record, 2), lower);
        History_2D_Expect_Near(History_2D_Curve(record, 3), both);
        double largest = upper[0];
        for (const auto* v : {&upper, &lower, &both})
            largest = std::max(largest, *std::max_element(v->begin(), v->end()));
        EXPECT_NEAR(record.Vmax, largest, 1e-12);
        EXPECT_TRUE(recorder.Boxes.empty());
    }
}

// Version 60 torque, power and energy of two upper dies: the combined curve is their mean; N·m, W
// and J by 0.01 from kgf·mm and 0.001 from N·mm.
TEST(History_2D_Read, TorquePowerEnergyOfVersion60) {
    Q2D_Test_History h;
    h.Count = 2;
    for (int r = 1; r <= 2; ++r) {
        h.Reals[r] = 0.25 * r;
        for (int family = 0; family < 3; ++family)
            for (int d = 1; d <= 2; ++d)
                h.Die_Reals[History_Die(family, r, d)] = 100.0 * (family + 1) + 10 * r + d;
    }
    for (std::int32_t unit_system : {1, 2})
        for (std::int32_t code : {118, 119, 120}) {
            SCOPED_TRACE("code " + std::to_string(code) + ", unit system " + std::to_string(unit_system));
            History_2D_Result result("torque60", History_2D_Keyed_File(unit_system, h), code, 2, 0);
            PST.Torque_History.Average = 1;
            PST.Torque_History.Filter = 0;
            PST_Read_Torque_History_2D(result.Unit);
            const double f = unit_system == 1 ? 0.01 : 0.001;
            const double base = 100.0 * (code - 117);
            ASSERT_EQ(PST.nTorque_Curves, 3);
            History_2D_Expect_Near(History_2D_Curve(PST.Torque_History, 1),
                                   {(base + 11) * f, (base + 21) * f});
            History_2D_Expect_Near(History_2D_Curve(PST.Torque_History, 2),
                                   {(base + 12) * f, (base + 22) * f});
            History_2D_Expect_Near(History_2D_Curve(PST.Torque_History, 3),
                                   {(base + 11.5) * f, (base + 21.5) * f});
            EXPECT_NEAR(PST.Torque_History.Vmax, (base + 22) * f, 1e-12);
        }
}

// Older loads: only YY carries values (8 die places a row), the rows take the stage word of the step
// whose stroke they reach, and a module step list longer than the file's uses the steps the file
// holds.
TEST(History_2D_Read, LoadsOfOlderFilesMatchRowsToStepsByStroke) {
    Q2D_Test_File file;
    file.Current_Layout = false;
    Q2D_Test_History h;
    h.Count = 5;
    const double x[] = {0.5, 1.0, 1.5, 2.0, 2.5};
    for (int r = 1; r <= 5; ++r) {
        h.Reals[r] = -x[r - 1];
        h.Reals[History_YY(false, r, 1)] = 981.0 * r;
    }
    file.History = h;
    // Steps at strokes 1, 2 and 3, of stages 1, 2 and 2.
    for (int s = 1; s <= 3; ++s) {
        Q2D_Test_Step step;
        step.Number = s;
        step.Time = {-1.0 * s, 0, 0, 0};
        file.Steps.push_back(step);
    }
    for (std::int32_t module_steps : {3, 5}) {
        for (std::int32_t code : {115, 116, 117}) {
            SCOPED_TRACE("code " + std::to_string(code) + ", module steps " + std::to_string(module_steps));
            History_2D_Result result("loads_old", file, code, 1, 0);
            History_2D_Result::Set_Steps(module_steps, {1, 2, 2, 3, 3});
            PST.Load_History.Filter = 0;
            PST.Load_History.Average = 1;
            Scoped_Hook_Recorder recorder;
            PST_Read_Load_History_2D(result.Unit);
            const PST_Die_History& record = PST.Load_History;
            ASSERT_EQ(PST.nLoad_Curves, 2);
            ASSERT_EQ(record.nRow, 5);
            for (int r = 1; r <= 5; ++r) EXPECT_EQ(record.X(r), x[r - 1]);
            // Rows up to stroke 1 belong to step 1 (stage 1 ends there); the rest to the last step.
            const std::vector<std::int32_t> words = {1, 1, 2, 2, 2};
            for (int r = 1; r <= 5; ++r) EXPECT_EQ(record.Step(r), words[r - 1]) << r;
            const double f = code == 116 ? 1.0 : 0.0;
            // 981 r kgf in tons (the file is of unit system 1).
            History_2D_Expect_Near(History_2D_Curve(record, 1), {1 * f, 2 * f, 3 * f, 4 * f, 5 * f});
            // Upper dies only: the combined curve is the plain sum.
            History_2D_Expect_Near(History_2D_Curve(record, 2), History_2D_Curve(record, 1));
            EXPECT_TRUE(recorder.Boxes.empty());
        }
    }
}

// Older files carry power and energy in each step's die blocks and no torque; a block whose 5th and
// 7th integers differ adds nothing; the abscissa is kept as stored.
TEST(History_2D_Read, TorqueOfOlderFilesFromTheDieBlocksOfEachStep) {
    Q2D_Test_File file;
    file.Current_Layout = false;
    for (int s = 1; s <= 3; ++s) {
        Q2D_Test_Step step;
        step.Number = s;
        Q2D_Test_Die upper, lower;
        upper.Real_Words = {{169, 100.0 * s}, {170, 1000.0 * s}, {174, -0.5 * s}};
        upper.Int_Words = {{7, 40 + s}, {5, 40 + s}};
        lower.Real_Words = {{169, 200.0 * s}, {170, 2000.0 * s}, {174, -0.5 * s}};
        lower.Int_Words = {{6, 2}, {7, 40 + s}, {5, s == 2 ? 3 : 40 + s}};
        step.Dies = {upper, lower};
        file.Steps.push_back(step);
    }
    for (std::int32_t code : {118, 119, 120}) {
        SCOPED_TRACE("code " + std::to_string(code));
        History_2D_Result result("torque_old", file, code, 1, 1);
        PST.Torque_History.Filter = 0;
        PST.Torque_History.Average = 0;
        PST.Unit = 2;
        Scoped_Hook_Recorder recorder;
        PST_Read_Torque_History_2D(result.Unit);
        const PST_Die_History& record = PST.Torque_History;
        ASSERT_EQ(PST.nTorque_Curves, 2);
        ASSERT_EQ(record.nRow, 3);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(record.X(s), -0.5 * s);
            EXPECT_EQ(record.Step(s), 40 + s);
        }
        // Power from d169, energy from d170 (ten times d169 here), in N·mm: by 0.001.
        const double scale = code == 118 ? 0.0 : code == 119 ? 0.001 : 0.01;
        History_2D_Expect_Near(History_2D_Curve(record, 1), {100 * scale, 200 * scale, 300 * scale});
        // The lower die's block of step 2 does not count.
        History_2D_Expect_Near(History_2D_Curve(record, 2), {200 * scale, 0, 600 * scale});
        EXPECT_TRUE(recorder.Boxes.empty());
    }
}

// Volume change in per cent of the first row (of the second when the first is 0), from files of
// version 60 (rows of the history block) and older ones (one row per step, times from the steps).
TEST(History_2D_Read, VolumeChangeInPerCent) {
    struct Volume_Case {
        const char* Name;
        std::vector<double> Raw;
        std::vector<double> Percent;
    };
    const Volume_Case cases[] = {
        {"first row zero", {0.0, 100.0, 110.0}, {0.0, 0.0, 10.0}},
        {"first row the base", {200.0, 100.0, 250.0}, {0.0, -50.0, 25.0}},
        {"one row", {5.0}, {0.0}},
        {"no base: the first two rows zero", {0.0, 0.0, 3.0}, {0.0, 0.0, 0.0}},
    };
    for (bool keyed : {true, false})
        for (const Volume_Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (keyed ? ", version 60" : ", older"));
            Q2D_Test_File file;
            file.Current_Layout = keyed;
            Q2D_Test_History h;
            const int n = static_cast<int>(c.Raw.size());
            h.Count = keyed ? n : 0; // older files count their rows by the steps
            for (int r = 1; r <= n; ++r) {
                h.Reals[History_Volume(keyed, r)] = c.Raw[r - 1];
                h.Reals[r] = -0.1 * r;
                h.Words[History_Step_Word(r)] = 7 * r;
                Q2D_Test_Step step;
                step.Number = r;
                step.Kind = 7 * r;
                step.Time = {-0.1 * r, 0, 0, 0};
                file.Steps.push_back(step);
            }
            file.History = h;
            History_2D_Result result("volume", file, 121, 0, 0);
            for (int call = 1; call <= 2; ++call) {
                PST_Read_Volume_History_2D(result.Unit);
                const PST_Volume_History& record = PST.Volume_History;
                ASSERT_EQ(PST.nVolume_Curves, 1);
                ASSERT_EQ(record.nRow, n);
                for (int r = 1; r <= n; ++r) {
                    EXPECT_NEAR(record.X(r), 0.1 * r, 1e-15);
                    EXPECT_NEAR(record.V(r), c.Percent[r - 1], 1e-12);
                    EXPECT_EQ(record.Step(r), 7 * r);
                }
            }
        }
}

// The time step of a version-60 file: times as absolute values and their increments; kept while the
// result's file time and step count are the same, read again once the file time changes.
TEST(History_2D_Read, TimeStepOfVersion60KeptWhileTheFileIsUnchanged) {
    Q2D_Test_History h;
    h.Count = 3;
    h.Reals = {{1, -0.5}, {2, 1.0}, {3, 1.5}};
    Q2D_Test_File file = History_2D_Keyed_File(2, h);
    History_2D_Result result("time_step", file, 123, 0, 0);
    History_2D_Result::Set_Steps(3);
    PST_Read_Time_Step_History_2D(result.Unit);
    const PST_Time_Step_History& record = PST.Time_Step_History;
    ASSERT_EQ(PST.nTime_Step_Curves, 1);
    ASSERT_EQ(record.nRow, 3);
    const double x[] = {0.5, 1.0, 1.5};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(record.X(k), x[k - 1]);
        EXPECT_DOUBLE_EQ(record.DT(k), 0.5);
    }
    // The file is rewritten with other times; the record stands until the file time changes.
    h.Reals[1] = -0.25;
    file.History = h;
    ASSERT_TRUE(Q2D_Write_Test_File(result.Path, file));
    PST_Read_Time_Step_History_2D(result.Unit);
    EXPECT_DOUBLE_EQ(record.X(1), 0.5);
    PST.File_Time = 778;
    PST_Read_Time_Step_History_2D(result.Unit);
    EXPECT_DOUBLE_EQ(record.X(1), 0.25);
    EXPECT_DOUBLE_EQ(record.DT(2), 0.75);
    EXPECT_EQ(record.File_Time, 778u);
}

namespace {

// Files whose counts or record numbers lie. Each reader refuses them: its record empty, the
// malformed-file box once with the reason.
struct History_2D_Bad_Case {
    const char* Name;
    std::function<void(Q2D_Test_File&)> Make;
    std::int32_t Code, Upper, Lower;
    const char* Reason; // a part of the reason the box gives
};

Q2D_Test_Step History_2D_Die_Step(int s) {
    Q2D_Test_Step step;
    step.Number = s;
    step.Dies.resize(2);
    step.Dies[1].Int_Words = {{6, 2}};
    return step;
}

bool History_2D_Record_Empty(std::int32_t code) {
    if (code <= 117)
        return PST.nLoad_Curves == 0 && PST.Load_History.nRow == 0 && PST.Load_History.File_Time == 0;
    if (code <= 120)
        return PST.nTorque_Curves == 0 && PST.Torque_History.nRow == 0 && PST.Torque_History.File_Time == 0;
    if (code == 121)
        return PST.nVolume_Curves == 0 && PST.Volume_History.nRow == 0 && PST.Volume_History.File_Time == 0;
    return PST.nTime_Step_Curves == 0 && PST.Time_Step_History.nRow == 0 &&
           PST.Time_Step_History.File_Time == 0;
}

} // namespace

TEST(History_2D_Read, LyingCountsAndRecordsResetTheRecordWithTheMalformedFileBox) {
    auto keyed = [](std::int32_t count) {
        return [count](Q2D_Test_File& f) {
            Q2D_Test_History h;
            h.Count = count;
            f.History = h;
        };
    };
    auto older = [](std::int32_t count, int steps) {
        return [count, steps](Q2D_Test_File& f) {
            f.Current_Layout = false;
            Q2D_Test_History h;
            h.Count = count;
            f.History = h;
            for (int s = 1; s <= steps; ++s) f.Steps.push_back(History_2D_Die_Step(s));
        };
    };
    const History_2D_Bad_Case cases[] = {
        {"1001 load rows", keyed(1001), 116, 1, 0, "1001"},
        {"1001 volume rows", keyed(1001), 121, 0, 0, "1001"},
        {"time steps past the value block", keyed(34001), 123, 0, 0, "34001"},
        {"17 die places", keyed(3), 115, 9, 8, "17"},
        {"9 die places of the older block", older(3, 0), 116, 5, 4, "9"},
        {"a value block cut short (time step)",
         [keyed](Q2D_Test_File& f) {
             keyed(3)(f);
             f.Cut_Bytes = (2703 - 600) * 256;
         },
         123, 0, 0, "39"},
        {"a die history block cut short",
         [keyed](Q2D_Test_File& f) {
             keyed(3)(f);
             f.Cut_Bytes = (2703 - 2000) * 256;
         },
         118, 1, 0, "1149"},
        {"an older value block cut short",
         [older](Q2D_Test_File& f) {
             older(3, 0)(f);
             f.Cut_Bytes = (354 - 100) * 256;
         },
         116, 1, 0, "26"},
        {"a step's record table past the end",
         [older](Q2D_Test_File& f) {
             older(0, 2)(f);
             f.Directory_Words = {{502, 99999}};
         },
         119, 1, 1, "99999"},
        {"short die blocks",
         [older](Q2D_Test_File& f) {
             older(0, 2)(f);
             f.Steps[1].A_Words = {{2, 1 + 300}};
         },
         120, 1, 1, "100"},
        {"a step time past the end",
         [older](Q2D_Test_File& f) {
             older(0, 2)(f);
             f.Steps[0].Table_Words = {{12, 99999}};
         },
         121, 0, 0, "99999"},
        {"old strokes past the end",
         [older](Q2D_Test_File& f) {
             older(2, 2)(f);
             f.Steps[1].Table_Words = {{12, 99999}};
         },
         116, 1, 1, "99999"},
    };
    for (const History_2D_Bad_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file;
        c.Make(file);
        History_2D_Result result("bad", file, c.Code, c.Upper, c.Lower);
        History_2D_Result::Set_Steps(3);
        Scoped_Hook_Recorder recorder;
        PST_Read_History_2D(result.Unit, c.Code);
        EXPECT_TRUE(History_2D_Record_Empty(c.Code));
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, Q2DSRF_Illegal_Message(result.Unit));
        EXPECT_NE(result.Unit.Fault.find(c.Reason), std::string::npos) << result.Unit.Fault;
    }
}

// A directory of more entries than its lists hold: the capacity message, and the reader goes on with
// the 500 entries it keeps.
TEST(History_2D_Read, DirectoryAboveItsCapacityIsCutWithTheCapacityMessage) {
    Q2D_Test_File file;
    file.Current_Layout = false;
    file.History = Q2D_Test_History{};
    file.Entries = 501;
    History_2D_Result result("capacity", file, 121, 0, 0);
    std::error_code ignored;
    const auto steps = [](std::size_t i) {
        Q2D_Test_Step step;
        step.Number = static_cast<std::int32_t>(i + 1);
        step.Time = {0.01 * static_cast<double>(i + 1), 0, 0, 0};
        return step;
    };
    ASSERT_TRUE(Q2D_Write_Test_File(result.Path, file, 499, steps));
    Q2DSRF_Close(result.Unit);
    int error = 0;
    ASSERT_EQ(Q2DSRF_Open(result.Path, result.Unit, error), 1);
    History_2D_Result::Set_Steps(499);
    Scoped_Hook_Recorder recorder;
    PST_Read_Volume_History_2D(result.Unit);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "The number of stored data exceeds 500\r\rPlease contact local sales "
                                      "representative or developer\r\rDeveloper contact information");
    EXPECT_EQ(PST.nVolume_Curves, 1);
    ASSERT_EQ(PST.Volume_History.nRow, 499);
    EXPECT_NEAR(PST.Volume_History.X(499), 4.99, 1e-12);
}
