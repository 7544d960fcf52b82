// The export toolbar on a frame with an open project: each button opens the export dialog for its
// format word, and the toolbar is disabled while that dialog is shown; its groups hold their buttons.
#include "frame_fixture.h"
#include "modal_answer.h"

#include "app/export_config_dialog.h"
#include "app/export_dialog.h"
#include "app/file_dialogs.h"
#include "app/file_toolbar.h"
#include "app/toolbars.h"
#include "model/post_view/export_steps.h"
#include "model/shell/display_state.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/shell_settings.h"
#include "platform/system_metrics.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <array>
#include <string>
#include <vector>

namespace {

class Export_Toolbar : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        if (Menu_Frame == 0) Menus_Create();
        saved_menu_height_ = Menu_Height;
    }
    void TearDown() override {
        Set_File_Dialog_Runner(nullptr);
        Set_Export_Config_Runner(nullptr);
        Set_Every_Export_Writer(nullptr);
        File_Names.Image_Size = 0;
        Language_Index = LANGUAGE_ENGLISH;
        Menu_Height = saved_menu_height_;
        if (QDialog* picker = Dialog_Toolbar_Export()) delete picker;
        Frame_Fixture::TearDown();
    }

    static QToolButton* Button(std::int32_t id) {
        return Dialog_Toolbar_Export()->findChild<QToolButton*>(QStringLiteral("Button_%1").arg(id));
    }

    // A frame with its menus and an active post-processing window; the export settings are the
    // toolkit's own dialog.
    void Open_Result_Window() {
        Make_Frame();
        Menu_MDI = Make_Menu(2171);
        Frame_Show_Menu(Menu_MDI);
        const std::int32_t id =
            Open_Document(MDI_KIND_POSTPROCESSING, QRect(0, 0, 400, 300), "Post Processing");
        frame_->Mdi_Area()->setActiveSubWindow(Document_Window_Of(id));
        QCoreApplication::processEvents();
        ASSERT_EQ(Get_Active_MDI_ID(), id);
        Set_Export_Config_Runner(nullptr);
    }

    std::int32_t saved_menu_height_ = 0;
};

} // namespace

TEST_F(Export_Toolbar, ButtonsOpenTheExportDialogOfTheirFormatWhileTheToolbarIsDisabled) {
    Make_Frame();
    Menu_MDI = Make_Menu(2171);
    Frame_Show_Menu(Menu_MDI);
    const std::int32_t id = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 400, 300), "Project : Cube");
    frame_->Mdi_Area()->setActiveSubWindow(Document_Window_Of(id));
    ASSERT_EQ(Get_Active_MDI_ID(), id);

    // The caption and group titles read the same English texts in Korean too.
    Language_Index = LANGUAGE_KOREAN;
    Toolbar_Export_Show();
    QDialog* picker = Dialog_Toolbar_Export();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QString("Export"));
    EXPECT_EQ(picker->findChild<QGroupBox*>("Group_73")->title(), QString("RAW data"));

    // What the export dialog sees when it shows its file dialog: the format and the toolbar's state.
    struct Seen {
        std::int32_t Kind;
        std::string Title;
        bool Toolbar_Enabled;
    };
    std::vector<Seen> seen;
    int configured = 0;
    Set_Export_Config_Runner([&] {
        ++configured;
        EXPECT_FALSE(picker->isEnabled());
        return true;
    });
    Set_File_Dialog_Runner([&](const File_Dialog_Request& request) {
        seen.push_back({File_Names.File_Kind, request.Title, picker->isEnabled()});
        return File_Dialog_Answer{}; // cancelled: nothing is written
    });
    bool wrote = false;
    Set_Every_Export_Writer(
        [&](std::int32_t, const std::string&, bool, std::int32_t, std::int32_t) { return wrote = true; });

    const struct {
        std::int32_t Button;
        const char* Tip;
        std::int32_t Kind;
        const char* Title;
    } cases[] = {
        {40, "BMP", 1, "BMP 파일 내보내기..."},
        {41, "JPG", 2, "JPG 파일 내보내기..."},
        {42, "GIF", 3, "GIF 파일 내보내기..."},
        {45, "Animated GIF", 11,
         "애니메이션 GIF 파일 내보내기..."}, // the tip reads the same in every language
        {50, "DXF", 16, "DXF 파일 내보내기..."},
        {51, "STL", 17, "STL 파일 내보내기..."},
        {55, "TXT", 18, "TXT 파일 내보내기..."},
        {56, "DAT", 19, "DAT 파일 내보내기..."},
        {57, "Excel", 20, "CSV 파일 내보내기..."},
        {60, "HTML", 21, "HTML 파일 내보내기..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        QToolButton* button = Button(c.Button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.Tip));
        EXPECT_FALSE(button->icon().isNull());
        seen.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Kind, c.Kind);
        EXPECT_EQ(seen[0].Title, c.Title);
        EXPECT_FALSE(seen[0].Toolbar_Enabled);
        EXPECT_TRUE(picker->isEnabled());
    }
    // A model window configures its pictures only.
    EXPECT_EQ(configured, 4);
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(hooks_.Boxes.empty());
    EXPECT_EQ(Dialog_Toolbar_Export(), picker);
}

