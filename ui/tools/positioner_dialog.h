// The positioner: the modeless tool window from which the user places the models of a stage. It
// chooses a direction (six radio buttons around a picture of the axes), runs Auto and Drop
// (model/tools/positioner_runs.h) with the tolerance and chain settings, arms the mouse-drag translation
// and rotation by pitch, and hosts the Translation, Rotation and Mirror pages (ui/tools/transform_pages.h)
// in its advanced layout. Its settings and state are the positioner part of the Tool record.
//
// OK copies the pre-processing models into the project, Cancel and the title-bar close copy the
// project back over them; both then close the window. Opening always starts with +Y, page 0 and the
// translation drag armed; the layout is the one last shown. Texts are Korean with Language_Index 5
// and English otherwise; tooltips are English.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class Transform_Page;

// Fixed point with five decimals, trailing zeros and a bare point removed ("0.001", "90", "0").
std::string Positioner_Number_Text(double value);
// The number a typed text is (the typed-number reader's rule), nothing for any other text: the field
// then keeps the value in use.
std::optional<double> Positioner_Read_Number(const std::string& text);

class Positioner_Dialog : public QDialog {
    Q_OBJECT
public:
    // Command ids of the controls.
    enum : int {
        ID_DIRECTION_FIRST = 20421, // +X, +Y, +Z, -X, -Y, -Z: 20421 to 20426
        ID_AUTO = 20433,
        ID_DROP = 20434,
        ID_TRANSLATION = 20435,
        ID_ROTATION = 20436,
        ID_APPLY = 20437,
        ID_TOLERANCE_BOX = 20445,
        ID_TOLERANCE = 20460,
        ID_PITCH_TRANS_BOX = 20441,
        ID_PITCH_ROTATE_BOX = 20442,
        ID_PITCH_TRANS = 20461,
        ID_PITCH_ROTATE = 20462,
        ID_CHAIN_UPPER = 20443,
        ID_CHAIN_LOWER = 20444,
        ID_LAYOUT = 20430,
        ID_OK = 20431,
        ID_CANCEL = 20432,
    };

    explicit Positioner_Dialog(QWidget* parent = nullptr);
    ~Positioner_Dialog() override;

    // A command by control id (IDOK 1 and IDCANCEL 2 as OK and Cancel), as the buttons send it.
    void Command(int id);
    // The first checked direction button sets Direction_Code, Direction and Axis_Point (+Y when none).
    void Read_Direction();

    QRadioButton* Direction_Button(int code) const { return direction_[code - 1]; } // 1 to 6
    QPushButton* Auto_Button() const { return auto_; }
    QPushButton* Drop_Button() const { return drop_; }
    QToolButton* Translation_Button() const { return translation_; }
    QToolButton* Rotation_Button() const { return rotation_; }
    QCheckBox* Tolerance_Box() const { return tolerance_box_; }
    QLineEdit* Tolerance_Edit() const { return tolerance_; }
    QCheckBox* Pitch_Box(bool rotation) const { return rotation ? pitch_rotate_box_ : pitch_trans_box_; }
    QLineEdit* Pitch_Edit(bool rotation) const { return rotation ? pitch_rotate_ : pitch_trans_; }
    QPushButton* Layout_Button() const { return layout_; }
    QPushButton* Apply_Button() const { return apply_; }
    QTabWidget* Tabs() const { return tabs_; }
    QCheckBox* Chain_Upper() const { return chain_upper_; }
    QCheckBox* Chain_Lower() const { return chain_lower_; }
    bool Advanced_Shown() const;

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Set_Texts();
    void Fill_Values();
    void Page_Changed(int tab);
    void Switch_Layout();
    void Arm_Drag(bool rotation);
    void Show_Drag_Buttons();
    // The close steps; with revert the models go back to the project's first.
    void Close_Window(bool revert);

    QGroupBox* direction_group_ = nullptr;
    QLabel* picture_ = nullptr;
    QRadioButton* direction_[6] = {};
    QGroupBox* chain_group_ = nullptr;
    QCheckBox* chain_upper_ = nullptr;
    QCheckBox* chain_lower_ = nullptr;
    QGroupBox* positioning_group_ = nullptr;
    QPushButton* auto_ = nullptr;
    QPushButton* drop_ = nullptr;
    QCheckBox* tolerance_box_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    QLabel* tolerance_unit_ = nullptr;
    QGroupBox* translation_group_ = nullptr;
    QToolButton* translation_ = nullptr;
    QCheckBox* pitch_trans_box_ = nullptr;
    QLineEdit* pitch_trans_ = nullptr;
    QLabel* pitch_trans_unit_ = nullptr;
    QGroupBox* rotation_group_ = nullptr;
    QToolButton* rotation_ = nullptr;
    QCheckBox* pitch_rotate_box_ = nullptr;
    QLineEdit* pitch_rotate_ = nullptr;
    QLabel* pitch_rotate_unit_ = nullptr;
    QPushButton* layout_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    Transform_Page* pages_[3] = {};
    int current_page_ = 0;
    std::int32_t saved_mouse_ = 0;
    int basic_height_ = 0;
    bool closing_ = false;
};

// The open positioner, nullptr when it is closed.
Positioner_Dialog* Positioner_Dialog_Current();
