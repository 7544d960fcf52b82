// The workpiece heat, friction and die heat library browsers as the user drives them: Load before and
// after a pick, a file that went away since the list was made, the two tabs of the workpiece heat
// browser, the read-only pages, the double click onto the project's groups, the workspace's opener,
// the texts of the languages, and pictures of them for a person to look at.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "files/die_heat_library_file.h"
#include "files/friction_library_file.h"
#include "files/heat_library_file.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/record_openers.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/conditions/friction_dialog.h"
#include "ui/conditions/heat_dies_dialog.h"
#include "ui/conditions/heat_wpcs_dialog.h"
#include "ui/libraries/condition_library_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Fixture for the browser tests. SetUp resets the global records, fills a scratch folder with
// small libraries and points the folder slots at them, so that a browser run reads known files.
// Drive then runs a browser modally while a callback clicks in it, and the tests compare what the
// page, the library record LIB, the caller's working record and the recorder hold afterwards.
struct Condition_Library_Dialogs_Test : ::testing::Test {
    // Collects the message boxes and status texts. Both lists grow through a test, so a step that
    // expects exactly one box clears Boxes first.
    Scoped_Hook_Recorder rec;
    // googletest builds a new fixture for each test, so each one gets its own folder. Tests may
    // therefore delete, cut or add library files without putting them back for the next test.
    QTemporaryDir scratch;

    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
        LIB_Init(LIB);
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Info.Type = 3;
        // Two stages: the double click test counts on them, with one workpiece group per stage (2)
        // and an upper and a lower die per stage (4).
        tree_commands_fixture::Add_Process_Tree(2);
        WSP.Info.Unit = 2;
        WSP.Info.Problem = 1;
        // Each library: two files at the top and one in a folder.
        Write_HeatWPCS("HeatWPCS/Hot-10.q3dlib", 900.0);
        // The two files at the top differ in their ambient temperature, so a test can tell by the
        // number which one was taken. The three decimals of 1200.125 also show that the page does
        // not round.
        Write_HeatWPCS("HeatWPCS/Hot-2.q3dlib", 1200.125);
        Write_HeatWPCS("HeatWPCS/Warm/Slow.q3dlib", 450.0);
        Write_Friction("Friction/Dry.q3dlib", 1, 0.1, 0.2, 1.0);
        // The negative touch limit is the user's own value: the page shows it with Touch_User
        // checked and as "0.5", while the record and what Load takes keep -0.5.
        Write_Friction("Friction/Shear.q3dlib", 2, 0.15, 0.3, -0.5);
        Write_Friction("Friction/Oil/Sticky.q3dlib", 3, 0.1, 0.2, 1.0);
        Write_HeatDIES("HeatDIES/Standard.q3dlib", 150.0, 0.03);
        Write_HeatDIES("HeatDIES/Hot/Preheated.q3dlib", 1234.5678, 0.045);
        // The browsers find their files through these slots: 2 for friction, 4 for workpiece heat,
        // 5 for die heat. They must be set before a browser is made, as it lists the folder's
        // files when it opens.
        Library_Folder[2].Set(Folder("Friction"));
        Library_Folder[4].Set(Folder("HeatWPCS"));
        Library_Folder[5].Set(Folder("HeatDIES"));
    }
    // Undoes the global state a test may have left: the openers, the base folder in slot 10 and
    // the language outlive the fixture object. Slots 2, 4 and 5 are not reset here because SetUp
    // sets them anew.
    void TearDown() override {
        WSP_Set_New_Friction_Library_Dialog(nullptr);
        WSP_Set_New_HeatWPCS_Library_Dialog(nullptr);
        WSP_Set_New_HeatDIES_Library_Dialog(nullptr);
        Library_Folder[10].Set("");
        Language_Index = LANGUAGE_ENGLISH;
        LIB_Init(LIB);
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
    }

    std::string Folder(const std::string& kind) const { return scratch.path().toStdString() + "/" + kind; }
    // Joined with a plain "/", because the tests compare this string character by character with
    // the path in the reader's message and in the browser's path box.
    std::string Path(const std::string& relative) const {
        return scratch.path().toStdString() + "/" + relative;
    }
    // Takes the path of a file, not of a folder: the last part is dropped, so
    // "HeatWPCS/Warm/Slow.q3dlib" makes HeatWPCS and HeatWPCS/Warm. Folders that exist already are
    // left as they are.
    void Make_Folder(const std::string& relative) {
        fs::create_directories(fs::path(Path(relative)).parent_path());
    }

    // A workpiece heat file: forming at `ambient`, dwelling and transfer analysed with the three phases
    // at 12, 2.5 and 0.6 s.
    void Write_HeatWPCS(const std::string& relative, double ambient) {
        Make_Folder(relative);
        // The writer is given only a path and a mode and takes its values from LIB's record, the
        // same one a pick in a browser fills. It is cleared before, so that no value of the last
        // file gets into this one, and after, so that no test starts with a filled record.
        HeatWPCS& h = LIB.HeatWPCS;
        HeatWPCS_Clear(h);
        h.HeatWPCSModel = 1;
        h.Unit = 2;
        // Index 0 of the three pairs belongs to the forming page and index 1 to the dwelling and
        // transfer page, which is why that page later shows 20, 1e-05 and 1e-10.
        h.Ambient[0] = ambient, h.Ambient[1] = 20.0;
        h.Convection[0] = 2.95e-06, h.Convection[1] = 1e-05;
        h.Radiation[0] = 3.9683e-14, h.Radiation[1] = 1e-10;
        const double times[4] = {12.0, 2.5, 0.6, 0.0};
        // PhaseOn carries a number and not just a flag: the second phase's 21 has to come back as
        // 21 after Load. The fourth entry of each array stays zero, so only three phases are in
        // use.
        const int steps[4] = {100, 21, 10, 0}, divisions[4] = {10, 5, 3, 0};
        std::copy(times, times + 4, h.PhaseTime);
        std::copy(steps, steps + 4, h.PhaseOn);
        std::copy(divisions, divisions + 4, h.PhaseDivision);
        // An ASSERT leaves only this helper, not the test that called it, and can stand here only
        // because the helper returns void. The path in the message tells which file could not be
        // written.
        ASSERT_TRUE(Open_Library_HeatWPCS(Path(relative), "W")) << relative;
        HeatWPCS_Clear(h);
    }
    void Write_Friction(const std::string& relative, int model, double mu, double m, double touch) {
        Make_Folder(relative);
        Friction& f = LIB.Friction;
        Friction_Clear(f);
        // The record stores the model in one signed byte; the tests use 1 to 4.
        f.FrictionModel = static_cast<std::int8_t>(model);
        f.Coulomb = mu, f.ShearFactor = m, f.TouchLimit = touch;
        ASSERT_TRUE(Open_Library_Friction(Path(relative), "W")) << relative;
        Friction_Clear(f);
    }
    void Write_HeatDIES(const std::string& relative, double initial, double coefficient) {
        Make_Folder(relative);
        HeatDIES& h = LIB.HeatDIES;
        HeatDIES_Clear(h);
        h.HeatDIESModel = 1;
        h.InitialTemp = initial, h.ContactCoefficient = coefficient;
        ASSERT_TRUE(Open_Library_HeatDIES(Path(relative), "W")) << relative;
        HeatDIES_Clear(h);
    }

    // Runs `run` (a browser's modal run) and lets `act` drive the browser once it shows.
    static int Drive(const std::function<int()>& run, const std::function<void(Library_Browser&)>& act) {
        // The timer is set before `run` starts, since `run` does not return until the browser
        // closes. With a delay of 0 it fires as soon as the browser's own event loop turns, so
        // `act` works on an open browser.
        QTimer::singleShot(0, [act] {
            // `run` makes the browser itself and hands out no pointer, so it is found as the
            // active modal window. The cast gives null for any other kind of window.
            auto* dialog = qobject_cast<Library_Browser*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // Ends the modal loop when `act` has not closed the browser by Load. An ASSERT that
            // fails in `act` returns only from `act`, so this line still runs and the test cannot
            // hang on an open browser.
            if (dialog->isVisible()) dialog->reject();
        });
        // Gives 1 when the browser was closed by Load and 0 when it was rejected, as the tests
        // expect.
        return run();
    }

    // Finds the first item whose whole text is `text`, at any depth, or gives an invalid index.
    // The match is exact, so "Hot" finds the folder and not "Hot-10". It also changes the view:
    // the folders above the item are opened.
    static QModelIndex Item(Library_Browser& d, const QString& text) {
        const QModelIndexList found = d.Tree_Model()->match(d.Tree_Model()->index(0, 0), Qt::DisplayRole,
                                                            text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty()) return {};
        // An item in a closed folder has an empty visual rectangle, and a click aimed at its
        // middle would miss it. Each parent up to the root is opened for that reason.
        for (QModelIndex p = found[0].parent(); p.isValid(); p = p.parent()) d.Tree()->expand(p);
        return found[0];
    }
    // Picks an item with a real mouse click, so that the browser's own handling of the selection
    // runs. Works for items in closed folders too, as Item opens these first.
    static void Click(Library_Browser& d, const QString& text) {
        const QModelIndex index = Item(d, text);
        ASSERT_TRUE(index.isValid()) << text.toStdString();
        // Must come before visualRect is read: scrolling moves the row, and a row outside the
        // visible part could not be hit.
        d.Tree()->scrollTo(index);
        // An item view takes its mouse events on the viewport, and visualRect is in the viewport's
        // coordinates, so the click goes there and not to the tree itself.
        QTest::mouseClick(d.Tree()->viewport(), Qt::LeftButton, {}, d.Tree()->visualRect(index).center());
    }
    // The texts in the order shown. Comparing the whole list with one expected text checks both
    // the wording and that exactly one box came.
    std::vector<std::string> Box_Texts() const {
        std::vector<std::string> out;
        for (const Recorded_Message_Box& b : rec.Boxes) out.push_back(b.Text);
        return out;
    }
    // Whether any page of the browser's tabs shows.
    static bool Any_Page_Shown(Library_Browser& d) {
        // The page of a tab that is not the current one is never visible, so this really asks
        // whether the current tab's page is shown. It is false when the browser hides the page
        // because nothing is picked.
        for (int t = 0; t < d.Tabs()->count(); ++t)
            if (d.Tabs()->widget(t)->isVisible()) return true;
        return false;
    }
    static std::string Text(QLineEdit* edit) { return edit->text().toStdString(); }
};

