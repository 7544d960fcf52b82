// "Auto Layer for Thin Plates": the modal dialog of the model panel that edits n, the exponent of a
// thin plate's 2^n layers. It shows a picture of a layered plate, the group "Number of Layers: 2^n"
// with the edit field for n, OK and Cancel. It opens on AutoLayer_Request.Exponent and edits a copy;
// OK runs AutoLayer_Check_Input (model/bodies/auto_layer.h) and only an accepted check writes the request.
// Cancel, Esc and the close box leave the request as it was. The dialog opens where the last property
// dialog was closed and stores its own frame there when it closes, by any path.
#pragma once

#include <QDialog>

#include <cstdint>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Dialog_AutoLayer : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_AutoLayer(QWidget* owner);

    QLabel* Picture() const { return picture_; }
    QGroupBox* Group() const { return group_; }
    QLabel* Label() const { return label_; }
    QLineEdit* Edit() const { return edit_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override; // Enter and OK: the check
    void reject() override; // Esc and Cancel

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Close(int result);

    std::int8_t exponent_ = 0; // the dialog's copy of n
    bool closed_ = false;
    QLabel* picture_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally over owner (the frame) on AutoLayer_Request: 1 after an accepted OK (the
// request's Exponent then holds the new n), 0 after Cancel or closing.
int AutoLayer_Dialog_Run(QWidget* owner);
