// What a user reads on a library browser's frame in one language: its caption (which names the
// tree's root too, unless `root` names it), Load, Close, the tab, the status text while it shows, and
// the message of a Load before a pick.
#pragma once

#include "platform/recorder.h"
#include "ui/libraries/library_browser.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

struct Library_Frame_Texts {
    std::int32_t language;
    const char *caption, *load, *close, *tab, *status, *nothing_picked;
    const char* root = nullptr;
};

// Checks the browser `d`, built in c.language with `rec` cleared before, against `c`; Load is pressed
// on it once (nothing is picked).
inline void Expect_Library_Frame_Texts(Library_Browser& d, const Library_Frame_Texts& c,
                                       const Scoped_Hook_Recorder& rec) {
    EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
    EXPECT_EQ(d.Load_Button()->text().toStdString(), c.load);
    EXPECT_EQ(d.Close_Button()->text().toStdString(), c.close);
    EXPECT_EQ(d.Tabs()->tabText(0).toStdString(), c.tab);
    EXPECT_EQ(d.Tree_Model()->index(0, 0).data().toString().toStdString(), c.root ? c.root : c.caption);
    EXPECT_NE(std::find(rec.Status_Texts.begin(), rec.Status_Texts.end(), c.status), rec.Status_Texts.end());
    d.Load_Button()->click();
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, c.nothing_picked);
}
