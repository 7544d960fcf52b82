// The export configuration dialog ("File Export ..."): picture size, background, plot options, the
// result steps to export and the playing time of an animated GIF. An OK attempt reads every field
// into a copy of the export settings and hands the copy to File_Names only when every check passed:
// a rejected OK and Cancel leave the settings as they were. The caller sets File_Kind, the export
// kind (Step_Select) and the picture size (the active window's viewport) first.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

// The largest picture side in pixels. Pictures are drawn into an off-screen framebuffer and read into
// the image buffer: 16384 is the largest renderbuffer side that Mesa's software renderer and common
// graphics cards offer (GL_MAX_RENDERBUFFER_SIZE), and a picture of 16384 by 16384 pixels already takes
// 1 GiB at four bytes a pixel.
constexpr std::int32_t EXPORT_PICTURE_MAX_SIDE = 16384;
// The error box's text for a larger picture.
std::string Export_Picture_Too_Large_Text();

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class Export_Config_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Export_Config_Dialog(QWidget* parent = nullptr);
    ~Export_Config_Dialog() override;

    // Enables the controls by the export kind and fills them from the settings.
    void Export_Config_Fill();
    // Reads and checks the controls; the settings take them only when all are valid, else false (the
    // dialog stays open and the settings are unchanged).
    bool Export_Config_Apply();

    void accept() override;
    void reject() override;

    QComboBox* Size_List;
    QLineEdit* X_Field;
    QLineEdit* Y_Field;
    QLabel* X_Label;
    QLabel* Y_Label;
    QComboBox* Background_List;
    QCheckBox* Transparent;
    QRadioButton* All;
    QRadioButton* Current;
    QRadioButton* Step_IDs;
    QRadioButton* Multiple;
    QLineEdit* Step_ID_Field;
    QLineEdit* Multiple_Field;
    QLineEdit* Runtime_Field;
    QCheckBox* Extended_View;
    QCheckBox* Hide_Title;
    QCheckBox* Hide_Axis;
    QCheckBox* Hide_Legend;
    QCheckBox* Cutting_Section;
    QCheckBox* Line_Arc;

private:
    void Show_And_Enable();
    void Size_Changed();
    void Width_Typed();
    // The X and Y fields show a picture of `width` by `height` as it is written (the width rounded).
    void Show_Size(std::int64_t width, std::int64_t height);
    void Radio_Clicked();
    void Closing();

    QGroupBox* size_box_;
    QGroupBox* background_box_;
    QGroupBox* step_box_;
    QGroupBox* runtime_box_;
    QGroupBox* plot_box_;
    QGroupBox* cut_box_;
    QPlainTextEdit* step_help_;
    QPlainTextEdit* multiple_help_;
    QLabel* sec_label_;
    // The window's viewport size, which "Current View" writes.
    std::int32_t current_width_ = 0;
    std::int32_t current_height_ = 0;
};

// Runs the dialog modally over the frame; true when the user's choices were accepted. Tests replace
// the run (an empty one puts the dialog back).
bool Dialog_File_Export();
void Set_Export_Config_Runner(std::function<bool()> runner);
