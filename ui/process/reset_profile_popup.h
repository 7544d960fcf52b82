// The distribution dialog of the Reset page: one quantity's table of (position, value) rows, at most
// 20, edited in place. The page hands the table over in the working record's exchange fields
// (Popup_Key, Popup_Rows, Popup_Table) and copies them back only when the dialog ends with 1; the
// dialog touches nothing else of the record.
//
// Popup_Key names what is shown: its low half the quantity (RESET_PROFILE_STRAIN .. _GRAIN_SIZE), its
// high half the direction (reset code 2 horizontal: positions are radii; any other, in practice 3
// vertical: positions are heights). OK refuses a table whose positions do not increase from row to
// row; OK and Cancel do nothing while a cell is being typed.
#pragma once

#include "model/records/project_conditions.h"

#include <QDialog>
#include <QPixmap>

#include <cstdint>

class Forming_Value_Grid;
class QGroupBox;
class QLabel;
class QPushButton;

// The quantities in the low half of Popup_Key (the numbers of the page's four row buttons).
constexpr std::int32_t RESET_PROFILE_STRAIN = 21251;
constexpr std::int32_t RESET_PROFILE_TEMPERATURE = 21252;
constexpr std::int32_t RESET_PROFILE_DAMAGE = 21253;
constexpr std::int32_t RESET_PROFILE_GRAIN_SIZE = 21254;
constexpr int RESET_PROFILE_MAX_ROWS = ZAVEDUV_RESET_TABLE_SIZE / 2;


class Reset_Profile_Popup : public QDialog {
    Q_OBJECT
public:
    Reset_Profile_Popup(Zaveduv& working, QWidget* owner);

    Forming_Value_Grid* Grid() const { return grid_; }
    QGroupBox* Group() const { return group_; }
    QLabel* Picture() const { return picture_; }
    QPushButton* Insert_Button() const { return insert_; }
    QPushButton* Add_Button() const { return add_; }
    QPushButton* Delete_Button() const { return delete_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    // OK: nothing while a cell is open; the order check; then the dialog ends with 1.
    void accept() override;
    // Ends with 0 (Esc, the close box, Cancel once no cell is open).
    void done(int result) override;

private:
    void Cancel();

    Zaveduv& working_;
    Forming_Value_Grid* grid_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLabel* picture_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The picture beside the table: a workpiece's half section on its axis with the position measured
// along the radius (horizontal) or the height (vertical); 150 x 140 pixels.
QPixmap Reset_Profile_Picture(bool horizontal);
