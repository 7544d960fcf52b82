// The contour-editing (AutoEdit) dialog in its two modes. The plain dialog edits the corner list of
// the work profile in a table (X, Y, corner radius and, in the wide table, the corner attributes),
// previews every change in the document window and writes the profile back on OK; for dies it also
// carries the number of heat-transfer elements. The heat-transfer dialog only sets that number for a
// three-dimensional project die: its table and corner commands stay disabled.
//
// The dialog is modeless and one at a time. Its logic lives in model/autoedit*.h; the dialog shows
// the table and forwards the commands.
#pragma once

#include "ui/common/inplace_grid.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Control identifiers; IDOK (1) and IDCANCEL (2) act as OK and Cancel.
constexpr int AUTOEDIT_ID_COLUMNS = 25920; // ">>"
constexpr int AUTOEDIT_ID_OK = 25921;
constexpr int AUTOEDIT_ID_CANCEL = 25922;
constexpr int AUTOEDIT_ID_INSERT = 25923;
constexpr int AUTOEDIT_ID_ADD = 25924;
constexpr int AUTOEDIT_ID_DELETE = 25925;
constexpr int AUTOEDIT_ID_DEFAULT = 25926;

// The corner table's cells: the texts shown, one row per corner. Columns 0 and 1 (hidden column and
// row number) are not editable; a committed cell goes through the model layer's cell commit. The
// table is the shared in-place grid; its edit state is mirrored into AutoEdit_Cell for the drawing.
class AutoEdit_Table_Model : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Fills the table from the work profile with the given headers (an empty list: no table).
    void Rebuild(const QStringList& headers);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QStringList headers_;
    std::vector<QStringList> cells_;
};

class AutoEdit_Dialog : public QDialog {
    Q_OBJECT
public:
    // The dialog for document record doc; heat selects the heat-transfer mode.
    AutoEdit_Dialog(std::int32_t doc, bool heat, QWidget* parent);
    // A dialog destroyed without closing (its parent went) leaves no open state behind.
    ~AutoEdit_Dialog() override;

    // A command of the dialog by its control identifier.
    void Command(int id);

    bool Heat_Mode() const { return heat_; }
    std::int32_t Doc() const { return doc_; }
    Inplace_Grid* Table() const { return table_; }
    AutoEdit_Table_Model* Table_Model() const { return model_; }
    QGroupBox* Group() const { return group_; }
    QPushButton* Button(int id) const;
    QLabel* Heat_Label() const { return heat_label_; }
    QLineEdit* Heat_Edit() const { return heat_edit_; }

    // Starts editing cell (row, column) of the table as a click on it does.
    void Start_Cell_Edit(int row, int column);

    // Esc of the dialog: Cancel.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Set_Texts();
    void Build_Table();
    void Lay_Out();
    void Set_Columns_Icon();
    void New_Corner(bool add);
    void Delete_Corner();
    void Default_Elements();
    int Selected_Row() const;

    std::int32_t doc_ = 0;
    bool heat_ = false;
    QGroupBox* group_ = nullptr;
    Inplace_Grid* table_ = nullptr;
    AutoEdit_Table_Model* model_ = nullptr;
    QPushButton* columns_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* default_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* heat_label_ = nullptr;
    QLineEdit* heat_edit_ = nullptr;
    QFrame* separator_ = nullptr;
};

// The model panel's openers. Model_Panel_Open_AutoEdit opens the plain dialog for document record
// doc (a project workpiece or die or a workspace model that is two-dimensional, Kind 4 or more): the
// work profile becomes a copy of the model. Model_Panel_Open_AutoEdit_Heat opens the heat-transfer
// dialog for a three-dimensional project model. When a dialog is open for the same document it is
// only shown again; one open for another document is closed first. Returns the dialog, nullptr when
// the document shows no model the dialog is for.
AutoEdit_Dialog* Model_Panel_Open_AutoEdit(std::int32_t doc, QWidget* parent);
AutoEdit_Dialog* Model_Panel_Open_AutoEdit_Heat(std::int32_t doc, QWidget* parent);

// The open AutoEdit dialog, nullptr while none is.
AutoEdit_Dialog* AutoEdit_Open_Dialog();
