// The centering tool's window: a modeless, fixed-size tool dialog with a picture of the chosen mode,
// the list of the three modes ("Center to Origin", "Axis to Y-Axis", "Plane to XY-Plane"), "&Preview"
// and "&Undo" in a group, and "&Apply", "&OK", "&Cancel" along the bottom. The behaviour is the
// widget-free tool of model/tools/centering_tool.h; the dialog sends it the buttons and mirrors its button
// states and mode. Picks reach the tool through the pick handler the dialog installs.
//
// "&OK" hands every pre-processing copy to the project, "&Cancel" and the title-bar close rebuild
// the copies from the project, so that no preview stays on screen that the project does not hold;
// Esc and Enter are "&Cancel" and "&OK". Texts are Korean with Language_Index 5, else English.
#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class Centering_Dialog : public QDialog {
    Q_OBJECT
public:
    // Control ids (IDOK 1 and IDCANCEL 2 act as OK and Cancel).
    enum : int {
        ID_PICTURE = 28101,
        ID_MODE_LIST = 28111,
        ID_SEPARATOR = 28121,
        ID_OK = 28131,
        ID_CANCEL = 28132,
        ID_APPLY = 28133,
        ID_PREVIEW = 28134,
        ID_UNDO = 28135,
        ID_GROUP = 28141,
    };

    explicit Centering_Dialog(QWidget* parent = nullptr);
    ~Centering_Dialog() override;

    // A command by control id, as the buttons and the list send it.
    void Command(int id);

    QComboBox* Mode_List() const { return list_; }
    QPushButton* Button(int id) const;
    QLabel* Picture() const { return picture_; }
    // Enables the buttons and shows the picture as the tool's state has them.
    void Show_State();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Set_Texts();
    void Place_Controls();
    // Stores the frame for the next dialog and goes.
    void Close_Window();

    QLabel* picture_ = nullptr;
    QComboBox* list_ = nullptr;
    QFrame* separator_ = nullptr;
    QGroupBox* group_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::int32_t shown_mode_ = -1;
    bool closing_ = false;
};

// The open centering dialog, nullptr when it is closed.
Centering_Dialog* Centering_Dialog_Current();

// The tool's sinks of the core: the buttons of the open dialog follow the tool's state, and the
// node picks of pick mode 6 go to the tool (Centering_Pick_Node). Installed once at start.
void Centering_Dialog_Sinks_Install();
