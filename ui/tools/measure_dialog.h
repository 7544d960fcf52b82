// The modeless distance-measuring dialog: the two picked points, their difference per axis and the
// distance between them, with "&Clear" to start again. Its logic lives in model/tools/distance_measure.h;
// the dialog shows the read-out texts and forwards its buttons and field clicks. Opening it turns
// picking on (pick mode 3) with the picks cleared; closing it (the close box or Esc) turns picking off.
// Texts are Korean with Language_Index 5 and English otherwise.
#pragma once

#include "model/tools/distance_measure.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Measure_Dialog : public QDialog {
    Q_OBJECT
public:
    // Control numbers.
    enum : int {
        ID_GROUP = 25201,
        ID_FROM = 25301,
        ID_TO = 25302,
        ID_DISTANCE = 25303,
        ID_HEADER_X = 25304,    // 25304 to 25306
        ID_FIELD_FIRST = 25401, // fields 1 to 10: 25401 to 25410
        ID_FIELD_LAST = 25410,
        ID_CLEAR = 25503,
    };

    explicit Measure_Dialog(QWidget* parent = nullptr);
    ~Measure_Dialog() override;

    // A command by control number (IDCANCEL 2 closes; IDOK 1 is ignored), as the controls send it.
    void Command(int id);
    // Rewrites the ten fields from the read-out texts.
    void Refresh();

    QLineEdit* Field(int k) const { return field_[k - 1]; } // 1 to 10
    QPushButton* Clear_Button() const { return clear_; }
    QGroupBox* Group() const { return group_; }
    QLabel* Row_Label(int r) const { return row_[r]; } // 0 From, 1 To, 2 Distance

    // Client size from the row height H: 377 x (5 H + 13).
    static QSize Client_Size(int row_height);

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void reject() override;
    void accept() override {}

private:
    void Set_Labels();
    void Lay_Out();

    QGroupBox* group_ = nullptr;
    std::array<QLabel*, 3> header_{};
    std::array<QLabel*, 3> row_{};
    std::array<QLineEdit*, MEASURE_FIELD_COUNT> field_{};
    QPushButton* clear_ = nullptr;
    bool closed_ = false;
};

// The tool's read-out sink of the core: the open dialog shows the read-out again, nothing while
// none is open. Installed once at start.
void Measure_Dialog_Sinks_Install();
