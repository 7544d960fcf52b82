// The page that the heat-condition dialogs show in their tabs: a large picture on the left and, beside
// it, rows of a framed value edit with a small picture and a unit box; the dwelling and transfer page
// adds the "Analysis" check box, which enables its edits and the "&Advanced" button. The workpiece
// heat dialog shows it twice (forming; dwelling and transfer), the die heat dialog once. A page only
// shows texts and gives them back when asked, so a library browser can show a record in it and read
// nothing back. The pictures are drawn in code.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// What a page is for: its pictures, its rows and its extra controls.
enum class Heat_Page_Kind { Forming, Dwelling, Die };

class Heat_Condition_Page : public QWidget {
    Q_OBJECT
public:
    static constexpr int ROWS_MAX = 3;

    // `labels` and `units` give the rows' frame texts and unit-box entries (two rows for a die page,
    // three otherwise).
    Heat_Condition_Page(Heat_Page_Kind kind, const std::array<QString, ROWS_MAX>& labels,
                        const std::array<QString, ROWS_MAX>& units, QWidget* parent = nullptr);

    int Rows() const { return rows_; }
    QGroupBox* Frame(int row) const { return frames_[row]; }
    QLabel* Picture(int row) const { return pictures_[row]; }
    QLineEdit* Edit(int row) const { return edits_[row]; }
    QComboBox* Unit_Box(int row) const { return units_[row]; }
    QLabel* Large_Picture() const { return large_; }
    // The dwelling page's controls; nullptr on the other pages.
    QCheckBox* Analysis_Box() const { return analysis_; }
    QPushButton* Advanced_Button() const { return advanced_; }

    // The edit texts of the rows, in row order.
    void Set_Texts(const std::array<std::string, ROWS_MAX>& texts);
    std::string Text(int row) const;
    // Ticks "Analysis" or clears it and enables the edits and "&Advanced" to match.
    void Set_Analysis(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Analysis_Toggled(bool on);

    Heat_Page_Kind kind_;
    int rows_ = 3;
    QLabel* large_ = nullptr;
    std::array<QGroupBox*, ROWS_MAX> frames_{};
    std::array<QLabel*, ROWS_MAX> pictures_{};
    std::array<QLineEdit*, ROWS_MAX> edits_{};
    std::array<QComboBox*, ROWS_MAX> units_{};
    QCheckBox* analysis_ = nullptr;
    QPushButton* advanced_ = nullptr;
};

// The pictures of the heat dialogs: the large picture of a page, the small one of a row (0 ambient
// temperature, 1 heat transfer, 2 radiation on the workpiece pages; 0 die temperature, 1 transfer to
// the workpiece on the die page) and the clock of the phase rows of the "Advanced..." sub-dialog.
QPixmap Heat_Large_Picture(Heat_Page_Kind kind, QSize size);
QPixmap Heat_Row_Picture(Heat_Page_Kind kind, int row, QSize size);
QPixmap Heat_Phase_Picture(QSize size);

// Makes Enter and Return on `page` (its edits, boxes and buttons) do nothing, so that they never reach
// the dialog around it: the pages of a library browser only show a record, and Enter there must not
// press the browser's Load.
void Library_Page_Ignore_Enter(QWidget* page);

// Makes Enter and Return on `page` run `action` instead of pressing the dialog's default button: a
// property page checks its own values there and the dialog stays open.
void Page_On_Enter(QWidget* page, std::function<void()> action);

// A text of the friction and heat-condition dialogs' own: English in every language but Korean.
QString Condition_Frame_Text(const char* english, const char* korean);

// The row height and the width of a value cell of the condition dialogs (Menu_Height,
// Dialog_Placement.W), shared with the friction dialog.
int Condition_Row_Height();
int Condition_Cell_Width();

// The frame both heat dialogs share: the caption, a tab control over OK and Cancel ("&OK",
// "&Cancel"; in Korean with the access keys O and C), the fixed size of 5 W + 32 by 12 H + 32 at the
// place of the last property dialog, kept on the screen. Heat_Dialog_Layout places the three on a
// size change.
void Heat_Dialog_Frame(QDialog& dialog, QTabWidget*& tabs, QPushButton*& ok, QPushButton*& cancel,
                       const QString& caption);
void Heat_Dialog_Layout(QDialog& dialog, QTabWidget* tabs, QPushButton* ok, QPushButton* cancel);
