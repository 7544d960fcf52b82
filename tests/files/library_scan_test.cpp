// The material library folder scanned into the browsers' list with the material file reader: which
// files are listed and with what icon, folders at any depth, links, growth of the list, paths too long
// for the list, and what the user sees while it runs.
#include "files/material_library_file.h"

#include "model/conditions/library_list.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string File;
    std::int32_t Icon;
    std::int32_t Parent;
    bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Entry& e) {
    return o << "{" << e.File << ", " << e.Icon << ", " << e.Parent << "}";
}

class Library_Scan_Test : public ::testing::Test {
protected:
    void SetUp() override {
        LIB_Init(LIB);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        LIB_Init(LIB);
    }

    // A material library file of the model code at `relative` below the scratch folder.
    void Write(const std::string& relative, int model) {
        const fs::path path = dir_.Dir() / relative;
        fs::create_directories(path.parent_path());
        Material_Clear(LIB.Material);
        Material& m = LIB.Material;
        m.PlasticityModel = static_cast<std::int8_t>(model);
        m.Unit = 2;
        m.YoungsModulus = 210000.0;
        const double limits[6] = {10, 900, 0.0001, 3, 20, 1250};
        std::copy(limits, limits + 6, m.Limits);
        m.FormConstants[0] = 700.0, m.FormConstants[1] = 0.2, m.FormConstants[2] = 0.01;
        ASSERT_TRUE(Open_Library_Material(path.string(), "W")) << relative;
        Material_Clear(LIB.Material);
    }
    std::string Root() const { return dir_.Dir().string(); }
    std::string Under(const std::string& relative) const { return (dir_.Dir() / relative).string(); }

    // Reset, scan from the root and order, as the browser builds its list.
    void Scan(const std::string& folder) {
        LIB_List_Reset(LIB, folder);
        Material_Library_Scan(folder, 1, [](const std::string& p) { return Open_Library_Material(p, "R"); });
    }
    static std::vector<Entry> Entries() {
        std::vector<Entry> out;
        for (int i = 1; i <= LIB.nList; ++i)
            out.push_back({std::string(LIB_Entry_Name(LIB, i)), LIB.Icon(i), LIB.Parent(i)});
        return out;
    }

    Scratch_Folder dir_{"library_scan"};
    std::vector<std::string> log_;
};

TEST_F(Library_Scan_Test, LibraryFilesByNameEndingAndModelCode) {
    Write("A.q3dlib", 1);
    Write("b.Q3DLIB", 9); // strain-rate model
    Write("xq3dlib", 13); // no dot, 7 characters
    Write("q3dlib", 1);   // 6 characters
    Write("a.q3dlib.bak", 1);
    Write("none.q3dlib", 0); // names no model
    Write("odd.q3dlib", 50); // a code outside the catalogue
    Write("rate.q3dlib", -2);
    Write_Raw(Under("other.q3dlib"), "****\r\n*FrictionLibrary\r\n****\r\n\r\n");
    Write_Raw(Under("empty.q3dlib"), "");
    fs::create_directories(Under("Empty"));
    Hook_Recorder recorder;
    Install_Hooks(&recorder);
    Scan(Root());
    Install_Hooks(nullptr);

    // In the byte order of the names as the scan found them.
    const std::vector<Entry> expected = {{Root(), 0, 0},     {"A.q3dlib", 2, 1},   {Under("Empty"), 1, 1},
                                         {"b.Q3DLIB", 3, 1}, {"odd.q3dlib", 2, 1}, {"rate.q3dlib", 3, 1},
                                         {"xq3dlib", 2, 1}};
    EXPECT_EQ(Entries(), expected);
    // The file of another kind and the empty one are left out without a word.
    EXPECT_TRUE(recorder.Boxes.empty()) << recorder.Boxes[0].Text;

    LIB_Sort_List(LIB);
    // The empty display name of "xq3dlib" comes first; the folder sorts among the files by name.
    const std::vector<Entry> sorted = {{Root(), 0, 0},       {"xq3dlib", 2, 1},      {"A.q3dlib", 2, 1},
                                       {"b.Q3DLIB", 3, 1},   {Under("Empty"), 1, 1}, {"odd.q3dlib", 2, 1},
                                       {"rate.q3dlib", 3, 1}};
    EXPECT_EQ(Entries(), sorted);
    EXPECT_EQ(LIB_Entry_Path(LIB, 4), Under("b.Q3DLIB"));
}

