// The damage-model popup and the library folder chooser as a user drives them: what the popup shows
// per model, that OK commits the chosen model and constant and every other way out changes nothing,
// and the chooser through its browser hook.
#include "tests/app/modal_answer.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/process/damage_constants.h"
#include "model/records/process_record.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/libraries/folder_slot_dialog.h"
#include "ui/process/damage_constants_popup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class Damage_Popup_Window : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
        PRJ_Process_Default_Expert(work, 2);
        work.Damage_Constant[6 - 1] = 2.5;  // c
        work.Damage_Constant[8 - 1] = 0.75; // A
    }
    void TearDown() override {
        popup.reset();
        Language_Index = LANGUAGE_ENGLISH;
    }
    void Set_Code(std::int32_t code) { work.Expert_I[DAMAGE_MODEL_EXPERT_I - 1] = code; }
    Damage_Constants_Popup& Open(int language = LANGUAGE_ENGLISH) {
        Language_Index = language; // the language the text checks read
        popup = std::make_unique<Damage_Constants_Popup>(work, language, nullptr);
        popup->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(popup.get()));
        return *popup;
    }
    static void Type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    Process work;
    std::unique_ptr<Damage_Constants_Popup> popup;
};

TEST_F(Damage_Popup_Window, ShowsTheModelOfTheCode) {
    struct Case {
        std::int32_t code;
        int entry;            // selected row, -1 none
        const char* constant; // the field's text, nullptr: no constant row
        bool read_only;
    };
    const std::vector<Case> cases = {
        {1, 0, nullptr, false}, {5, 1, "1", true},       {3, 2, nullptr, false},  {6, 3, "2.5", false},
        {8, 4, "0.75", false},  {7, -1, nullptr, false}, {12, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        Set_Code(c.code);
        Damage_Constants_Popup& d = Open();
        EXPECT_EQ(d.Model_List()->count(), DAMAGE_MODEL_ENTRIES);
        EXPECT_EQ(d.Model_List()->currentIndex(), c.entry) << c.code;
        // A formula for every selected model, none without a selection.
        EXPECT_EQ(d.Picture()->pixmap().isNull(), c.entry < 0) << c.code;
        EXPECT_EQ(d.Constant_Edit()->isVisible(), c.constant != nullptr) << c.code;
        EXPECT_EQ(d.Constant_Label()->isVisible(), c.constant != nullptr) << c.code;
        if (c.constant) {
            EXPECT_EQ(d.Constant_Edit()->text().toStdString(), c.constant) << c.code;
            EXPECT_EQ(d.Constant_Edit()->isReadOnly(), c.read_only) << c.code;
        }
        popup.reset();
    }
    // The five formulas are drawn, and differ from one another.
    std::vector<QImage> formulas;
    for (int k = 0; k < DAMAGE_MODEL_ENTRIES; ++k) {
        const QImage image = Damage_Formula_Picture(k).toImage();
        ASSERT_EQ(image.size(), QSize(420, 60)) << k;
        EXPECT_NE(image.pixelColor(0, 0), QColor(Qt::black)) << k;
        for (const QImage& other : formulas) EXPECT_NE(image, other) << k;
        formulas.push_back(image);
    }
}

// Caption, group, buttons and the constant's name in each language: English in both Chinese and
// Japanese, and Korean with the English caption and buttons it was given; the models keep their
// authors' names in every one.
TEST_F(Damage_Popup_Window, TextsInEveryLanguage) {
    struct Case {
        std::int32_t language;
        const char *title, *group, *default_label, *cancel, *constant;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Damage Model...", "Damage Model", "Defa&ult", "&Cancel",
         " Rice & Tracey Constant (A)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Damage Model...", "Damage Model", "Defa&ult", "&Cancel",
         " Rice & Tracey Constant (A)"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Damage Model...", "Damage Model", "Defa&ult", "&Cancel",
         " Rice & Tracey Constant (A)"},
        {LANGUAGE_JAPANESE, "Damage Model...", "Damage Model", "Defa&ult", "&Cancel",
         " Rice & Tracey Constant (A)"},
        {LANGUAGE_KOREAN, "Damage Model...", "손상 모델", "초기화(&U)", "&Cancel", " Rice & Tracey 상수 (A)"},
        {9, "Damage Model...", "Damage Model", "Defa&ult", "&Cancel", " Rice & Tracey Constant (A)"},
    };
    Set_Code(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Damage_Constants_Popup& d = Open(c.language);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(d.Group()->title(), QString::fromUtf8(c.group));
        EXPECT_EQ(d.Default_Button()->text(), QString::fromUtf8(c.default_label));
        EXPECT_EQ(d.Cancel_Button()->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(d.Constant_Label()->text(), QString::fromUtf8(c.constant));
        EXPECT_EQ(d.Model_List()->itemText(4), QStringLiteral("Rice & Tracey"));
        EXPECT_EQ(d.Model_List()->itemText(1), QStringLiteral("McClintock"));
        EXPECT_TRUE(d.OK_Button()->isDefault());
        popup.reset();
    }
}

TEST_F(Damage_Popup_Window, OkCommitsTheChosenModelAndConstant) {
    struct Case {
        const char* what;
        std::int32_t code;
        int pick;          // -1: left as opened
        const char* typed; // nullptr: the field as shown
        std::int32_t stored_code;
        int position; // the constant that changes, 0 none
        double value;
    };
    const std::vector<Case> cases = {
        {"Oyane", 0, 3, "4.2", 6, 6, 4.2},
        {"Rice & Tracey", 3, 4, "0.5", 8, 8, 0.5},
        {"Rice & Tracey as shown", 8, -1, nullptr, 8, 0, 0},
        {"code 1 without a change", 1, -1, nullptr, 0, 0, 0},
        {"code 7 without a selection", 7, -1, nullptr, 7, 0, 0},
        {"an unknown code", 12, -1, nullptr, 0, 0, 0},
        {"Brozzo after Rice & Tracey", 8, 2, nullptr, 3, 0, 0},
    };
    for (const Case& c : cases) {
        Set_Code(c.code);
        const Process before = work;
        Damage_Constants_Popup& d = Open();
        if (c.pick >= 0) d.Model_List()->setCurrentIndex(c.pick);
        if (c.typed) Type(d.Constant_Edit(), QString::fromUtf8(c.typed));
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        EXPECT_EQ(d.result(), 1) << c.what;
        EXPECT_FALSE(d.isVisible()) << c.what;
        EXPECT_EQ(Damage_Model_Code(work), c.stored_code) << c.what;
        for (int k = 1; k <= PROCESS_DAMAGE_SIZE; ++k)
            EXPECT_DOUBLE_EQ(work.Damage_Constant[k - 1],
                             k == c.position ? c.value : before.Damage_Constant[k - 1])
                << c.what << " " << k;
        popup.reset();
        work = before;
    }
}

// A constant that is no number or not above 0 is refused with its label named: the popup stays open
// with the focus on the field and nothing is stored until it is mended.
TEST_F(Damage_Popup_Window, TypedConstantIsRefusedNamingIt) {
    Scoped_Hook_Recorder recorder;
    Set_Code(0);
    const Process before = work;
    Damage_Constants_Popup& d = Open();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.Model_List()->setCurrentIndex(3);
    for (const char* typed : {"4.2abc", "abc", "-1", "2,5"}) {
        SCOPED_TRACE(typed);
        recorder.Clear();
        Type(d.Constant_Edit(), QString::fromUtf8(typed));
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "Oyane Constant (c) must be a number above 0.");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.Constant_Edit());
        EXPECT_EQ(work, before);
    }
    Type(d.Constant_Edit(), QStringLiteral("0.3"));
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(work.Damage_Constant[6 - 1], 0.3);
    EXPECT_EQ(Damage_Model_Code(work), 6);
    popup.reset();

    // In Japanese the refusal reads in Japanese and names the constant as its label reads there.
    recorder.Clear();
    Damage_Constants_Popup& japanese = Open(LANGUAGE_JAPANESE);
    Type(japanese.Constant_Edit(), QStringLiteral("abc"));
    QTest::mouseClick(japanese.OK_Button(), Qt::LeftButton);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Oyane Constant (c)には0 より大きい数値を入力してください。");
}

