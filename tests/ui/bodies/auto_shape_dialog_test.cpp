// The automatic-shape dialog as the user drives it: what it opens on, its texts by language and
// shape, switching shapes, OK making a model with its row and window, Cancel and a refused input
// changing nothing, and pictures of it for a person to look at.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/button_pictures.h"

#include "model/module_init.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/workspace/auto_shape_checks.h"
#include "model/workspace/workspace_add_menu.h"
#include "platform/recorder.h"
#include "tests/model/import_windows_fixture.h"
#include "ui/bodies/auto_shape_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct AutoShape_Dialog_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    AutoShape_Record saved;

    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
        saved = AutoShape;
        AutoShape = AutoShape_Record{};
        AutoShape.Dimension = 3;
        Init_Module_WSP(0);
        MDI_Init(MDI);
        import_windows_fixture::Record_Windows();
        WSP_Set_AutoShape_Hooks({[] { return AutoShape_Dimension_Dialog(nullptr); }});
    }
    void TearDown() override {
        WSP_Set_AutoShape_Hooks({});
        PRE_Set_Window_Acts({});
        MDI_Init(MDI);
        Init_Module_WSP(0);
        AutoShape = saved;
        Language_Index = LANGUAGE_ENGLISH;
    }

    // Runs the insert command with the real dialog, driven by `act` once it shows.
    static void Insert(const std::function<void(AutoShape_Dialog&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<AutoShape_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        WSP_AutoShape_Open();
    }

    static std::vector<int> Shown_Rows(const AutoShape_Dialog& d) {
        std::vector<int> rows;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(d.Row_Label(k)->isHidden(), d.Row_Field(k)->isHidden()) << k;
            if (!d.Row_Field(k)->isHidden()) rows.push_back(k);
        }
        return rows;
    }
};

TEST_F(AutoShape_Dialog_Test, OpensOnTheShownShapeAndStoredValues) {
    struct Case {
        const char* what;
        std::int32_t type, dimension, shape;
        double x1, x2, y2, radius, sweep1, sweep2;
        std::int32_t checked;
        std::vector<int> rows;
        std::vector<const char*> fields;
        const char* group;
    };
    const Case cases[] = {
        {"first opening",
         3,
         3,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {1, 2, 4},
         {"0", "0", "0", "0"},
         "Circular Cylinder Size"},
        {"sphere", 3, 3, 4, 0, 0, 0, 12.5, 0, 90, 4, {1, 4}, {"12.5", "0", "0", "-90"}, "Sphere Size"},
        {"pipe",
         3,
         3,
         2,
         4,
         10,
         4e-12,
         0,
         0,
         -360,
         2,
         {1, 2, 3, 4},
         {"4", "10", "0", "360"},
         "Cylindrical Pipe Size"},
        {"box", 3, 3, 3, 0, 50, 30, 0, 7.25, 0, 3, {1, 2, 3}, {"50", "7.25", "30", "0"}, "Box Size"},
        {"elliptic cylinder",
         3,
         3,
         5,
         10,
         4,
         30,
         0,
         0,
         -180,
         5,
         {1, 2, 3, 4},
         {"10", "4", "30", "180"},
         "Elliptic Cylinder Size"},
        // In 2-D the box and the elliptic cylinder are not offered: a box left from 3-D work shows
        // as the circular cylinder, and no shape shows its angle.
        {"2-D after a box",
         2,
         2,
         3,
         0,
         50,
         30,
         0,
         0,
         0,
         1,
         {1, 2},
         {"50", "30", "0", "0"},
         "Circular Cylinder Size"},
        {"2-D sphere", 2, 2, 4, 0, 0, 0, 3, 0, 0, 4, {1}, {"3", "0", "0", "0"}, "Sphere Size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WSP.Info.Type = c.type;
        AutoShape_Record& a = AutoShape;
        a.Dimension = c.dimension, a.Shape = c.shape, a.X1 = c.x1, a.X2 = c.x2, a.Y2 = c.y2;
        a.Radius = c.radius, a.Sweep1 = c.sweep1, a.Sweep2 = c.sweep2;
        AutoShape_Dialog d;
        EXPECT_EQ(d.Checked_Shape(), c.checked);
        EXPECT_EQ(Shown_Rows(d), c.rows);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.Row_Field(k)->text(), c.fields[k - 1]) << k;
        EXPECT_EQ(d.Size_Group()->title(), c.group);
        const bool two_d = c.dimension == 2;
        EXPECT_EQ(d.Shape_Button(3)->isHidden(), two_d);
        EXPECT_EQ(d.Shape_Button(5)->isHidden(), two_d);
        EXPECT_FALSE(d.Shape_Button(4)->isHidden());
        EXPECT_EQ(d.Unit_List()->count(), 1);
        EXPECT_EQ(d.Unit_List()->currentText(), "mm");
    }
}

