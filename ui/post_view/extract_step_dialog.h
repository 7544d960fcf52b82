// The modal extract-workpiece dialog: the name and folder of the result file being read and its step
// directory as a list (running number, step, stage), from which the user chooses the step whose
// workpiece is taken. Extract_WPCS_From_Result runs it and returns the chosen row (1 .. N), 0 when
// nothing was chosen (Cancel, Esc, the close box, or OK without a selection). The dialog opens where
// the last self-laid-out dialog was closed and records its place when it closes.
#pragma once

#include "model/post_view/extract_step_list.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class Extract_Step_Dialog : public QDialog {
    Q_OBJECT
public:
    // Control numbers.
    enum : int {
        ID_FILE_GROUP = 20391,
        ID_RESULT_GROUP = 20392,
        ID_NAME_LABEL = 20393,
        ID_PATH_LABEL = 20394,
        ID_NAME = 20395,
        ID_PATH = 20396,
        ID_LIST = 20397,
        ID_BROWSE = 20398,
        ID_OK = 20399,
        ID_CANCEL = 20400,
    };

    // The rows to choose from and the file they belong to.
    Extract_Step_Dialog(const std::vector<Extract_Step_Row>& rows, const Extract_Step_File& file,
                        QWidget* parent = nullptr);

    // A command by control number: IDOK 1 or 20399 ends with the chosen row, IDCANCEL 2 or 20400
    // with 0.
    void Command(int id);

    QTableWidget* List() const { return list_; }
    QLineEdit* Name_Field() const { return name_; }
    QLineEdit* Path_Field() const { return path_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    // The line shown over an empty list; hidden while the list has rows.
    QLabel* Empty_Note() const { return empty_; }

    // Client size from the width unit F and the row height H: (6 F + 32) x (20 H + 35).
    static QSize Client_Size(int unit_width, int row_height);

public slots:
    void done(int result) override;
    void accept() override { Command(ID_OK); }
    void reject() override { Command(ID_CANCEL); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill(const std::vector<Extract_Step_Row>& rows, const Extract_Step_File& file);
    void Lay_Out();

    QGroupBox* file_group_ = nullptr;
    QGroupBox* result_group_ = nullptr;
    QLabel* name_label_ = nullptr;
    QLabel* path_label_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* path_ = nullptr;
    QPushButton* browse_ = nullptr;
    QTableWidget* list_ = nullptr;
    QLabel* empty_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closed_ = false;
};

// Runs the dialog owned by `owner` over the rows of the result file being imported (the steps of its
// own directory) and that file's name and folder; returns the chosen row (1 .. N) or 0.
std::int32_t Extract_WPCS_From_Result(QWidget* owner, const std::vector<Extract_Step_Row>& rows,
                                      const Extract_Step_File& file);