TEST_F(Damage_Popup_Window, TheConstantRowFollowsTheSelection) {
    Set_Code(8);
    Damage_Constants_Popup& d = Open();
    const QImage rice = d.Picture()->pixmap().toImage();
    // Brozzo hides the row and shows its own formula.
    d.Model_List()->setCurrentIndex(2);
    EXPECT_FALSE(d.Constant_Edit()->isVisible());
    EXPECT_FALSE(d.Constant_Label()->isVisible());
    EXPECT_NE(d.Picture()->pixmap().toImage(), rice);
    // A c typed and then left counts for nothing: Oyane shows the stored c again.
    d.Model_List()->setCurrentIndex(3);
    Type(d.Constant_Edit(), QStringLiteral("9.5"));
    d.Model_List()->setCurrentIndex(4);
    EXPECT_EQ(d.Constant_Edit()->text(), QStringLiteral("0.75"));
    d.Model_List()->setCurrentIndex(3);
    EXPECT_EQ(d.Constant_Edit()->text(), QStringLiteral("2.5"));
    // McClintock's n cannot be typed over.
    d.Model_List()->setCurrentIndex(1);
    QTest::keyClicks(d.Constant_Edit(), QStringLiteral("77"));
    EXPECT_EQ(d.Constant_Edit()->text(), QStringLiteral("1"));
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    EXPECT_EQ(Damage_Model_Code(work), 5);
    EXPECT_DOUBLE_EQ(work.Damage_Constant[0], 1.0);
    EXPECT_DOUBLE_EQ(work.Damage_Constant[5], 2.5);
}

