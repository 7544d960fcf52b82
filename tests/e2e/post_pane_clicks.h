// Clicks on the post-processing pane where a user clicks: a row of its variable tree.
#pragma once

#include "ui/post_view/post_pane.h"

#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

// The row `text` of the pane's variable tree (in the group `group` when one is named) clicked, its
// group opened first.
inline void Post_Pane_Click_Row(Post_Pane* pane, const char* text, const char* group = nullptr) {
    QTreeWidgetItem* row = nullptr;
    for (QTreeWidgetItemIterator it(pane->Tree()); *it && !row; ++it)
        if ((*it)->text(0) == text && (!group || ((*it)->parent() && (*it)->parent()->text(0) == group)))
            row = *it;
    ASSERT_NE(row, nullptr) << text;
    if (row->parent()) row->parent()->setExpanded(true);
    pane->Tree()->scrollToItem(row);
    QTest::mouseClick(pane->Tree()->viewport(), Qt::LeftButton, {},
                      pane->Tree()->visualItemRect(row).center());
}
