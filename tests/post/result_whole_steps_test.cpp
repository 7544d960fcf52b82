// A 3-D or 2-D result whose file ends inside a step, as a solver that crashed leaves it: opened and
// watched as the post view opens and watches it. The whole steps show and the user is told once
// where the file ends; while the file is still being written (a write lock held, a solver job of
// the program running or paused on it) nothing is told and the shown steps stay; a file that grows
// whole again is followed. A file of a version the reader does not know says so, and so does one
// whose key record names the current layout with another version, or whose directory is cut short.
#include "../q2dsrf_test_file.h"
#include "../testdata_gunzip.h"
#include "q3dsrf_writer.h"

#include "post/q2dsrf_entry.h"
#include "post/q3dsrf_entry.h"

#include "files/result_file_access.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/job_module.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// One of the two readers as the post view reaches it, and the files its solver writes: `steps`
// steps numbered 10, 20, ..., step k at time 0.5 k.
struct Whole_Steps_Reader {
    const char* Name;
    const char* Extension;
    std::function<bool(const std::string& path, int steps)> Write;
    std::function<bool(std::string_view path)> Open;
    std::function<void(std::string_view path, std::uint32_t now)> Watch;
};

// The files of `steps` steps numbered 10, 20, ..., step k at time 0.5 k, the 3-D one a hexahedron, the
// 2-D one a quadrilateral.
Q3D_Test_File Whole_Steps_File_3D(int steps) {
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
    for (int s = 1; s <= steps; ++s) file.Steps.push_back(Q3D_Test_Mesh_Step(mesh, 10 * s, 0.5 * s));
    return file;
}

Q2D_Test_File Whole_Steps_File_2D(int steps) {
    Q2D_Test_File file;
    for (int s = 1; s <= steps; ++s) {
        Q2D_Test_Step step;
        step.Number = 10 * s;
        step.XY = {0, 0, 1, 0, 1, 1, 0, 1};
        step.Elements = {1, 2, 3, 4};
        step.Time = {0.5 * s, 0, 0, 0, 0};
        file.Steps.push_back(step);
    }
    return file;
}

bool Whole_Steps_Write_3D(const std::string& path, int steps) {
    return Q3D_Test_Write(path, Whole_Steps_File_3D(steps));
}

bool Whole_Steps_Write_2D(const std::string& path, int steps) {
    return Q2D_Write_Test_File(path, Whole_Steps_File_2D(steps));
}

const Whole_Steps_Reader WHOLE_STEPS_READERS[] = {
    {"3-D", "q3dsrf", Whole_Steps_Write_3D, Q3DSRF_Open_Result, Q3DSRF_Watch_Step},
    {"2-D", "q2dsrf", Whole_Steps_Write_2D, Q2DSRF_Open_Result, Q2DSRF_Watch_Step},
};

std::string Whole_Steps_Path(const Whole_Steps_Reader& reader, const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("whole_steps_" + std::to_string(::getpid()) + "_" + name + "." + reader.Extension))
        .string();
}

std::uintmax_t Whole_Steps_Size(const std::string& path) {
    std::error_code ec;
    return std::filesystem::file_size(path, ec);
}

// Writes the file of `steps` steps at `path` ending in the middle of step `cut` (no cut: 0). A
// step k of the whole file ends where the file of k steps does at the latest (that one's last step
// holds the range table), and begins where the file of k - 1 steps ends at the latest.
void Whole_Steps_Write_Cut(const Whole_Steps_Reader& reader, const std::string& path, int steps, int cut) {
    ASSERT_TRUE(reader.Write(path, steps));
    if (cut == 0) return;
    const std::string probe = path + ".probe";
    ASSERT_TRUE(reader.Write(probe, cut - 1));
    const std::uintmax_t before = Whole_Steps_Size(probe);
    ASSERT_TRUE(reader.Write(probe, cut));
    const std::uintmax_t upto = Whole_Steps_Size(probe);
    std::filesystem::remove(probe);
    ASSERT_TRUE(reader.Write(path, steps));
    ASSERT_LT(before, upto);
    std::filesystem::resize_file(path, (before + upto) / 2);
}