TEST_F(Damage_Popup_Window, DefaultThenOkStoresMcClintockAndTheDefaults) {
    Set_Code(6);
    Damage_Constants_Popup& d = Open();
    QTest::mouseClick(d.Default_Button(), Qt::LeftButton);
    EXPECT_EQ(d.Model_List()->currentIndex(), 1);
    EXPECT_EQ(d.Constant_Edit()->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(work.Damage_Constant[5], 2.5); // nothing committed yet
    d.Model_List()->setCurrentIndex(3);
    EXPECT_EQ(d.Constant_Edit()->text(), QStringLiteral("3.9"));
    d.Model_List()->setCurrentIndex(1);
    QTest::keyClick(d.Constant_Edit(), Qt::Key_Return); // Enter is OK
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(Damage_Model_Code(work), 5);
    const double defaults[PROCESS_DAMAGE_SIZE] = {1.0, 0, 0, 0, 0, 3.9, 0, 0.427, 0, 0};
    for (int k = 0; k < PROCESS_DAMAGE_SIZE; ++k) EXPECT_DOUBLE_EQ(work.Damage_Constant[k], defaults[k]) << k;
}

// Cancel, Esc and the close box after a new choice, a typed constant and Default: the record is as it
// was.
TEST_F(Damage_Popup_Window, EveryOtherWayOutChangesNothing) {
    for (int way = 0; way < 3; ++way) {
        Set_Code(6);
        const Process before = work;
        Damage_Constants_Popup& d = Open();
        Type(d.Constant_Edit(), QStringLiteral("8.25"));
        QTest::mouseClick(d.Default_Button(), Qt::LeftButton);
        d.Model_List()->setCurrentIndex(4);
        Type(d.Constant_Edit(), QStringLiteral("6"));
        if (way == 0)
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(d.Constant_Edit(), Qt::Key_Escape);
        else
            d.close();
        EXPECT_EQ(d.result(), 0) << way;
        EXPECT_FALSE(d.isVisible()) << way;
        EXPECT_EQ(work, before) << way;
        popup.reset();
    }
}

// The run function as the expert page calls it: modal over its owner, 1 after OK, 0 after Esc.
TEST_F(Damage_Popup_Window, RunReturnsTheAnswer) {
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    for (const bool ok : {false, true}) {
        Set_Code(0);
        QTimer::singleShot(50, [ok, &owner] {
            auto* d = qobject_cast<Damage_Constants_Popup*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->parentWidget(), &owner);
            d->Model_List()->setCurrentIndex(4);
            if (ok)
                QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        EXPECT_EQ(Damage_Popup_Run(work, LANGUAGE_ENGLISH, &owner), ok ? 1 : 0);
        EXPECT_EQ(Damage_Model_Code(work), ok ? 8 : 0);
        EXPECT_EQ(Damage_Model_Name(Damage_Model_Code(work)),
                  ok ? "Rice & Tracy" : "Cockroft & Latham Normalized");
    }
}

// The models' authors, in every language.
const QStringList DAMAGE_NAMES_KEPT = {"Freudenthal", "McClintock", "Oyane", "Okimoto", "Shima", "Norris",
                                       "Reaugh", "Moran", "Quinnones", "Rice", "Tracy", "Tracey", "Cockroft",
                                       "Latham", "Brozzo", "Deluca", "Rendina",
                                       // the list names the model as it is known
                                       "Normalized"};
// Korean keeps the English caption and buttons it was given.
const QStringList DAMAGE_KOREAN_KEPT = {"Damage", "Model", "Cancel"};
// Both Chinese and Japanese read the popup's English texts.
const QStringList DAMAGE_ENGLISH_KEPT = {"Damage",      "Model", "Default",  "Cancel", "Strain", "Hardening",
                                         "Coefficient", "Oyane", "Constant", "Rice",   "Tracey"};

// In each of the five languages the popup's texts are drawn with real glyphs for three damage models;
// the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Damage_Popup_Window, EveryLanguageAndModelIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        for (const std::int32_t code : {5, 6, 3}) {
            Set_Code(code);
            Damage_Constants_Popup& d = Open(l.Index);
            QTest::qWait(50);
            shots::Expect_Drawn_Translated(
                d, QString("damage_popup_%1_%2").arg(l.Tag).arg(code),
                DAMAGE_NAMES_KEPT + (l.Index == LANGUAGE_KOREAN ? DAMAGE_KOREAN_KEPT : DAMAGE_ENGLISH_KEPT));
            popup.reset();
        }
    }
}

