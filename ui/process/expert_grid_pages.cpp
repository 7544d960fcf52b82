/*
 * Shows the expert integers or reals of the working record in a grid and writes each accepted edit
 * straight into it. One model and one base page serve both kinds, told apart by a flag; the
 * integer page adds the popup for the damage model. Painting reads through data, and an edit goes
 * through setData to the commit function for its kind, which may refuse it. Changes made outside
 * setData, by Default or the popup, must be followed by Refresh, so that the cells repaint and the
 * columns are measured again.
 */
#include "ui/process/expert_grid_pages.h"

#include "model/process/damage_constants.h"
#include "model/process/expert_param_rows.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/common/inplace_grid.h"
#include "ui/process/damage_constants_popup.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int VALUE_COLUMN = 0;
constexpr int DESCRIPTION_COLUMN = 1;

QString EXPERT_GRID_PAGES_Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The thirty rows of one grid, read from the working record on every paint, so a cell always shows
// the value stored.
class Expert_Grid_Model : public QAbstractTableModel {
public:
    Expert_Grid_Model(Process& work, bool two_d, bool integer, int language, Inplace_Grid* grid,
                      QObject* parent)
        : QAbstractTableModel(parent), work_(work), two_d_(two_d), integer_(integer), language_(language),
          grid_(grid) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // The table is flat: a valid parent is a cell, and cells have no rows below them.
        return parent.isValid() ? 0 : EXPERT_ROW_COUNT;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : 2;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        // Rows count from 0 in the view but from 1 in the text and commit functions. View row 29
        // is parameter 30, which is read from element 29 of the record's array.
        const int row = index.row() + 1, c = index.column();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::ToolTipRole: // a long damage-model name or description reads whole in its tip
            return c == VALUE_COLUMN ? EXPERT_GRID_PAGES_Q(Value_Text(row))
                                     : EXPERT_GRID_PAGES_Q(Description(row));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(c == VALUE_COLUMN ? Qt::AlignRight | Qt::AlignVCenter
                                                         : Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return Grid_Band_Background(index.row(), c);
        case Qt::ForegroundRole:
            return Grid_Band_Foreground(index.row(), c);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
        if (role == Qt::DisplayRole) {
            if (section == VALUE_COLUMN)
                return EXPERT_GRID_PAGES_Q(integer_ ? EXPERT_INT_HEADING : EXPERT_REAL_HEADING);
            if (section == DESCRIPTION_COLUMN) return EXPERT_GRID_PAGES_Q(EXPERT_DESCRIPTION_HEADING);
        }
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(section == VALUE_COLUMN ? Qt::AlignRight | Qt::AlignVCenter
                                                               : Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The damage model is chosen in its popup, never typed.
        const bool damage_row = integer_ && index.row() + 1 == EXPERT_DAMAGE_ROW;
        if (index.column() == VALUE_COLUMN && !damage_row) f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        // The flags are tested here as well, so the damage row refuses typed text even when
        // setData is called without an editor.
        if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
        const std::string typed = value.toString().toStdString();
        std::string refusal;
        if (integer_)
            Expert_Int_Commit(work_, index.row() + 1, typed, two_d_, language_, refusal);
        else
            Expert_Real_Commit(work_, index.row() + 1, typed, two_d_, language_, refusal);
        // Sent after a refusal too, so that the cell goes back to showing what the record holds.
        // The refusal is reported to the grid only after that.
        emit dataChanged(index, index);
        if (!refusal.empty() && grid_) grid_->Refuse_Cell(index.row(), index.column(), refusal);
        return refusal.empty();
    }

    void Refresh() { emit dataChanged(index(0, 0), index(EXPERT_ROW_COUNT - 1, columnCount() - 1)); }

private:
    // Takes the row counted from 1. The damage row is special only among the integers; the real
    // parameter with the same number is shown as a plain value.
    std::string Value_Text(int row) const {
        if (!integer_) return Expert_Real_Text(work_.Expert_R[row - 1]);
        if (row == EXPERT_DAMAGE_ROW) return Damage_Model_Name(work_.Expert_I[row - 1]);
        return Expert_Int_Text(work_.Expert_I[row - 1]);
    }
    std::string_view Description(int row) const {
        return integer_ ? Expert_Int_Description(row, two_d_) : Expert_Real_Description(row, two_d_);
    }

    Process& work_;
    bool two_d_;
    bool integer_;
    int language_;
    // The model does not own the grid. The guarded pointer turns null when the grid is deleted,
    // which setData tests before using it.
    QPointer<Inplace_Grid> grid_;
};

// ---------------------------------------------------------------------------------------------

Expert_Grid_Page::Expert_Grid_Page(Process& work, bool two_d, bool integer, int language, QWidget* parent)
    : QWidget(parent), work_(work), two_d_(two_d), language_(language) {
    // The grid is made before the model, because the model takes its pointer to report refusals.
    grid_ = new Inplace_Grid(this);
    model_ = new Expert_Grid_Model(work, two_d, integer, language, grid_, this);
    grid_->setModel(model_);
    grid_->Set_Key_Columns(VALUE_COLUMN, VALUE_COLUMN);
    QHeaderView* header = grid_->horizontalHeader();
    // Interactive lets the user drag the column, but only until the next Size_Columns, which sets
    // the width again on a resize or a refresh.
    header->setSectionResizeMode(VALUE_COLUMN, QHeaderView::Interactive);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    default_ = new QPushButton(EXPERT_GRID_PAGES_Q(Expert_Default_Label(language)), this);
    // Keeps Enter in the dialog from pressing this button and resetting the whole page.
    default_->setAutoDefault(false);
    // The lower limits of 40 and 22 keep the button usable when the shared dialog units are still
    // zero or very small.
    const int w = std::max<int>(Dialog_Placement.W, 40);
    const int h = std::max<int>(Menu_Height, 22);
    default_->setFixedSize(std::max(2 * w, default_->sizeHint().width()), h);
    connect(default_, &QPushButton::clicked, this, [this, integer] {
        // An open cell editor is finished first. Otherwise its text could be committed after the
        // reset and overwrite one of the defaults.
        grid_->Commit_Edit();
        if (integer)
            Expert_Int_Default(work_, two_d_);
        else
            Expert_Real_Default(work_, two_d_);
        Refresh();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(h);
    layout->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(default_);
    layout->addLayout(buttons);
    layout->addSpacing(0);
    setLayout(layout);
}

void Expert_Grid_Page::Refresh() {
    model_->Refresh();
    Size_Columns();
}

void Expert_Grid_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Size_Columns();
}

// Thirteen units across: the row number one, the value two, the description the rest, or as much as
// its longest line needs, which the grid then scrolls to.
void Expert_Grid_Page::Size_Columns() {
    // The scroll bar's width is set aside whether or not the bar is showing, so the columns do not
    // shift when it appears. A grid 554 wide with a frame of 1 and a bar of 16 leaves 536, which
    // makes a unit of 41.
    const int scroll = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    const int unit = std::max(1, (grid_->width() - 2 * grid_->frameWidth() - scroll) / 13);
    // "30" stands for the widest row number, so a narrow grid still shows the numbers whole.
    const int number = std::max(unit, grid_->fontMetrics().horizontalAdvance(QStringLiteral("30")) + 12);
    grid_->verticalHeader()->setFixedWidth(number);
    // The value column widens for the damage model's name, up to five units.
    int widest = 0;
    // Measures the same display text that the cells draw, so the damage row counts with its
    // model's name and not its number.
    for (int r = 0; r < model_->rowCount(); ++r)
        widest = std::max(
            widest, grid_->fontMetrics().horizontalAdvance(model_->index(r, VALUE_COLUMN).data().toString()));
    // With a unit of 41 the column stays between 82 and 205, however long the widest value is.
    const int value = std::clamp(widest + 16, 2 * unit, 5 * unit);
    grid_->setColumnWidth(VALUE_COLUMN, value);
    const int rest = grid_->width() - 2 * grid_->frameWidth() - scroll - number - value;
    // QTableView makes sizeHintForColumn protected while its base class has it public, hence the
    // cast. The call is virtual, so the table's own measurement still runs.
    const int longest = static_cast<const QAbstractItemView*>(grid_)->sizeHintForColumn(DESCRIPTION_COLUMN);
    grid_->setColumnWidth(DESCRIPTION_COLUMN, std::max(rest, longest));
}

Expert_Int_Page::Expert_Int_Page(Process& work, bool two_d, int language, QWidget* parent)
    : Expert_Grid_Page(work, two_d, true, language, parent) {
    setObjectName(QStringLiteral("Expert_Int_Page"));
    // The hook captures this page, which is the grid's parent, so the grid does not outlive what
    // the hook points to.
    Grid()->Set_Open_Hook([this](int row, int column) { return Open_Damage_Popup(row, column); });
}

// Returns true for the damage model's value cell even when the popup was cancelled, since the cell
// has been dealt with either way; any other cell gets false. The row counts from 0 here, hence the
// + 1.
bool Expert_Int_Page::Open_Damage_Popup(int row, int column) {
    if (row + 1 != EXPERT_DAMAGE_ROW || column != VALUE_COLUMN) return false;
    // Only a result of 1 means that the record has changed. The new name may be longer than the
    // old one, and Refresh also fits the column to it.
    if (Damage_Popup_Run(work_, language_, this) == 1) Refresh();
    return true;
}

Expert_Real_Page::Expert_Real_Page(Process& work, bool two_d, int language, QWidget* parent)
    : Expert_Grid_Page(work, two_d, false, language, parent) {
    setObjectName(QStringLiteral("Expert_Real_Page"));
}