TEST_F(Export_Toolbar, OpensBesideTheFrameAndComesBackWholeAtItsOwnSize) {
    Make_Frame();
    Toolbar_File_Proc(FILE_BUTTON_EXPORT);
    QDialog* picker = Dialog_Toolbar_Export();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    // Centred on the point 250 right of and 220 below the frame's corner.
    const QPoint corner = frame_->frameGeometry().topLeft();
    const QPoint centre = picker->geometry().center();
    EXPECT_NEAR(centre.x(), corner.x() + 250, 1);
    EXPECT_NEAR(centre.y(), corner.y() + 220, 1);
    const QSize size = picker->frameGeometry().size();

    // Dragged partly off the bottom right, it comes back whole at the next click: the same window.
    const int screen_width = Get_System_Metric(SM_CXFULLSCREEN);
    const int screen_height = Get_System_Metric(SM_CYFULLSCREEN);
    picker->move(screen_width - 15, screen_height - 15);
    Toolbar_File_Proc(FILE_BUTTON_EXPORT);
    EXPECT_EQ(Dialog_Toolbar_Export(), picker);
    EXPECT_EQ(frame_->findChildren<QDialog*>("Dialog_Toolbar_Export").size(), 1);
    const QRect back = picker->frameGeometry();
    EXPECT_EQ(back.size(), size);
    EXPECT_EQ(back.left() + back.width(), screen_width);
    EXPECT_EQ(back.top() + back.height(), screen_height);

    // Esc closes it as its close box does; Export then makes a new one.
    Toolbar_Export_Tips_Proc(IDCANCEL);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Toolbar_Export_Open, 0);
    EXPECT_EQ(Dialog_Toolbar_Export(), nullptr);
    Toolbar_File_Proc(FILE_BUTTON_EXPORT);
    EXPECT_NE(Dialog_Toolbar_Export(), nullptr);
    EXPECT_EQ(Toolbar_Export_Open, 1);
}

TEST_F(Export_Toolbar, EveryGroupHoldsItsButtonsInsideTheWindow) {
    // Row heights of the shared dialog unit: unset, small and large screens' menus.
    for (std::int32_t h : {0, 19, 20, 27}) {
        SCOPED_TRACE(h);
        Menu_Height = h;
        Toolbar_Export_Show();
        QDialog* picker = Dialog_Toolbar_Export();
        ASSERT_NE(picker, nullptr);
        picker->show();
        QCoreApplication::processEvents();
        const QRect inside = picker->rect();
        const QList<QGroupBox*> groups = picker->findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 5);
        for (int i = 0; i < groups.size(); ++i) {
            EXPECT_TRUE(inside.contains(groups[i]->geometry())) << groups[i]->objectName().toStdString();
            for (int j = i + 1; j < groups.size(); ++j)
                EXPECT_FALSE(groups[i]->geometry().intersects(groups[j]->geometry()));
        }
        const std::pair<std::int32_t, const char*> owners[] = {
            {40, "Group_70"}, {41, "Group_70"}, {42, "Group_70"}, {45, "Group_71"}, {50, "Group_72"},
            {51, "Group_72"}, {55, "Group_73"}, {56, "Group_73"}, {57, "Group_73"}, {60, "Group_74"}};
        for (auto [id, group] : owners) {
            const QRect button = Button(id)->geometry();
            const QRect box = picker->findChild<QGroupBox*>(group)->geometry();
            EXPECT_TRUE(box.contains(button)) << id;
            // Room for the picture and the button's edge.
            EXPECT_GE(button.width(), 20) << id;
        }
        delete picker;
    }
}

