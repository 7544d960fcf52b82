// The watch beside a writer that the lock probe alone does not see: a solver that has created its
// result and not yet locked it, one that lets its lock go between two writes of a step, and one that
// wrote and let go between the read's measure and the probe. Nothing is told while such a writer is
// at work; a file left cut with nobody writing it is still told.
#include "fake_q3d_solver.h"
#include "fake_solver_checks.h"

#include "post/history_2d.h"
#include "post/q2dsrf_driver.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_later.h"
#include "post/q3dsrf_driver.h"
#include "post/q3dsrf_entry.h"
#include "post/result_whole_steps.h"

#include "../q2dsrf_test_file.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// A writer process that does one thing at each command the test sends and answers when done, so
// that the test looks at the file between two of its acts without waiting on a time.
class Result_Test_Writer {
public:
    // `image` is the whole file; each "write" command appends the next of `cuts` (byte offsets).
    Result_Test_Writer(std::string path, std::vector<char> image, std::vector<std::size_t> cuts)
        : path_(std::move(path)) {
        int to[2], from[2];
        if (::pipe(to) != 0 || ::pipe(from) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(to[1]);
            ::close(from[0]);
            Serve(to[0], from[1], image, cuts, path_);
        }
        ::close(to[0]);
        ::close(from[1]);
        to_ = to[1];
        from_ = from[0];
    }
    ~Result_Test_Writer() {
        if (pid_ > 0) {
            Act('q');
            ::waitpid(pid_, nullptr, 0);
        }
        if (to_ >= 0) ::close(to_);
        if (from_ >= 0) ::close(from_);
    }
    Result_Test_Writer(const Result_Test_Writer&) = delete;
    Result_Test_Writer& operator=(const Result_Test_Writer&) = delete;

    // 'o' create (emptied, written again from its start) and keep open, 'l' lock, 'w' write the next part,
    // 'u' unlock, 'c' close, 'q' end. True when the writer did it.
    bool Act(char command) {
        if (pid_ <= 0 || ::write(to_, &command, 1) != 1) return false;
        char answer = 0;
        return ::read(from_, &answer, 1) == 1 && answer == 'y';
    }
    bool Acts(const std::string& commands) {
        for (char c : commands)
            if (!Act(c)) return false;
        return true;
    }

private:
    [[noreturn]] static void Serve(int in, int out, const std::vector<char>& image,
                                   const std::vector<std::size_t>& cuts, const std::string& path) {
        int fd = -1;
        std::size_t written = 0, part = 0;
        char c = 0;
        while (::read(in, &c, 1) == 1) {
            bool ok = true;
            struct flock lock {};
            lock.l_whence = SEEK_SET;
            switch (c) {
            case 'o':
                fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
                ok = fd >= 0;
                written = part = 0;
                break;
            case 'l':
            case 'u':
                lock.l_type = c == 'l' ? F_WRLCK : F_UNLCK;
                ok = ::fcntl(fd, F_SETLKW, &lock) == 0;
                break;
            case 'w': {
                const std::size_t end = part < cuts.size() ? cuts[part++] : image.size();
                ok = end >= written &&
                     ::pwrite(fd, image.data() + written, end - written, static_cast<off_t>(written)) ==
                         static_cast<ssize_t>(end - written);
                written = end;
                break;
            }
            case 'c':
                ok = ::close(fd) == 0;
                fd = -1;
                break;
            case 'q': {
                const char yes = 'y';
                (void)!::write(out, &yes, 1);
                ::_exit(0);
            }
            default:
                ok = false;
            }
            const char answer = ok ? 'y' : 'n';
            if (::write(out, &answer, 1) != 1) break;
        }
        ::_exit(0);
    }
    std::string path_;
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
};

std::vector<char> Result_Writer_Test_Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Result_Writer_Test_Reader {
    const char* Name;
    std::function<std::vector<char>(const std::string& scratch)> Image; // a whole file of two steps
    std::function<void(std::string_view path, std::uint32_t tick)> Watch_Step;
    std::function<bool()> Pending;
};

std::string Result_Writer_Test_Path(const char* name, const char* extension) {
    return (std::filesystem::temp_directory_path() /
            ("result_writer_" + std::to_string(::getpid()) + "_" + name + extension))
        .string();
}

