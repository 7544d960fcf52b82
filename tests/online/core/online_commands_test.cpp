/*
 * Sends the pane's commands through VEQ_Command and checks their effects on the service, the
 * windows and the case table. A command reaches the fake library for the service and the lambdas
 * in acts_ for the dialogs, and its message boxes end up in hooks_; the tests compare these with
 * the state left in VEQ_Module. Stop, Remove and Download work on the selected row, so their tests
 * start with Listed, which fills the table by a real Update and then clears what was recorded. A
 * failing Fake.Result and the scripted buttons are set after Listed and before the command.
 */
#include "fake_library.h"

#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "online/core/case_list_contents.h"
#include "online/core/online_command_texts.h"
#include "online/core/online_commands.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The pane's commands over the fake library, in the online edition with credentials given; the acts
// record what the commands asked of the windows.
class Online_Commands_Test : public Fake_Library_Test {
protected:
    // The base part comes first because it resets VEQ_Module; a Log_In before it would lose the
    // credentials. The edition is a global outside the module, so it is saved here and put back in
    // TearDown.
    void SetUp() override {
        Fake_Library_Test::SetUp();
        edition_ = Edition;
        Edition = 1;
        Log_In();
        acts_.Owner = Owner();
        // Stands for the log-in dialog: on the answer 1 it fills in the credentials as a user
        // would, on 0 it leaves them as they are.
        acts_.Login = [this] {
            ++logins_;
            if (login_answer_ == 1) Log_In();
            return login_answer_;
        };
        // Stands for the folder chooser. An empty chosen_folder_ means that the user cancelled;
        // otherwise the folder goes into the slot that Library_Folder_Index names, so the command
        // must have picked its slot before it calls this.
        acts_.Choose_Folder = [this] {
            ++folder_choices_;
            if (chosen_folder_.empty()) return 0;
            Library_Folder[Library_Folder_Index].Set(chosen_folder_);
            return IDOK;
        };
        acts_.Reapply_Position = [this] { ++reapplied_; };
        VEQ_Module.Open_File.Clear();
        VEQ_Module.Open_Path.Clear();
        acts_.Open_Case = [this] {
            opened_.push_back(std::string(VEQ_Module.Open_Path.View()));
            return true;
        };
    }
    // The lists and the folder slots are globals of their own, not part of VEQ_Module, so they are
    // emptied here. The base comes last: it destroys the client and checks that the records are
    // back.
    void TearDown() override {
        Edition = edition_;
        VEQ_Lists = VEQ_Lists_Record{};
        Library_Folder[VEQ_DOWNLOAD_FOLDER_SLOT].Clear();
        VEQ_Module.Download_Path.Clear();
        Fake_Library_Test::TearDown();
    }
    static void Log_In() {
        VEQ_Module.UserID.Set("user");
        VEQ_Module.Password.Set("secret");
        VEQ_Module.UserName.Set("name");
    }
    // The service lists these cases and the table holds them, the row `selected` chosen.
    void Listed(std::vector<Fake_Case> cases, int selected) {
        // The Update is a real one, so Fake.Result must be 1 and the credentials present at this
        // point. Rows count from 1: with `selected` 2 the second case is chosen, and 0 means no
        // selection. The clearing at the end lets a test count from zero, but Fake.Runs and the
        // fixture's own counters are not cleared. A failed ASSERT leaves just this helper, not the
        // test.
        Fake.Cases = std::move(cases);
        ASSERT_EQ(VEQ_Command(VEQ_COMMAND_UPDATE, acts_), 1);
        VEQ_Case_List_Init();
        VEQ_Module.iCase = selected;
        Fake.Calls.clear();
        Fake.Case_Calls.clear();
        hooks_.Clear();
    }
    static Fake_Case Case(std::int32_t id, const char* name, std::int32_t state = 3,
                          std::int32_t kind = 106) {
        Fake_Case c;
        c.CaseID = id;
        c.CaseName = name;
        c.CaseState = state;
        c.CaseKind = kind;
        return c;
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(Fake.Calls.begin(), Fake.Calls.end(), call));
    }

    Scoped_Hook_Recorder hooks_;
    VEQ_Command_Acts acts_;
    int login_answer_ = 1;
    int logins_ = 0;
    int folder_choices_ = 0;
    int reapplied_ = 0;
    std::string chosen_folder_;
    std::vector<std::string> opened_;