TEST_F(Library_Scan_Test, FoldersAtAnyDepthFollowingLinksWithoutLoops) {
    Write("B/x.q3dlib", 1);
    Write("B/C/y.q3dlib", 6);
    Write("A/z.q3dlib", 2);
    // A link to a library file and a link to a folder are followed; a link back to the root (a loop)
    // and a broken link are left out.
    fs::create_directory_symlink(dir_.Dir(), dir_.Dir() / "A" / "loop");
    fs::create_symlink(dir_.Dir() / "B" / "x.q3dlib", dir_.Dir() / "A" / "link.q3dlib");
    fs::create_directory_symlink(dir_.Dir() / "B" / "C", dir_.Dir() / "A" / "D");
    fs::create_symlink(dir_.Dir() / "gone.q3dlib", dir_.Dir() / "A" / "broken.q3dlib");
    Scan(Root() + "/");
    LIB_Sort_List(LIB);
    const std::string root = Root() + "/";
    const std::vector<Entry> expected = {{root, 0, 0},         {Under("A"), 1, 1},    {Under("B"), 1, 1},
                                         {Under("A/D"), 1, 2}, {"link.q3dlib", 2, 2}, {"z.q3dlib", 3, 2},
                                         {"y.q3dlib", 3, 4},   {Under("B/C"), 1, 3},  {"x.q3dlib", 2, 3},
                                         {"y.q3dlib", 3, 8}};
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(LIB_Entry_Path(LIB, 5), Under("A/link.q3dlib"));
    EXPECT_EQ(LIB_Entry_Path(LIB, 7), Under("A/D/y.q3dlib"));
    EXPECT_EQ(LIB_Entry_Path(LIB, 10), Under("B/C/y.q3dlib"));
}

TEST_F(Library_Scan_Test, FoldersThatCannotBeListedGiveTheRootAlone) {
    Write_Raw(Under("plain.txt"), "not a folder");
    for (const std::string& folder : {Under("missing"), Under("plain.txt"), Under("plain.txt/below")}) {
        Hook_Recorder recorder;
        Install_Hooks(&recorder);
        Scan(folder);
        Install_Hooks(nullptr);
        EXPECT_EQ(LIB.nList, 1) << folder;
        EXPECT_EQ(LIB_Entry_Name(LIB, 1), folder) << folder;
        EXPECT_TRUE(recorder.Boxes.empty()) << folder;
        EXPECT_TRUE(recorder.Progress_Calls.empty()) << folder;
    }
}

TEST_F(Library_Scan_Test, NoFolderTextOrTheRootIsRefusedWithAMessage) {
    // A link to the root given as the library folder is the root as well.
    fs::create_directory_symlink("/", dir_.Dir() / "to_root");
    struct Case {
        std::string folder;
        const char* message;
    };
    const Case cases[] = {
        {"", "No library folder is given...!"},
        {"/", "The root folder cannot be a library folder...!"},
        {"//", "The root folder cannot be a library folder...!"},
        {"/..", "The root folder cannot be a library folder...!"},
        {Under("to_root"), "The root folder cannot be a library folder...!"},
    };
    for (const Case& c : cases) {
        int reads = 0;
        const Library_Scan_Kind kind{[&reads](const std::string&) { return ++reads, true; },
                                     [] { return LIB_ICON_FILE; }, "Material Library Reading..."};
        Hook_Recorder recorder;
        Install_Hooks(&recorder);
        LIB_List_Reset(LIB, c.folder);
        Library_Scan(LIB, c.folder, 1, kind);
        Install_Hooks(nullptr);
        EXPECT_EQ(LIB.nList, 1) << c.folder;
        EXPECT_EQ(reads, 0) << c.folder;
        ASSERT_EQ(recorder.Boxes.size(), 1u) << c.folder;
        EXPECT_EQ(recorder.Boxes[0].Text.rfind(c.message, 0), 0u) << recorder.Boxes[0].Text;
        EXPECT_EQ(recorder.Boxes[0].Style, MB_OK | MB_ICONERROR | MB_TASKMODAL) << c.folder;
        EXPECT_TRUE(recorder.Progress_Calls.empty()) << c.folder;
    }
}

