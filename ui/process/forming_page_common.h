// What the pages and sub-dialogs of the forming-condition dialog share: their texts by language, the
// number display of their edit fields, wrapped tooltips, the page table through which one page
// reaches another, and the run of a modal sub-dialog in place of the dialog.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <span>

class QDialog;
class QLineEdit;
class QTreeWidget;
struct Page_Tree_Entry;

// The forming-condition dialog while it is open, and its page table: entries 1 to 10 the pages in
// tree order (3 always empty), 11 the page shown. Entry 0 is unused.
extern QPointer<QWidget> Forming_Dialog_Window;
extern QPointer<QWidget> Forming_Page_Table[12];

// A text in the user-interface language: `korean` for Korean, the row of the area tables
// (ui/process/forming_texts.h) for the two Chinese and Japanese, English for every other language and
// for a text no table holds.
QString Forming_Text(const char* english, const char* korean);
// The same in `language` (a page built for a language of its own).
QString Forming_Text(const char* english, const char* korean, std::int32_t language);

// An own text of the forming-condition dialog, its pages and sub-dialogs (caption, labels, group
// titles, buttons, list entries, headings): Korean in Korean, English in every other language. Their
// messages go through Forming_Text.
QString Forming_Own_Text(const char* english, const char* korean);

// Fills a page tree as Fill_Page_Tree does, each label in `language`.
void Forming_Fill_Page_Tree(QTreeWidget* tree, std::span<const Page_Tree_Entry> entries,
                            std::int32_t language);

// Writes a real into an edit field as the dialog shows it (Forming_Real_Text), or an integer.
void Forming_Set_Real(QLineEdit* edit, double value, int decimals = 5);
void Forming_Set_Int(QLineEdit* edit, std::int32_t value);
// A stored value changed under its field (a unit conversion): a field still showing `was` shows
// `now`; a text the user typed stays as it is.
void Forming_Follow_Real(QLineEdit* edit, double was, double now);

// The tooltip of a "Multiple Division" field (output divisions and spring back), English and Korean.
extern const char* const FORMING_TIP_MULTIPLE;
extern const char* const FORMING_TIP_MULTIPLE_KOREAN;

// Gives `control` a tooltip that wraps at 300 pixels: `english` in every language (`korean` is not shown).
void Forming_Set_Tip(QWidget* control, const char* english, const char* korean);

// The client size of the dialog and of its sub-dialogs: 5 W + 90 by 13 H + 35 pixels with the
// layout units of Dialog_Placement (W) and Menu_Height (H).
QSize Forming_Client_Size();

// Runs a modal sub-dialog opened from a page: records the forming-condition dialog's frame in
// Dialog_Placement and hides it, opens `popup` at that corner with the standard client size, runs
// it, records the popup's frame when it ends and shows the forming-condition dialog again at the
// recorded corner. Returns the popup's result (1 OK). Without an open forming dialog the popup just
// runs.
int Forming_Popup_Run(QDialog& popup);
