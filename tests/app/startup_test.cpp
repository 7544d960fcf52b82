/*
 * Runs the start and exit code inside the test process and checks what it leaves in global
 * variables, files, locks, the environment block and recorded dialogs. Command-line tests fill
 * Program_Arguments and read the globals Parse_Command_Line sets; password tests swap standard
 * input or the environment block and put them back. Dialog tests arm a timer before the blocking
 * call, so their checks run inside the dialog's own event loop. Since the tests share one process,
 * each override of a metric, log, variable or flag has to be undone before the next test.
 */
#include "../qt_test_app.h"
#include "scoped_env.h"

#include "app/about_box.h"
#include "app/exit_handler.h"
#include "app/logo_login.h"
#include "app/shell.h"
#include "app/startup.h"
#include "base/message_box.h"
#include "mesh/analysis_records.h"
#include "model/shell/file_names.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "platform/system_metrics.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The overwriting test points this at a block of its own for one call and then back, so the
// process's real environment is not touched by it.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Follows the program's file name, less its extension, in the single-instance key; the lock file
// is that key plus ".lock".
const std::string KEY_SUFFIX = "-D51099F9-0FC6-4124-BC61-09B288101D0E";

// mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and not a
// literal. The result ends in a slash, ready for a name to be appended, and is empty when no
// folder could be made.
std::string Scratch_Folder() {
    char pattern[] = "/tmp/quelm_start_XXXXXX";
    return ::mkdtemp(pattern) ? std::string(pattern) + "/" : std::string();
}

// The program path is cut after its last slash: "/q/ZOVI" gives the folder "/q/" and the file
// "ZOVI", and a bare name gives an empty folder. Files are joined with one blank, each in double
// quotes, so a path with blanks stays one item.
TEST(Parse_Command_Line, SplitsTheProgramPathAndQuotesEachFileKeepingCase) {
    struct Case {
        std::vector<std::string> args;
        bool online;
        std::string launch, file, argument;
    } cases[] = {
        {{"/opt/quelm/bin/QUELM_2014_SP0", "/home/u/My Case.Q3DPRJ"},
         false,
         "/opt/quelm/bin/",
         "QUELM_2014_SP0",
         "\"/home/u/My Case.Q3DPRJ\""},
        {{"./QUELM_2014_SP0", "/w/Long/first.q3dprj", "b/second.q2dprj"},
         false,
         "./",
         "QUELM_2014_SP0",
         "\"/w/Long/first.q3dprj\" \"b/second.q2dprj\""},
        {{"QUELM_2014_SP0"}, false, "", "QUELM_2014_SP0", ""},
        {{"QUELM_2014_SP0", "ab"}, false, "", "QUELM_2014_SP0", ""}, // four characters or fewer: no file
        {{"QUELM_2014_SP0", ""}, false, "", "QUELM_2014_SP0", ""},
        // The online edition's log-in switches and their values are no files.
        {{"/q/ZOVI", "-uwid", "42", "-UWNAME", "bob", "/w/case.q3dprj"},
         true,
         "/q/",
         "ZOVI",
         "\"/w/case.q3dprj\""},
        {{"/q/ZOVI", "-uwid", "42"}, true, "/q/", "ZOVI", ""},
        // A switch without its value: the next switch's value is still no file.
        {{"/q/ZOVI", "-uwpass", "-uwid", "12345", "-uwname", "bob"}, true, "/q/", "ZOVI", ""},
        // A value joined to the password switch is its value: the argument after it is a file, and a
        // switch before it takes no value from it.
        {{"/q/ZOVI", "-uwpass=", "/w/case.q3dprj"}, true, "/q/", "ZOVI", "\"/w/case.q3dprj\""},
        {{"/q/ZOVI", "-uwname", "-UWPASS=", "/w/case.q3dprj"}, true, "/q/", "ZOVI", "\"/w/case.q3dprj\""},
    };
    // The results are globals, so a parse must replace what the one before it left: the third case
    // expects an empty argument straight after a case that set two files.
    for (const Case& c : cases) {
        Program_Arguments = c.args;
        Parse_Command_Line(c.online);
        EXPECT_EQ(Launch_Folder, c.launch) << c.args[0];
        EXPECT_EQ(Program_File_Name, c.file) << c.args[0];
        EXPECT_EQ(Command_Line_Argument, c.argument) << c.args[0];
        EXPECT_EQ(Single_Instance_Key, c.file + KEY_SUFFIX);
        EXPECT_EQ(Program_Folder, Executable_Folder());
    }
    // The files one by one as given: a name with a double quote in it stays whole.
    Program_Arguments = {"/q/QUELM_2014_SP0", "/w/the \"big\" cup.q3dprj", "-uwid", "b.stl"};
    // Parsed as the offline edition, where the log-in switches mean nothing: "-uwid" counts as a
    // file like its neighbours. The online cases above skip it and its value.
    Parse_Command_Line(false);
    EXPECT_EQ(Command_Line_Files, (std::vector<std::string>{"/w/the \"big\" cup.q3dprj", "-uwid", "b.stl"}));
    // The previous parse left three files in the list; an argument too short to be a file must
    // leave it empty, not unchanged.
    Program_Arguments = {"/q/QUELM_2014_SP0", "ab"};
    Parse_Command_Line(false);
    EXPECT_TRUE(Command_Line_Files.empty());
    // The extension is dropped for the key, so "QUELM.exe" and "QUELM" would share one lock.
    Program_Arguments = {"x/QUELM.exe"};
    Parse_Command_Line(false);
    EXPECT_EQ(Single_Instance_Key, "QUELM" + KEY_SUFFIX);
    Program_Arguments.clear();
}