// ---- The folder chooser ------------------------------------------------------------------------------

class Folder_Browse_Run : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Library_Folders_Reset(0);
        for (int k = 1; k <= LIBRARY_FOLDERS; ++k) Library_Folder[k].Set("/lib/" + std::to_string(k) + "/");
        for (std::int32_t& r : Dialog_Placement.Rect) r = 0;
        owner.setGeometry(120, 90, 500, 300);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    void TearDown() override {
        Set_Folder_Browse_Hook({});
        Library_Folders_Reset(0);
        for (std::int32_t& r : Dialog_Placement.Rect) r = 0;
    }
    // The browser answers `answer`; what it was asked is kept.
    void Answer(const QString& answer) {
        calls = 0;
        Set_Folder_Browse_Hook([this, answer](QWidget* o, const QString& title, const QString& start) {
            ++calls;
            asked_owner = o;
            asked_title = title;
            asked_start = start;
            return answer;
        });
    }

    // The application exists before the owner window is made, also when this test runs alone.
    QApplication& app = Test_Application();
    QWidget owner;
    Scoped_Hook_Recorder recorder;
    int calls = 0;
    QWidget* asked_owner = nullptr;
    QString asked_title, asked_start;
};

TEST_F(Folder_Browse_Run, AChosenFolderGoesIntoTheSlot) {
    QTemporaryDir dir;
    Library_Folder_Index = 4;
    Answer(dir.path() + "/");
    EXPECT_EQ(Select_Library_Folder(&owner), IDOK);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(asked_owner, &owner);
    EXPECT_EQ(asked_title, QStringLiteral("Select Folder"));
    EXPECT_EQ(asked_start, QStringLiteral("/lib/4/"));
    EXPECT_EQ(Library_Folder[4].View(), dir.path().toStdString());
    EXPECT_EQ(Library_Folder_Index, 4);
    EXPECT_EQ(Library_Folder[3].View(), "/lib/3/");
    // The owner's rectangle is the place of the next dialog; the status text is cleared.
    const QRect r = owner.frameGeometry();
    EXPECT_EQ(Dialog_Placement.Rect[0], r.left());
    EXPECT_EQ(Dialog_Placement.Rect[1], r.top());
    EXPECT_EQ(Dialog_Placement.Rect[2], r.right() + 1);
    EXPECT_EQ(Dialog_Placement.Rect[3], r.bottom() + 1);
    ASSERT_EQ(recorder.Status_Texts.size(), 1u);
    EXPECT_EQ(recorder.Status_Texts[0], "");
    // The root keeps its '/'.
    Answer(QStringLiteral("/"));
    EXPECT_EQ(Select_Library_Folder(&owner), IDOK);
    EXPECT_EQ(Library_Folder[4].View(), "/");
}

