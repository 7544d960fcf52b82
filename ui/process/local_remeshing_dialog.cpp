/*
 * Edits a fixed table of values in place, in a modal dialog that ties a grid, a model and a
 * working record together. The model keeps one text per row; a committed cell goes through
 * setData() into the record and comes back as the text to show, and a refusal is passed on to the
 * grid. OK, Cancel and the close box all lead to Close(), which does its work once and releases
 * the shared Cell_Editor state if it belongs to this grid. The layout is done by hand in
 * resizeEvent().
 */
#include "ui/process/local_remeshing_dialog.h"

#include "model/process/local_remeshing_values.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/inplace_grid.h"
#include "ui/common/screen_place.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <array>

namespace {

constexpr int Local_Remeshing_Dialog_Margin = 5;
constexpr int Param_Width = 100;
constexpr int Column_Param = 0;
constexpr int Column_Description = 1;

int Local_Remeshing_Dialog_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Local_Remeshing_Dialog_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// The length is taken from the view, so the text need not end in a null character.
QString Local_Remeshing_Dialog_Text(Local_Remeshing_Text_Id id) {
    const std::string_view t = Local_Remeshing_Text(id, Language_Index);
    return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}

} // namespace

// The table as the grid shows it: the value cells hold texts (what the record held when the table
// was built, or what was typed since), the values themselves live in the working record.
class Local_Remeshing_Model : public QAbstractTableModel {
public:
    Local_Remeshing_Model(Local_Remesh& working, Inplace_Grid* grid, QObject* parent)
        : QAbstractTableModel(parent), working_(working), grid_(grid) {}

