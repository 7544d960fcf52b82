// Every dialog of the program in the shared dialog font, through the program's own start: with the
// wiring installed and the font made from the toolkit's message-box font (here a serif italic unlike
// the toolkit's default font, as a user's desktop may set it), each dialog, whether it gives the
// font itself or not, shows it on itself and on every control inside, in English and in Korean;
// giving it again changes nothing, and the toolkit's own colour box keeps the toolkit's font.
#include "tests/app/frame_fixture.h"
#include "tests/shots.h"

#include "app/program_wiring.h"
#include "app/shell.h"
#include "app/view_camera_dialog.h"
#include "base/dialog_font.h"
#include "model/dxf/dxf_module.h"
#include "model/records/library_records.h"
#include "model/records/online_module.h"
#include "model/records/project_conditions.h"
#include "model/records/project_info.h"
#include "model/shell/shell_settings.h"
#include "online/login_dialog.h"
#include "platform/hooks.h"
#include "platform/qt/qt_hooks.h"
#include "platform/qt/window_keys.h"
#include "tests/model/autoedit_fixture.h"
#include "ui/bodies/autoedit_dialog.h"
#include "ui/conditions/friction_dialog.h"
#include "ui/dxf/dxf_import_dialog.h"
#include "ui/dxf/dxf_toolbar.h"
#include "ui/dxf/offset_dialog.h"
#include "ui/post_view/extract_step_dialog.h"
#include "ui/post_view/scale_dialog.h"
#include "ui/process/local_remeshing_dialog.h"
#include "ui/project/project_info_dialog.h"
#include "ui/tools/measure_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFont>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace autoedit_fixture;

// What a font differs in from the shared dialog font; empty when it is that font. Controls that a
// dialog emboldens on purpose are checked with with_weight false.
std::string Font_Difference(const QFont& f, const Logical_Font& shared, bool with_weight = true) {
    std::string face(shared.Face_Name.View());
    face = face.substr(0, face.find('\0'));
    std::string diff;
    if (f.family().toStdString() != face) diff += " family " + f.family().toStdString();
    if (f.pixelSize() != -shared.Height) diff += " size " + std::to_string(f.pixelSize()) + " px";
    if (f.italic() != (shared.Italic != 0)) diff += f.italic() ? " italic" : " upright";
    if (with_weight && f.bold() != (shared.Weight >= 700)) diff += f.bold() ? " bold" : " not bold";
    return diff;
}

// The window, or the first of its controls, that is not in the shared font, with what differs.
std::string Not_In_Shared_Font(QWidget& w, const Logical_Font& shared) {
    if (std::string d = Font_Difference(w.font(), shared); !d.empty()) return "the window:" + d;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        // Popup menus are windows of their own, in the menu font; a control under a style sheet
        // takes its look from the sheet.
        if (c->isWindow() || c->testAttribute(Qt::WA_StyleSheet)) continue;
        if (std::string d = Font_Difference(c->font(), shared, false); !d.empty())
            return std::string(c->metaObject()->className()) + " \"" + c->objectName().toStdString() +
                   "\":" + d;
    }
    return {};
}

// The toolkit's message-box font a serif italic, unlike its default font, while the scope lasts.
class Serif_Box_Font {
public:
    Serif_Box_Font() : saved_(QApplication::font("QMessageBox")) {
        QFont box("DejaVu Serif");
        box.setPointSize(13);
        box.setItalic(true);
        QApplication::setFont(box, "QMessageBox");
    }
    ~Serif_Box_Font() { QApplication::setFont(saved_, "QMessageBox"); }
    Serif_Box_Font(const Serif_Box_Font&) = delete;
    Serif_Box_Font& operator=(const Serif_Box_Font&) = delete;

private:
    QFont saved_;
};