private:
    std::int32_t edition_ = 0;
};

TEST_F(Online_Commands_Test, UpdateAsksForMissingCredentialsAndActsOnlyWhileLoggedIn) {
    struct Row {
        const char* Name;
        std::int32_t Edition;
        std::int32_t State;
        bool Credentials;
        int Login_Answer;
        int Logins;
        bool Listed;
    };
    // The log-in is asked for just when credentials are missing. The offline and failed rows have
    // credentials, so their refusal comes from the state or the edition alone.
    const Row rows[] = {
        {"credentials given", 1, VEQ_LOGIN_GIVEN, true, 1, 0, true},
        {"no credentials, log-in OK", 1, VEQ_LOGIN_GIVEN, false, 1, 1, true},
        {"no credentials, log-in cancelled", 1, VEQ_LOGIN_GIVEN, false, 0, 1, false},
        {"offline mode", 1, VEQ_LOGIN_OFFLINE, true, 1, 0, false},
        {"log-in failed", 1, VEQ_LOGIN_FAILED, true, 1, 0, false}, // says why (below)
        {"offline edition", 0, VEQ_LOGIN_GIVEN, true, 1, 0, false},
    };
    for (const Row& row : rows) {
        // The table holds one case from before; the service lists two.
        VEQ_Free_Cases(VEQ_Module);
        VEQ_Resize_Cases(VEQ_Module, 1);
        VEQ_Module.Case(1).CaseName.Set("kept");
        Fake.Cases = {Case(1, "a"), Case(2, "b")};
        Fake.Calls.clear();
        Edition = row.Edition;
        VEQ_Module.Online_State = row.State;
        // Emptied every round, since an earlier row may have filled it in. An empty UserID is
        // enough to count as missing: the password and the name stay set.
        VEQ_Module.UserID.Clear();
        if (row.Credentials) Log_In();
        login_answer_ = row.Login_Answer;
        logins_ = 0;
        hooks_.Clear();
        const std::int32_t changed = VEQ_Command(VEQ_COMMAND_UPDATE, acts_);
        EXPECT_EQ(hooks_.Boxes.size(), row.State == VEQ_LOGIN_FAILED ? 1u : 0u) << row.Name;
        EXPECT_EQ(logins_, row.Logins) << row.Name;
        EXPECT_EQ(Count("list"), row.Listed ? 1 : 0) << row.Name;
        EXPECT_EQ(changed, row.Listed ? 1 : 0) << row.Name;
        ASSERT_EQ(VEQ_Module.nCase, row.Listed ? 2 : 1) << row.Name;
        EXPECT_EQ(VEQ_Module.Case(1).CaseName.View(), row.Listed ? "a" : "kept") << row.Name;
        if (row.Listed) {
            EXPECT_EQ(Fake.Owner, Owner()) << row.Name;
        }
    }
}