// The file written again: a write time of its own, as a solver's write gives it.
void Whole_Steps_Touch(const std::string& path, long second) {
    const timespec times[2] = {{second, 0}, {second, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

void Whole_Steps_Reset(const std::string& path) {
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.File.Set(path);
    PST.File_Watch_Tick = 0;
}

std::vector<int> Whole_Steps_List() {
    std::vector<int> out;
    for (int i = 1; i <= PST.Step.nStep && i <= PST.Step.Step_Number.Count(); ++i)
        out.push_back(PST.Step.Step_Number(i));
    return out;
}

// The newest step of the list read whole, as the post pane shows the last step.
void Whole_Steps_Show_Last() {
    PST.Step.Current = PST.Step.nStep;
    PST.Variable = Model_Word(-5, 0);
    if (std::string_view(PST.File.View()).ends_with("q2dsrf"))
        Read_QUELM2D_Q2DSRF(PST.File.View(), "R");
    else
        Read_QUELM3D_Q3DSRF(PST.File.View(), "R");
}

// Another process holding a write lock on the whole file until it goes.
class Whole_Steps_Lock_Holder {
public:
    explicit Whole_Steps_Lock_Holder(const std::string& path) {
        if (::pipe(ready_) != 0 || ::pipe(release_) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            const int fd = ::open(path.c_str(), O_RDWR);
            struct flock lock = {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const char c = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'L' : 'F';
            (void)!::write(ready_[1], &c, 1);
            char r;
            (void)!::read(release_[0], &r, 1);
            ::_exit(0);
        }
        char c = 0;
        locked_ = child_ > 0 && ::read(ready_[0], &c, 1) == 1 && c == 'L';
    }
    ~Whole_Steps_Lock_Holder() {
        if (child_ > 0) {
            (void)!::write(release_[1], "x", 1);
            ::waitpid(child_, nullptr, 0);
        }
        for (int fd : {ready_[0], ready_[1], release_[0], release_[1]})
            if (fd >= 0) ::close(fd);
    }
    Whole_Steps_Lock_Holder(const Whole_Steps_Lock_Holder&) = delete;
    Whole_Steps_Lock_Holder& operator=(const Whole_Steps_Lock_Holder&) = delete;
    bool Locked() const { return locked_; }

private:
    int ready_[2] = {-1, -1}, release_[2] = {-1, -1};
    pid_t child_ = -1;
    bool locked_ = false;
};

// The program's job on the result at `path` in run state `run`; gone with the scope.
struct Whole_Steps_Job {
    Whole_Steps_Job(const std::string& path, std::int8_t run) {
        JOB_Init(JOB);
        JOB.Job.InputPath.Set(path);
        JOB_Setup_Record(JOB);
        JOB.Job.RunState = run;
    }
    ~Whole_Steps_Job() { JOB_Init(JOB); }
};

} // namespace

// A file that ends inside step 30, 20 or 10 of its three and that nothing writes: opened, its whole
// steps are listed, the newest of them current and read whole, and the user is told once where the
// file ends and which steps are shown; the cut step is not listed. Watched, the same state tells
// nothing again; once the file grows whole, its new steps appear.
TEST(Result_Whole_Steps, AFileEndingInsideAStepShowsItsWholeSteps) {
    struct Case {
        int Cut;
        std::vector<int> Shown;
        const char* Told; // after the line of where the file ends
    };
    const Case cases[] = {
        {3, {10, 20}, "The 2 whole steps before it are shown, steps 10 to 20."},
        {2, {10}, "The whole step before it is shown, step 10."},
        {1, {}, "No step before it is whole: nothing can be shown."},
    };
    for (const Whole_Steps_Reader& reader : WHOLE_STEPS_READERS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.Name) + ", cut in step " + std::to_string(c.Cut));
            const std::string path = Whole_Steps_Path(reader, "cut_" + std::to_string(c.Cut));
            Whole_Steps_Write_Cut(reader, path, 3, c.Cut);
            Whole_Steps_Reset(path);
            Scoped_Hook_Recorder hooks;
            ASSERT_TRUE(reader.Open(path));
            EXPECT_EQ(Whole_Steps_List(), c.Shown);
            EXPECT_EQ(PST.Step.Current, static_cast<int>(c.Shown.size()));
            EXPECT_EQ(PST.nWPCS, c.Shown.empty() ? 0 : 1);
            EXPECT_EQ(PST.Time, 0.5 * static_cast<double>(c.Shown.size()));
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_EQ(hooks.Boxes[0].Text, "The result file ends inside step " + std::to_string(10 * c.Cut) +
                                               ": the solver did not finish writing it.\r" + c.Told +
                                               "\r\rfile : " + path);
            EXPECT_EQ(hooks.Boxes[0].Style, MB_TASKMODAL | MB_ICONEXCLAMATION);

            // Written again as it was: nothing new to tell.
            Whole_Steps_Touch(path, 1000000);
            reader.Watch(path, 100);
            EXPECT_EQ(Whole_Steps_List(), c.Shown);
            EXPECT_EQ(hooks.Boxes.size(), 1u);

            // The file whole again, with a fourth step: followed.
            ASSERT_TRUE(reader.Write(path, 4));
            Whole_Steps_Touch(path, 1000001);
            reader.Watch(path, 200);
            EXPECT_EQ(Whole_Steps_List(), (std::vector<int>{10, 20, 30, 40}));
            EXPECT_EQ(PST.Step.Current, 4);
            Whole_Steps_Show_Last();
            EXPECT_EQ(PST.nWPCS, 1);
            EXPECT_EQ(PST.Time, 2.0);
            EXPECT_EQ(hooks.Boxes.size(), 1u);
            std::filesystem::remove(path);
        }
    }
}

// While the file is still being written, a newest step that is not whole yet is left for the next
// watch step: another process holds a write lock on the file, or the program's solver job on it is
// set up, running or paused. The steps shown stay and nothing is told. Once the writer is gone (the
// lock released, the job ended) and the file still ends inside the step, the whole steps show and
// the user is told; a job that ended with Success or on another result does not hold the file.
TEST(Result_Whole_Steps, AFileStillBeingWrittenIsLeftForTheNextPoll) {
    enum class Writer { Lock, Job_Running, Job_Set_Up, Job_Paused, Job_Ended, Job_Elsewhere };
    struct Case {
        const char* Name;
        Writer Who;
        bool Waits;
    };
    const Case cases[] = {
        {"write lock", Writer::Lock, true},       {"job running", Writer::Job_Running, true},
        {"job set up", Writer::Job_Set_Up, true}, {"job paused", Writer::Job_Paused, true},
        {"job ended", Writer::Job_Ended, false},  {"job of another result", Writer::Job_Elsewhere, false},
    };
    for (const Whole_Steps_Reader& reader : WHOLE_STEPS_READERS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.Name) + ", " + c.Name);
            // A file of its own: what was told of one file is not told of it again.
            const std::string path = Whole_Steps_Path(reader, "writing_" + std::to_string(&c - cases));
            ASSERT_TRUE(reader.Write(path, 2));
            Whole_Steps_Reset(path);
            Scoped_Hook_Recorder hooks;
            ASSERT_TRUE(reader.Open(path));
            ASSERT_EQ(Whole_Steps_List(), (std::vector<int>{10, 20}));

            // Step 30 listed, its records half written.
            Whole_Steps_Write_Cut(reader, path, 3, 3);
            Whole_Steps_Touch(path, 2000000);
            {
                std::unique_ptr<Whole_Steps_Lock_Holder> lock;
                std::unique_ptr<Whole_Steps_Job> job;
                switch (c.Who) {
                case Writer::Lock:
                    lock = std::make_unique<Whole_Steps_Lock_Holder>(path);
                    ASSERT_TRUE(lock->Locked());
                    break;
                case Writer::Job_Running:
                    job = std::make_unique<Whole_Steps_Job>(path, JOB_RUN_RUNNING);
                    break;
                case Writer::Job_Set_Up:
                    job = std::make_unique<Whole_Steps_Job>(path, JOB_RUN_NOT_READ);
                    break;
                case Writer::Job_Paused:
                    job = std::make_unique<Whole_Steps_Job>(path, JOB_RUN_PAUSED);
                    break;
                case Writer::Job_Ended:
                    job = std::make_unique<Whole_Steps_Job>(path, JOB_RUN_ENDED);
                    break;
                case Writer::Job_Elsewhere:
                    job = std::make_unique<Whole_Steps_Job>(path + ".other", JOB_RUN_RUNNING);
                    break;
                }
                for (std::uint32_t now : {100u, 110u}) {
                    reader.Watch(path, now);
                    EXPECT_EQ(Whole_Steps_List(), (std::vector<int>{10, 20}));
                }
                if (c.Waits) {
                    EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
                    // The shown step still reads whole.
                    Whole_Steps_Show_Last();
                    EXPECT_EQ(PST.nWPCS, 1);
                    EXPECT_EQ(PST.Time, 1.0);
                }
            }
            // The writer gone, the file as it was left.
            reader.Watch(path, 120);
            EXPECT_EQ(Whole_Steps_List(), (std::vector<int>{10, 20}));
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_NE(hooks.Boxes[0].Text.find("ends inside step 30"), std::string::npos);
            std::filesystem::remove(path);
        }
    }
}

