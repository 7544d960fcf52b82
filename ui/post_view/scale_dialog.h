// The deformation scale dialog of the post view ("Customize Deformation Scale Factor..."): a modeless
// tool window, at most one, opened from the deformed-shape drop-down's "Customize...". "&Automatic"
// leaves the factor to the result readers; "&User Defined..." shows the value box and the slider
// (1 to 1000), and every change of the slider, and Enter in the value box, sets PST.Scale.Factor and
// refreshes the post view at once. OK takes the typed factor (a text that is no number, or above 1000,
// is refused naming the field); Cancel puts back what the opener saved (model/project/deformation_scale.h).
// Esc in the value box shows the current factor again. Whichever way it closes, the dialog stores its
// frame in Dialog_Placement, where it and the next tool dialog open.
#pragma once

#include <QDialog>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

class Dialog_PST_Scale : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_PST_Scale(QWidget* owner);
    ~Dialog_PST_Scale() override;

    QRadioButton* Automatic_Button() const { return automatic_; }
    QRadioButton* User_Button() const { return user_; }
    QLineEdit* Value_Box() const { return value_; }
    QSlider* Slider() const { return slider_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    // OK and Cancel by their buttons or by Enter and Esc outside the value box; also the commands of
    // Close_Modeless_Dialogs.
    void OK();
    void Cancel();
    void accept() override { OK(); }
    void reject() override { Cancel(); }

signals:
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Set_Texts();
    void Mode_Chosen(bool user);
    void Slider_Moved(int position);
    // The value box read into PST.Scale.Factor; false after a refusal (shown, the factor kept).
    bool Read_Value();
    void Enter();
    void Close_Window();

    QGroupBox* group_ = nullptr;
    QRadioButton* automatic_ = nullptr;
    QRadioButton* user_ = nullptr;
    QLineEdit* value_ = nullptr;
    QSlider* slider_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QString shown_; // the value box's text for the current factor
    bool closing_ = false;
};

// The open dialog, nullptr when none.
Dialog_PST_Scale* Pst_Scale_Dialog();
// Creates the dialog owned by `owner` (the frame) and shows it, or brings the open one forward.
Dialog_PST_Scale* Pst_Scale_Dialog_Open(QWidget* owner);