// What sets the three browsers apart for the tests.
struct Browser {
    // Used only in the messages of failed checks.
    const char* name;
    std::function<int()> run;   // the modal run on the kind's test working record
    const char* file;           // a file at the top of its library
    const char* folder;         // a folder of its library
    const char* nothing_picked; // Load's message before a pick
    // The text of the tree's first item in English, the language SetUp chooses. It is also clicked
    // like any other item to drop a pick.
    const char* root;
    const char* library; // its folder below the scratch folder
    // The name in the working record. Tests set it to "untouched" before a run, so any other text
    // afterwards means that the browser wrote to the record.
    std::function<std::string()> work_name;
    // Whether LIB's record of this kind holds a picked file. It reads the global record and not
    // the browser, so it must be asked while the browser is open: closing clears the record.
    std::function<bool()> picked;
};

// The records the browsers fill on Load. They stand at namespace scope so that the functions in
// Browsers() can reach them without captures; Reset_Work has to be called before each run, or a
// test would see the last one's values.
HeatWPCS heat_work;
Friction friction_work;
HeatDIES die_work;

// The three kinds as a table, so that one test body serves them all. The order counts:
// AFileCutShortIsRefusedWithItsRow matches its own array to it by index.
std::vector<Browser> Browsers() {
    return {
        {"workpiece heat", [] { return HeatWPCS_Library_Dialog_Run(heat_work, nullptr); }, "Hot-2", "Warm",
         "Please Pick a HeatWPCS", "HeatWPCS Library", "HeatWPCS",
         [] { return std::string(heat_work.Name.View()); }, [] { return LIB.HeatWPCS.FromLibrary != 0; }},
        {"friction", [] { return Friction_Library_Dialog_Run(friction_work, nullptr); }, "Shear", "Oil",
         "Please Pick a Friction", "Friction Library", "Friction",
         [] { return std::string(friction_work.Name.View()); }, [] { return LIB.Friction.FromLibrary != 0; }},
        {"die heat", [] { return HeatDIES_Library_Dialog_Run(die_work, nullptr); }, "Standard", "Hot",
         "Please Pick a HeatDIES", "HeatDIES Library", "HeatDIES",
         [] { return std::string(die_work.Name.View()); }, [] { return LIB.HeatDIES.FromLibrary != 0; }},
    };
}

// The names are set after the clearing, which would otherwise wipe them. A run that loads nothing
// must leave "untouched" in place.
void Reset_Work() {
    HeatWPCS_Clear(heat_work);
    Friction_Clear(friction_work);
    HeatDIES_Clear(die_work);
    heat_work.Name.Set("untouched");
    friction_work.Name.Set("untouched");
    die_work.Name.Set("untouched");
}