// The bytes of a 2-D result of `steps` steps (10, 20, ...), written at `scratch` and removed again.
std::vector<char> Result_Writer_Test_Image_2D(const std::string& scratch, int steps) {
    EXPECT_TRUE(Q2D_Write_Test_File(scratch, Q2D_Test_Two_Node_File(steps)));
    std::vector<char> bytes = Result_Writer_Test_Read(scratch);
    std::filesystem::remove(scratch);
    return bytes;
}

const Result_Writer_Test_Reader Result_Writer_Test_Readers[] = {
    {"2-D", [](const std::string& scratch) { return Result_Writer_Test_Image_2D(scratch, 2); },
     [](std::string_view path, std::uint32_t tick) { Q2DSRF_Watch_Step(path, tick); },
     Q2DSRF_Refresh_Pending},
    {"3-D", [](const std::string&) { return Q3D_Test_Bytes(Fake_Q3D_Solver_File(20, 256, 1, 2)); },
     [](std::string_view path, std::uint32_t tick) { Q3DSRF_Watch_Step(path, tick); },
     Q3DSRF_Refresh_Pending},
};

void Result_Writer_Test_Reset(const std::string& path, bool three_d) {
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.File.Set(path);
    PST.Kind = three_d ? Model_Word(1, 1) : Model_Word(2, 1);
    PST.Variable = Model_Word(5, 0);
    PST.File_Watch_Tick = 0;
    Edition = 0;
}

} // namespace

// A solver's first moments as the watch sees them: the file created and empty, then its directory
// begun under the lock, let go with the file still open, then the rest. Nothing is told until the
// steps are whole, and then the two steps are listed. A file left cut with nobody writing it is told.
TEST(Result_Watch_Writer, NothingIsToldWhileAWriterHoldsTheFile) {
    for (const Result_Writer_Test_Reader& reader : Result_Writer_Test_Readers) {
        SCOPED_TRACE(reader.Name);
        const bool three_d = std::string(reader.Name) == "3-D";
        const std::string path = Result_Writer_Test_Path(reader.Name, three_d ? ".q3dsrf" : ".q2dsrf");
        const std::vector<char> image = reader.Image(path + ".scratch");
        ASSERT_GT(image.size(), 200u);
        std::uint32_t tick = 1000;
        const auto watch = [&] { reader.Watch_Step(path, tick += 5); };
        {
            Scoped_Hook_Recorder hooks;
            Fake_Solver_Pane pane(false, [] {});
            std::filesystem::remove(path);
            Result_Writer_Test_Reset(path, three_d);
            Result_Test_Writer writer(path, image, {100});
            ASSERT_TRUE(writer.Act('o'));
            watch();
            EXPECT_TRUE(hooks.Boxes.empty()) << "created, not yet locked: " << hooks.Boxes.front().Text;
            EXPECT_TRUE(reader.Pending());
            ASSERT_TRUE(writer.Acts("lwu"));
            watch();
            EXPECT_TRUE(hooks.Boxes.empty())
                << "its lock let go inside the directory: " << hooks.Boxes.front().Text;
            EXPECT_TRUE(reader.Pending());
            EXPECT_EQ(PST.Step.nStep, 0);
            ASSERT_TRUE(writer.Acts("lwuc"));
            watch();
            EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes.front().Text;
            EXPECT_EQ(PST.Step.nStep, 2);
        }
        {
            // The same cut with the writer gone: told, once.
            Scoped_Hook_Recorder hooks;
            Fake_Solver_Pane pane(false, [] {});
            std::filesystem::remove(path);
            Result_Writer_Test_Reset(path, three_d);
            {
                Result_Test_Writer writer(path, image, {100});
                ASSERT_TRUE(writer.Acts("olwuc"));
            }
            watch();
            watch();
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_NE(hooks.Boxes[0].Text.find("No step before it is whole"), std::string::npos)
                << hooks.Boxes[0].Text;
            EXPECT_EQ(PST.Step.nStep, 0);
        }
        std::filesystem::remove(path);
    }
}