TEST(Startup_Log, KolvanLogLivesInAPrivateFolderAndStartsWithItsTwoLines) {
    const std::string scratch = Scratch_Folder();
    ASSERT_FALSE(scratch.empty());
    // Has to stand before Open_Program_Log, which builds its folder below TMPDIR.
    Scoped_Env tmpdir("TMPDIR", scratch.c_str());
    // Kept so that a log already open for this process can be opened again once the scratch folder
    // is gone.
    const std::string before = Log_Path();
    Program_Folder = "/opt/Quelm/";
    ASSERT_TRUE(Open_Program_Log());
    const std::string folder = scratch + "quelm_2014-" + std::to_string(::geteuid()) + "/";
    EXPECT_EQ(Log_Path(), folder + "kolvan.log");
    struct stat st {};
    // lstat looks at the name itself, so a link there would show as a link and not as the folder
    // it points to.
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Closed before it is read back, so the check does not depend on when written lines reach the
    // file.
    Log_Close();
    std::ifstream in(folder + "kolvan.log", std::ios::binary);
    std::string line1, line2;
    std::getline(in, line1);
    std::getline(in, line2);
    // getline removes only the line feed; the carriage return left at the end shows that the log's
    // lines end in CR LF.
    EXPECT_EQ(line1, "CreateLogFileDir " + folder + "kolvan.log\r");
    EXPECT_EQ(line2, "CreateCurrentDir /opt/Quelm/\r");

    // A folder left too open is tightened; a link planted under the name is refused.
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    EXPECT_TRUE(Make_Private_Folder(folder));
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    fs::create_directory(scratch + "elsewhere");
    fs::create_directory_symlink(scratch + "elsewhere", scratch + "planted");
    // With the slash at its end, a plain lstat of this path would follow the link and report the
    // real folder behind it. The refusal must hold for this form too, as it is the form the log
    // folder's name has.
    EXPECT_FALSE(Make_Private_Folder(scratch + "planted/"));
    fs::remove_all(scratch);
    // Log_Open takes the folder, so the file name is cut off after the last slash.
    if (!before.empty()) Log_Open(before.substr(0, before.rfind('/') + 1));
}