TEST_F(Condition_Library_Dialogs_Test, LoadBeforeAPickShowsTheKindsMessage) {
    for (const Browser& b : Browsers()) {
        Reset_Work();
        const int result = Drive(b.run, [this, &b](Library_Browser& d) {
            // The browser opens with the root as the current item, opened and with no page. The
            // steps below start from this state.
            const QModelIndex root = d.Tree_Model()->index(0, 0);
            EXPECT_EQ(root.data().toString().toStdString(), b.root) << b.name;
            EXPECT_EQ(d.Tree()->currentIndex(), root) << b.name;
            EXPECT_TRUE(d.Tree()->isExpanded(root)) << b.name;
            EXPECT_FALSE(Any_Page_Shown(d)) << b.name;
            struct Step {
                const char* name;
                std::vector<QString> picks; // items selected one after the other before Load
            };
            // The second and third steps pick a file first: moving on to a folder or to the root
            // must drop that pick, or Load would take a file that is no longer the current item.
            const Step steps[] = {
                {"right after opening", {}},
                {"a file, then a folder", {b.file, b.folder}},
                {"a file, then the root", {b.file, b.root}},
            };
            for (const Step& s : steps) {
                rec.Boxes.clear();
                for (const QString& pick : s.picks) Click(d, pick);
                d.Load_Button()->click();
                // Has to stop here on a mismatch, as the next check reads the first box.
                ASSERT_EQ(Box_Texts(), std::vector<std::string>{b.nothing_picked})
                    << b.name << ": " << s.name;
                EXPECT_EQ(rec.Boxes[0].Style, 8208u) << b.name << ": " << s.name;
                // A refused Load keeps the browser open, so that the user can still pick a file.
                EXPECT_TRUE(d.isVisible()) << b.name << ": " << s.name;
                EXPECT_FALSE(Any_Page_Shown(d)) << b.name << ": " << s.name;
                EXPECT_FALSE(b.picked()) << b.name << ": " << s.name;
            }
            // Enter is Load as well.
            rec.Boxes.clear();
            // The key goes to the dialog itself and not to a button, so it tests what Enter does
            // by default. One more message after the clearing shows that it ran Load.
            QTest::keyClick(&d, Qt::Key_Return);
            EXPECT_EQ(Box_Texts(), std::vector<std::string>{b.nothing_picked}) << b.name;
        });
        // 0 because no Load succeeded and Drive had to reject the browser.
        EXPECT_EQ(result, 0) << b.name;
        EXPECT_EQ(b.work_name(), "untouched") << b.name;
        // Closing releases the list of files, also when nothing was loaded.
        EXPECT_EQ(LIB.nList, 0) << b.name;
    }
}

TEST_F(Condition_Library_Dialogs_Test, AFileGoneSinceTheListWasMadeLoadsNothing) {
    for (const Browser& b : Browsers()) {
        Reset_Work();
        const int result = Drive(b.run, [this, &b](Library_Browser& d) {
            // A file picked first, then one that was removed after the scan.
            Click(d, b.file);
            ASSERT_TRUE(b.picked()) << b.name;
            // Taken before the file is deleted. The browser does not read the folder again by
            // itself, so the row stays and the same index must be the current one after the second
            // click.
            const QModelIndex gone = Item(d, b.file);
            // The removal gives false when there was no such file, so the check also proves that
            // the test deletes the file it means. Each round works in its own library, so no later
            // one misses the file.
            ASSERT_TRUE(fs::remove(Path(std::string(b.library) + "/" + b.file + ".q3dlib"))) << b.name;
            rec.Boxes.clear();
            // The file is already the current item, and another click on it would not change the
            // selection. Going to the folder first makes the next click a new pick, which reads
            // the file again.
            Click(d, b.folder);
            Click(d, b.file);
            EXPECT_EQ(d.Tree()->currentIndex(), gone) << b.name;
            // The reader has told why; nothing is picked and no page shows.
            EXPECT_EQ(rec.Boxes.size(), 1u) << b.name;
            // The first click had filled the record with this very file, so this checks that a
            // failed read clears the old pick instead of leaving it to be loaded.
            EXPECT_FALSE(b.picked()) << b.name;
            EXPECT_FALSE(Any_Page_Shown(d)) << b.name;
            rec.Boxes.clear();
            d.Load_Button()->click();
            EXPECT_EQ(Box_Texts(), std::vector<std::string>{b.nothing_picked}) << b.name;
            EXPECT_TRUE(d.isVisible()) << b.name;
        });
        EXPECT_EQ(result, 0) << b.name;
        EXPECT_EQ(b.work_name(), "untouched") << b.name;
    }
}

// A file cut short since the list was made, after its header or inside the last value (whose
// digits left would read as another number: 3.0000000E-0 for 3.0000000E-02): its pick is refused with
// the row (and the section it lacks), nothing is picked, and Load says so.
TEST_F(Condition_Library_Dialogs_Test, AFileCutShortIsRefusedWithItsRow) {
    // The section the reader misses first when only the header is left, in the order of
    // Browsers(): workpiece heat, friction, die heat.
    const char* ends[] = {"*Division", "*TouchLimits", "*Convection"};
    const std::vector<Browser> browsers = Browsers();
    for (const bool inside_value : {false, true}) {
        for (std::size_t n = 0; n < browsers.size(); ++n) {
            const Browser& b = browsers[n];
            SCOPED_TRACE(std::string(b.name) +
                         (inside_value ? ", cut inside its last value" : ", cut after its header"));
            Reset_Work();
            // Capturing the loop's variables by reference is fine here: Drive returns only after
            // the callback has run.
            const int result = Drive(b.run, [this, &b, &n, &ends, inside_value](Library_Browser& d) {
                const std::string path = Path(std::string(b.library) + "/" + b.file + ".q3dlib");
                std::string text;
                {
                    // Read as binary, so that the two characters of each line end are kept and the
                    // cut below counts true bytes. The inner block closes the file before it is
                    // written again.
                    std::ifstream in(path, std::ios::binary);
                    text.assign(std::istreambuf_iterator<char>(in), {});
                }
                std::string cut, why;
                if (inside_value) {
                    // The last digit and the line end go.
                    cut = text.substr(0, text.size() - 3);
                    // The cut row has lost its line end, so its number is the count of line ends
                    // left plus one: with 9 of them the message must name row 10.
                    why = "Check on " + std::to_string(std::count(cut.begin(), cut.end(), '\n') + 1) + " row";
                } else {
                    std::size_t at = 0;
                    // Each turn moves `at` to just behind the next line end, so after four turns
                    // `cut` holds the first four rows. The reader then misses its section at row
                    // 5, the number in the message.
                    for (int line = 0; line < 4; ++line) at = text.find('\n', at) + 1;
                    cut = text.substr(0, at);
                    why = "Check on 5 row\r\rThe file ends before its \"" + std::string(ends[n]) +
                          "\" section.";
                }
                // The stream is a temporary that closes at the end of this statement, so the cut
                // file is fully on disk before the click reads it.
                std::ofstream(path, std::ios::binary | std::ios::trunc) << cut;
                rec.Boxes.clear();
                Click(d, b.file);
                // The whole message is compared: the kind of library, the full path and the
                // reason, parted by carriage returns and not by line feeds.
                EXPECT_EQ(Box_Texts(),
                          std::vector<std::string>{"severe : " + std::string(b.library) +
                                                   " Library is illegal\r\rfile : " + path + "\r\r" + why});
                EXPECT_FALSE(b.picked());
                EXPECT_FALSE(Any_Page_Shown(d));
                rec.Boxes.clear();
                d.Load_Button()->click();
                EXPECT_EQ(Box_Texts(), std::vector<std::string>{b.nothing_picked});
                // The file gets its full text back because the outer loop comes to it a second
                // time. The cut inside the last value has to start from a whole file.
                std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
            });
            EXPECT_EQ(result, 0);
            EXPECT_EQ(b.work_name(), "untouched");
        }
    }
}

