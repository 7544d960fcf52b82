/*
 * Builds the shared dialog layouts and page trees. Both Columns_Over_Buttons overloads make the
 * top row, from a widget or from a layout on the left, and leave the rest to Arrange. The tree
 * functions depend on the slot number stored in each item, which is how a child finds its parent
 * while the tree is being filled.
 */
#include "ui/common/dialog_columns.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

QHBoxLayout* Touching_Buttons(QPushButton* ok, QPushButton* cancel) {
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    // The stretch takes the spare width and so pushes both buttons to the right.
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

namespace {

// Building the layout on the dialog installs it there; the top row has stretch 1 and takes the
// spare height.
void Arrange(QWidget* dialog, QHBoxLayout* top, QPushButton* ok, QPushButton* cancel) {
    auto* all = new QVBoxLayout(dialog);
    all->setContentsMargins(5, 5, 5, 5);
    all->setSpacing(5);
    all->addLayout(top, 1);
    all->addLayout(Touching_Buttons(ok, cancel));
}

} // namespace

void Columns_Over_Buttons(QWidget* dialog, QWidget* left, QWidget* right, QPushButton* ok,
                          QPushButton* cancel) {
    auto* top = new QHBoxLayout;
    top->setSpacing(5);
    top->addWidget(left);
    top->addWidget(right, 1);
    Arrange(dialog, top, ok, cancel);
}

void Columns_Over_Buttons(QWidget* dialog, QBoxLayout* left, QWidget* right, QPushButton* ok,
                          QPushButton* cancel) {
    auto* top = new QHBoxLayout;
    top->setSpacing(5);
    top->addLayout(left);
    top->addWidget(right, 1);
    Arrange(dialog, top, ok, cancel);
}

void Fill_Page_Tree(QTreeWidget* tree, std::span<const Page_Tree_Entry> entries, bool korean) {
    for (const Page_Tree_Entry& e : entries) {
        // Looks only among items already added, so a parent listed after its child is not found
        // and the child lands at the top level.
        QTreeWidgetItem* parent = e.Parent ? Page_Tree_Item(tree, e.Parent) : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, QString::fromUtf8(korean ? e.Korean : e.English));
        item->setData(0, PAGE_SLOT_ROLE, e.Slot);
    }
    tree->expandAll();
}

QTreeWidgetItem* Page_Tree_Item(const QTreeWidget* tree, int slot) {
    // The iterator wants a non-const tree; nothing is changed here. It walks all depths and the
    // first match wins.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if ((*it)->data(0, PAGE_SLOT_ROLE).toInt() == slot) return *it;
    return nullptr;
}