TEST_F(Library_Scan_Test, TheListGrowsBy500KeepingEveryEntry) {
    for (int k = 1; k <= 520; ++k) fs::create_directory(dir_.Dir() / ("F" + std::to_string(1000 + k)));
    Write("F1520/last.q3dlib", 1);
    Scan(Root());
    // 1 root + 520 folders + 1 file; the room went from 500 to 500 + 501 when entry 501 came.
    EXPECT_EQ(LIB.nList, 522);
    EXPECT_EQ(LIB.kList, 1001);
    EXPECT_EQ(LIB.File.Count(), 1001);
    EXPECT_EQ(LIB.Parent.Count(), 1001);
    for (int k = 1; k <= 520; ++k) {
        ASSERT_EQ(LIB_Entry_Name(LIB, k + 1), Under("F" + std::to_string(1000 + k))) << k;
        ASSERT_EQ(LIB.Parent(k + 1), 1);
    }
    EXPECT_EQ(LIB_Entry_Name(LIB, 522), "last.q3dlib");
    EXPECT_EQ(LIB.Parent(522), 521);
    LIB_Sort_List(LIB);
    EXPECT_EQ(LIB_Entry_Path(LIB, 522), Under("F1520/last.q3dlib"));
}

TEST_F(Library_Scan_Test, PathsTooLongForTheListAreLeftOutWithOneMessage) {
    const std::string deep(230 - Root().size(), 'd'); // the folder's path is 231 characters
    Write(deep + "/ok.q3dlib", 1);                    // 241
    // Copies of it at paths of 279 and 282 characters.
    fs::create_directories(Under(deep + "/" + std::string(40, 'f')));
    for (const std::string& longer :
         {deep + "/" + std::string(40, 'n') + ".q3dlib", deep + "/" + std::string(40, 'f') + "/in.q3dlib"})
        fs::copy_file(Under(deep + "/ok.q3dlib"), Under(longer));
    Hook_Recorder recorder;
    Install_Hooks(&recorder);
    Scan(Root());
    Install_Hooks(nullptr);
    const std::vector<Entry> expected = {{Root(), 0, 0}, {Under(deep), 1, 1}, {"ok.q3dlib", 2, 2}};
    EXPECT_EQ(Entries(), expected);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    // The first path whole, never cut.
    const std::string refused = Under(deep + "/" + std::string(40, 'f'));
    EXPECT_NE(recorder.Boxes[0].Text.find("too long"), std::string::npos);
    EXPECT_NE(recorder.Boxes[0].Text.find(refused), std::string::npos) << recorder.Boxes[0].Text;
    EXPECT_NE(recorder.Boxes[0].Text.find("1 more"), std::string::npos);
    EXPECT_EQ(recorder.Boxes[0].Style, MB_OK | MB_ICONERROR | MB_TASKMODAL);

    // A folder too long to be the root: the message, and the list stays the root alone.
    recorder.Clear();
    Install_Hooks(&recorder);
    Scan(refused + "/x");
    Install_Hooks(nullptr);
    EXPECT_EQ(LIB.nList, 1);
    EXPECT_EQ(recorder.Boxes.size(), 1u);
}

TEST_F(Library_Scan_Test, ProgressAndMessagesWhileTheFilesAreRead) {
    Write("A.q3dlib", 1);
    Write("B.q3dlib", 5);
    Write("C.q3dlib", 7);
    Write_Raw(Under("Bad.q3dlib"), std::string(80, '*') + "\r\n*MaterialLibrary\r\n" + std::string(80, '*') +
                                       "\r\n\r\n*PlasticityModel\r\nabc\r\n");
    Hook_Recorder recorder;
    Install_Hooks(&recorder);
    Scan(Root());
    Install_Hooks(nullptr);
    EXPECT_EQ(LIB.nList, 4);
    // The malformed file: its reader's one message, and it is not listed.
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("Material Library is illegal"), std::string::npos);
    EXPECT_NE(recorder.Boxes[0].Text.find(Under("Bad.q3dlib")), std::string::npos);
    // One strip for the whole scan: opened with its caption, the share of files read, closed once at
    // the end; the readers' own closes are kept from it, and one wait cursor covers the scan.
    std::vector<int> codes;
    for (const Recorded_Progress& p : recorder.Progress_Calls) codes.push_back(p.Code);
    EXPECT_EQ(codes, (std::vector<int>{999, 25, 50, 75, 100, -999}));
    EXPECT_EQ(recorder.Progress_Calls.front().Caption, "Material Library Reading...");
    EXPECT_EQ(recorder.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
}

} // namespace