TEST_F(AutoShape_Dialog_Test, TextsByLanguageAndShape) {
    struct Case {
        std::int32_t language;
        const char *caption, *type, *sphere_group, *sphere_row1, *box_row3, *ok, *cancel;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Auto Shape", "Type of Shape", "Sphere Size", " Radius", " Height", "&OK",
         "&Cancel"},
        {LANGUAGE_KOREAN, "자동형상 작성", "형상", "구 치수", " 반지름", " 높이", "확인(&O)", "취소(&C)"},
        // Japanese and both Chinese keep the generic size caption for every shape, and the buttons'
        // own English texts.
        {LANGUAGE_JAPANESE, "自動形状作成", "形状", "寸法", " 半径", " 深度", "&OK", "&Cancel"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "自动形状定义", "模型类型", "模型尺寸", " 半径", " 高度", "&OK",
         "&Cancel"},
        {LANGUAGE_CHINESE_TRADITIONAL, "自動形狀定義", "模型類型", "模型尺寸", " 半徑", " 高度", "&OK",
         "&Cancel"},
        // Another index keeps the texts the dialog starts with.
        {1, "AutoShape", "Type of Shape", "Shape Size", " Width", " Height", "&OK", "&Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        AutoShape.Shape = AUTOSHAPE_SPHERE;
        AutoShape_Dialog d;
        EXPECT_EQ(d.windowTitle(), c.caption);
        EXPECT_EQ(d.Type_Group()->title(), c.type);
        EXPECT_EQ(d.Size_Group()->title(), c.sphere_group);
        EXPECT_EQ(d.Row_Label(1)->text(), c.sphere_row1);
        EXPECT_EQ(d.OK_Button()->text(), c.ok);
        EXPECT_EQ(d.Cancel_Button()->text(), c.cancel);
        QTest::mouseClick(d.Shape_Button(3), Qt::LeftButton);
        EXPECT_EQ(d.Row_Label(3)->text(), c.box_row3);
    }
}

// A place left by another dialog at the screen's corner still opens this one wholly on the screen.
TEST_F(AutoShape_Dialog_Test, OpensOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const std::int32_t keep[4] = {Dialog_Placement.Rect[0], Dialog_Placement.Rect[1],
                                  Dialog_Placement.Rect[2], Dialog_Placement.Rect[3]};
    Dialog_Placement.Rect[0] = screen.right() - 10;
    Dialog_Placement.Rect[1] = screen.bottom() - 10;
    AutoShape_Dialog d;
    EXPECT_TRUE(screen.contains(d.frameGeometry())) << d.frameGeometry().x() << " " << d.frameGeometry().y();
    std::copy(keep, keep + 4, Dialog_Placement.Rect);
}

// Each of the five shape buttons shows its body: cylinder, pipe, box, sphere, elliptic cylinder, each
// drawn and no two alike.
TEST_F(AutoShape_Dialog_Test, EachShapeButtonShowsItsBody) {
    AutoShape_Dialog d;
    std::vector<const QAbstractButton*> buttons;
    for (int k = 1; k <= 5; ++k) buttons.push_back(d.Shape_Button(k));
    EXPECT_EQ(Button_Pictures_Faults(buttons), "");
}

// Switching the shape relabels and shows the rows but keeps what the fields hold.
TEST_F(AutoShape_Dialog_Test, SwitchingShapeKeepsTheFields) {
    AutoShape.Shape = AUTOSHAPE_SPHERE;
    AutoShape_Dialog d;
    d.Row_Field(1)->setText("12.5");
    QTest::mouseClick(d.Shape_Button(3), Qt::LeftButton);
    EXPECT_EQ(d.Checked_Shape(), 3);
    EXPECT_EQ(d.Row_Label(1)->text(), " Width");
    EXPECT_EQ(d.Row_Field(1)->text(), "12.5");
    EXPECT_EQ(Shown_Rows(d), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d.Size_Group()->title(), "Box Size");
}

TEST_F(AutoShape_Dialog_Test, OkAddsTheModelWithRowAndWindow) {
    WSP.Info.Type = 3;
    Insert([](AutoShape_Dialog& d) {
        QTest::mouseClick(d.Shape_Button(1), Qt::LeftButton);
        d.Row_Field(1)->setText("10");
        d.Row_Field(2)->setText("30");
        d.Row_Field(4)->setText("360");
        QTest::keyClick(d.Row_Field(4), Qt::Key_Return); // Enter presses OK
    });
    EXPECT_TRUE(rec.Boxes.empty());
    ASSERT_EQ(WSP.nModel, 1);
    EXPECT_EQ(WSP_Model(1).Kind, 1);
    EXPECT_NEAR(WSP_Model(1).Volume, 3.14159265 * 100 * 30, 0.01 * 3.14159265 * 100 * 30);
    ASSERT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Circular Cylinder");
    EXPECT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(AutoShape.X2, 10);
    EXPECT_EQ(AutoShape.Sweep2, -360);
}

