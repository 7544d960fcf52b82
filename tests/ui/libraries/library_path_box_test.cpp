// The folder path at the bottom of every library browser, as a user reads it: in the Latin font and in
// the taller Japanese one the box is tall enough for its text, so the underscores and descenders of a
// path ("Library_Press") are drawn whole, and the frame's other texts stand whole too.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/conditions/library_list.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/libraries/condition_library_dialogs.h"
#include "ui/libraries/die_type_library_dialog.h"
#include "ui/libraries/library_browser.h"
#include "ui/libraries/material_library_dialog.h"
#include "ui/libraries/press_library_dialog.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

struct Library_Path_Box_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    QTemporaryDir scratch;
    QFont saved_font;
    Material material;
    Friction friction;
    Press press;
    HeatWPCS heat_wpcs;
    HeatDIES heat_dies;
    TypeDIES type_dies;

    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        LIB_Init(LIB);
        saved_font = QApplication::font();
    }
    void TearDown() override {
        QApplication::setFont(saved_font);
        Language_Index = LANGUAGE_ENGLISH;
        LIB_Init(LIB);
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
    }
};

// The dark pixels of `box` inside its frame: the ink of its text.
int Ink(QLineEdit& box) {
    const QImage picture = box.grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const int margin = static_cast<int>(3 * scale);
    int ink = 0;
    for (int y = margin; y < picture.height() - margin; ++y)
        for (int x = margin; x < picture.width() - margin; ++x)
            if (qGray(picture.pixel(x, y)) < 110) ++ink;
    return ink;
}

TEST_F(Library_Path_Box_Test, TheFolderPathIsDrawnWholeInEitherFont) {
    const struct {
        const char* name;
        int slot;
        std::function<std::unique_ptr<Library_Browser>()> open;
    } browsers[] = {
        {"material", 1, [this] { return std::make_unique<Material_Library_Dialog>(material); }},
        {"friction", 2, [this] { return std::make_unique<Friction_Library_Dialog>(friction); }},
        {"press", 3, [this] { return std::make_unique<Press_Library_Dialog>(press); }},
        {"workpiece heat", 4, [this] { return std::make_unique<HeatWPCS_Library_Dialog>(heat_wpcs); }},
        {"die heat", 5, [this] { return std::make_unique<HeatDIES_Library_Dialog>(heat_dies); }},
        {"die type", 6, [this] { return std::make_unique<TypeDIES_Library_Dialog>(type_dies); }},
    };
    // A folder whose name hangs below the line: underscores and descenders.
    const QString folder = scratch.path() + "/Library_Press_gjpqy";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const shots::Font_Language& c : shots::FONT_LANGUAGES) {
        ASSERT_TRUE(shots::Use_Font_Language(c, saved_font)) << c.Font << " is installed";
        for (const auto& b : browsers) {
            SCOPED_TRACE(std::string(c.Tag) + " " + b.name);
            Library_Folder[b.slot].Set(folder.toStdString());
            std::unique_ptr<Library_Browser> d = b.open();
            d->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
            QLineEdit* path = d->Path_Box();
            ASSERT_EQ(path->text(), folder);
            EXPECT_GE(path->height(), path->sizeHint().height());
            // The same text in a box of the same width with room to spare draws no more ink.
            QLineEdit roomy;
            roomy.setReadOnly(true);
            roomy.setText(folder);
            roomy.resize(path->width(), path->sizeHint().height() + 12);
            EXPECT_GE(Ink(*path), Ink(roomy) * 98 / 100);
            // Clear of the buttons beside it and inside the frame.
            const QRect box(path->mapTo(d.get(), QPoint(0, 0)), path->size());
            EXPECT_TRUE(d->rect().contains(box));
            EXPECT_FALSE(box.intersects(d->Load_Button()->geometry()));
            EXPECT_FALSE(box.intersects(d->Browse_Button()->geometry()));
            EXPECT_FALSE(box.intersects(d->Tree()->geometry()));
            // The frame's other texts stand whole in the font as well.
            EXPECT_EQ(shots::Texts_Not_Drawn(*d), "");
            shots::Save_Shot(*d, QString("library_path_%1_%2").arg(c.Tag, QString(b.name).replace(' ', '_')));
            d->reject();
        }
    }
}

} // namespace