// The message in the user's language: Japanese here, with the file named and no English left in it.
TEST(Result_Whole_Steps, ToldInTheUsersLanguage) {
    const Whole_Steps_Reader& reader = WHOLE_STEPS_READERS[0];
    const std::string path = Whole_Steps_Path(reader, "language");
    Whole_Steps_Write_Cut(reader, path, 3, 3);
    Whole_Steps_Reset(path);
    const std::int32_t language = Language_Index;
    Language_Index = LANGUAGE_JAPANESE;
    Scoped_Hook_Recorder hooks;
    reader.Open(path);
    Language_Index = language;
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(
        hooks.Boxes[0].Text,
        "結果ファイルはステップ 30 の途中で終わっています。ソルバーはこのステップを書き終えていません。\r"
        "それより前の完全な 2 個のステップ（ステップ 10 ～ 20）を表示します。\r\rfile : " +
            path);
    std::filesystem::remove(path);
}

// A result of a version the reader does not know opens as an empty view and says why, as the step
// import does; a file too short to hold its directory, that nothing writes, says where it ends.
TEST(Result_Whole_Steps, AnUnknownVersionIsTold) {
    struct Case {
        const char* Name;
        std::function<bool(const std::string&)> Write;
        const char* Extension;
        const char* Told; // empty: nothing
        std::function<bool(std::string_view)> Open;
    };
    const Case cases[] = {
        {"3-D version 21",
         [](const std::string& path) {
             Q3D_Test_File file;
             file.Version = 21;
             file.Steps.push_back(Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 1, 0.5));
             return Q3D_Test_Write(path, file);
         },
         "q3dsrf", "The file is of version 21, which this program does not read.", Q3DSRF_Open_Result},
        {"2-D version 61",
         [](const std::string& path) {
             Q2D_Test_File file;
             file.Version = 61;
             Q2D_Test_Step step;
             step.XY = {0, 0, 1, 0};
             file.Steps.push_back(step);
             return Q2D_Write_Test_File(path, file);
         },
         "q2dsrf", "The file is of version 61, which this program does not read.", Q2DSRF_Open_Result},
        {"3-D, a key record only",
         [](const std::string& path) {
             std::ofstream out(path, std::ios::binary);
             const std::int32_t key[20] = {103, 20};
             out.write(reinterpret_cast<const char*>(key), sizeof key);
             return static_cast<bool>(out);
         },
         "q3dsrf", "The step directory runs past the end of the file (record 2).", Q3DSRF_Open_Result},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("whole_steps_" + std::to_string(::getpid()) + "_version." + c.Extension))
                                     .string();
        ASSERT_TRUE(c.Write(path));
        Whole_Steps_Reset(path);
        Scoped_Hook_Recorder hooks;
        EXPECT_TRUE(c.Open(path));
        EXPECT_EQ(PST.Step.nStep, 0);
        EXPECT_EQ(PST.nWPCS, 0);
        if (std::string(c.Told).empty()) {
            EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
        } else {
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_NE(hooks.Boxes[0].Text.find(c.Told), std::string::npos) << hooks.Boxes[0].Text;
            EXPECT_NE(hooks.Boxes[0].Text.find(path), std::string::npos) << hooks.Boxes[0].Text;
        }
        std::filesystem::remove(path);
    }
}

namespace {

// A step of each reader that names a block of every kind: sections of each pointer-table family, the
// die tables, a die temperature mesh with its temperatures, and every fixed block.
Q3D_Test_Step Whole_Steps_Rich_3D(int s) {
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 10 * s, 0.5 * s);
    step.N[18] = std::vector<double>(8, 0.1 * s);
    step.NQ[11] = std::vector<double>(8, 1.0);
    step.NE[13] = {0.5};
    step.D[1] = std::vector<double>(12, 0.0);
    step.E[1] = std::vector<std::int32_t>(4, 0);
    Q3D_Test_Die_Mesh die;
    die.XYZ = {0, 0, 2, 1, 0, 2, 0, 1, 2, 0, 0, 3};
    die.Temperature = {20, 21, 22, 23};
    die.Tetra = {1, 2, 3, 4, 1, 1, 1, 1};
    step.Die_Meshes = {die, die};
    return step;
}

Q2D_Test_Step Whole_Steps_Rich_2D(int s) {
    Q2D_Test_Step step;
    step.Number = 10 * s;
    step.XY = {0, 0, 1, 0, 1, 1, 0, 1};
    step.Elements = {1, 2, 3, 4};
    step.Time = {0.5 * s, 0, 0, 0, 0};
    step.N_Sections[18] = {0.1, 0.2, 0.3, 0.4};
    step.NQ_Sections[11] = {1, 1, 1, 1};
    step.C_Sections[2] = {1, 1, 1, 1};
    step.Ranges.assign(60, 0.0);
    step.Dies = {Q2D_Test_Rectangle_Die(0, 1, 2, 2)};
    Q2D_Test_Die_Mesh die;
    die.XY = {0, 1, 2, 1, 2, 2, 0, 2};
    die.Temperature = {20, 21, 22, 23};
    die.Quads = {1, 2, 3, 4};
    step.Die_Meshes = {die, die};
    return step;
}

// Word `i` (from 1) of the block at record `record` of a file of 256-byte records.
std::int32_t Whole_Steps_Word(const std::string& path, std::int64_t record, std::int64_t i) {
    std::ifstream in(path, std::ios::binary);
    in.seekg((record - 1) * 256 + 4 * (i - 1));
    std::int32_t w = 0;
    in.read(reinterpret_cast<char*>(&w), 4);
    return in ? w : 0;
}

} // namespace