class Dialog_Font_Test : public AutoEdit_Project {
protected:
    void SetUp() override {
        Test_Application();
        box_font_ = std::make_unique<Serif_Box_Font>();
        Program_Wiring_Install(qt_hooks_);
        // Message boxes stay in the recorder.
        Install_Hooks(&rec_);
        AutoEdit_Project::SetUp();
        DXF_Free(DXF);
        Dialog_Font_Create();
        ASSERT_TRUE(Font_Description(Dialog_Font_Handle, shared_));
    }
    void TearDown() override {
        Close_Windows();
        Dialog_Font_Delete();
        Language_Index = LANGUAGE_ENGLISH;
        AutoEdit_Project::TearDown();
        Program_Wiring_Remove();
        box_font_.reset();
    }

public:
    // A window the case opened, deleted when the case is done.
    template <class W> W* Keep(W* w) {
        opened_.push_back(w);
        return w;
    }
    void Close_Windows() {
        if (AutoEdit_Dialog* d = AutoEdit_Open_Dialog()) d->close();
        for (QPointer<QWidget>& w : opened_) delete w.data();
        opened_.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DXF_Free(DXF);
    }

    Qt_Hooks qt_hooks_;
    Logical_Font shared_;
    std::unique_ptr<Serif_Box_Font> box_font_;
    std::vector<QPointer<QWidget>> opened_;
    // Records the dialogs edit; they outlive their dialogs.
    PRJ_Info info_;
    Friction friction_;
    Local_Remesh remesh_;
    VEQ_Module_Record module_;
};

TEST_F(Dialog_Font_Test, EveryDialogShowsTheSharedFontOnEachControl) {
    struct Case {
        const char* Name;
        const char* Shot; // the picture's name
        // Opens the dialog; returns the window whose font is checked (nullptr when it could not open).
        std::function<QWidget*(Dialog_Font_Test&)> Open;
    };
    const std::vector<Case> cases = {
        {"contour editor", "autoedit",
         [](Dialog_Font_Test&) -> QWidget* {
             return Model_Panel_Open_AutoEdit(AUTOEDIT_DOC_UPPER_DIE, nullptr);
         }},
        {"contour editor, heat transfer", "autoedit_heat",
         [](Dialog_Font_Test&) -> QWidget* {
             PRJ.Info.Type = 0;
             PRJ.Info.Problem = 3;
             QWidget* d = Model_Panel_Open_AutoEdit_Heat(AUTOEDIT_DOC_LOWER_DIE, nullptr);
             PRJ.Info.Type = 2;
             PRJ.Info.Problem = 1;
             return d;
         }},
        {"DXF import dialog", "dxf_import",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new DXF_Import_Dialog(nullptr));
             d->show();
             return d;
         }},
        {"DXF tool bar", "dxf_toolbar",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new DXF_Import_Dialog(nullptr));
             d->show();
             return DXF_Toolbar::Current();
         }},
        {"offset dialog", "offset",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new DXF_Offset_Dialog(nullptr));
             d->show();
             return d;
         }},
        {"extract-step dialog", "extract_step",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new Extract_Step_Dialog({{"1", "0", "1"}, {"2", "20", "1"}},
                                                      {"Forging.q3dsrf", "/cases/run/"}, nullptr));
             d->show();
             return d;
         }},
        {"project information", "project_info",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new PRJ_Info_Dialog(t.info_, nullptr));
             d->show();
             return d;
         }},
        {"friction", "friction",
         [](Dialog_Font_Test& t) -> QWidget* {
             t.friction_ = Friction{};
             t.friction_.FrictionModel = 1, t.friction_.Coulomb = 0.1, t.friction_.Unit = 1;
             auto* d =
                 t.Keep(new Friction_Property_Dialog(t.friction_, Condition_Dialog_Use::Project, nullptr));
             d->show();
             return d;
         }},
        {"local remeshing", "local_remeshing",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new Local_Remeshing_Dialog(t.remesh_));
             d->show();
             return d;
         }},
        {"distance measure", "measure",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new Measure_Dialog());
             d->show();
             return d;
         }},
        {"post-processing scale", "scale",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new Dialog_PST_Scale(nullptr));
             d->show();
             return d;
         }},
        {"view camera", "view_camera",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new View_Camera_Dialog(nullptr));
             d->show();
             return d;
         }},
        {"online log-in", "login",
         [](Dialog_Font_Test& t) -> QWidget* {
             auto* d = t.Keep(new Login_Dialog(Login_Dialog::Kind::Service, t.module_, nullptr));
             d->show();
             return d;
         }},
    };
    // The font does not follow the language: the Korean texts show in it as the English ones do.
    for (const std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_KOREAN}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", language " + std::to_string(language));
            Language_Index = language;
            QWidget* w = c.Open(*this);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
            EXPECT_EQ(Not_In_Shared_Font(*w, shared_), "");
            shots::Save_Shot(*w->window(), QString("dialog_font_%1_%2").arg(c.Shot).arg(language));
            // Given again (as the dialogs that give it themselves do): the same font.
            const QString before = w->font().toString();
            Dialog_Font_Apply(Window_Key_Of(w));
            EXPECT_EQ(w->font().toString().toStdString(), before.toStdString());
            Close_Windows();
        }
    }
}