TEST_F(Condition_Library_Dialogs_Test, APickedWorkpieceHeatShowsOnBothTabsAndLoads) {
    // Set after SetUp has written the files with unit 2. The loaded record must have the
    // workspace's unit 1, while its numbers stay as they are in the file: 1200.125 is not
    // converted.
    WSP.Info.Unit = 1;
    Reset_Work();
    const int result =
        Drive([] { return HeatWPCS_Library_Dialog_Run(heat_work, nullptr); },
              [this](Library_Browser& b) {
                  // The run makes exactly this class, so the cast holds. It is needed for the two
                  // pages, which the base class does not offer.
                  auto& d = static_cast<HeatWPCS_Library_Dialog&>(b);
                  // Nothing picked: neither tab shows a page, the status text follows the tab.
                  d.Tabs()->setCurrentIndex(1);
                  EXPECT_FALSE(Any_Page_Shown(d));
                  EXPECT_EQ(rec.Status_Texts.back(), "HeatWPCS Library >> Dwelling & Transfer");
                  // Picked with the second tab chosen: its page shows the second phase, the first page is
                  // filled.
                  Click(d, "Hot-2");
                  EXPECT_TRUE(d.Dwelling_Page()->isVisible());
                  EXPECT_FALSE(d.Forming_Page()->isVisible());
                  EXPECT_EQ(Text(d.Dwelling_Page()->Edit(0)), "20");
                  // The coefficients are shown with five decimals and an exponent, 1e-05 as
                  // "1.00000E-05", while the temperature above is shown as a plain number.
                  EXPECT_EQ(Text(d.Dwelling_Page()->Edit(1)), "1.00000E-05");
                  EXPECT_EQ(Text(d.Dwelling_Page()->Edit(2)), "1.00000E-10");
                  EXPECT_TRUE(d.Dwelling_Page()->Analysis_Box()->isChecked());
                  EXPECT_TRUE(d.Dwelling_Page()->Advanced_Button()->isEnabled());
                  // No second pick is made: the click above must have filled the forming page
                  // while it was hidden.
                  d.Tabs()->setCurrentIndex(0);
                  EXPECT_TRUE(d.Forming_Page()->isVisible());
                  EXPECT_EQ(rec.Status_Texts.back(), "HeatWPCS Library >> Zaveduv");
                  EXPECT_EQ(Text(d.Forming_Page()->Edit(0)), "1200.125");
                  EXPECT_EQ(Text(d.Forming_Page()->Edit(1)), "2.95000E-06");
                  EXPECT_EQ(Text(d.Forming_Page()->Edit(2)), "3.96830E-14");

                  // Typing and Enter on a page change nothing and do not Load.
                  QLineEdit* edit = d.Forming_Page()->Edit(0);
                  edit->setFocus();
                  QTest::keyClicks(edit, "5");
                  // Enter in a field of a dialog would normally press its default button, here
                  // Load, and close the browser. The page has to keep the key to itself.
                  QTest::keyClick(edit, Qt::Key_Return);
                  EXPECT_TRUE(d.isVisible());
                  EXPECT_EQ(LIB.HeatWPCS.Ambient[0], 1200.125);

                  // "&Advanced" shows the phases; its OK stores nothing and leaves it open.
                  d.Tabs()->setCurrentIndex(1);
                  // A copy and not a reference, as it is compared with LIB's record after the
                  // viewer has closed.
                  const HeatWPCS before = LIB.HeatWPCS;
                  bool seen = false;
                  // Set before the button is clicked, because the click does not return while the
                  // viewer is open. `seen` proves that the callback found the viewer; without it a
                  // button that does nothing would pass.
                  QTimer::singleShot(0, [&seen] {
                      auto* viewer =
                          qobject_cast<HeatWPCS_Advanced_Dialog*>(QApplication::activeModalWidget());
                      ASSERT_NE(viewer, nullptr);
                      seen = true;
                      EXPECT_EQ(viewer->Time_Edit(0)->text().toStdString(), "12");
                      EXPECT_EQ(viewer->Time_Edit(1)->text().toStdString(), "2.5");
                      EXPECT_EQ(viewer->Time_Edit(2)->text().toStdString(), "0.6");
                      EXPECT_TRUE(viewer->Phase_Box(2)->isChecked());
                      // The click turns the third phase off, which locks its time field. The
                      // viewer lets the user try this, but the change must not reach the record.
                      viewer->Phase_Box(2)->click();
                      EXPECT_FALSE(viewer->Time_Edit(2)->isEnabled());
                      viewer->OK_Button()->click();
                      // OK does not close the viewer, so Cancel is what ends its loop and lets the
                      // click on "&Advanced" return.
                      EXPECT_TRUE(viewer->isVisible());
                      viewer->Cancel_Button()->click();
                  });
                  d.Dwelling_Page()->Advanced_Button()->click();
                  EXPECT_TRUE(seen);
                  // The third phase was switched off in the viewer, so its 10 and 0.6 s would be
                  // the values to change if OK stored anything.
                  EXPECT_EQ(LIB.HeatWPCS.PhaseOn[2], before.PhaseOn[2]);
                  EXPECT_EQ(LIB.HeatWPCS.PhaseTime[2], before.PhaseTime[2]);
                  d.Load_Button()->click();
              });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(heat_work.Name.View(), "Hot-2");
    EXPECT_EQ(heat_work.FromLibrary, 1);
    // The unit of the workspace, not the 2 that was in the record when the file was written.
    EXPECT_EQ(heat_work.Unit, 1);
    EXPECT_EQ(heat_work.Ambient[0], 1200.125);
    EXPECT_EQ(heat_work.PhaseOn[1], 21);
    EXPECT_EQ(heat_work.PhaseDivision[2], 3);
    EXPECT_TRUE(rec.Boxes.empty());
    // Closing cleared the status text, released the list and the browser's record.
    EXPECT_EQ(rec.Status_Texts.back(), "");
    // The working record is the caller's and keeps the loaded values, whereas LIB's list and
    // record served the open browser only and are empty again.
    EXPECT_EQ(LIB.nList, 0);
    EXPECT_EQ(LIB.HeatWPCS.FromLibrary, 0);
}

