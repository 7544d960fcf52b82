// Clicks on the post-processing pane where a user clicks: a row of its variable tree.
#pragma once

#include "post/post_variable_tree.h"
#include "ui/post_view/post_pane.h"

#include <QCoreApplication>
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

// The row of variable `code` (its field or history code) of the pane's variable tree clicked, the
// groups above it opened first.
inline void Post_Pane_Click_Variable(Post_Pane* pane, std::int32_t code) {
    ASSERT_NE(pane, nullptr);
    QTreeWidgetItem* item = pane->Tree_Node(Pst_Variable_Tree_Row_Of_Code(code));
    ASSERT_NE(item, nullptr) << code;
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    QTreeWidget* tree = pane->Tree();
    tree->scrollToItem(item);
    QCoreApplication::processEvents();
    const QRect at = tree->visualItemRect(item);
    ASSERT_FALSE(at.isEmpty()) << code;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at.center());
    QCoreApplication::processEvents();
}
