// The 2-D to 3-D conversion dialog "Convert 2D to 3D..." of Tools, 2D3D Conversion: the 2-D result
// to convert (chosen through "..."; the open 2-D project's result is proposed), the 3-D result to
// write (derived from the 2-D name in its folder, typed, or chosen through its "..."), the number of
// segments and the angle in degrees. Texts in English, and in Korean for a Korean interface.
//
// Every opening clears the file names of T3D_Files and proposes them again; the segments and the
// angle show the values of the last Run. Run checks every entry and stores them only when all pass:
// each name in the safe set of case names, the 2-D name with a stem before its extension (the
// converter's files are named after it), a whole number of segments of 1 or more, an angle that is a
// number and not zero; a field whose text was not changed keeps its value exactly. Then it starts the
// conversion (T3D_Convert_Launch, jobs/analysis_launch.h) and closes. Close and Esc store nothing.
#pragma once

#include "model/post_view/t3d_files.h"

#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What a "..." button asks of the program's file dialogs; the answer is the chosen full path, empty
// when the user cancelled.
struct T3D_File_Request {
    bool Save = false; // the 3-D result's save dialog, else the 2-D result's open dialog
    std::string Title;
    std::string Filter_Label;
    std::string Pattern;
    std::string Extension; // default extension, without its dot
    std::string Folder;    // proposed folder and name (without extension); empty for none
    std::string Name;
};
using T3D_File_Chooser = std::function<std::string(const T3D_File_Request& request)>;

class T3D_Convert_Dialog : public QDialog {
    Q_OBJECT
public:
    T3D_Convert_Dialog(T3D_File_Chooser chooser, QWidget* parent = nullptr);

    QLineEdit* Source_Name() const { return source_name_; }
    QLineEdit* Source_Path() const { return source_path_; }
    QLineEdit* Target_Name() const { return target_name_; }
    QLineEdit* Target_Path() const { return target_path_; }
    QLineEdit* Segments() const { return segments_; }
    QLineEdit* Angle() const { return angle_; }
    QPushButton* Source_Button() const { return source_button_; }
    QPushButton* Target_Button() const { return target_button_; }
    QPushButton* Run_Button() const { return run_; }
    QPushButton* Close_Button() const { return close_; }

    // Checks and stores the entries; true when every entry passed and was stored.
    bool Check();
    // The names as the dialog holds them until Run stores them.
    const T3D_Files_Record& Work() const { return work_; }
    void accept() override;
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Lay_Out();
    void Show_Names();
    void Choose_Source();
    void Choose_Target();

    T3D_File_Chooser chooser_;
    T3D_Files_Record work_; // the names as chosen; Run stores them
    QGroupBox* source_group_ = nullptr;
    QGroupBox* target_group_ = nullptr;
    QGroupBox* values_group_ = nullptr;
    QLabel* labels_[6] = {};
    QLabel* picture_ = nullptr;
    QLineEdit* source_name_ = nullptr;
    QLineEdit* source_path_ = nullptr;
    QLineEdit* target_name_ = nullptr;
    QLineEdit* target_path_ = nullptr;
    QLineEdit* segments_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QComboBox* angle_unit_ = nullptr;
    QPushButton* source_button_ = nullptr;
    QPushButton* target_button_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* close_ = nullptr;
    std::string segments_shown_, angle_shown_;
    double segments_stored_ = 1;
};

// Shows the dialog modally over `owner`; the "..." buttons ask `chooser`.
void T3D_Convert_Dialog_Run(QWidget* owner, T3D_File_Chooser chooser);