// "&Advanced" of the browser's Dwelling / Transfer page opens the phases over the middle of that page,
// which stands beside the file tree, not over the middle of the browser.
TEST_F(Condition_Library_Dialogs_Test, ThePhasesOpenOverTheDwellingPage) {
    Drive([] { return HeatWPCS_Library_Dialog_Run(heat_work, nullptr); },
          [](Library_Browser& b) {
              auto& d = static_cast<HeatWPCS_Library_Dialog&>(b);
              Click(d, "Hot-2");
              d.Tabs()->setCurrentIndex(1);
              QWidget* page = d.Dwelling_Page();
              // Only a page that is shown has a place on the screen to compare with.
              ASSERT_TRUE(page->isVisible());
              // Turned into screen coordinates, the ones in which the frames of the browser and
              // the viewer are given.
              const QPoint page_middle = QRect(page->mapToGlobal(QPoint(0, 0)), page->size()).center();
              const QPoint browser_middle = d.frameGeometry().center();
              QRect viewer_place;
              QTimer::singleShot(0, [&viewer_place] {
                  auto* viewer = qobject_cast<HeatWPCS_Advanced_Dialog*>(QApplication::activeModalWidget());
                  ASSERT_NE(viewer, nullptr);
                  // Noted before Cancel, while the viewer is still open. A rectangle that is still
                  // null afterwards tells that no viewer came up.
                  viewer_place = viewer->frameGeometry();
                  viewer->Cancel_Button()->click();
              });
              d.Dwelling_Page()->Advanced_Button()->click();
              ASSERT_FALSE(viewer_place.isNull());
              // The toolkit may allow for a title bar it guesses.
              EXPECT_LE((viewer_place.center() - page_middle).manhattanLength(), 30)
                  << viewer_place.center().x() << "," << viewer_place.center().y() << " page "
                  << page_middle.x() << "," << page_middle.y();
              // Makes the check above mean something. With the page's middle more than 60 from the
              // browser's, a viewer within 30 of the page is more than 30 from the browser's
              // middle, so the two places cannot be mixed up. The distance is the sum of both
              // axes: 10 aside and 15 down make 25.
              EXPECT_GT((page_middle - browser_middle).manhattanLength(), 60)
                  << "the page stands aside in the browser";
          });
}

TEST_F(Condition_Library_Dialogs_Test, APickedFrictionAndDieHeatShowAndLoad) {
    Reset_Work();
    int result = Drive([] { return Friction_Library_Dialog_Run(friction_work, nullptr); },
                       [](Library_Browser& b) {
                           auto& d = static_cast<Friction_Library_Dialog&>(b);
                           Click(d, "Shear");
                           Friction_Library_Page& page = *d.Page();
                           EXPECT_TRUE(page.isVisible());
                           // The page follows the record's model: with 2 the shear factor is shown
                           // and the Coulomb field is hidden.
                           EXPECT_TRUE(page.Model_Button(2)->isChecked());
                           EXPECT_TRUE(page.Factor_Edit()->isVisible());
                           EXPECT_FALSE(page.Coulomb_Edit()->isVisible());
                           EXPECT_TRUE(page.Touch_User()->isChecked());
                           EXPECT_FALSE(page.Touch_Automatic()->isChecked());
                           EXPECT_TRUE(page.Touch_Unit()->isVisible());
                           // The two choices only change what shows, too.
                           page.Touch_Automatic()->click();
                           // The value and its unit belong to the user's own limit only, so both
                           // go with the automatic choice. Going back brings the 0.5 again.
                           EXPECT_FALSE(page.Touch_Edit()->isVisible());
                           EXPECT_FALSE(page.Touch_Unit()->isVisible());
                           page.Touch_User()->click();
                           EXPECT_EQ(Text(page.Touch_Edit()), "0.5");
                           EXPECT_EQ(Text(page.Touch_Edit()), "0.5");
                           EXPECT_EQ(Text(page.Factor_Edit()), "0.3");
                           // The model buttons only change what shows.
                           page.Model_Button(3)->click();
                           EXPECT_EQ(page.Coulomb_Frame()->title().toStdString(), "Sticking");
                           // The page now shows model 3, but the record still has the file's 2.
                           // The Load that follows must take the record, as the checks after the
                           // run confirm.
                           EXPECT_EQ(LIB.Friction.FrictionModel, 2);
                           // Enter on the dialog is Load, so this run ends with 1 without a click
                           // on the button.
                           QTest::keyClick(&d, Qt::Key_Return);
                       });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(friction_work.Name.View(), "Shear");
    EXPECT_EQ(friction_work.FrictionModel, 2);
    EXPECT_EQ(friction_work.ShearFactor, 0.3);
    // The sign is kept: the page showed 0.5, the record has the file's -0.5.
    EXPECT_EQ(friction_work.TouchLimit, -0.5);
    EXPECT_EQ(friction_work.Unit, 2);

    result = Drive([] { return HeatDIES_Library_Dialog_Run(die_work, nullptr); },
                   [this](Library_Browser& b) {
                       auto& d = static_cast<HeatDIES_Library_Dialog&>(b);
                       // The status text is there as soon as the browser opens, before any pick.
                       EXPECT_EQ(rec.Status_Texts.back(), "HeatDIES Library");
                       Click(d, "Preheated");
                       EXPECT_TRUE(d.Page()->isVisible());
                       EXPECT_EQ(Text(d.Page()->Edit(0)), "1234.5678");
                       EXPECT_EQ(Text(d.Page()->Edit(1)), "0.045");
                       // A second pick replaces the first on the page and in the record. Load
                       // takes the last one, which is why the run ends with "Standard" and 150.
                       Click(d, "Standard");
                       EXPECT_EQ(Text(d.Page()->Edit(0)), "150");
                       EXPECT_EQ(Text(d.Page()->Edit(1)), "0.03");
                       d.Load_Button()->click();
                   });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(die_work.Name.View(), "Standard");
    EXPECT_EQ(die_work.InitialTemp, 150.0);
    EXPECT_EQ(die_work.ContactCoefficient, 0.03);
    EXPECT_EQ(die_work.Unit, 2);
}