    // The table is flat: a cell has no children, so a valid parent has 0 rows, and likewise 0
    // columns below.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : LOCAL_REMESHING_ROWS;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : 2;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int r = index.row(), c = index.column();
        // The bands count the list's hidden first column: in rows 1-5, 11-15, 21-25 the descriptions
        // are tinted, in rows 6-10 and 16-20 the values.
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (c == Column_Param) return cells_[static_cast<std::size_t>(r)];
            return QString::fromUtf8(Local_Remeshing_Description(r).data());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue((c == Column_Param ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // The value column is passed as 1 and the description as 2, leaving 0 for the hidden
            // column.
            return Grid_Band_Background(r, c + 1);
        case Qt::ForegroundRole:
            return Grid_Band_Foreground(r, c + 1);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue((section == Column_Param ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        return Local_Remeshing_Dialog_Text(section == Column_Param ? LOCAL_REMESHING_TEXT_COLUMN_PARAM
                                                                   : LOCAL_REMESHING_TEXT_COLUMN_DESCRIPTION);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == Column_Param) f |= Qt::ItemIsEditable;
        return f;
    }

    // Local_Remeshing_Store() judges the typed text and hands back the text to show, which the
    // cell takes even when the value was refused. A false return after a refusal therefore does
    // not mean that the cell is unchanged.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid() || index.column() != Column_Param) return false;
        std::string shown, refusal;
        Local_Remeshing_Store(working_, index.row(), value.toString().toStdString(), shown, &refusal);
        cells_[static_cast<std::size_t>(index.row())] = QString::fromStdString(shown);
        emit dataChanged(index, index);
        // Reported last, once the cell has its text and the views have been told of it.
        if (!refusal.empty() && grid_) grid_->Refuse_Cell(index.row(), index.column(), refusal);
        return refusal.empty();
    }

    void Fill() {
        beginResetModel();
        for (int r = 0; r < LOCAL_REMESHING_ROWS; ++r)
            cells_[static_cast<std::size_t>(r)] =
                QString::fromStdString(Local_Remeshing_Value_Text(working_, r));
        endResetModel();
    }

private:
    // Held by reference, so the record must outlive the model.
    Local_Remesh& working_;
    // Turns null when the grid is destroyed, which can happen before the model goes, since the two
    // have different parents. setData() tests it for that reason.
    QPointer<Inplace_Grid> grid_;
    std::array<QString, LOCAL_REMESHING_ROWS> cells_;
};

Local_Remeshing_Dialog::Local_Remeshing_Dialog(Local_Remesh& working, QWidget* owner)
    : QDialog(owner), working_(working) {
    setObjectName(QStringLiteral("Dialog_Forming_Popup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);

    group_ = new QGroupBox(this);
    grid_ = new Inplace_Grid(group_);
    // The grid has to exist first, because the model keeps a pointer to it for reporting refusals.
    model_ = new Local_Remeshing_Model(working_, grid_, this);
    grid_->setModel(model_);
    grid_->Show_Row_Numbers(false);
    // First and last key column are the same, so the keys move between values and do not enter the
    // read-only descriptions.
    grid_->Set_Key_Columns(Column_Param, Column_Param);
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);
    // A click on a button ends the open cell first, as the focus leaving the cell does; Enter and Esc
    // alone leave the dialog open while a cell is edited.
    connect(ok_, &QPushButton::clicked, this, [this] {
        // Needed before accept(), which does nothing while a cell is open. If the cell stays open
        // after this call, so does the dialog.
        Cell_Editor_Commit();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Cancel commits too, so the working record may take the last typed value; the result 0 is
        // what tells the opener to drop it.
        Cell_Editor_Commit();
        reject();
    });

    // A client area of 5 cell widths + 50 by 21 rows, at the place of the last dialog closed.
    setFixedSize(5 * Local_Remeshing_Dialog_Unit_W() + 50, 21 * Local_Remeshing_Dialog_Unit_H());
    // The size is already fixed and the screen check follows the move, so the check works on the
    // final rectangle.
    Move_To_Last_Dialog_Place(this);
    Keep_On_Screen(this);

    // Both calls reach the widgets through the dialog's accessors, so they must come after the
    // group box, grid, model and buttons are made.
    Local_Remeshing_Texts(*this);
    Local_Remeshing_Fill(*this);
}

// Close() releases the shared state as well; this covers a dialog destroyed without being closed,
// which would leave Cell_Editor pointing to a dead grid.
Local_Remeshing_Dialog::~Local_Remeshing_Dialog() {
    if (Cell_Editor.Grid == grid_) Cell_Editor = Cell_Editor_State{};
}

bool Local_Remeshing_Dialog::Editing() const { return grid_->Editor() != nullptr; }

void Local_Remeshing_Dialog::accept() {
    if (!Editing()) Close(1);
}

void Local_Remeshing_Dialog::reject() {
    if (!Editing()) Close(0);
}

void Local_Remeshing_Dialog::closeEvent(QCloseEvent* event) {
    // The close box ends the dialog even under an open cell, without the work of OK.
    if (!closing_) {
        // Ends the open cell directly, since the way through reject() would be blocked by it.
        grid_->Commit_Edit();
        Close(0);
    }
    // Accepted without calling QDialog's handler, which would go through reject(). When the event
    // arrives while Close() is already at work, this is all that happens.
    event->accept();
}

void Local_Remeshing_Dialog::Close(int result) {
    // Nothing sets the flag back, so a dialog object serves for one run; Local_Remeshing_Proc()
    // makes a new one for each call.
    if (closing_) return;
    closing_ = true;
    // Taken before done() hides the window, while its frame is still in place.
    Record_Dialog_Frame(*this);
    if (Cell_Editor.Grid == grid_) Cell_Editor = Cell_Editor_State{};
    Set_Status_Text(std::string());
    done(result);
}

void Local_Remeshing_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    const int unit_w = Local_Remeshing_Dialog_Unit_W(), unit_h = Local_Remeshing_Dialog_Unit_H();
    // With h = 441 and a row of 21 the buttons start at 415. The group box then runs from y = 5
    // for 405 pixels and ends 5 pixels above them.
    const int buttons_top = h - Local_Remeshing_Dialog_Margin - unit_h;
    cancel_->setGeometry(w - Local_Remeshing_Dialog_Margin - unit_w, buttons_top, unit_w, unit_h);
    ok_->setGeometry(w - Local_Remeshing_Dialog_Margin - 2 * unit_w, buttons_top, unit_w, unit_h);
    group_->setGeometry(Local_Remeshing_Dialog_Margin, Local_Remeshing_Dialog_Margin,
                        w - 2 * Local_Remeshing_Dialog_Margin,
                        buttons_top - 2 * Local_Remeshing_Dialog_Margin);
    // The list 5 pixels in from the group's sides, below its title, down to 10 pixels above the buttons.
    const int list_top = std::max(15, group_->fontMetrics().height() + 4);
    // The top follows the title's font: a height of 20 gives 24, while a height of 10 gives the
    // floor of 15.
    grid_->setGeometry(Local_Remeshing_Dialog_Margin, list_top,
                       group_->width() - 2 * Local_Remeshing_Dialog_Margin,
                       group_->height() - list_top - Local_Remeshing_Dialog_Margin);
    // The values 100 pixels wide; the descriptions take the rest but for a vertical scroll bar.
    const int client = grid_->width() - 2 * grid_->frameWidth() -
                       grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    grid_->setColumnWidth(Column_Param, Param_Width);
    // The scroll bar's width is set aside whether or not it shows. A client width of 300 leaves
    // 200 here, and the minimum of 10 keeps a very narrow grid from giving a negative width.
    grid_->setColumnWidth(Column_Description, std::max(client - Param_Width, 10));
}

// Uses the language in force at the call. The column headings are not set here: the model looks
// them up each time headerData() is asked.
void Local_Remeshing_Texts(Local_Remeshing_Dialog& dialog) {
    dialog.setWindowTitle(Local_Remeshing_Dialog_Text(LOCAL_REMESHING_TEXT_CAPTION));
    dialog.Group()->setTitle(Local_Remeshing_Dialog_Text(LOCAL_REMESHING_TEXT_GROUP));
    dialog.OK_Button()->setText(Local_Remeshing_Dialog_Text(LOCAL_REMESHING_TEXT_OK));
    dialog.Cancel_Button()->setText(Local_Remeshing_Dialog_Text(LOCAL_REMESHING_TEXT_CANCEL));
}

void Local_Remeshing_Fill(Local_Remeshing_Dialog& dialog) {
    // An open cell is ended first, so that its text reaches the record before the rows are read
    // back from it.
    dialog.Grid()->Commit_Edit();
    dialog.Table_Model()->Fill();
}

// The working record may hold typed values even when 0 is returned, so the caller must go by the
// result.
int Local_Remeshing_Proc(QWidget* owner, Local_Remesh& working) {
    Local_Remeshing_Dialog dialog(working, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