TEST(Locate_Library_Folders, BelowTheProgramFolderOrTheFolderNamedByTheCaptionVariable) {
    // The caption is also the name of the environment variable that can move the libraries, hence
    // its use as the variable's name below.
    Program_Caption = CAPTION_OFFLINE_EDITION;
    Program_Folder = "/opt/Quelm/";
    {
        // Unset for this block only, so a value from the developer's own environment cannot decide
        // the result.
        Scoped_Env moved(CAPTION_OFFLINE_EDITION, nullptr);
        Locate_Library_Folders();
        EXPECT_EQ(Library_Folder[1].View(), "/opt/Quelm/Library_Material/");
        EXPECT_EQ(Library_Folder[6].View(), "/opt/Quelm/Library_TypeDIES/");
        EXPECT_EQ(Library_Folder[7].View(), "/opt/Quelm/");
    }
    Scoped_Env moved(CAPTION_OFFLINE_EDITION, "/data/Libraries");
    Locate_Library_Folders();
    // The empty first entry keeps the index equal to the library's number, which starts at 1.
    const char* expected[] = {"",
                              "Library_Material/",
                              "Library_Friction/",
                              "Library_Press/",
                              "Library_HeatWPCS/",
                              "Library_HeatDIES/",
                              "Library_TypeDIES/"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Library_Folder[k].View(), std::string("/data/Libraries/") + expected[k]);
    // These take the variable's value just as given, without a slash, while entries 1 to 6 get one
    // between the value and their subfolder.
    for (int k = 7; k <= 10; ++k) EXPECT_EQ(Library_Folder[k].View(), "/data/Libraries");
    Library_Folders_Reset(0);
}

TEST(Single_Instance, ASecondHolderOfTheLockIsRefusedUntilTheFirstReleasesIt) {
    const std::string scratch = Scratch_Folder();
    Single_Instance_Key = "ZOVIvovodu_SP3" + KEY_SUFFIX;
    ASSERT_TRUE(Single_Instance_Acquire(scratch));
    // Another process's view: a separate open of the same file cannot take the lock.
    const std::string path = scratch + Single_Instance_Key + ".lock";
    // A flock belongs to the open file description, not to the process, so a second open conflicts
    // with the first even here in one process.
    int other = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    // LOCK_NB makes a held lock fail at once; without it this call would wait for a release that
    // comes only two lines later.
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    Single_Instance_Release();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(Single_Instance_Acquire(scratch)); // now the other one runs
    ::close(other);
    // Closing the only descriptor of the other holder dropped its lock, so no explicit unlock is
    // needed before this succeeds.
    EXPECT_TRUE(Single_Instance_Acquire(scratch));
    Single_Instance_Release();
    {
        Scoped_Env runtime("XDG_RUNTIME_DIR", scratch.c_str());
        ::chmod(scratch.c_str(), 0700);
        EXPECT_EQ(Single_Instance_Folder(), scratch);
    }
    fs::remove_all(scratch);
}