// A step is whole only when every block its record table names lies in the file. Each step of three
// is cut in turn inside the last record of its last block, for a block of every kind (the block laid
// again at the end of the step and named there): the steps before it show, and the user is told
// that the file ends inside that step.
TEST(Result_Whole_Steps, AStepCutInItsLastBlockOfAnyKindIsNotWhole) {
    struct Kind {
        const char* Name;
        int Word;
    };
    const Kind kinds_3d[] = {
        {"coordinates N 1", 101},     {"effective strain N 18", 118},
        {"porous NQ 11", 161},        {"element NE 13", 213},
        {"die reals D 1", 301},       {"node flags W5 2", 402},
        {"connectivity W6 3", 503},   {"die integers E 1", 601},
        {"die mesh 2 nodes", 715},    {"die mesh 2 temperatures", 716},
        {"die mesh 2 elements", 756}, {"die mesh 1 temperatures", 711},
        {"pointer table N", 2},       {"header counts", 8},
        {"step header", 12},          {"range table", 13},
        {"Mother Ring counts", 15},   {"pointer table NQ", 22},
        {"die table", 701},           {"die block", 702},
    };
    const Kind kinds_2d[] = {
        {"coordinates N 1", 101},
        {"effective strain N 18", 118},
        {"porous NQ 11", 161},
        {"boundary BC 2", 402},
        {"die real table", 301},
        {"die integer table", 601},
        {"analysis block", 501},
        {"connectivity", 503},
        {"die mesh 2 nodes", 715},
        {"die mesh 2 temperatures", 716},
        {"die mesh 2 quadrilaterals", 756},
        {"die mesh 1 temperatures", 711},
        {"index table N", 2},
        {"die block A", 4},
        {"die block B", 7},
        {"STEPHEAD", 8},
        {"die count word", 11},
        {"STEPTIME", 12},
        {"RANGES", 13},
        {"index table NQ", 22},
        {"DIEINFO", 701},
        {"DIEDATA", 702},
    };
    for (const Whole_Steps_Reader& reader : WHOLE_STEPS_READERS) {
        const bool three_d = std::string_view(reader.Extension) == "q3dsrf";
        const auto& kinds = three_d ? std::vector<Kind>(std::begin(kinds_3d), std::end(kinds_3d))
                                    : std::vector<Kind>(std::begin(kinds_2d), std::end(kinds_2d));
        for (const Kind& kind : kinds)
            for (int cut = 1; cut <= 3; ++cut) {
                SCOPED_TRACE(std::string(reader.Name) + ", " + kind.Name + " of step " +
                             std::to_string(10 * cut));
                const std::string path = Whole_Steps_Path(reader, "last_block_" + std::to_string(kind.Word) +
                                                                      "_" + std::to_string(cut));
                // The record table of each step, and the block cut, as the test file lays them.
                std::int64_t table[4] = {}, block = 0;
                if (three_d) {
                    Q3D_Test_File file;
                    for (int s = 1; s <= 3; ++s) file.Steps.push_back(Whole_Steps_Rich_3D(s));
                    file.Steps[static_cast<std::size_t>(cut - 1)].Last_Word = kind.Word;
                    ASSERT_TRUE(Q3D_Test_Write(path, file));
                    for (int s = 1; s <= 3; ++s) table[s] = Q3D_Test_Table_Record(file, s);
                } else {
                    Q2D_Test_File file;
                    for (int s = 1; s <= 3; ++s) file.Steps.push_back(Whole_Steps_Rich_2D(s));
                    file.Steps[static_cast<std::size_t>(cut - 1)].Last_Word = kind.Word;
                    ASSERT_TRUE(Q2D_Write_Test_File(path, file));
                    for (int s = 1; s <= 3; ++s)
                        table[s] = Whole_Steps_Word(path, 2, 501 + s); // STEPDIR 500 + entry
                }
                block = Whole_Steps_Word(path, table[cut], kind.Word);
                ASSERT_GT(block, table[cut]);
                // The block's last record: the one before the next step's record table, or the file's last.
                const std::int64_t last =
                    cut < 3 ? table[cut + 1] - 1 : static_cast<std::int64_t>(Whole_Steps_Size(path) / 256);
                ASSERT_GE(last, block);
                std::filesystem::resize_file(path, static_cast<std::uintmax_t>((last - 1) * 256 + 1));

                Whole_Steps_Reset(path);
                Scoped_Hook_Recorder hooks;
                ASSERT_TRUE(reader.Open(path));
                std::vector<int> shown;
                for (int s = 1; s < cut; ++s) shown.push_back(10 * s);
                EXPECT_EQ(Whole_Steps_List(), shown);
                // Every kind is tried, whatever an earlier one gave.
                EXPECT_EQ(hooks.Boxes.size(), 1u);
                if (!hooks.Boxes.empty()) {
                    EXPECT_EQ(hooks.Boxes[0].Text.rfind(
                                  "The result file ends inside step " + std::to_string(10 * cut) + ":", 0),
                              0u)
                        << hooks.Boxes[0].Text;
                }
                std::filesystem::remove(path);
            }
    }
}

