// The checks that stand for a person looking at a window's picture find what that person would see:
// an empty box for a character no font has, a text cut off by its control, a text painted in the
// colour of its background, and a greyed item that looks like one that can be chosen.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPalette>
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
        {"a text in the colour of its background",
         [&](QDialog& d) {
             QLabel* l = label(d, "Invisible");
             QPalette p = l->palette();
             p.setColor(QPalette::WindowText, p.color(QPalette::Window));
             l->setPalette(p);
         },
         "nothing drawn"},
    };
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