TEST_F(Folder_Browse_Run, ACancelledBrowserLeavesTheSlot) {
    Library_Folder_Index = 7;
    Answer(QString());
    EXPECT_EQ(Select_Library_Folder(&owner), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Library_Folder[7].View(), "/lib/7/");
    EXPECT_EQ(Library_Folder_Index, 0);
    EXPECT_EQ(Dialog_Placement.Rect[0], owner.frameGeometry().left());
    ASSERT_EQ(recorder.Status_Texts.size(), 1u);
}

TEST_F(Folder_Browse_Run, ASlotOutsideOneToTenIsRefused) {
    for (const std::uint8_t slot : {std::uint8_t{0}, std::uint8_t{11}, std::uint8_t{255}}) {
        Library_Folder_Index = slot;
        Answer(QStringLiteral("/chosen"));
        EXPECT_EQ(Select_Library_Folder(&owner), 0) << int(slot);
        EXPECT_EQ(calls, 0) << int(slot); // no browser opens
        EXPECT_EQ(Library_Folder_Index, slot);
        for (int k = 1; k <= LIBRARY_FOLDERS; ++k)
            EXPECT_EQ(Library_Folder[k].View(), "/lib/" + std::to_string(k) + "/");
        EXPECT_EQ(Dialog_Placement.Rect[2], 0);
        EXPECT_TRUE(recorder.Status_Texts.empty());
    }
}

// Without the hook the toolkit's own folder browser opens, modal, showing the slot's folder, titled
// "Select Folder" and offering folders only; Esc closes it without a choice. The look waits until the
// browser is up, however long a busy machine takes to show it.
TEST_F(Folder_Browse_Run, TheToolkitBrowserOpensAtTheSlotFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Library_Press")));
    const QString start = dir.path() + "/Library_Press";
    Library_Folder[3].Set(start.toStdString());
    Library_Folder_Index = 3;
    int result = -1;
    QString shown_folder, shown_title;
    bool folders_only = false;
    const bool seen = Answer_Modal<QFileDialog>([&] { result = Select_Library_Folder(&owner); },
                                                [&](QFileDialog& browser) {
                                                    shown_folder = browser.directory().absolutePath();
                                                    shown_title = browser.windowTitle();
                                                    folders_only =
                                                        browser.fileMode() == QFileDialog::Directory &&
                                                        browser.testOption(QFileDialog::ShowDirsOnly);
                                                    QTest::keyClick(&browser, Qt::Key_Escape);
                                                });
    ASSERT_TRUE(seen);
    EXPECT_EQ(shown_folder.toStdString(), QDir(start).absolutePath().toStdString());
    EXPECT_EQ(shown_title, QStringLiteral("Select Folder"));
    EXPECT_TRUE(folders_only);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Library_Folder[3].View(), start.toStdString());
    EXPECT_EQ(Library_Folder_Index, 0);
}

} // namespace