// The rule itself: what a read measured is told only when no writer is at work and a new measure
// agrees; a writer that took its lock, wrote and closed the file after the measure leaves another.
TEST(Result_Watch_Writer, ACutIsToldOnlyWhenTwoMeasuresAgree) {
    const std::string path = Result_Writer_Test_Path("measures", ".q3dsrf");
    const std::vector<char> image = Q3D_Test_Bytes(Fake_Q3D_Solver_File(20, 256, 1, 1));
    std::filesystem::remove(path);
    Result_Test_Writer writer(path, image, {100, 150});
    ASSERT_TRUE(writer.Acts("olwuc"));
    Result_Record_File file;
    int error = 0;
    ASSERT_EQ(Result_Records_Open(path, file, error), 1);
    Scoped_Hook_Recorder hooks;
    std::set<std::string> told;
    const std::string fault = "The step directory runs past the end of the file (record 1).";

    Result_File_Measure before = Result_Measure(file);
    ASSERT_TRUE(writer.Acts("olwuc")); // emptied and written again, the same size: a new write time
    // The write time moves on at the kernel's tick: the writer writes until it does.
    for (int i = 0; i < 1000000 && Result_Measure(file) == before; ++i) ASSERT_TRUE(writer.Acts("olwuc"));
    ASSERT_NE(Result_Measure(file), before);
    EXPECT_TRUE(Result_Directory_Cut(file, told, false, path, fault, before));
    EXPECT_TRUE(hooks.Boxes.empty());
    before = Result_Measure(file);
    ASSERT_TRUE(writer.Acts("olw")); // open for writing, unlocked: a writer at work
    EXPECT_FALSE(Result_Settled(file, path, before));
    ASSERT_TRUE(writer.Act('c'));
    before = Result_Measure(file);
    EXPECT_TRUE(Result_Settled(file, path, before));
    EXPECT_FALSE(Result_Directory_Cut(file, told, false, path, fault, before));
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_NE(hooks.Boxes[0].Text.find(fault), std::string::npos);
    std::filesystem::remove(path);
}

// A history shown while the solver writes its next step: the directory names the step, its tables
// are not in the file yet. Read as the view reads the shown step (also right after a watch step),
// nothing is told while the solver holds the file, locked or not; left so with nobody writing it,
// the file is told malformed once.
TEST(Result_Watch_Writer, AHistoryReadWhileTheSolverWritesTellsNothing) {
    const std::string scratch = Result_Writer_Test_Path("history_image", ".q2dsrf");
    const auto image_2d = [&scratch](int steps) { return Result_Writer_Test_Image_2D(scratch, steps); };
    const auto image_3d = [](int steps) { return Q3D_Test_Bytes(Fake_Q3D_Solver_File(20, 256, 1, steps)); };
    // The 2-D step read reaches the history readers as the program wires them.
    Q2DSRF_Later_Readers later;
    later.History = PST_Read_History_2D;
    const Q2DSRF_Later_Readers before = Q2DSRF_Set_Later_Readers(later);
    for (const bool three_d : {false, true})
        for (const std::int16_t code : {122, 123}) {
            SCOPED_TRACE(std::string(three_d ? "3-D" : "2-D") + " history " + std::to_string(code));
            const std::string path = Result_Writer_Test_Path("history", three_d ? ".q3dsrf" : ".q2dsrf");
            const std::vector<char> two = three_d ? image_3d(2) : image_2d(2);
            const std::vector<char> three = three_d ? image_3d(3) : image_2d(3);
            const auto read = [&] {
                three_d ? Read_QUELM3D_Q3DSRF(path, "R") : Read_QUELM2D_Q2DSRF(path, "R");
            };
            Scoped_Hook_Recorder hooks;
            Fake_Solver_Pane pane(true, [] {});
            std::filesystem::remove(path);
            {
                Result_Test_Writer first(path, two, {});
                ASSERT_TRUE(first.Acts("owc"));
            }
            Result_Writer_Test_Reset(path, three_d);
            if (!three_d) Q2DSRF_Clear_State(Q2DSRF_Reader());
            PST.Variable = 0;
            read();
            ASSERT_EQ(PST.Step.nStep, 2);
            PST.Variable = Model_Word(-5, code);
            {
                Result_Test_Writer solver(path, three, {two.size()});
                ASSERT_TRUE(solver.Acts("olw"));
                read();
                EXPECT_TRUE(hooks.Boxes.empty()) << "under its lock: " << hooks.Boxes.front().Text;
                ASSERT_TRUE(solver.Act('u'));
                read();
                EXPECT_TRUE(hooks.Boxes.empty()) << "open, lock let go: " << hooks.Boxes.front().Text;
                ASSERT_TRUE(solver.Act('c'));
            }
            read();
            read();
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_NE(hooks.Boxes[0].Text.find("runs past the end"), std::string::npos)
                << hooks.Boxes[0].Text;
            std::filesystem::remove(path);
        }
    Q2DSRF_Set_Later_Readers(before);
}
