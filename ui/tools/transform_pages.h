// The Translation, Rotation and Mirror pages of the positioner: one widget per page, ready to sit in
// the positioner's tab widget, and a small host that holds the three in a tab widget of its own.
//
// A page has its option list, a Pick button that switches transform picking on, its point table
// (ui/tools/transform_point_table.h), the apply button ("&Move", "&Rotation", "&Mirror") and "&Undo"; the
// Rotation page also the angle box with its label "Angle" and unit " °". The pages differ only in
// their page number, their options and the apply text:
//   Move   1: "Displacement", "2-Point" (starts on "2-Point")
//   Rotate 2: "X-Axis", "Y-Axis", "Z-Axis", "2-Point" (starts on "2-Point")
//   Mirror 3: "XY-Plane", "YZ-Plane", "ZX-Plane", "3-Point" (starts on "3-Point")
// Texts are Korean with Language_Index 5 and English for every other index.
//
// Choosing another option makes it the page word (Transform_Mode), rebuilds the table, empties the
// point set and switches picking on; choosing the active one changes nothing. The apply and undo
// buttons run Transform_Apply and Transform_Undo (model/tools/model_transform_apply.h); "&Undo" is enabled
// only on the page whose apply was the last. Esc on a page asks its host to close.
//
// While pages exist they are the model's page sinks: the undo buttons and the table of the active
// page (the low half of Transform_Mode) follow the point set.
#pragma once

#include <QIcon>
#include <QWidget>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Transform_Point_Table;

// The Pick button's picture (an arrow pointing at a vertex), drawn in code.
QIcon Positioner_Pick_Icon();

class Transform_Page : public QWidget {
    Q_OBJECT
public:
    // page: 1 Move, 2 Rotate, 3 Mirror. The page starts on its initial option with picking on and
    // "&Undo" disabled.
    explicit Transform_Page(std::int32_t page, QWidget* parent = nullptr);
    ~Transform_Page() override;

    std::int32_t Page() const { return page_; }
    QComboBox* Option_Box() const { return options_; }
    QPushButton* Pick_Button() const { return pick_; }
    QPushButton* Apply_Button() const { return apply_; }
    QPushButton* Undo_Button() const { return undo_; }
    QLineEdit* Angle_Edit() const { return angle_; }
    QLabel* Angle_Label() const { return angle_label_; }
    QLabel* Unit_Label() const { return unit_label_; }
    Transform_Point_Table* Table() const { return table_; }

    // The option list's choice as the page word, the table and the point set follow (nothing when it
    // is already the page word).
    void Option_Changed();
    // Picking on for the transform points (Pick, an option change, a cell edit begun): with the page's
    // tab widget on tab t (0 to 2) the page word becomes (t + 1, this page's option).
    void Arm_Picking();
    // The texts of the current language.
    void Set_Texts();

signals:
    // Esc reached the page: the positioner closes.
    void Close_Requested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Lay_Out();
    void Show_Table_State();

    std::int32_t page_;
    QComboBox* options_ = nullptr;
    QPushButton* pick_ = nullptr;
    QLabel* angle_label_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QLabel* unit_label_ = nullptr;
    Transform_Point_Table* table_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* undo_ = nullptr;
};

// The page of a page number while it exists, nullptr otherwise.
Transform_Page* Transform_Page_Of(std::int32_t page);

// The pages' sinks of the core (Transform_Set_Page_Sinks): the undo button and the point table of
// the page that is open, nothing while none is. Installed once at start.
void Transform_Page_Sinks_Install();

// The three pages in a tab widget ("Translation", "Rotation", "Mirror"): changing the tab shows the
// other page, empties the point set and switches picking on for it. Esc on a page closes the host.
class Transform_Pages_Host : public QWidget {
    Q_OBJECT
public:
    explicit Transform_Pages_Host(QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return tabs_; }
    Transform_Page* Page(int tab) const; // tab 0 to 2

private:
    void Tab_Changed(int tab);

    QTabWidget* tabs_ = nullptr;
    Transform_Page* pages_[3] = {};
};
