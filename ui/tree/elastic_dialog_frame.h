// The controls and layout that the die structural and springback analysis dialogs share: the case's
// name and folder, the step range, a third group beside it (the element count of the die analysis,
// the residual stress of the springback analysis), the elastic constants, the touch limit, the
// inert "Forced Change" group and the buttons Run, Cancel and the Basic / Advanced toggle.
//
// The dialog places every control itself from the layout units W (Dialog_Placement.W) and H
// (Menu_Height). Both layouts keep every control where it is: the toggle changes only the height,
// which cuts the window below the button row in the Basic layout. The layout memory is the
// record's Advanced word: while the dialog is open a positive value means the Basic layout is shown;
// once it has closed, a negative value means that the next opening shows the Basic layout.
#pragma once

#include "base/typed_array.h"

#include <QDialog>

#include <cstdint>
#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
struct Analysis_Setting;
struct Typed_Field;

// A text of the analysis dialogs in the interface language (`korean` for Korean).
const char* Tree_Dialog_Text(const char* english, const char* korean);

class Elastic_Dialog_Frame : public QDialog {
    Q_OBJECT
public:
    QLineEdit* Name_Edit() const { return name_; }
    QLineEdit* Path_Edit() const { return path_; }
    QRadioButton* All_Steps() const { return all_steps_; }
    QRadioButton* User_Steps() const { return user_steps_; }
    QComboBox* First_Step() const { return first_step_; }
    QComboBox* Last_Step() const { return last_step_; }
    QGroupBox* Third_Group() const { return third_; }
    QRadioButton* Third_First() const { return third_first_; }
    QRadioButton* Third_Second() const { return third_second_; }
    QLineEdit* Young_Edit() const { return young_; }
    QLineEdit* Poisson_Edit() const { return poisson_; }
    QComboBox* Stress_Unit() const { return stress_unit_; }
    QGroupBox* Touch_Group() const { return touch_; }
    QRadioButton* Auto_Touch() const { return auto_touch_; }
    QRadioButton* User_Touch() const { return user_touch_; }
    QLineEdit* Touch_Edit() const { return touch_edit_; }
    QComboBox* Length_Unit() const { return length_unit_; }
    QGroupBox* Forced_Group() const { return forced_; }
    QCheckBox* Forced_Constants() const { return forced_constants_; }
    QCheckBox* Forced_Touch() const { return forced_touch_; }
    QPushButton* Run_Button() const { return run_; }
    QPushButton* Cancel_Button() const { return cancel_; }
    QPushButton* Toggle_Button() const { return toggle_; }

    // The layout units and the client heights of the two layouts.
    static int Unit_W();
    static int Unit_H();
    static int Basic_Height() { return 9 * Unit_H() + 5; }
    static int Advanced_Height() { return 15 * Unit_H() + 18; }

    // Switches between the layouts as the toggle button does.
    void Toggle_Layout();

protected:
    // Which languages the dialog's own controls are written in: all five, or English in every
    // language but Korean.
    enum class Frame_Languages { All, English_Or_Korean };

    // `advanced` is the record's layout word; it must outlive the dialog.
    Elastic_Dialog_Frame(std::int32_t& advanced, Frame_Languages languages, QWidget* parent);

    // A caption, label or button text of the dialog, and a field's name as its label reads, in the
    // interface language as the dialog's languages have it (`korean` for Korean).
    const char* Frame_Text(const char* english, const char* korean) const;
    ~Elastic_Dialog_Frame() override;

    // Fills the step lists with the step numbers and chooses "&All"; the texts of the controls that
    // both dialogs name alike; then applies the remembered layout. Called once by the dialog.
    void Open_Frame(const std::int32_t* steps, std::int32_t count);

    // Sets the case up on opening: the folder, the proposed name (the stem, the stage and the preset
    // `name` held, Analysis_Case_Name) and the steps of the stage.
    static void Set_Up_Case(Fixed_Text<261>& name, Fixed_Text<261>& path, std::string_view folder,
                            std::string_view stem, std::int32_t stage, bool forming_only, Array_I4& steps,
                            std::int32_t& count);
    // Shows the name, the folder and the constants, and the larger of 0.01 and the touch limit.
    void Show_Values(std::string_view name, std::string_view path, double young, double poisson,
                     double touch_limit);

    // The readings of Run, each refusing with a message that names its field and putting the focus
    // back on it; a field whose text was not changed gives its stored value exactly.
    // The case name, checked for the case's files in `folder` (Analysis_Case_Name_Refusal).
    bool Read_Name(Fixed_Text<261>& name, std::string_view folder) const;
    // The step range from the step table: its positions (`positions`), else the step numbers with
    // Step_Third the first step, negated for a range of one step. False for an empty table.
    bool Read_Steps(const Array_I4& steps, std::int32_t count, bool positions, Analysis_Setting& set) const;
    // Young's modulus and Poisson's ratio, any number each, a negative one stored as its absolute
    // value: the stored values in, the read ones out.
    bool Read_Constants(double& young, double& poisson) const;
    // The touch limit: "Automatic Generation" the proposed one, else the typed one, either as its
    // absolute value and refused below 0.0001.
    bool Read_Touch(Analysis_Setting& set) const;

    // Reads a number field: refuses an empty text with `empty_message`, any other refused text with
    // the reader's message naming the field. While the text still reads as `shown` the stored value
    // comes back exactly.
    bool Read_Field(QLineEdit* edit, const std::string& shown, double stored, const Typed_Field& field,
                    const char* empty_message, double& value) const;
    // Shows a message of the check in an error box and puts the focus on `field` (when given).
    static void Refuse(QWidget* field, const std::string& message);

    // Places the controls; the die dialog places its own further controls after it.
    virtual void Lay_Out();
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

    // Clears the status bar and reactivates the remembered project-tree item: every closing does.
    static void Closing_Chores();

    QGroupBox* file_ = nullptr;
    QGroupBox* steps_ = nullptr;
    QGroupBox* third_ = nullptr;
    QGroupBox* constants_ = nullptr;
    QGroupBox* touch_ = nullptr;
    QGroupBox* forced_ = nullptr;
    QLabel* name_label_ = nullptr;
    QLabel* path_label_ = nullptr;
    QLabel* dash_ = nullptr;
    QLabel* young_label_ = nullptr;
    QLabel* poisson_label_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* path_ = nullptr;
    QLineEdit* young_ = nullptr;
    QLineEdit* poisson_ = nullptr;
    QLineEdit* touch_edit_ = nullptr;
    QRadioButton* all_steps_ = nullptr;
    QRadioButton* user_steps_ = nullptr;
    QRadioButton* third_first_ = nullptr;
    QRadioButton* third_second_ = nullptr;
    QRadioButton* auto_touch_ = nullptr;
    QRadioButton* user_touch_ = nullptr;
    QComboBox* first_step_ = nullptr;
    QComboBox* last_step_ = nullptr;
    QComboBox* stress_unit_ = nullptr;
    QComboBox* length_unit_ = nullptr;
    QCheckBox* forced_constants_ = nullptr;
    QCheckBox* forced_touch_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* toggle_ = nullptr;

private:
    void Show_Step_Lists(bool shown);
    void Show_Touch_Edit(bool shown);

    std::int32_t& advanced_;
    Frame_Languages languages_;
    std::string young_shown_, poisson_shown_, touch_shown_;
    double young_stored_ = 0, poisson_stored_ = 0, touch_shown_value_ = 0;
};