// The toolbar in each language: caption, group titles and tips in the same English texts in every
// language, no group title cut.
TEST_F(Export_Toolbar, EveryLanguageDrawsItsGroupsWhole) {
    Make_Frame();
    const struct {
        std::int32_t Language;
        const char *Caption, *Movie, *Animated;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Export", "Movie", "Animated GIF"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Export", "Movie", "Animated GIF"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Export", "Movie", "Animated GIF"},
        {LANGUAGE_JAPANESE, "Export", "Movie", "Animated GIF"},
        {LANGUAGE_KOREAN, "Export", "Movie", "Animated GIF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        Toolbar_Export_Show();
        QDialog* picker = Dialog_Toolbar_Export();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
        EXPECT_EQ(picker->windowTitle().toStdString(), c.Caption);
        EXPECT_EQ(picker->findChild<QGroupBox*>("Group_71")->title().toStdString(), c.Movie);
        EXPECT_EQ(Button(45)->toolTip().toStdString(), c.Animated);
        // Every text of the toolbar is its own English one.
        shots::Expect_Drawn_Translated(
            *picker, std::string("export_toolbar_") + std::to_string(c.Language),
            kept_words::Own_English_Words(*picker, kept_words::TEXTS | kept_words::TIPS));
        picker->reject();
        QCoreApplication::processEvents();
    }
}

// The export settings a user meets from the toolbar on a result window, the toolkit's own dialog (no
// runner): what each kind of export greys. The CSV table, like the other tables, has no picture size,
// background, title, axis, legend or view to set; its steps stay to choose. In English and Korean.
TEST_F(Export_Toolbar, EachKindGreysWhatItsFileDoesNotHold) {
    ASSERT_NO_FATAL_FAILURE(Open_Result_Window());
    Set_File_Dialog_Runner([](const File_Dialog_Request&) { return File_Dialog_Answer{}; });
    Toolbar_Export_Show();

    // Enabled: size list, X field, background list, transparent, extended view, the three hides,
    // runtime, the step radios.
    constexpr int CONTROLS = 10;
    using States = std::array<bool, CONTROLS>;
    const States picture = {1, 0, 1, 0, 1, 1, 1, 1, 0, 1}; // X follows "Current View"
    const States gif = {1, 0, 1, 1, 1, 1, 1, 1, 0, 1};
    const States drawing = {0, 0, 0, 0, 0, 1, 1, 1, 0, 1};
    const States table = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const struct {
        std::int32_t Button;
        const States& Expected;
        std::int32_t Language;
        const char* Shot;
    } cases[] = {
        {40, picture, LANGUAGE_ENGLISH, nullptr},
        {42, gif, LANGUAGE_ENGLISH, nullptr},
        {50, drawing, LANGUAGE_ENGLISH, nullptr},
        {51, table, LANGUAGE_ENGLISH, nullptr},
        {55, table, LANGUAGE_ENGLISH, nullptr},
        {56, table, LANGUAGE_ENGLISH, nullptr},
        {57, table, LANGUAGE_ENGLISH, "export_config_csv_en"},
        {57, table, LANGUAGE_KOREAN, "export_config_csv_ko"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Button) + " in language " + std::to_string(c.Language));
        Language_Index = c.Language;
        States seen{};
        const bool shown = Answer_Modal<Export_Config_Dialog>(
            [&] { QTest::mouseClick(Button(c.Button), Qt::LeftButton); },
            [&](Export_Config_Dialog& d) {
                const QWidget* controls[CONTROLS] = {
                    d.Size_List,  d.X_Field,   d.Background_List, d.Transparent,   d.Extended_View,
                    d.Hide_Title, d.Hide_Axis, d.Hide_Legend,     d.Runtime_Field, d.All};
                for (int k = 0; k < CONTROLS; ++k)
                    seen[static_cast<std::size_t>(k)] = controls[k]->isEnabled();
                if (c.Shot) shots::Save_Shot(d, c.Shot);
                d.reject();
            });
        ASSERT_TRUE(shown);
        for (int k = 0; k < CONTROLS; ++k)
            EXPECT_EQ(seen[static_cast<std::size_t>(k)], c.Expected[static_cast<std::size_t>(k)])
                << "control " << k;
    }
}