// When the private network stayed silent at the start, Update asks nothing of the service, as
// before, but says why and what to do, in the user's language, naming the host that did not answer;
// a Run (which lists before and after the start) says it once, after the case went up.
TEST_F(Online_Commands_Test, AfterTheNetworkStayedSilentUpdateAndRunSayWhyTheListStaysEmpty) {
    VEQ_Module.Online_State = VEQ_LOGIN_FAILED;
    // The longest host an address can be: the box still holds the whole text in every language.
    VEQ_Module.Settings.VPN_Check_Host.Set("255.255.255.255");
    // Language_Index is a global that the fixture does not restore, so the test puts it back
    // itself.
    const std::int32_t saved_language = Language_Index;
    for (const std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED,
                                        LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
        Language_Index = language;
        hooks_.Clear();
        Fake.Calls.clear();
        EXPECT_EQ(VEQ_Command(VEQ_COMMAND_UPDATE, acts_), 0);
        EXPECT_TRUE(Fake.Calls.empty());
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        const std::string& shown = hooks_.Boxes[0].Text;
        EXPECT_EQ(shown, VEQ_Pane_Text(VEQ_PANE_TEXT_NETWORK_SILENT, {"255.255.255.255"})) << "whole";
        EXPECT_EQ(hooks_.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR | MB_OK);
        if (language == LANGUAGE_ENGLISH) {
            // The English words are spelled out, because the comparison above uses the program's
            // own text and would not notice a changed wording.
            EXPECT_EQ(shown, "The private network did not answer when the program started (no answer from "
                             "255.255.255.255), so the service's case list cannot be fetched.\r\rCheck the "
                             "VPN connection, then start the program again.");
        }
        if (language == LANGUAGE_JAPANESE) {
            EXPECT_EQ(shown.substr(0, shown.find("\r")),
                      "起動時にプライベートネットワークが応答しなかったため（255.255.255.255 から応答なし）、"
                      "サービスのケース一覧を取得できません。");
        }
    }
    Language_Index = saved_language;

    VEQ_Run_Files& f = VEQ_Module.Run_Files;
    for (auto [file, name] :
         {std::pair{&f.Project, "case1.q3dprj"}, std::pair{&f.List, "case1.q3dslf"},
          std::pair{&f.Condition, "case1.q3dscf"}, std::pair{&f.Information, "case1.q3dsif"}}) {
        file->Folder.Set("/p/");
        file->Name.Set(name);
    }
    VEQ_Module.Run_Kind = 6;
    hooks_.Clear();
    Fake.Calls.clear();
    // Run, unlike Update, is not held back by the failed state: it goes to the library for the
    // start, and just its two listings are left out.
    VEQ_Command(VEQ_COMMAND_RUN, acts_);
    EXPECT_EQ(Count("run"), 1) << "the start itself is the library's to try";
    EXPECT_EQ(Count("list"), 0);
    // Besides the question whether the case goes without preview pictures (none drawn here).
    const auto why =
        std::count_if(hooks_.Boxes.begin(), hooks_.Boxes.end(), [](const Recorded_Message_Box& b) {
            // With position 0 rfind looks at the start of the text alone, so this is a prefix
            // test.
            return b.Text.rfind("The private network did not answer", 0) == 0;
        });
    EXPECT_EQ(why, 1);
    ASSERT_FALSE(hooks_.Boxes.empty());
    EXPECT_EQ(hooks_.Boxes.back().Text.rfind("The private network did not answer", 0), 0u)
        << "after the start";
}

TEST_F(Online_Commands_Test, UpdateRefusesOverLongCredentialsWithAMessage) {
    // One byte more than the 19 the client takes, so the refusal comes before a listing is tried.
    VEQ_Module.UserID.Set(std::string(20, 'u'));
    EXPECT_EQ(VEQ_Command(VEQ_COMMAND_UPDATE, acts_), 0);
    EXPECT_EQ(Count("list"), 0);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR | MB_OK);
}

// After a successful cancel one listing follows and the command answers 1; after a failed one
// there is no listing and the answer is 0. The scripted result therefore doubles as the expected
// answer and the expected number of listings.
TEST_F(Online_Commands_Test, StopCancelsTheSelectedCaseAndListsAgainOnlyWhenItWorked) {
    for (const std::int32_t result : {1, 0}) {
        Listed({Case(11, "a", 1), Case(12, "b", 1)}, 2);
        // Set after Listed, whose Update needs a result of 1; for the same reason it goes back to
        // 1 at the end of the round.
        Fake.Result = result;
        EXPECT_EQ(VEQ_Command(VEQ_COMMAND_STOP, acts_), result);
        ASSERT_EQ(Fake.Case_Calls.size(), 1u);
        EXPECT_EQ(Fake.Case_Calls[0].Operation, "cancel");
        EXPECT_EQ(Fake.Case_Calls[0].CaseID, 12);
        EXPECT_EQ(Count("list"), result);
        Fake.Result = 1;
    }
    // Without a selection nothing is asked of the service.
    Listed({Case(11, "a", 1)}, 0);
    EXPECT_EQ(VEQ_Command(VEQ_COMMAND_STOP, acts_), 0);
    EXPECT_TRUE(Fake.Calls.empty());
}

