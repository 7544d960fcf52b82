// The arrangements the property dialogs share: OK and Cancel touching at the right end of the
// bottom row, a page tree beside the page host above that row, and the page tree's items.
#pragma once

#include <Qt>

#include <span>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// A row with OK and Cancel side by side at its right end, without a gap between them.
QHBoxLayout* Touching_Buttons(QPushButton* ok, QPushButton* cancel);

// Lays `dialog` out as `left` beside `right` (which takes the spare width) above the button row of
// ok and cancel; 5 pixels from the edges and between the parts.
void Columns_Over_Buttons(QWidget* dialog, QWidget* left, QWidget* right, QPushButton* ok,
                          QPushButton* cancel);
void Columns_Over_Buttons(QWidget* dialog, QBoxLayout* left, QWidget* right, QPushButton* ok,
                          QPushButton* cancel);

// One item of a page tree: its page slot (kept as the item's data), the slot of its parent (0 for
// the root) and its label in English and Korean.
struct Page_Tree_Entry {
    int Slot;
    int Parent;
    const char* English;
    const char* Korean;
};
constexpr int PAGE_SLOT_ROLE = Qt::UserRole;

// Fills the tree with the entries in order (a parent before its children), Korean labels when
// `korean`, and expands every item.
void Fill_Page_Tree(QTreeWidget* tree, std::span<const Page_Tree_Entry> entries, bool korean);
// The item of a slot, nullptr when none.
QTreeWidgetItem* Page_Tree_Item(const QTreeWidget* tree, int slot);