// The browsers' pages only show the picked file: typing into a field or stepping a unit box changes
// nothing on the page, in the library's record or in what Load takes.
TEST_F(Condition_Library_Dialogs_Test, ThePagesTakeNoTyping) {
    // Model 4 shows the Coulomb and the shear field together, so one pick covers both. The file
    // must exist before the browser opens, as the list is made then.
    Write_Friction("Friction/Both.q3dlib", 4, 0.12, 0.25, 1.0);
    Reset_Work();
    int result = Drive([] { return Friction_Library_Dialog_Run(friction_work, nullptr); },
                       [](Library_Browser& b) {
                           auto& d = static_cast<Friction_Library_Dialog&>(b);
                           Click(d, "Both");
                           Friction_Library_Page& page = *d.Page();
                           ASSERT_TRUE(page.Coulomb_Edit()->isVisible());
                           // A hidden field would not get the typed keys as a user's would, and
                           // the checks below would then say nothing.
                           ASSERT_TRUE(page.Factor_Edit()->isVisible());
                           EXPECT_TRUE(page.Coulomb_Edit()->isReadOnly());
                           for (QLineEdit* edit : {page.Coulomb_Edit(), page.Factor_Edit()}) {
                               edit->setFocus();
                               QTest::keyClick(edit, Qt::Key_End);
                               QTest::keyClicks(edit, "9");
                               QTest::keyClick(edit, Qt::Key_Backspace);
                           }
                           EXPECT_EQ(Text(page.Coulomb_Edit()), "0.12");
                           EXPECT_EQ(Text(page.Factor_Edit()), "0.25");
                           EXPECT_EQ(LIB.Friction.Coulomb, 0.12);
                           EXPECT_EQ(LIB.Friction.ShearFactor, 0.25);
                           d.Load_Button()->click();
                       });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(friction_work.Coulomb, 0.12);
    EXPECT_EQ(friction_work.ShearFactor, 0.25);

    result = Drive([] { return HeatDIES_Library_Dialog_Run(die_work, nullptr); },
                   [](Library_Browser& b) {
                       auto& d = static_cast<HeatDIES_Library_Dialog&>(b);
                       Click(d, "Standard");
                       QLineEdit* edit = d.Page()->Edit(0);
                       edit->setFocus();
                       QTest::keyClicks(edit, "7");
                       EXPECT_EQ(Text(edit), "150");
                       // A field may come without a unit box, so the box is tested only where
                       // there is one.
                       if (QComboBox* unit = d.Page()->Unit_Box(0)) {
                           // Whatever unit is shown at first must stay after both ways to change
                           // it, the arrow key and a click that would open the list.
                           const int shown = unit->currentIndex();
                           QTest::keyClick(unit, Qt::Key_Down);
                           QTest::mouseClick(unit, Qt::LeftButton);
                           EXPECT_EQ(unit->currentIndex(), shown);
                       }
                       d.Load_Button()->click();
                   });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(die_work.InitialTemp, 150.0);
}

TEST_F(Condition_Library_Dialogs_Test, TheDoubleClickGivesTheConditionToItsGroups) {
    // Workpiece heat goes to the workpieces, die heat to the upper and the lower dies.
    int result = Drive([] { return HeatWPCS_Library_Dialog_Run(heat_work, nullptr); },
                       [](Library_Browser& d) {
                           Click(d, "Hot-10");
                           // Read after Click, which may have opened folders and scrolled: a place
                           // taken earlier could be that of another row.
                           const QPoint at = d.Tree()->visualRect(Item(d, "Hot-10")).center();
                           QTest::mouseDClick(d.Tree()->viewport(), Qt::LeftButton, {}, at);
                           // The double click gives the condition to the project but leaves the
                           // browser open. Drive then rejects it, so the result is 0 though the
                           // project has changed.
                           EXPECT_TRUE(d.isVisible());
                       });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(PRJ.nHeatWPCS, 2); // one workpiece group per stage
    // The records are counted from 1. Each must have the 900 of "Hot-10", so both groups got the
    // picked file.
    for (int k = 1; k <= PRJ.nHeatWPCS; ++k) EXPECT_EQ(PRJ.HeatWPCS(k).Ambient[0], 900.0) << k;
    result = Drive([] { return HeatDIES_Library_Dialog_Run(die_work, nullptr); },
                   [](Library_Browser& d) {
                       Click(d, "Standard");
                       const QPoint at = d.Tree()->visualRect(Item(d, "Standard")).center();
                       QTest::mouseDClick(d.Tree()->viewport(), Qt::LeftButton, {}, at);
                   });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(PRJ.nHeatDIES, 4); // upper and lower dies of two stages
    // The conditions went straight to the project's groups; the workspace's own records must stay
    // empty, unlike after a Load through its openers.
    EXPECT_EQ(WSP.nHeatWPCS, 0);
    EXPECT_EQ(WSP.nHeatDIES, 0);
}

TEST_F(Condition_Library_Dialogs_Test, HomeGoesBackBelowTheLibraryBaseFolder) {
    // The base folder found at start (here the scratch folder, as the caption's variable would name
    // it) holds the program's own die heat library.
    Write_HeatDIES("Library_HeatDIES/Own.q3dlib", 200.0, 0.02);
    // Slot 10 is the base folder below which Home looks for the library. SetUp does not set it, so
    // TearDown empties it again.
    Library_Folder[10].Set(scratch.path().toStdString());
    const int result = Drive([] { return HeatDIES_Library_Dialog_Run(die_work, nullptr); },
                             [this](Library_Browser& d) {
                                 // Until Home is pressed the browser lists the folder of slot 5,
                                 // where "Standard" lies.
                                 EXPECT_TRUE(Item(d, "Standard").isValid());
                                 d.Home_Button()->click();
                                 EXPECT_EQ(d.Path_Box()->text().toStdString(), Path("Library_HeatDIES/"));
                                 EXPECT_TRUE(Item(d, "Own").isValid());
                                 // Home replaces the list instead of adding to it, so the files of
                                 // the earlier folder are gone from the tree.
                                 EXPECT_FALSE(Item(d, "Standard").isValid());
                             });
    EXPECT_EQ(result, 0);
    // The slot keeps the folder for the next browser.
    EXPECT_EQ(Library_Folder[5].View(), Path("Library_HeatDIES/"));
}

