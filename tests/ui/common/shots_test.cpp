// The checks that stand for a person looking at a window's picture find what that person would see:
// an empty box for a character no font has, a text cut off by its control or its cell, two texts
// run together, a group's title run into its frame, a text painted in the colour of its background,
// a greyed item that looks like one that can be chosen, and English left in a translated frame.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/shell/shell_settings.h"

#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(Shot_Checks, FindWhatAPersonWouldSeeWrong) {
    Test_Application();
    struct Case {
        const char* what;
        std::function<void(QDialog&)> build;
        const char* fault; // part of the report; empty: nothing wrong
    };
    auto label = [](QDialog& d, const QString& text) {
        auto* l = new QLabel(text, &d);
        d.layout()->addWidget(l);
        return l;
    };
    const Case cases[] = {
        {"texts of three scripts",
         [&](QDialog& d) { label(d, QString::fromUtf8("Stroke 행정 ストローク 行程")); }, ""},
        {"a character no font has", [&](QDialog& d) { label(d, QString::fromUtf8("Stroke \xEE\x80\x80")); },
         "no glyph for U+E000"},
        {"a label narrower than its text",
         [&](QDialog& d) {
             auto* l = new QLabel("A rather long text that cannot fit", &d);
             l->setGeometry(5, 5, 40, 20);
         },
         "cut off"},
        {"a cell narrower than its text",
         [&](QDialog& d) {
             auto* t = new QTableWidget(1, 2, &d);
             t->setItem(0, 0, new QTableWidgetItem("2D Coupled heat transfer (workpiece and dies)"));
             t->setColumnWidth(0, 60);
             d.layout()->addWidget(t);
         },
         "cut off: "},
        {"a cell that runs out of the list's sight, read by scrolling",
         [&](QDialog& d) {
             auto* t = new QTableWidget(1, 2, &d);
             t->setItem(0, 1, new QTableWidgetItem("2D Coupled heat transfer (workpiece and dies)"));
             t->setColumnWidth(0, 250);
             t->setColumnWidth(1, 100);
             d.layout()->addWidget(t);
         },
         ""},
        {"a dash a hair before a negative number",
         [&](QDialog& d) {
             (new QLabel("-8", &d))->setGeometry(20, 10, 60, 20);
             (new QLabel("-", &d))->setGeometry(87, 10, 5, 20);
             (new QLabel("-3", &d))->setGeometry(94, 10, 60, 20);
         },
         "runs into \"-3\""},
        {"the same with a blank's indent",
         [&](QDialog& d) {
             (new QLabel("-8", &d))->setGeometry(20, 10, 60, 20);
             (new QLabel("-", &d))->setGeometry(87, 10, 5, 20);
             auto* l = new QLabel("-3", &d);
             l->setGeometry(94, 10, 60, 20);
             l->setIndent(l->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
         },
         ""},
        // A box laid out as a dialog of fixed pixels lays it, its first row 15 pixels below its top: in
        // the toolkit's own style, and in the program's (the line through the title's middle).
        {"a frame's top line under a title, through the first row",
         [&](QDialog& d) {
             static QStyle* const toolkit = QStyleFactory::create("Fusion");
             auto* box = new QGroupBox(QString::fromUtf8("タイトルとファイル情報"), &d);
             box->setStyle(toolkit);
             box->setGeometry(5, 5, 280, 60);
             (new QLineEdit(box))->setGeometry(60, 15, 200, 20);
         },
         "its frame's top line runs through QLineEdit"},
        {"the same in the program's style",
         [&](QDialog& d) {
             auto* box = new QGroupBox(QString::fromUtf8("タイトルとファイル情報"), &d);
             box->setGeometry(5, 5, 280, 60);
             (new QLineEdit(box))->setGeometry(60, 15, 200, 20);
         },
         ""},
        {"a text in the colour of its background",
         [&](QDialog& d) {
             QLabel* l = label(d, "Invisible");
             QPalette p = l->palette();
             p.setColor(QPalette::WindowText, p.color(QPalette::Window));
             l->setPalette(p);
         },
         "nothing drawn"},
    };
    // The Latin font, so that a Japanese title falls back to the taller Japanese one.
    const QFont saved_font = QApplication::font();
    QFont latin = saved_font;
    latin.setFamily("DejaVu Sans");
    QApplication::setFont(latin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog d;
        new QVBoxLayout(&d);
        c.build(d);
        d.resize(300, 100);
        const std::string faults = shots::Texts_Not_Drawn(d);
        if (*c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
        else
            EXPECT_EQ(faults, "");
    }
    QApplication::setFont(saved_font);
}

// In a translated frame every text the program writes is read: control texts, cells of lists and
// trees, document windows' titles, the status bar's message and the menu bar's items down its
// submenus. Units, codes (formats, keys, axis names; not English words in capitals), a menu item's
// key, what the user typed and the names the test says are the user's stay as they are, and so do
// the English texts the program's tables keep in that language.
TEST(Shot_Checks, FindEnglishInATranslatedFrame) {
    Test_Application();
    struct Case {
        const char* what;
        std::int32_t language;
        std::function<void(QWidget&)> build;
        const char* fault; // part of the report; empty: nothing English
    };
    auto label = [](QWidget& w, const char* text) {
        w.layout()->addWidget(new QLabel(QString::fromUtf8(text), &w));
    };
    auto cell = [](QWidget& w, const char* text, bool editable) {
        auto* t = new QTableWidget(1, 1, &w);
        auto* item = new QTableWidgetItem(QString::fromUtf8(text));
        if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        t->setItem(0, 0, item);
        t->setColumnWidth(0, 200);
        w.layout()->addWidget(t);
    };
    auto menu_bar = [](QWidget& w, const char* item) {
        auto* bar = new QMenuBar(&w);
        QMenu* view = bar->addMenu(QString::fromUtf8("表示(&V)"));
        view->addMenu(QString::fromUtf8("ツール"))->addAction(QString::fromUtf8(item));
        w.layout()->setMenuBar(bar);
    };
    const Case cases[] = {
        {"a label in the language", LANGUAGE_JAPANESE, [&](QWidget& w) { label(w, "ストローク (mm)"); }, ""},
        {"an English label", LANGUAGE_JAPANESE, [&](QWidget& w) { label(w, "True stress (MPa)"); },
         "English (True stress)"},
        {"a heading in capitals", LANGUAGE_JAPANESE,
         [&](QWidget& w) { label(w, "EFFECTIVE STRESS  UNIT:  MPa"); }, "English (EFFECTIVE STRESS UNIT)"},
        {"a readout's words in capitals", LANGUAGE_KOREAN, [&](QWidget& w) { label(w, "MAX: +1.000E- 2"); },
         "English (MAX)"},
        {"formats, keys and axis codes in capitals", LANGUAGE_CHINESE_SIMPLIFIED,
         [&](QWidget& w) { label(w, "STL, DXF, CSV; ESC; XX, RR & THETA; MPa, ton vs. s"); }, ""},
        {"a cell the program writes", LANGUAGE_KOREAN, [&](QWidget& w) { cell(w, "Unknown...", false); },
         "English (Unknown)"},
        {"a cell the user types", LANGUAGE_KOREAN, [&](QWidget& w) { cell(w, "Billet", true); }, ""},
        {"a user's name the test names", LANGUAGE_KOREAN, [&](QWidget& w) { cell(w, "case1", false); }, ""},
        {"a document window's title", LANGUAGE_CHINESE_TRADITIONAL,
         [&](QWidget& w) {
             auto* area = new QMdiArea(&w);
             QMdiSubWindow* document = area->addSubWindow(new QWidget);
             document->setWindowTitle(QString::fromUtf8("PRE Window: 1工步"));
             document->show();
             w.layout()->addWidget(area);
         },
         "English (PRE Window)"},
        {"the status bar's message", LANGUAGE_CHINESE_SIMPLIFIED,
         [&](QWidget& w) {
             auto* bar = new QStatusBar(&w);
             bar->showMessage("Time: 4.0000, Upper_Die_1: 2.0000");
             w.layout()->addWidget(bar);
         },
         "English (Time Upper Die)"},
        {"a submenu's item", LANGUAGE_JAPANESE, [&](QWidget& w) { menu_bar(w, "&Positioner\tCtrl+J"); },
         "English (Positioner)"},
        {"a menu item the program keeps in English in every language", LANGUAGE_JAPANESE,
         [&](QWidget& w) { menu_bar(w, "&Job Manager"); }, ""},
        {"the lines of the malformed-file message", LANGUAGE_KOREAN,
         [&](QWidget& w) {
             label(w, "severe : STL file is illegal\r\rfile : /tmp/a.stl\r\rCheck on 12 row");
         },
         ""},
        {"a menu item the program keeps in English there", LANGUAGE_JAPANESE,
         [&](QWidget& w) { menu_bar(w, "Axis &Range"); }, ""},
        {"the same item where it is translated", LANGUAGE_KOREAN,
         [&](QWidget& w) { menu_bar(w, "Axis &Range"); }, "English (Axis Range)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Language_Index = c.language;
        QWidget w;
        new QVBoxLayout(&w);
        c.build(w);
        w.resize(400, 200);
        const std::string faults = shots::Untranslated_Texts(w, {"case"});
        if (*c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
        else
            EXPECT_EQ(faults, "");
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST(Shot_Checks, AGreyedItemMustLookGreyed) {
    Test_Application();
    for (const bool styled_black : {false, true}) {
        QMenu menu;
        menu.addAction("Open");
        menu.addAction("Delete")->setEnabled(false);
        if (styled_black) menu.setStyleSheet("QMenu::item:disabled { color: black; }");
        const std::string faults = shots::Menu_Texts_Not_Drawn(menu);
        EXPECT_EQ(faults.find("greyed") != std::string::npos, styled_black) << faults;
    }
}

} // namespace