TEST_F(AutoShape_Dialog_Test, CancelAndRefusedInputChangeNothing) {
    WSP.Info.Type = 3;
    AutoShape.Shape = AUTOSHAPE_SPHERE;
    AutoShape.Radius = 8;
    AutoShape.Sweep2 = -360;
    bool stayed_open = false;
    Insert([&stayed_open, this](AutoShape_Dialog& d) {
        d.Row_Field(1)->setText("0");
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        stayed_open = d.isVisible();
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "Too small radius...!");
        EXPECT_EQ(rec.Boxes[0].Style, 8208u);
        QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
    });
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(WSP.nModel, 0);
    EXPECT_EQ(WSP.WSP_List.nList, 0);
    EXPECT_EQ(MDI.nMDI, 0);
    EXPECT_EQ(AutoShape.Radius, 8); // the refused value never reached the record
    EXPECT_EQ(AutoShape.Shape, AUTOSHAPE_SPHERE);

    Insert([](AutoShape_Dialog& d) {
        d.Row_Field(1)->setText("20");
        d.reject(); // Escape and the close box end the same way
    });
    EXPECT_EQ(WSP.nModel, 0);
    EXPECT_EQ(AutoShape.Radius, 8);
}

// A refused size, an empty field and a refused pair of radii are told in the interface language.
TEST_F(AutoShape_Dialog_Test, RefusalsSpeakTheInterfaceLanguage) {
    struct Case {
        std::int32_t language;
        std::int32_t shape;
        const char* typed[4]; // the shape's fields from the top
        const char* message;
    };
    const Case cases[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, AUTOSHAPE_SPHERE, {"0", "", "", "360"}, "半径太小...!"},
        {LANGUAGE_CHINESE_TRADITIONAL, AUTOSHAPE_SPHERE, {"", "", "", "360"}, "請輸入半徑...!"},
        {LANGUAGE_JAPANESE, AUTOSHAPE_SPHERE, {"0", "", "", "360"}, "半径が小さすぎます...!"},
        {LANGUAGE_KOREAN, AUTOSHAPE_SPHERE, {"", "", "", "360"}, "반지름을 입력하십시오...!"},
        {LANGUAGE_JAPANESE,
         AUTOSHAPE_CYLINDRICAL_PIPE,
         {"10", "5", "20", "90"},
         "半径1が半径2より大きいです...!"},
        {LANGUAGE_CHINESE_TRADITIONAL,
         AUTOSHAPE_CYLINDRICAL_PIPE,
         {"5", "5", "20", "90"},
         "半徑1與半徑2幾乎相同...!"},
        {LANGUAGE_KOREAN,
         AUTOSHAPE_ELLIPTIC_CYLINDER,
         {"5", "10", "5", "90"},
         "반지름1이 반지름2보다 작습니다...!"},
    };
    WSP.Info.Type = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SCOPED_TRACE(c.message);
        Language_Index = c.language;
        AutoShape.Shape = c.shape;
        AutoShape.Radius = 8;
        AutoShape.Sweep2 = -360;
        rec.Clear();
        Insert([&c, this](AutoShape_Dialog& d) {
            for (int k = 1; k <= 4; ++k)
                if (!d.Row_Field(k)->isHidden()) d.Row_Field(k)->setText(QString::fromUtf8(c.typed[k - 1]));
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, c.message);
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        });
        EXPECT_EQ(WSP.nModel, 0);
    }
}

// In each of the five languages the dialog's texts are drawn with real glyphs for every shape offered
// in 3-D and 2-D; the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(AutoShape_Dialog_Test, EveryLanguageAndShapeIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        for (const int dimension : {3, 2}) {
            WSP.Info.Type = dimension;
            for (std::int32_t shape = 1; shape <= 5; ++shape) {
                if (!AutoShape_Offered(dimension, shape)) continue;
                AutoShape = AutoShape_Record{};
                AutoShape.Dimension = dimension;
                AutoShape.Shape = shape;
                AutoShape.X1 = 4, AutoShape.X2 = 10, AutoShape.Y2 = 30, AutoShape.Radius = 5;
                AutoShape.Sweep2 = dimension == 3 ? -360 : 0;
                AutoShape_Dialog d;
                d.show();
                QCoreApplication::processEvents();
                // Cancel keeps its English text in both Chinese and Japanese.
                const QStringList kept = l.Index == LANGUAGE_KOREAN ? QStringList{} : QStringList{"Cancel"};
                shots::Expect_Drawn_Translated(
                    d, QString("auto_shape_%1_%2d_shape%3").arg(l.Tag).arg(dimension).arg(shape), kept);
                d.reject();
            }
        }
    }
}

} // namespace