TEST_F(Online_Commands_Test, RemoveAsksThenDeletesTheRowAndMovesTheSelection) {
    struct Row {
        const char* Name;
        int Cases;
        int Selected;
        int Answer;
        bool Deleted;
        int Selected_After;
    };
    // After a deletion the selection keeps its number while such a row exists: row 2 of three
    // stays 2 and now stands for the former third case, row 3 of three falls back to 2, and
    // deleting the only row gives 0.
    const Row rows[] = {
        {"last of three", 3, 3, IDYES, true, 2},       {"middle of three", 3, 2, IDYES, true, 2},
        {"the only row", 1, 1, IDYES, true, 0},        {"answered No", 3, 3, IDNO, false, 3},
        {"answered Cancel", 3, 3, IDCANCEL, false, 3}, {"no selection", 3, 0, IDYES, false, 0},
    };
    for (const Row& row : rows) {
        std::vector<Fake_Case> cases;
        for (int k = 1; k <= row.Cases; ++k)
            cases.push_back(Case(100 + k, ("case" + std::to_string(k)).c_str()));
        Listed(cases, row.Selected);
        // After the deletion the service lists the others.
        if (row.Deleted) Fake.Cases.erase(Fake.Cases.begin() + (row.Selected - 1));
        hooks_.Script_Buttons({row.Answer});
        VEQ_Command(VEQ_COMMAND_REMOVE, acts_);
        if (row.Selected > 0) {
            ASSERT_EQ(hooks_.Boxes.size(), 1u) << row.Name;
            EXPECT_EQ(hooks_.Boxes[0].Text,
                      "Are you sure you want to delete 'case" + std::to_string(row.Selected) + "' ?");
            EXPECT_EQ(hooks_.Boxes[0].Style, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
        } else {
            EXPECT_TRUE(hooks_.Boxes.empty()) << row.Name;
        }
        EXPECT_EQ(Count("delete"), row.Deleted ? 1 : 0) << row.Name;
        if (row.Deleted) {
            EXPECT_EQ(Fake.Case_Calls[0].CaseID, 100 + row.Selected) << row.Name;
        }
        EXPECT_EQ(VEQ_Module.nCase, row.Cases - (row.Deleted ? 1 : 0)) << row.Name;
        EXPECT_EQ(VEQ_Module.iCase, row.Selected_After) << row.Name;
        // The displayed rows must shrink along with the module's cases, or the two would disagree
        // on what a row number means.
        EXPECT_EQ(static_cast<int>(VEQ_Lists.Rows.size()), row.Cases - (row.Deleted ? 1 : 0)) << row.Name;
        // With no row left the details must be blank, not those of the deleted case.
        if (row.Deleted && row.Selected_After == 0) {
            for (const std::string& value : VEQ_Lists.Details) EXPECT_TRUE(value.empty()) << row.Name;
        }
    }
}

TEST_F(Online_Commands_Test, DownloadOnlyForAFinishedCaseOfAKnownKind) {
    struct Row {
        std::int32_t Service_State; // 0 ready, 1 running, 3 success, 4 cancelled, 5 error
        std::int32_t Service_Kind;
        bool Downloads;
    };
    // A case that has ended can be downloaded, also when it was cancelled or stopped with an
    // error; ready and running ones cannot. The last two rows have a fitting state but a kind that
    // is not known.
    const Row rows[] = {{0, 106, false}, {1, 106, false}, {3, 106, true}, {4, 106, true},
                        {5, 106, true},  {3, 100, false}, {5, 50, false}};
    chosen_folder_ = "/nonexistent-download";
    for (const Row& row : rows) {
        Listed({Case(7, "c", row.Service_State, row.Service_Kind)}, 1);
        folder_choices_ = 0;
        VEQ_Command(VEQ_COMMAND_DOWNLOAD, acts_);
        EXPECT_EQ(Count("download"), row.Downloads ? 1 : 0) << row.Service_State << " " << row.Service_Kind;
        // A refused download must not get as far as the folder dialog.
        EXPECT_EQ(folder_choices_, row.Downloads ? 1 : 0) << row.Service_State << " " << row.Service_Kind;
    }
}

TEST_F(Online_Commands_Test, DownloadStoresTheFolderOnceSeparatedAndOffersTheCaseFile) {
    struct Row {
        const char* Chosen;        // as the chooser stores it
        std::int32_t Service_Kind; // 101 2-D flow ... 108; 104 has no file to open
        const char* Download_Path;
        const char* Open_Path;
    };
    // The folder gets one trailing separator: "/nonexistent/d" becomes "/nonexistent/d/", while
    // "/" stays as it is. The path to open is that folder, then the case name as a folder, then
    // the name again with the extension of its kind; kind 104 stops at the case folder.
    const Row rows[] = {
        {"/nonexistent/d", 106, "/nonexistent/d/", "/nonexistent/d/run1/run1.q3dprj"},
        {"/nonexistent/d", 102, "/nonexistent/d/", "/nonexistent/d/run1/run1.q2dprj"},
        {"/nonexistent/d", 103, "/nonexistent/d/", "/nonexistent/d/run1/run1.e2ddrf"},
        {"/nonexistent/d", 108, "/nonexistent/d/", "/nonexistent/d/run1/run1.e3ddrf"},
        {"/nonexistent/d", 104, "/nonexistent/d/", "/nonexistent/d/run1/"},
        {"/", 107, "/", "/run1/run1.q3dprj"},
    };
    for (const Row& row : rows) {
        Listed({Case(9, "run1", 3, row.Service_Kind)}, 1);
        chosen_folder_ = row.Chosen;
        opened_.clear();
        hooks_.Script_Buttons({IDYES});
        // The answer is 0 although the download worked, since the table of cases did not change.
        EXPECT_EQ(VEQ_Command(VEQ_COMMAND_DOWNLOAD, acts_), 0);
        EXPECT_EQ(VEQ_Module.Download_Path.View(), row.Download_Path);
        ASSERT_EQ(Fake.Case_Calls.size(), 1u);
        EXPECT_EQ(Fake.Case_Calls[0].Folder, row.Download_Path);
        EXPECT_EQ(Fake.Case_Calls[0].CaseID, 9);
        ASSERT_EQ(hooks_.Boxes.size(), 1u) << row.Open_Path;
        EXPECT_EQ(hooks_.Boxes[0].Text, "Are you want to open 'run1' ?");
        EXPECT_EQ(hooks_.Boxes[0].Style, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
        EXPECT_EQ(opened_, std::vector<std::string>{row.Open_Path});
        EXPECT_GT(reapplied_, 0);
    }
    // A path the open record cannot hold whole is not offered: a cut one would name another file.
    const std::string long_name(200, 'n');
    Listed({Case(9, long_name.c_str(), 3)}, 1);
    chosen_folder_ = "/nonexistent/d";
    opened_.clear();
    EXPECT_EQ(VEQ_Command(VEQ_COMMAND_DOWNLOAD, acts_), 0);
    EXPECT_EQ(Fake.Case_Calls.size(), 1u);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(hooks_.Boxes[0].Text.find("too long"), std::string::npos);
    EXPECT_TRUE(VEQ_Module.Open_Path.View().empty());
    EXPECT_TRUE(opened_.empty());

    // The chooser opens at the stored folder; No opens nothing; a cancelled choice asks the service
    // nothing.
    Listed({Case(9, "run1", 3)}, 1);
    chosen_folder_ = "/nonexistent/e";
    opened_.clear();
    hooks_.Script_Buttons({IDNO});
    VEQ_Command(VEQ_COMMAND_DOWNLOAD, acts_);
    EXPECT_TRUE(opened_.empty());
    // The folder is remembered even though the user chose not to open the case.
    EXPECT_EQ(VEQ_Module.Download_Path.View(), "/nonexistent/e/");
    Listed({Case(9, "run1", 3)}, 1);
    chosen_folder_.clear();
    // This chooser checks that the command filled the slot with the remembered folder, separator
    // included, and then cancels.
    acts_.Choose_Folder = [] {
        EXPECT_EQ(Library_Folder[Library_Folder_Index].View(), "/nonexistent/e/");
        return 0;
    };
    VEQ_Command(VEQ_COMMAND_DOWNLOAD, acts_);
    EXPECT_TRUE(Fake.Case_Calls.empty());
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Online_Commands_Test, HostileCaseNamesAreRefusedBeforeAnythingIsDownloaded) {
    // Covers steps out of the folder, an absolute path, both kinds of separator, the two dot names
    // and control characters. The literal with the control character is split because the b would
    // otherwise be read as part of the hex number.
    const char* const names[] = {"../x",
                                 "/etc/x",
                                 "a/b",
                                 "..",
                                 ".",
                                 "a\x01"
                                 "b",
                                 "a\\b",
                                 "tab\there"};
    chosen_folder_ = "/nonexistent/d";
    for (const char* name : names) {
        Listed({Case(5, name, 3)}, 1);
        folder_choices_ = 0;
        VEQ_Command(VEQ_COMMAND_DOWNLOAD, acts_);
        EXPECT_TRUE(Fake.Case_Calls.empty()) << name;
        EXPECT_EQ(folder_choices_, 0) << name;
        ASSERT_EQ(hooks_.Boxes.size(), 1u) << name;
        EXPECT_NE(hooks_.Boxes[0].Text.find("cannot be used as a folder name"), std::string::npos);
        EXPECT_TRUE(VEQ_Module.Open_Path.View().empty()) << name;
    }
    // Near misses that must stay valid: a space, a dot inside, leading dots followed by a letter,
    // and letters outside ASCII.
    for (const char* name : {"run 1", "Case.v2", "..a", "케이스"})
        EXPECT_TRUE(VEQ_Case_Folder_Name_Valid(name)) << name;
    // The length alone makes this one invalid; the 200-byte name in the download test above is
    // accepted.
    EXPECT_FALSE(VEQ_Case_Folder_Name_Valid(std::string(256, 'a')));
}

// The library writes a downloaded case straight into the case folder. A folder of the user's in there,
// even one called "Web", is no download: a download neither moves its files over the fresh ones nor,
// when it fails, deletes them.
TEST_F(Online_Commands_Test, ADownloadLeavesTheCaseFolderAsTheLibraryWroteIt) {
    // The process id in the name keeps test runs side by side from sharing the folder; remnants
    // are removed before the files are laid out.
    const fs::path root = fs::temp_directory_path() / ("veq_download_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path case_folder = root / "run1";
    fs::create_directories(case_folder / "Web");
    // The fake library writes no files, so the test itself lays them out before the command runs.
    const auto write = [](const fs::path& p, const char* text) { std::ofstream(p) << text; };
    const auto read = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // What the library left of this download, and an older copy the user keeps in "Web".
    write(case_folder / "run1.q3dprj", "downloaded project");
    write(case_folder / "run1.q3dsrf", "downloaded result");
    // Has the same name as the fresh result, so moving it up would overwrite that one; notes.txt
    // has no counterpart and would turn up as a new file.
    write(case_folder / "Web" / "run1.q3dsrf", "the user's older result");
    write(case_folder / "Web" / "notes.txt", "the user's notes");

    // The failing round works on the files the successful one left, so both rounds have to leave
    // them alone.
    for (const std::int32_t result : {1, 0}) {
        SCOPED_TRACE(result);
        Listed({Case(9, "run1", 3)}, 1);
        Fake.Result = result;
        chosen_folder_ = root.string();
        opened_.clear();
        hooks_.Script_Buttons({IDYES});
        VEQ_Command(VEQ_COMMAND_DOWNLOAD, acts_);
        ASSERT_EQ(Fake.Case_Calls.size(), 1u);
        EXPECT_EQ(Fake.Case_Calls[0].Folder, root.string() + "/");
        EXPECT_EQ(read(case_folder / "run1.q3dprj"), "downloaded project");
        EXPECT_EQ(read(case_folder / "run1.q3dsrf"), "downloaded result");
        EXPECT_EQ(read(case_folder / "Web" / "run1.q3dsrf"), "the user's older result");
        EXPECT_EQ(read(case_folder / "Web" / "notes.txt"), "the user's notes");
        EXPECT_FALSE(fs::exists(case_folder / "notes.txt"));
        // A finished download offers the case file the library wrote; a failed one offers nothing.
        EXPECT_EQ(opened_, result == 1 ? std::vector<std::string>{(case_folder / "run1.q3dprj").string()}
                                       : std::vector<std::string>{});
    }
    fs::remove_all(root);
}

TEST_F(Online_Commands_Test, RunListsFirstRefusesAListedNameAndSendsEachFileOnce) {
    VEQ_Run_Files& f = VEQ_Module.Run_Files;
    // The result file is named as well, but the expected inputs below do not have it: a run must
    // not send it.
    const std::pair<VEQ_Run_File*, const char*> files[] = {{&f.Project, "case1.q3dprj"},
                                                           {&f.List, "case1.q3dslf"},
                                                           {&f.Condition, "case1.q3dscf"},
                                                           {&f.Information, "case1.q3dsif"},
                                                           {&f.Result, "case1.q3dsrf"}};
    for (auto [file, name] : files) {
        file->Folder.Set("/p/");
        file->Name.Set(name);
    }
    // The run command has drawn the two preview pictures.
    const fs::path drawn = fs::temp_directory_path() / ("veq_pictures_" + std::to_string(::getpid()));
    fs::create_directories(drawn);
    // The pictures have to exist on disk: without them Run asks whether the case should go up
    // without previews, and that box would upset the counts below.
    for (const char* picture : {"image1.jpg", "image2.jpg"}) std::ofstream(drawn / picture) << "jpeg";
    VEQ_Module.Run_Picture_Folder.Set(drawn.string());
    VEQ_Module.Run_Kind = 7;
    // The expected order is project, information, condition, list, not the order of filling above.
    const std::vector<std::string> inputs = {"/p/case1.q3dprj", "/p/case1.q3dsif", "/p/case1.q3dscf",
                                             "/p/case1.q3dslf"};
    const std::vector<std::string> pictures = {(drawn / "image1.jpg").string(),
                                               (drawn / "image2.jpg").string()};

    // The service lists the name (in other letters) only since the last listing: the fresh listing
    // refuses it and nothing goes up.
    for (auto [state, text] : {std::pair{1, "The same case name 'case1' is running."},
                               std::pair{3, "The same case name 'case1' is exists."}}) {
        Fake.Cases = {Case(1, "CASE1", state)};
        Fake.Calls.clear();
        hooks_.Clear();
        EXPECT_EQ(VEQ_Command(VEQ_COMMAND_RUN, acts_), 0);
        EXPECT_EQ(Count("list"), 1);
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        // The box quotes the user's own spelling, case1, not the listed CASE1; the wording depends
        // on whether that case is still running.
        EXPECT_EQ(hooks_.Boxes[0].Text, text);
        EXPECT_TRUE(Fake.Runs.empty());
    }

    // A failed start, then a retry: each attempt sends the four inputs and two pictures once.
    // The listing fails as well: Run goes on with the table it has.
    Fake.Cases = {Case(1, "other", 1)};
    // Replaces the table that still holds CASE1. The listing below fails and Run falls back on the
    // table, so without this update it would refuse the name.
    ASSERT_EQ(VEQ_Command(VEQ_COMMAND_UPDATE, acts_), 1);
    Fake.Result = 0;
    reapplied_ = 0;
    EXPECT_EQ(VEQ_Command(VEQ_COMMAND_RUN, acts_), 0);
    EXPECT_EQ(reapplied_, 0);
    Fake.Result = 1;
    Fake.Calls.clear();
    EXPECT_EQ(VEQ_Command(VEQ_COMMAND_RUN, acts_), 1);
    std::vector<std::string> talks;
    // Giving records back is left out, so that the exchanges with the service can be compared in
    // order: one listing before the start, to check the name, and one after it, to bring the table
    // up to date.
    for (const std::string& call : Fake.Calls)
        if (call != "free") talks.push_back(call);
    EXPECT_EQ(talks, (std::vector<std::string>{"list", "run", "list"}));
    EXPECT_EQ(reapplied_, 1);
    // The client keeps a refused case together with its files, so a retry that merely added to it
    // would send eight inputs and four pictures. The failed attempt and the repeated one must be
    // identical.
    ASSERT_EQ(Fake.Runs.size(), 2u);
    for (const Fake_Run_Call& run : Fake.Runs) {
        EXPECT_EQ(run.CaseName, "case1");
        // Run_Kind 7 goes out as 107.
        EXPECT_EQ(run.CaseKind, 107);
        EXPECT_EQ(run.CaseOption, 1);
        EXPECT_EQ(run.InputFiles, inputs);
        EXPECT_EQ(run.PictureFiles, pictures);
    }
    fs::remove_all(drawn);
}

TEST_F(Online_Commands_Test, UnknownCommandsAndUserDoNotTouchTheTable) {
    Listed({Case(1, "a")}, 1);
    for (const std::int32_t command : {28840, 28847, 0}) EXPECT_EQ(VEQ_Command(command, acts_), 0);
    logins_ = 0;
    login_answer_ = 1;
    EXPECT_EQ(VEQ_Command(VEQ_COMMAND_USER, acts_), 0);
    // User opens the log-in once and stops there: it answers 0 even though the log-in was
    // accepted, and no listing follows.
    EXPECT_EQ(logins_, 1);
    EXPECT_TRUE(Fake.Calls.empty());
}

} // namespace