TEST_F(Condition_Library_Dialogs_Test, TheWorkspaceOpenersRunTheBrowsers) {
    // The workspace reaches the browsers only through these functions, which get its working
    // record and give back the run's result. TearDown takes them away again.
    WSP_Set_New_Friction_Library_Dialog([](Friction& w) { return Friction_Library_Dialog_Run(w, nullptr); });
    WSP_Set_New_HeatWPCS_Library_Dialog([](HeatWPCS& w) { return HeatWPCS_Library_Dialog_Run(w, nullptr); });
    WSP_Set_New_HeatDIES_Library_Dialog([](HeatDIES& w) { return HeatDIES_Library_Dialog_Run(w, nullptr); });
    struct Case {
        void (*open)();
        const char* pick;
    };
    // "Slow" and "Preheated" lie in folders and "Dry" at the top, so files from both places are
    // loaded.
    const Case cases[] = {{WSP_New_Friction_From_Library, "Dry"},
                          {WSP_New_HeatWPCS_From_Library, "Slow"},
                          {WSP_New_HeatDIES_From_Library, "Preheated"}};
    for (const Case& c : cases) {
        // Drive is not used here, as the openers return nothing. The timer must be set before
        // `open`, which comes back only when the browser has closed; `c` is therefore still alive
        // when the callback runs.
        QTimer::singleShot(0, [&c] {
            auto* d = qobject_cast<Library_Browser*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            Click(*d, c.pick);
            d->Load_Button()->click();
        });
        c.open();
    }
    // Asserted and not just expected, because the next line reads record 1, which must exist.
    ASSERT_EQ(WSP.nFriction, 1);
    EXPECT_EQ(WSP.Friction(1).Name.View(), "Dry");
    ASSERT_EQ(WSP.nHeatWPCS, 1);
    EXPECT_EQ(WSP.HeatWPCS(1).Ambient[0], 450.0);
    ASSERT_EQ(WSP.nHeatDIES, 1);
    EXPECT_EQ(WSP.HeatDIES(1).InitialTemp, 1234.5678);
    // One list holds the records of all kinds in the order they were loaded, so the three names
    // follow the order of the cases.
    ASSERT_EQ(WSP.WSP_List.nList, 3);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Dry");
    EXPECT_EQ(WSP.WSP_List.Name(2).View(), "Slow");
    EXPECT_EQ(WSP.WSP_List.Name(3).View(), "Preheated");
}

// The frame's texts, the tree's root, the status text and the message of a Load before a pick, in
// each language; an unknown language shows English.
TEST_F(Condition_Library_Dialogs_Test, FrameTextsInEveryLanguage) {
    // One browser in one language. `kind` chooses the class to make and is not shown anywhere.
    struct Case {
        std::int32_t language;
        const char* kind;
        const char *caption, *root;
        std::vector<const char*> tabs; // as the tab bar shows them
        const char *load, *close;
        const char* status; // empty: the browser sets none; English in every language
        const char* nothing_picked;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         "heat",
         "HeatWPCS Library",
         "HeatWPCS Library",
         {"Zaveduv", "Dwelling / Transfer"},
         "&Load",
         "&Close",
         "HeatWPCS Library >> Zaveduv",
         "Please Pick a HeatWPCS"},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         "heat",
         "HeatWPCS Library",
         "HeatWPCS Library",
         {"Zaveduv", "Dwelling / Transfer"},
         "&Load",
         "&Close",
         "HeatWPCS Library >> Zaveduv",
         "请选择工件温度"},
        {LANGUAGE_CHINESE_TRADITIONAL,
         "heat",
         "HeatWPCS Library",
         "HeatWPCS Library",
         {"Zaveduv", "Dwelling / Transfer"},
         "&Load",
         "&Close",
         "HeatWPCS Library >> Zaveduv",
         "請選擇工件溫度"},
        {LANGUAGE_JAPANESE,
         "heat",
         "HeatWPCS Library",
         "HeatWPCS Library",
         {"Zaveduv", "Dwelling / Transfer"},
         "&Load",
         "&Close",
         "HeatWPCS Library >> Zaveduv",
         "素材温度を選択してください"},
        {LANGUAGE_KOREAN,
         "heat",
         "소재온도 라이브러리",
         "소재온도 라이브러리",
         {"성형", "체류 / 이송"},
         "가져오기(&L)",
         "닫기(&C)",
         "HeatWPCS Library >> Zaveduv",
         "소재온도를 선택하십시오"},
        {LANGUAGE_ENGLISH,
         "friction",
         "Firction Library",
         "Friction Library",
         {"Friction && Touch Limit"},
         "&Load",
         "&Close",
         "",
         "Please Pick a Friction"},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         "friction",
         "Firction Library",
         "Friction Library",
         {"Friction && Touch Limit"},
         "&Load",
         "&Close",
         "",
         "请选择摩擦"},
        {LANGUAGE_CHINESE_TRADITIONAL,
         "friction",
         "Firction Library",
         "Friction Library",
         {"Friction && Touch Limit"},
         "&Load",
         "&Close",
         "",
         "請選擇摩擦"},
        {LANGUAGE_JAPANESE,
         "friction",
         "Firction Library",
         "Friction Library",
         {"Friction && Touch Limit"},
         "&Load",
         "&Close",
         "",
         "摩擦を選択してください"},
        {LANGUAGE_KOREAN,
         "friction",
         "마찰 라이브러리",
         "마찰 라이브러리",
         {"마찰 / 접촉한계"},
         "가져오기(&L)",
         "닫기(&C)",
         "",
         "마찰을 선택하십시오"},
        {LANGUAGE_ENGLISH,
         "die",
         "HeatDIES Library",
         "HeatDIES Library",
         {"Condition"},
         "&Load",
         "&Close",
         "HeatDIES Library",
         "Please Pick a HeatDIES"},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         "die",
         "HeatDIES Library",
         "HeatDIES Library",
         {"Condition"},
         "&Load",
         "&Close",
         "HeatDIES Library",
         "请选择模具温度"},
        {LANGUAGE_CHINESE_TRADITIONAL,
         "die",
         "HeatDIES Library",
         "HeatDIES Library",
         {"Condition"},
         "&Load",
         "&Close",
         "HeatDIES Library",
         "請選擇模具溫度"},
        {LANGUAGE_JAPANESE,
         "die",
         "HeatDIES Library",
         "HeatDIES Library",
         {"Condition"},
         "&Load",
         "&Close",
         "HeatDIES Library",
         "金型温度を選択してください"},
        {LANGUAGE_KOREAN,
         "die",
         "금형온도 라이브러리",
         "금형온도 라이브러리",
         {"조건"},
         "가져오기(&L)",
         "닫기(&C)",
         "HeatDIES Library",
         "금형온도를 선택하십시오"},
        {1,
         "die",
         "HeatDIES Library",
         "HeatDIES Library",
         {"Condition"},
         "&Load",
         "&Close",
         "HeatDIES Library",
         "Please Pick a HeatDIES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.language));
        Language_Index = c.language;
        // Both lists are emptied before the browser is made, since its constructor may already set
        // the status text that is checked below.
        rec.Status_Texts.clear();
        rec.Boxes.clear();
        // The browser is made but neither shown nor run: its texts are set by the constructor, and
        // its Load button can be clicked while it is hidden.
        std::unique_ptr<Library_Browser> d;
        if (std::string(c.kind) == "heat") d = std::make_unique<HeatWPCS_Library_Dialog>(heat_work);
        if (std::string(c.kind) == "friction") d = std::make_unique<Friction_Library_Dialog>(friction_work);
        if (std::string(c.kind) == "die") d = std::make_unique<HeatDIES_Library_Dialog>(die_work);
        EXPECT_EQ(d->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(d->Tree_Model()->index(0, 0).data().toString().toStdString(), c.root);
        EXPECT_EQ(d->Load_Button()->text().toStdString(), c.load);
        EXPECT_EQ(d->Close_Button()->text().toStdString(), c.close);
        // Stops on a different number of tabs, as the loop below uses the same index for the
        // expected titles.
        ASSERT_EQ(d->Tabs()->count(), static_cast<int>(c.tabs.size()));
        for (int t = 0; t < d->Tabs()->count(); ++t) {
            // The tab bar takes "&&" as one ampersand.
            const QString shown = d->Tabs()->tabText(t).replace(QStringLiteral("&&"), QStringLiteral("&"));
            EXPECT_EQ(shown.toStdString(), c.tabs[static_cast<std::size_t>(t)]);
        }
        // The first character of an empty text is the closing zero, so this is false for friction,
        // whose browser must then have set no status text at all. For the others the text may
        // stand anywhere in the list.
        if (*c.status)
            EXPECT_NE(std::find(rec.Status_Texts.begin(), rec.Status_Texts.end(), c.status),
                      rec.Status_Texts.end());
        else
            EXPECT_TRUE(rec.Status_Texts.empty());
        d->Load_Button()->click();
        EXPECT_EQ(Box_Texts(), std::vector<std::string>{c.nothing_picked});
        d->reject();
    }
}