// The found flags tell a missing switch from one without a value: in "-uwid -uwname bob" the
// identifier is found but empty, because the next argument is itself a switch. Switches match in
// either case, while values keep theirs and lose trailing blanks. For the password only its
// presence is reported.
TEST(Online_Start, SwitchesFromTheArgumentsAndThePasswordNeverFromThem) {
    struct Case {
        std::vector<std::string> args;
        bool id, name, pass;
        std::string user_id, user_name;
    } cases[] = {
        {{"p", "-uwid", "42", "-uwname", "bob  "}, true, true, false, "42", "bob"},
        {{"p", "-UWID", "42", "-UWNAME", "Bob"}, true, true, false, "42", "Bob"},
        {{"p", "-uwid", "-uwname", "bob"}, true, true, false, "", "bob"}, // a switch with no value
        {{"p", "-uwid", "7", "-uwpass", "secret"}, true, false, true, "7", ""},
        {{"p", "/w/case.q3dprj"}, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        const Online_Start_Switches s = Online_Start_From_Arguments(c.args);
        EXPECT_EQ(s.User_ID_Found, c.id) << c.args.size();
        EXPECT_EQ(s.User_Name_Found, c.name);
        EXPECT_EQ(s.Password_Found, c.pass);
        EXPECT_EQ(s.User_ID, c.user_id);
        EXPECT_EQ(s.User_Name, c.user_name);
    }
    Online_Start_Switches s = Online_Start_From_Arguments({"p", "-uwid", "42", "-uwname", "bob"});
    // State 1 needs both an identifier and a true second argument; lacking either gives 2.
    EXPECT_EQ(Online_Login_State(s, true), 1);
    EXPECT_EQ(Online_Login_State(s, false), 2);
    // Only the text is cleared and User_ID_Found stays true, so the state must depend on the text
    // as well.
    s.User_ID.clear();
    EXPECT_EQ(Online_Login_State(s, true), 2);
    EXPECT_NE(std::string(ONLINE_PASSWORD_SWITCH_REFUSED).find("QUELM_UWPASS"), std::string::npos);

    // The password is taken from the environment once and then no longer left there.
    Scoped_Env pass(ONLINE_PASSWORD_VARIABLE, "pa ss");
    EXPECT_EQ(Online_Password_Input().View(), "pa ss");
    EXPECT_EQ(std::getenv(ONLINE_PASSWORD_VARIABLE), nullptr);
    EXPECT_TRUE(Online_Password_Input().View().empty()) << "handed out once";
}

// The password on standard input is the line alone, read from the descriptor itself: what follows
// the line stays unread (a buffered read takes all of it, and keeps a copy for the session).
TEST(Online_Start, ThePasswordOnStandardInputIsTheLineAndNothingMore) {
    // With the variable unset, Online_Password_Input turns to standard input.
    Scoped_Env none(ONLINE_PASSWORD_VARIABLE, nullptr);
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const std::string given = "pw-in 1\r\nnext line\n";
    // The 19 bytes fit in the pipe's buffer, so the write needs no reader. The write end is closed
    // next, so that a reader meets the end of input instead of waiting.
    ASSERT_EQ(::write(input[1], given.data(), given.size()), static_cast<ssize_t>(given.size()));
    ::close(input[1]);
    // Keeps the real standard input, which is put back before the checks.
    const int saved = ::dup(STDIN_FILENO);
    ASSERT_GE(saved, 0);
    ::dup2(input[0], STDIN_FILENO);
    ::close(input[0]);
    // Copied into a string at once, so nothing later depends on how long the returned object
    // lives.
    const std::string password(Online_Password_Input().View());
    char rest[64];
    // Reads the same descriptor directly: the password line took 9 bytes with its CR LF, so 10
    // must remain.
    const ssize_t n = ::read(STDIN_FILENO, rest, sizeof rest);
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    EXPECT_EQ(password, "pw-in 1");
    // A failed read returns -1, which would become a huge length; it is raised to 0 first.
    EXPECT_EQ(std::string(rest, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), "next line\n");
}

// What the start takes: the variable's first entry in the environment block, every entry of it
// overwritten there and taken out of the environment; the value after each password switch (in
// either case) overwritten in the argument block, and nothing else there.
TEST(Online_Start, TheStartOverwritesThePasswordWhereOtherProcessesReadIt) {
    // Declared before the swap and destroyed after the swap back, so both its calls work on the
    // real environment.
    Scoped_Env none(ONLINE_PASSWORD_VARIABLE, nullptr);
    // Arrays, not literals, because the call overwrites these bytes in place.
    char first[] = "QUELM_UWPASS=one", other[] = "LANG=C", second[] = "QUELM_UWPASS=two";
    char* block[] = {first, other, second, nullptr};
    char a0[] = "p", a1[] = "-uwid", a2[] = "7", a3[] = "-UWPASS", a4[] = "secret", a5[] = "-uwpass",
         a6[] = "-uwname", a7[] = "bob", a8[] = "-uwpass";
    char* argv[] = {a0, a1, a2, a3, a4, a5, a6, a7, a8, nullptr};
    char** saved = environ;
    environ = block;
    Online_Start_Secrets_Take(9, argv);
    // Taken before environ is put back, since the call may shorten the block in place or point
    // environ elsewhere; either way this is what the program would go on with.
    char** left = environ;
    environ = saved;
    // Compared by length, as a C string would end at the first zero. Of the 16 bytes, the 13 up to
    // and including "=" stay and the 3 of "one" become zeros.
    EXPECT_EQ(std::string(first, sizeof first - 1), std::string("QUELM_UWPASS=") + std::string(3, '\0'));
    EXPECT_EQ(std::string(second, sizeof second - 1), std::string("QUELM_UWPASS=") + std::string(3, '\0'));
    // Compares pointers: the entry that stays is the same one, not a copy.
    EXPECT_EQ(left[0], other);
    EXPECT_EQ(left[1], nullptr);
    EXPECT_EQ(std::string(a4, sizeof a4 - 1), std::string(6, '\0'));
    // Two edge cases stand here: a5 is followed by another switch, which is not its value and
    // stays, and a8 is the last argument, with nothing after it to overwrite.
    for (const auto& [kept, text] : std::vector<std::pair<const char*, const char*>>{{a0, "p"},
                                                                                     {a1, "-uwid"},
                                                                                     {a2, "7"},
                                                                                     {a3, "-UWPASS"},
                                                                                     {a5, "-uwpass"},
                                                                                     {a6, "-uwname"},
                                                                                     {a7, "bob"},
                                                                                     {a8, "-uwpass"}})
        EXPECT_STREQ(kept, text);
    // The first entry wins over "two" and over the command line's "secret", and is still handed
    // out after its source has been overwritten.
    EXPECT_EQ(Online_Password_Input().View(), "one");
}

TEST(Logo_Dialog, CentredTopmostFramelessAndClosesAfterAboutOneSecond) {
    Test_Application();
    // A pretended screen of 1600 by 1000, so the centre is at 800, 500 whatever display the test
    // runs on.
    Set_System_Metric(SM_CXFULLSCREEN, 1600);
    Set_System_Metric(SM_CYFULLSCREEN, 1000);
    QDialog* logo = Logo_Dialog_Create(nullptr, false);
    EXPECT_EQ(logo->objectName(), "Dialog_Logo");
    EXPECT_TRUE(logo->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(logo->windowFlags() & Qt::FramelessWindowHint);
    bool shown = false;
    QRect where;
    // Armed before exec, which blocks until the dialog closes; 300 ms falls well inside its life
    // of about a second.
    QTimer::singleShot(300, [&] {
        shown = logo->isVisible();
        where = logo->geometry();
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(logo->exec(), 0);
    const qint64 ms = clock.elapsed();
    EXPECT_TRUE(shown);
    EXPECT_EQ(where.size(), QSize(LOGO_WIDTH, LOGO_HEIGHT));
    // For an even width such as 400, the left edge is 600, the right 999 and the centre 799, so
    // adding 1 gives 800. An odd width gives 801, which the remainder term allows for.
    EXPECT_EQ(where.center().x() + 1, 800 + LOGO_WIDTH % 2); // QRect::center rounds down
    EXPECT_EQ(where.left(), 800 - LOGO_WIDTH / 2);
    EXPECT_EQ(where.top(), 500 - LOGO_HEIGHT / 2);
    EXPECT_GE(ms, 900);
    EXPECT_LT(ms, 5000);
    // Drawn in code: the picture is not blank.
    const QImage image = logo->grab().toImage();
    EXPECT_NE(image.pixelColor(10, 10), image.pixelColor(LOGO_WIDTH / 2, 230));
    delete logo;
    Reset_System_Metrics();
}

TEST(About_Box, ShowsTheEditionsTextLaidOutAndSaysSoInTheStatusBar) {
    Test_Application();
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(About_Text(false).rfind("QUELM_2014_SP0\r\n", 0), 0u);
    EXPECT_EQ(About_Text(true).rfind("ZOVIvovodu_SP3\r\n", 0), 0u);
    Scoped_Hook_Recorder recorder;
    QString title, text;
    QRect picture, ok, line;
    QSize client;
    std::vector<std::string> status_while_open;
    // About_Box_Offline blocks in its modal loop, so the box is examined, and finally closed by
    // the click, from this timer.
    QTimer::singleShot(200, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        title = box->windowTitle();
        client = box->size();
        text = box->findChild<QPlainTextEdit*>("About_Text")->toPlainText();
        picture = box->findChild<QLabel*>("About_Picture")->geometry();
        line = box->findChild<QFrame*>("About_Line")->geometry();
        auto* button = box->findChild<QPushButton*>("About_OK");
        ok = button->geometry();
        // Copied before the click, because closing the box adds an empty status text.
        status_while_open = recorder.Status_Texts;
        button->click();
    });
    About_Box_Offline(nullptr);
    EXPECT_EQ(title, "About QUELM_2014");
    EXPECT_EQ(client, QSize(ABOUT_WIDTH, ABOUT_HEIGHT));
    // The editor hands its text back with plain line feeds, though About_Text ends lines in CR LF.
    EXPECT_TRUE(text.startsWith("QUELM_2014_SP0\nCopyright"));
    EXPECT_EQ(picture, QRect(10, 10, 40, 40));
    // QRect::right is left + width - 1, so a 10 pixel margin puts it at ABOUT_WIDTH - 11.
    EXPECT_EQ(ok.right(), ABOUT_WIDTH - 10 - 1);
    EXPECT_EQ(ok.bottom(), ABOUT_HEIGHT - 5 - 1);
    EXPECT_EQ(line.left(), 65);
    EXPECT_EQ(line.height(), 2);
    ASSERT_EQ(status_while_open.size(), 1u);
    EXPECT_EQ(status_while_open[0], "Help >> About");
    ASSERT_FALSE(recorder.Status_Texts.empty());
    EXPECT_EQ(recorder.Status_Texts.back(), "");
}

TEST(Exit_Handler, RefusedWhileTheDieMeshGenerationRuns) {
    Scoped_Hook_Recorder recorder;
    std::vector<std::string> log;
    Log_Capture(&log);
    // Set by hand in place of a running generation; it is a shared global and is cleared again
    // below.
    DIE2.Mesh_Running = 1;
    EXPECT_EQ(Exit_Handler(), EXIT_REFUSED);
    std::int32_t status = 0;
    Die_Mesh_Running_Check(status);
    EXPECT_EQ(status, -1);
    DIE2.Mesh_Running = 0;
    Die_Mesh_Running_Check(status);
    EXPECT_EQ(status, 1);
    // The capture writes into a local vector, so it must end before that vector goes out of scope.
    Log_Capture(nullptr);
    // Only the refusals: no save question, nothing reset.
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_EQ(recorder.Boxes[0].Text, DIE_MESH_RUNNING_TEXT);
    // The style packs buttons and icon into one number; the mask leaves the icon bits alone.
    EXPECT_EQ(recorder.Boxes[0].Style & MB_ICONMASK, MB_ICONINFORMATION);
    for (const std::string& line : log) EXPECT_EQ(line.find("Init_Module"), std::string::npos) << line;
}

TEST(Exit_Handler, CancelAtTheSaveQuestionKeepsEverythingAndNoClosesWithoutSaving) {
    const std::string scratch = Scratch_Folder();
    // Leaving writes the settings file, which this sends to the scratch folder instead of the
    // user's own.
    Scoped_Env config("XDG_CONFIG_HOME", (scratch + "config").c_str());
    Scoped_Hook_Recorder recorder;
    std::vector<std::string> log;
    Log_Capture(&log);
    // The answer is queued before the call, as the recorder gives it when the question comes up.
    recorder.Script_Buttons({IDCANCEL});
    EXPECT_LT(Exit_Handler(), 0);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Style & MB_TYPEMASK, MB_YESNOCANCEL);
    for (const std::string& line : log) EXPECT_EQ(line.find("Init_Module"), std::string::npos) << line;

    // Emptied so that the search below sees only what the second exit logged.
    log.clear();
    recorder.Script_Buttons({IDNO});
    EXPECT_EQ(Exit_Handler(), 0);
    Log_Capture(nullptr);
    bool reset = false;
    // The whole line must match, its leading blank included.
    for (const std::string& line : log) reset |= line == " Init_Module_PRJ 1";
    EXPECT_TRUE(reset);
    // Answering No drops the project's changes but still writes the settings, creating the folders
    // on the way: the test made none below the scratch folder.
    EXPECT_TRUE(fs::exists(scratch + "config/TOVK/QUELM_2014/QUELM_2014.ini"));
    fs::remove_all(scratch);
}

} // namespace