// A file that ends before its first step (inside the directory, or after it inside the header blocks
// that precede the steps) shows nothing. While the program's job on it runs or another process holds
// a write lock on it, nothing is told; once nothing writes it, the user is told once where it ends
// and that nothing can be shown. A 3-D file of 1024-byte records cut inside its directory is such a
// file, not one of an unknown version.
TEST(Result_Whole_Steps, AFileEndingBeforeItsFirstStepIsToldOnceNothingWritesIt) {
    struct Case {
        const char* Name;
        const char* Extension;
        std::function<bool(const std::string&)> Write;
        std::uintmax_t Cut;
        std::string Told; // the first line
        std::function<bool(std::string_view)> Open;
    };
    Q2D_Test_File header_2d = Whole_Steps_File_2D(3);
    header_2d.History = Q2D_Test_History{};
    Q3D_Test_File v17 = Whole_Steps_File_3D(3);
    v17.Version = 17;
    v17.Record_Bytes = 1024;
    const auto write_2d = [&](const std::string& path) { return Q2D_Write_Test_File(path, header_2d); };
    const auto write_3d = [&](const std::string& path) { return Q3D_Test_Write(path, v17); };
    const Case cases[] = {
        {"2-D, inside the history blocks after the directory", "q2dsrf", write_2d, 100000,
         "The result file ends inside step 10: the solver did not finish writing it.", Q2DSRF_Open_Result},
        {"2-D, inside the directory", "q2dsrf", write_2d, 5000,
         "The step directory runs past the end of the file (record 2).", Q2DSRF_Open_Result},
        {"3-D of 1024-byte records, inside the directory", "q3dsrf", write_3d, 7061,
         "The step directory runs past the end of the file (record 1).", Q3DSRF_Open_Result},
        {"3-D of 1024-byte records, inside the first record table", "q3dsrf", write_3d, 26000,
         "The result file ends inside step 10: the solver did not finish writing it.", Q3DSRF_Open_Result},
    };
    enum class Writer { Job, Lock, None };
    for (const Case& c : cases)
        for (const Writer who : {Writer::Job, Writer::Lock, Writer::None}) {
            SCOPED_TRACE(std::string(c.Name) + (who == Writer::Job    ? ", job running"
                                                : who == Writer::Lock ? ", write lock"
                                                                      : ""));
            const std::string path =
                (std::filesystem::temp_directory_path() /
                 ("whole_steps_" + std::to_string(::getpid()) + "_header_" + std::to_string(&c - cases) +
                  "_" + std::to_string(static_cast<int>(who)) + "." + c.Extension))
                    .string();
            ASSERT_TRUE(c.Write(path));
            ASSERT_GT(Whole_Steps_Size(path), c.Cut);
            std::filesystem::resize_file(path, c.Cut);
            Whole_Steps_Reset(path);
            Scoped_Hook_Recorder hooks;
            std::unique_ptr<Whole_Steps_Lock_Holder> lock;
            std::unique_ptr<Whole_Steps_Job> job;
            if (who == Writer::Lock) {
                lock = std::make_unique<Whole_Steps_Lock_Holder>(path);
                ASSERT_TRUE(lock->Locked());
            }
            if (who == Writer::Job) job = std::make_unique<Whole_Steps_Job>(path, JOB_RUN_RUNNING);
            ASSERT_TRUE(c.Open(path));
            EXPECT_EQ(PST.Step.nStep, 0);
            EXPECT_EQ(PST.nWPCS, 0);
            if (who != Writer::None) {
                EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
                continue;
            }
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_EQ(hooks.Boxes[0].Text,
                      c.Told + "\rNo step before it is whole: nothing can be shown.\r\rfile : " + path);
            std::filesystem::remove(path);
        }
}

// A 2-D header of the current layout that gives a version below 60 is a damaged file: one message,
// nothing listed. An older file whose first words happen to read as such a header (2 entries, the
// initial step 0) is read as the older file it is.
TEST(Result_Whole_Steps, ACurrentHeaderWithAnOlderVersionIsDamaged) {
    for (const std::int32_t version : {21, 0, 59, -1}) {
        SCOPED_TRACE(version);
        Q2D_Test_File file = Whole_Steps_File_2D(3);
        file.Version = version;
        const std::string path =
            Whole_Steps_Path(WHOLE_STEPS_READERS[1], "header_" + std::to_string(version + 10));
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        Whole_Steps_Reset(path);
        Scoped_Hook_Recorder hooks;
        ASSERT_TRUE(Q2DSRF_Open_Result(path));
        EXPECT_EQ(PST.Step.nStep, 0);
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, "severe : Q2DSRF file is illegal\r\rfile : " + path +
                                           "\r\rThe header of the file names the current layout (version 60) "
                                           "but gives version " +
                                           std::to_string(version) + ": the file is damaged.");
        std::filesystem::remove(path);
    }
    Q2D_Test_File older = Whole_Steps_File_2D(1); // word 1: 2 entries, word 2: the initial step 0
    older.Current_Layout = false;
    const std::string path = Whole_Steps_Path(WHOLE_STEPS_READERS[1], "header_older");
    ASSERT_TRUE(Q2D_Write_Test_File(path, older));
    Whole_Steps_Reset(path);
    Scoped_Hook_Recorder hooks;
    ASSERT_TRUE(Q2DSRF_Open_Result(path));
    EXPECT_EQ(Whole_Steps_List(), (std::vector<int>{10}));
    EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
    std::filesystem::remove(path);
}

// A step refused when shown (its coordinate section's pointer table runs backwards) keeps the bodies
// held, and the heading gives the time of the step chosen, not that of the step shown before.
TEST(Result_Whole_Steps, ARefusedStepShowsItsOwnTime) {
    for (const Whole_Steps_Reader& reader : WHOLE_STEPS_READERS) {
        SCOPED_TRACE(reader.Name);
        const std::string path = Whole_Steps_Path(reader, "refused_time");
        if (std::string_view(reader.Extension) == "q3dsrf") {
            Q3D_Test_File file;
            const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
            file.Steps = {Q3D_Test_Mesh_Step(mesh, 10, 2.9), Q3D_Test_Mesh_Step(mesh, 20, 4.1),
                          Q3D_Test_Mesh_Step(mesh, 30, 5.0)};
            file.Steps[1].Pointer_Override[{static_cast<int>(Q3D_Test_Family::N), 2}] = -5; // N(2) < N(1)
            ASSERT_TRUE(Q3D_Test_Write(path, file));
        } else {
            Q2D_Test_File file = Whole_Steps_File_2D(3);
            const double times[] = {2.9, 4.1, 5.0};
            for (std::size_t s = 0; s < 3; ++s) file.Steps[s].Time[0] = times[s];
            file.Steps[1].N_Words[2] = -5; // N(2) < N(1)
            ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        }
        Whole_Steps_Reset(path);
        Scoped_Hook_Recorder hooks;
        ASSERT_TRUE(reader.Open(path));
        ASSERT_EQ(Whole_Steps_List(), (std::vector<int>{10, 20, 30}));
        for (const int current : {1, 2}) {
            PST.Step.Current = current;
            PST.Variable = Model_Word(-5, 0);
            if (std::string_view(reader.Extension) == "q3dsrf")
                Read_QUELM3D_Q3DSRF(path, "R");
            else
                Read_QUELM2D_Q2DSRF(path, "R");
        }
        EXPECT_EQ(PST.Time, 4.1);
        EXPECT_FALSE(hooks.Boxes.empty());
        std::filesystem::remove(path);
    }
}