// In each of the five languages the three browsers' texts are drawn with real glyphs, their frames in
// the language with nothing picked on every tab, and with a file picked, the heat browser on both its
// tabs; the pictures are kept for a person when QUELM_SCREENSHOTS names a folder. The pages are the
// condition dialogs' and have their translation checked with them.
TEST_F(Condition_Library_Dialogs_Test, EveryLanguageAndBrowserIsDrawn) {
    // One picture: the browser's kind, the file to pick, the tab to show and the stem of the
    // picture's name.
    struct Shot {
        const char* kind;
        const char* pick;
        int tab;
        const char* name;
    };
    const Shot shots_of_language[] = {
        {"heat", "Hot-2", 0, "heatwpcs_library_forming"},
        {"heat", "Slow", 1, "heatwpcs_library_dwelling"},
        {"friction", "Shear", 0, "friction_library"},
        {"friction", "Dry", 0, "friction_library_dry"},
        {"die", "Standard", 0, "heatdies_library"},
        {"die", "Preheated", 0, "heatdies_library_preheated"},
    };
    // The names of the library's records and folders are the user's.
    const QStringList names = {"Warm", "Slow",  "Hot",       "Oil",     "Sticky",
                               "Dry",  "Shear", "Preheated", "Standard"};
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        for (const Shot& s : shots_of_language) {
            // A new browser for each picture, so that it opens in the current language and with
            // nothing picked for the first of the two checks.
            std::unique_ptr<Library_Browser> d;
            if (std::string(s.kind) == "heat") d = std::make_unique<HeatWPCS_Library_Dialog>(heat_work);
            if (std::string(s.kind) == "friction")
                d = std::make_unique<Friction_Library_Dialog>(friction_work);
            if (std::string(s.kind) == "die") d = std::make_unique<HeatDIES_Library_Dialog>(die_work);
            d->show();
            // The drawing is checked, so the window must really be on the screen first; the short
            // waits after it let the repaints through.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
            d->Tabs()->setCurrentIndex(s.tab);
            QTest::qWait(20);
            // The name is put together from stem and tag, "friction_library" giving
            // "friction_library_frame_" and the language's tag. The check after the pick leaves
            // out "_frame", so the two pictures do not overwrite each other.
            shots::Expect_Drawn_Translated(*d, QString("%1_frame_%2").arg(s.name, l.Tag), names);
            Click(*d, s.pick);
            QTest::qWait(50);
            shots::Expect_Drawn_Translated(*d, QString("%1_%2").arg(s.name, l.Tag), names);
            d->reject();
        }
    }
}

// The pages of a picked friction and die heat read in English in Chinese and Japanese and in Korean in
// Korean, as the browsers' frames do.
TEST_F(Condition_Library_Dialogs_Test, PickedPagesReadInEnglishOrKorean) {
    // The expected texts of one language: the first two are group titles of the die heat page, the
    // other three belong to the friction page.
    struct Case {
        std::int32_t language;
        const char *initial, *transfer, *model, *shear, *automatic;
    };
    const Case english = {
        LANGUAGE_ENGLISH, "Initial Temperature",     "Heat Transfer Coefficient to Workpiece",
        "Friction Model", "Constant Shear Friction", "Automatic Generation"};
    // Gives the English texts under another language's index, so that the expected wording is
    // written down only once.
    auto in = [&english](std::int32_t language) {
        Case c = english;
        c.language = language;
        return c;
    };
    const Case cases[] = {
        english,
        in(LANGUAGE_CHINESE_SIMPLIFIED),
        in(LANGUAGE_CHINESE_TRADITIONAL),
        in(LANGUAGE_JAPANESE),
        {LANGUAGE_KOREAN, "초기온도", "소재에 대한 열전도 계수", "마찰 모델", "일정전단", "자동생성"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        {
            // The block destroys this browser before the friction browser is made, so only one is
            // alive at a time and both can be called `d`.
            HeatDIES_Library_Dialog d(die_work);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            Click(d, "Standard");
            // The page is looked up by its class among the browser's children, so a missing page
            // fails here and is not read through a null pointer.
            const auto* page = d.findChild<HeatDIES_Library_Page*>();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->Frame(0)->title().toStdString(), c.initial);
            EXPECT_EQ(page->Frame(1)->title().toStdString(), c.transfer);
            d.reject();
        }
        Friction_Library_Dialog d(friction_work);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        Click(d, "Shear");
        const auto* page = d.findChild<Friction_Library_Page*>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Model_Button(2)->isChecked(), true);
        // Asks for a group box without a name and gets the first one found in the page, which has
        // to be the frame around the model buttons.
        EXPECT_EQ(page->findChild<QGroupBox*>()->title().toStdString(), c.model);
        EXPECT_EQ(page->Shear_Frame()->title().toStdString(), c.shear);
        EXPECT_EQ(page->Touch_Automatic()->text().toStdString(), c.automatic);
        d.reject();
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