// The toolkit's colour box stands for the system's common dialog: it keeps the toolkit's font.
TEST_F(Dialog_Font_Test, TheToolkitsColourBoxKeepsTheToolkitsFont) {
    QColorDialog box;
    box.setOption(QColorDialog::DontUseNativeDialog);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.font().toString().toStdString(), QApplication::font(&box).toString().toStdString());
    EXPECT_NE(Font_Difference(box.font(), shared_), "");
}

// A dialog made before the shared font exists keeps the toolkit's font until it is first shown;
// then it gets the shared one.
TEST_F(Dialog_Font_Test, ADialogMadeBeforeTheFontGetsItWhenShown) {
    Dialog_Font_Delete();
    auto* d = Keep(new DXF_Offset_Dialog(nullptr));
    EXPECT_NE(Font_Difference(d->font(), shared_), "");
    Dialog_Font_Create();
    ASSERT_TRUE(Font_Description(Dialog_Font_Handle, shared_));
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    EXPECT_EQ(Not_In_Shared_Font(*d, shared_), "");
}

// The panes of the frame show their controls in the shared font from their creation on.
class Pane_Font_Test : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        box_font_ = std::make_unique<Serif_Box_Font>();
        Program_Wiring_Install(qt_hooks_);
        Install_Hooks(&hooks_);
        Dialog_Font_Create();
        ASSERT_TRUE(Font_Description(Dialog_Font_Handle, shared_));
    }
    void TearDown() override {
        for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING, WINDOW_JOB})
            if (Pane_Exists(pane)) Pane_Destroy(pane);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Dialog_Font_Delete();
        Frame_Fixture::TearDown();
        Program_Wiring_Remove();
        box_font_.reset();
    }

    Qt_Hooks qt_hooks_;
    Logical_Font shared_;
    std::unique_ptr<Serif_Box_Font> box_font_;
};

TEST_F(Pane_Font_Test, EveryPaneShowsTheSharedFont) {
    Make_Frame();
    const std::pair<int, const char*> panes[] = {{WINDOW_PROJECT, "project"},
                                                 {WINDOW_WORKSPACE, "workspace"},
                                                 {WINDOW_POSTPROCESSING, "post-processing"},
                                                 {WINDOW_JOB, "job monitor"}};
    for (const auto& [pane, name] : panes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Pane_Create(pane));
        Pane_Show(pane, true);
        QWidget* contents = Pane_Contents(pane);
        ASSERT_NE(contents, nullptr);
        EXPECT_FALSE(contents->findChildren<QWidget*>().isEmpty()); // the pane's controls are in
        EXPECT_EQ(Not_In_Shared_Font(*contents, shared_), "");
    }
}

} // namespace