// A shown step read again while the program's solver job rewrites the file (the step no longer
// whole in it) keeps what is shown and tells nothing; once nothing writes the file, the step that
// cannot be read is told.
TEST(Result_Whole_Steps, AStepReadWhileItsSolverRewritesItKeepsWhatIsShown) {
    for (const Whole_Steps_Reader& reader : WHOLE_STEPS_READERS) {
        SCOPED_TRACE(reader.Name);
        const std::string path = Whole_Steps_Path(reader, "rewritten");
        ASSERT_TRUE(reader.Write(path, 3));
        Whole_Steps_Reset(path);
        Scoped_Hook_Recorder hooks;
        ASSERT_TRUE(reader.Open(path));
        ASSERT_EQ(Whole_Steps_List(), (std::vector<int>{10, 20, 30}));
        Whole_Steps_Show_Last();
        ASSERT_EQ(PST.nWPCS, 1);
        Whole_Steps_Write_Cut(reader, path, 3, 3);
        {
            Whole_Steps_Job job(path, JOB_RUN_RUNNING);
            Whole_Steps_Show_Last();
            EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
            EXPECT_EQ(PST.nWPCS, 1);
            EXPECT_EQ(PST.Time, 1.5);
        }
        Whole_Steps_Show_Last();
        EXPECT_FALSE(hooks.Boxes.empty());
        std::filesystem::remove(path);
    }
}

// 3-D files of version 0 and of any version below it are plain files of the oldest layouts: opened as
// the post view opens them, their steps show, the newest read whole, and nothing is told.
TEST(Result_Whole_Steps, ThreeDFilesOfVersionZeroAndBelowAreRead) {
    for (const std::int32_t version : {0, -1, -7}) {
        SCOPED_TRACE(version);
        Q3D_Test_File file = Whole_Steps_File_3D(2);
        file.Version = version;
        const std::string path =
            Whole_Steps_Path(WHOLE_STEPS_READERS[0], "version_" + std::to_string(version + 10));
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        Whole_Steps_Reset(path);
        Scoped_Hook_Recorder hooks;
        ASSERT_TRUE(Q3DSRF_Open_Result(path));
        EXPECT_EQ(Whole_Steps_List(), (std::vector<int>{10, 20}));
        EXPECT_EQ(PST.JVERSION, version);
        EXPECT_EQ(PST.nWPCS, 1);
        EXPECT_EQ(PST.Time, 1.0);
        EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
        std::filesystem::remove(path);
    }
}

// The newest step lies in the file but is refused (its die table names more meshes than it holds):
// once nothing writes the file, the whole steps before it show, the newest of them read whole, and
// the user is told once that the file is malformed and why. While the program's job on the file
// runs, the step may not be filled yet: nothing is told until the job has ended.
TEST(Result_Whole_Steps, ARefusedNewestStepShowsTheWholeStepsBeforeIt) {
    for (const Whole_Steps_Reader& reader : WHOLE_STEPS_READERS) {
        const bool three_d = std::string_view(reader.Extension) == "q3dsrf";
        for (const bool job_runs : {false, true}) {
            SCOPED_TRACE(std::string(reader.Name) + (job_runs ? ", job running" : ""));
            const std::string path =
                Whole_Steps_Path(reader, std::string("refused_newest_") + (job_runs ? "job" : "none"));
            std::string told;
            if (three_d) {
                Q3D_Test_File file = Whole_Steps_File_3D(3);
                // Step 30's die table is the record of its Mother Ring counts: 25 meshes named.
                file.Steps[2].NUMNPRING = 25;
                file.Steps[2].Table_Override[701] = Q3D_Test_Block_Record(file, 3, 15);
                ASSERT_TRUE(Q3D_Test_Write(path, file));
                told = "Step 30: the die table names 25 die meshes, more than the 20 it holds.";
            } else {
                Q2D_Test_File file = Whole_Steps_File_2D(3);
                file.Steps[2].Die_Info_Words[1] = 25;
                ASSERT_TRUE(Q2D_Write_Test_File(path, file));
                told = "Step 30: DIEINFO(1) is 25, outside 0 to 20.";
            }
            Whole_Steps_Reset(path);
            Scoped_Hook_Recorder hooks;
            {
                std::unique_ptr<Whole_Steps_Job> job;
                if (job_runs) job = std::make_unique<Whole_Steps_Job>(path, JOB_RUN_RUNNING);
                ASSERT_TRUE(reader.Open(path));
                if (job_runs) {
                    EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
                    EXPECT_EQ(PST.Step.nStep, 0);
                }
            }
            if (job_runs) {
                Whole_Steps_Touch(path, 3000000);
                reader.Watch(path, 100);
            }
            EXPECT_EQ(Whole_Steps_List(), (std::vector<int>{10, 20}));
            Whole_Steps_Show_Last();
            EXPECT_EQ(PST.nWPCS, 1);
            EXPECT_EQ(PST.Time, 1.0);
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_EQ(hooks.Boxes[0].Text, std::string("severe : ") + (three_d ? "Q3DSRF" : "Q2DSRF") +
                                               " file is illegal\r\rfile : " + path + "\r\r" + told);
            std::filesystem::remove(path);
        }
    }
}

// Result files whose first records do not go with the layout they name: a key record of the current
// layout that gives an older version (the version decides the layout of the rest, and no older
// layout has a key record), and a file that ends inside its step directory while nothing writes it.
// The fixtures in testdata/result_headers were written from the file layouts by a writer other than
// ours; the sweeps write the same kinds of file with our test writers.
namespace {

std::string Headers_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("result_headers_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// The fixture `name` (gzipped in testdata/result_headers) unpacked to a temporary file.
std::string Headers_Fixture(const std::string& name) { return Testdata_Gunzip("result_headers/" + name); }

bool Headers_Write(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool Headers_Is_2D(const std::string& path) { return path.ends_with("q2dsrf"); }

// Opens the result at `path` as the post view does, then watches it written again as it was: the
// step numbers listed, the boxes shown.
struct Headers_Seen {
    std::vector<int> Steps;
    std::vector<std::string> Boxes;
    std::vector<std::string> Log; // the log lines written meanwhile
};
Headers_Seen Headers_Open_And_Watch(const std::string& path) {
    Whole_Steps_Reset(path);
    Scoped_Hook_Recorder hooks;
    Headers_Seen seen;
    Log_Capture(&seen.Log);
    const bool two_d = Headers_Is_2D(path);
    EXPECT_TRUE(two_d ? Q2DSRF_Open_Result(path) : Q3DSRF_Open_Result(path));
    Whole_Steps_Touch(path, 1000000);
    if (two_d)
        Q2DSRF_Watch_Step(path, 100);
    else
        Q3DSRF_Watch_Step(path, 100);
    Log_Capture(nullptr);
    seen.Steps = Whole_Steps_List();
    for (const Recorded_Message_Box& box : hooks.Boxes) seen.Boxes.push_back(box.Text);
    return seen;
}

// The one box of a header of the current layout that gives `version`.
std::string Headers_Damaged(const std::string& path, int version) {
    const bool two_d = Headers_Is_2D(path);
    return std::string("severe : ") + (two_d ? "Q2DSRF" : "Q3DSRF") + " file is illegal\r\rfile : " + path +
           "\r\rThe header of the file names the current layout (version " + (two_d ? "60" : "20") +
           ") but gives version " + std::to_string(version) + ": the file is damaged.";
}

// The one box of a file that ends inside its directory, which begins at record `record`.
std::string Headers_Directory_Cut(const std::string& path, int record) {
    return "The step directory runs past the end of the file (record " + std::to_string(record) +
           ").\rNo step before it is whole: nothing can be shown.\r\rfile : " + path;
}

// A 2-D step of an m x m grid of unit squares, and a 3-D step of an m x m x m block of hexahedra.
Q2D_Test_Step Headers_Step_2D(int m, int number) {
    Q2D_Test_Step step;
    step.Number = number;
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= m; ++i) {
            step.XY.push_back(i);
            step.XY.push_back(j);
        }
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i) {
            const int a = j * (m + 1) + i + 1;
            step.Elements.insert(step.Elements.end(), {a, a + 1, a + m + 2, a + m + 1});
        }
    step.Time = {0.1 * number, 0, 0, 0, 0};
    return step;
}

Q3D_Test_Step Headers_Step_3D(int m, int number) {
    return Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(m, m, m, 1.0), number, 0.1 * number);
}