// A typed picture size stays with the settings for the next picture; a table, drawing or model export
// after it has no picture size: its X and Y fields stay greyed, and its OK reads no size from them, so
// a size no picture can take never refuses it. The user's road: a "User defined..." JPG export from
// the toolbar, then CSV, DXF and STL on the same result window, the toolkit's own dialog each time.
TEST_F(Export_Toolbar, ATypedPictureSizeGreysNoLessForAKindThatWritesNoPicture) {
    ASSERT_NO_FATAL_FAILURE(Open_Result_Window());
    std::vector<std::int32_t> file_dialogs; // the kind each file dialog was shown for
    Set_File_Dialog_Runner([&](const File_Dialog_Request&) {
        file_dialogs.push_back(File_Names.File_Kind);
        return File_Dialog_Answer{}; // cancelled: nothing is written
    });
    Toolbar_Export_Show();

    const auto ok = [](Export_Config_Dialog& d) {
        for (QPushButton* button : d.findChildren<QPushButton*>())
            if (button->isDefault()) QTest::mouseClick(button, Qt::LeftButton);
    };
    ASSERT_TRUE(Answer_Modal<Export_Config_Dialog>([&] { QTest::mouseClick(Button(41), Qt::LeftButton); },
                                                   [&](Export_Config_Dialog& d) {
                                                       d.Size_List->setCurrentIndex(EXPORT_IMAGE_SIZE_USER);
                                                       EXPECT_TRUE(d.X_Field->isEnabled());
                                                       for (QLineEdit* field : {d.X_Field, d.Y_Field}) {
                                                           field->setFocus();
                                                           field->selectAll();
                                                           QTest::keyClicks(field, "200");
                                                       }
                                                       ok(d);
                                                   }));
    ASSERT_EQ(file_dialogs, std::vector<std::int32_t>{2});
    ASSERT_EQ(File_Names.Image_Size, EXPORT_IMAGE_SIZE_USER);
    ASSERT_EQ(File_Names.Picture_Width, 200);

    const struct {
        std::int32_t Button;
        std::int32_t Kind;
    } cases[] = {{57, 20}, {50, 16}, {51, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        file_dialogs.clear();
        bool x = true, y = true, x_label = true, y_label = true, stayed = true;
        ASSERT_TRUE(
            Answer_Modal<Export_Config_Dialog>([&] { QTest::mouseClick(Button(c.Button), Qt::LeftButton); },
                                               [&](Export_Config_Dialog& d) {
                                                   x = d.X_Field->isEnabled();
                                                   y = d.Y_Field->isEnabled();
                                                   x_label = d.X_Label->isEnabled();
                                                   y_label = d.Y_Label->isEnabled();
                                                   // A size no picture can take, where the window's viewport
                                                   // would put one.
                                                   d.X_Field->setText("0");
                                                   d.Y_Field->setText("99999");
                                                   ok(d);
                                                   stayed = d.isVisible();
                                                   if (stayed) d.reject();
                                               }));
        EXPECT_FALSE(x);
        EXPECT_FALSE(y);
        EXPECT_FALSE(x_label);
        EXPECT_FALSE(y_label);
        EXPECT_FALSE(stayed) << "OK refused the export";
        EXPECT_EQ(file_dialogs, std::vector<std::int32_t>{c.Kind});
        EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
        hooks_.Boxes.clear();
        // The size list's choice waits for the next picture.
        EXPECT_EQ(File_Names.Image_Size, EXPORT_IMAGE_SIZE_USER);
    }
}