std::vector<int> Headers_Numbers(int steps) {
    std::vector<int> numbers;
    for (int s = 1; s <= steps; ++s) numbers.push_back(10 * s);
    return numbers;
}

} // namespace

// The fixtures: 2-D headers of layout code 101 with versions 21, 0 and -1, 3-D headers of kind 103
// with versions 0 and 19, each over a directory of four steps at record 2; a 3-D file of version 20
// and 1024-byte records cut at 20,000 bytes, inside its directory.
TEST(Result_Whole_Steps, HeaderAndDirectoryFixturesTellOnceAndListNothing) {
    struct Case {
        const char* Name;
        std::function<std::string(const std::string&)> Told;
    };
    const auto damaged = [](int version) {
        return [version](const std::string& path) { return Headers_Damaged(path, version); };
    };
    const Case cases[] = {
        {"h2_keyed_ver21.q2dsrf", damaged(21)},
        {"h2_keyed_ver0.q2dsrf", damaged(0)},
        {"h2_keyed_ver-1.q2dsrf", damaged(-1)},
        {"h3_keyed_ver0.q3dsrf", damaged(0)},
        {"h3_keyed_ver19.q3dsrf", damaged(19)},
        {"dircut_v20_1024_20000.q3dsrf",
         [](const std::string& path) { return Headers_Directory_Cut(path, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Headers_Fixture(c.Name);
        const Headers_Seen seen = Headers_Open_And_Watch(path);
        EXPECT_TRUE(seen.Steps.empty()) << ::testing::PrintToString(seen.Steps);
        EXPECT_EQ(PST.nWPCS, 0);
        EXPECT_EQ(seen.Boxes, std::vector<std::string>{c.Told(path)});
        // A file cut inside its directory is logged as a cut step is.
        if (std::string(c.Name).rfind("dircut", 0) == 0) {
            EXPECT_TRUE(std::any_of(seen.Log.begin(), seen.Log.end(), [&path](const std::string& line) {
                return line.find(path) != std::string::npos;
            })) << ::testing::PrintToString(seen.Log);
        }
        std::filesystem::remove(path);
    }
}

// Headers of the current layout over directories of 1 to 7 steps of three mesh sizes, in records of
// 256 and 1024 bytes, with the versions a header of that layout cannot give: one box, nothing listed.
// A 3-D version above the current one is refused as a version the program does not read. Older
// files whose first words read as such a header (an entry count of 1 or 2 modulo 100 in 2-D, 3
// modulo 100 in 3-D, and a first step numbered as a version) are listed as before.
TEST(Result_Whole_Steps, ASweepOfCurrentHeadersWithOtherVersionsIsDamaged) {
    struct Case {
        bool Two_D;
        std::int32_t Code;
        std::vector<std::int32_t> Versions;
        std::vector<int> Steps, Meshes;
    };
    const std::vector<int> all_steps = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<std::int32_t> older_2d = {21, 0, 59, -1, 1, 12, 30};
    const Case cases[] = {
        {true, 101, older_2d, all_steps, {1, 4, 12}},
        {true, 102, older_2d, {1, 7}, {2}},
        {true, 1, older_2d, {1, 7}, {2}},
        {true, 2, older_2d, {1, 7}, {2}},
        {false, 103, {0, -1, 19, 12, 18, 21, 40}, all_steps, {1, 2, 4}},
        {false, 3, {0, 19, 21}, {1, 7}, {2}},
        {false, 203, {0, 19, 21}, {1, 7}, {2}},
        // A later version with no step written yet: refused as one, not opened empty.
        {false, 103, {21, 40}, {0}, {1}},
    };
    for (const Case& c : cases)
        for (const std::int32_t version : c.Versions)
            for (const std::int32_t bytes : {256, 1024})
                for (const int steps : c.Steps)
                    for (const int m : c.Meshes) {
                        const std::string name = std::to_string(c.Code) + "_v" + std::to_string(version) +
                                                 "_" + std::to_string(bytes) + "_" + std::to_string(steps) +
                                                 "_m" + std::to_string(m);
                        SCOPED_TRACE(name);
                        const std::string path = Headers_Path(name + (c.Two_D ? ".q2dsrf" : ".q3dsrf"));
                        if (c.Two_D) {
                            Q2D_Test_File file;
                            file.Record_Bytes = bytes;
                            file.Layout_Code = c.Code;
                            file.Version = version;
                            for (const int k : Headers_Numbers(steps))
                                file.Steps.push_back(Headers_Step_2D(m, k));
                            ASSERT_TRUE(Q2D_Write_Test_File(path, file));
                        } else {
                            Q3D_Test_File file;
                            file.Record_Bytes = bytes;
                            file.Kind_Code = c.Code;
                            for (const int k : Headers_Numbers(steps))
                                file.Steps.push_back(Headers_Step_3D(m, k));
                            std::vector<char> image = Q3D_Test_Bytes(file);
                            std::memcpy(image.data() + 4, &version, 4); // key word 2
                            ASSERT_TRUE(Headers_Write(path, image));
                        }
                        const Headers_Seen seen = Headers_Open_And_Watch(path);
                        EXPECT_TRUE(seen.Steps.empty()) << ::testing::PrintToString(seen.Steps);
                        const std::string told = !c.Two_D && version > 20
                                                     ? "severe : Q3DSRF file is illegal\r\rfile : " + path +
                                                           "\r\rThe file is of version " +
                                                           std::to_string(version) +
                                                           ", which this program does not read."
                                                     : Headers_Damaged(path, version);
                        EXPECT_EQ(seen.Boxes, std::vector<std::string>{told});
                        std::filesystem::remove(path);
                    }

    // Older files that begin as such a header would.
    struct Older {
        const char* Name;
        bool Two_D;
        std::int32_t Version, Initial;
        int Steps;
    };
    const Older older[] = {
        {"2-D, 2 entries, first step 0", true, 59, 0, 1},
        {"2-D, 2 entries, first step 21", true, 40, 21, 1},
        {"2-D, 2 entries, first step -1", true, 12, -1, 1},
        {"2-D, 101 entries, first step 21", true, 59, 21, 100},
        {"2-D, 2 entries, first step 61", true, 40, 61, 1},
        {"2-D, 101 entries, first step 100", true, 59, 100, 100},
        {"3-D, 3 entries, first step 0", false, 17, 0, 2},
        {"3-D, 3 entries, first step 19", false, 19, 19, 2},
        {"3-D, 3 entries, first step -1", false, 12, -1, 2},
        {"3-D, 103 entries, first step 0", false, 17, 0, 102},
    };
    for (const Older& o : older)
        for (const std::int32_t bytes : {256, 1024}) {
            SCOPED_TRACE(std::string(o.Name) + ", records of " + std::to_string(bytes));
            const std::string path = Headers_Path(std::string("older_") + std::to_string(&o - older) + "_" +
                                                  std::to_string(bytes) + (o.Two_D ? ".q2dsrf" : ".q3dsrf"));
            if (o.Two_D) {
                Q2D_Test_File file;
                file.Record_Bytes = bytes;
                file.Current_Layout = false;
                file.Version = o.Version;
                file.Initial_Step = o.Initial;
                for (const int k : Headers_Numbers(o.Steps)) file.Steps.push_back(Headers_Step_2D(1, k));
                ASSERT_TRUE(Q2D_Write_Test_File(path, file));
            } else {
                Q3D_Test_File file;
                file.Record_Bytes = bytes;
                file.Version = o.Version;
                file.Initial_Step = o.Initial;
                for (const int k : Headers_Numbers(o.Steps)) file.Steps.push_back(Headers_Step_3D(1, k));
                ASSERT_TRUE(Q3D_Test_Write(path, file));
            }
            const Headers_Seen seen = Headers_Open_And_Watch(path);
            EXPECT_EQ(seen.Steps, Headers_Numbers(o.Steps));
            EXPECT_TRUE(seen.Boxes.empty()) << seen.Boxes.front();
            std::filesystem::remove(path);
        }
}

// A file cut anywhere inside its directory, that nothing writes: the directory is told to run past
// the end and that nothing can be shown, once, whatever the version and the record length.
TEST(Result_Whole_Steps, AFileCutInsideItsDirectoryIsTold) {
    struct Case {
        bool Two_D;
        std::int32_t Version, Bytes;
        int Record;       // where the directory begins
        std::int64_t End; // the bytes that hold it
    };
    const Case cases[] = {
        {false, 20, 1024, 2, 32 * 1024 + 4 * 37}, {false, 20, 256, 2, 32 * 256 + 4 * 37},
        {false, 19, 1024, 1, 31 * 1024 + 4 * 37}, {false, 17, 1024, 1, 23 * 1024 + 4 * 49},
        {true, 60, 1024, 2, 24 * 1024 + 4 * 49},  {true, 60, 256, 2, 24 * 256 + 4 * 49},
        {true, 59, 1024, 1, 23 * 1024 + 4 * 49},
    };
    for (const Case& c : cases) {
        std::vector<char> image;
        if (c.Two_D) {
            Q2D_Test_File file;
            file.Record_Bytes = c.Bytes;
            file.Current_Layout = c.Version == 60;
            for (const int k : Headers_Numbers(2)) file.Steps.push_back(Headers_Step_2D(2, k));
            const std::string whole = Headers_Path("whole.q2dsrf");
            ASSERT_TRUE(Q2D_Write_Test_File(whole, file));
            std::ifstream in(whole, std::ios::binary);
            image.assign(std::istreambuf_iterator<char>(in), {});
            std::filesystem::remove(whole);
        } else {
            Q3D_Test_File file;
            file.Record_Bytes = c.Bytes;
            file.Version = c.Version;
            for (const int k : Headers_Numbers(2)) file.Steps.push_back(Headers_Step_3D(2, k));
            image = Q3D_Test_Bytes(file);
        }
        ASSERT_GT(static_cast<std::int64_t>(image.size()), c.End);
        // Every 64 bytes from just after the key record, and one byte short of the whole directory.
        std::vector<std::int64_t> cuts;
        for (std::int64_t cut = 80; cut < c.End - 1; cut += 64) cuts.push_back(cut);
        cuts.push_back(c.End - 1);
        for (const std::int64_t cut : cuts) {
            const std::string name = std::string(c.Two_D ? "2d_v" : "3d_v") + std::to_string(c.Version) +
                                     "_" + std::to_string(c.Bytes) + "_" + std::to_string(cut) +
                                     (c.Two_D ? ".q2dsrf" : ".q3dsrf");
            SCOPED_TRACE(name);
            const std::string path = Headers_Path(name);
            ASSERT_TRUE(Headers_Write(path, std::vector<char>(image.begin(), image.begin() + cut)));
            const Headers_Seen seen = Headers_Open_And_Watch(path);
            std::filesystem::remove(path);
            EXPECT_TRUE(seen.Steps.empty()) << ::testing::PrintToString(seen.Steps);
            EXPECT_EQ(seen.Boxes, std::vector<std::string>{Headers_Directory_Cut(path, c.Record)});
            if (!seen.Steps.empty() || seen.Boxes.size() != 1) break; // the first cut that fails
        }
    }
}
