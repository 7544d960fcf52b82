/*
 * Presents the job record of a JOB_Module as two read-only tables. Write and Write_Value copy
 * texts from module_.Job into stored cells, and data() answers from those copies, except that the
 * current row and the alert colour are read from the module live. Setup supplies the language and
 * should come before the first Refresh, which then rewrites just the cells whose Changed flag is
 * set. Since views read the cells when signalled, a cell is stored before its dataChanged is sent.
 */
#include "ui/jobs/job_monitor_models.h"

#include "model/records/post_record.h"
#include "model/shell/program_texts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <string_view>

namespace {

// The length is passed along because a string_view need not end in a null character.
QString JOB_MONITOR_MODELS_Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Job list columns and the Changed flags that rewrite them.
constexpr int FLAG_OF_COLUMN[JOB_QUEUE_COLUMNS] = {-1,
                                                   JOB_CHANGED_ICON,
                                                   JOB_CHANGED_FILE,
                                                   JOB_CHANGED_OVERALL,
                                                   JOB_CHANGED_CURRENT,
                                                   JOB_CHANGED_RUN_TIME,
                                                   JOB_CHANGED_SIZE_ROW,
                                                   JOB_CHANGED_ANALYSIS};
// The order must match the switch in Job_Detail_Model::Refresh, or a flag would rewrite the wrong
// row.
constexpr int FLAG_OF_DETAIL_ROW[JOB_DETAIL_ROWS] = {JOB_CHANGED_PATH, JOB_CHANGED_MESSAGE,
                                                     JOB_CHANGED_SIZE_DETAILS, JOB_CHANGED_START_END};

} // namespace

QImage Job_State_Icon(int state) {
    static const QColor DISCS[] = {QColor(128, 128, 128), QColor(0, 70, 230), QColor(0, 160, 0),
                                   QColor(220, 0, 0), QColor(200, 0, 200)};
    // This test must come before DISCS is indexed, as the array has entries for 0 to 4 only.
    if (state < 0 || state > 4) return QImage();
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(DISCS[state]);
    // The half pixel inset keeps the smoothed edge of the disc inside the 16 x 16 image.
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setBrush(Qt::white);
    switch (state) {
    case 0:
    case 1:
        // The dots start at x 3, 7 and 11.
        for (int k = 0; k < 3; ++k) p.drawEllipse(QRectF(3 + 4 * k, 7, 2.2, 2.2));
        break;
    case 2: {
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 11), QPointF(12, 5)}));
    } break;
    case 3:
        p.fillRect(QRectF(7, 3, 2, 7), Qt::white);
        p.fillRect(QRectF(7, 11, 2, 2), Qt::white);
        break;
    case 4:
        p.fillRect(QRectF(5, 5, 6, 6), Qt::white);
        break;
    default:
        break;
    }
    return image;
}

// ---- Job list ----

Job_Queue_Model::Job_Queue_Model(JOB_Module& module, QObject* parent)
    : QAbstractTableModel(parent), module_(module) {}

int Job_Queue_Model::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows; columnCount follows the
    // same rule.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int Job_Queue_Model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : JOB_QUEUE_COLUMNS;
}

QVariant Job_Queue_Model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    const bool bar = column == 3 || column == 4;
    // Current_Row counts from 1 and model rows from 0, so model row 0 is current when Current_Row
    // is 1.
    const bool current = module_.List_State.Current_Row == index.row() + 1;
    // Only these columns take the highlight colours; the icon and the progress bars keep the
    // normal background.
    const bool value = column == 2 || column >= 5;
    switch (role) {
    case Qt::DisplayRole:
        return row.Text[static_cast<std::size_t>(column)];
    case Qt::DecorationRole:
        if (column == 1 && row.Image >= 0) return Job_State_Icon(row.Image);
        return {};
    case Qt::ForegroundRole:
        if (value && current) return colours_.Current_Text;
        return colours_.Text;
    case Qt::BackgroundRole:
        if (value && current) return colours_.Current_Back;
        return colours_.Window;
    case JOB_PERCENT_ROLE:
        // Columns 3 and 4 map to entries 0 and 1, overall and current.
        if (bar) return row.Percent[static_cast<std::size_t>(column - 3)];
        return {};
    case JOB_BAR_ENDED_ROLE:
        if (bar) return row.Ended[static_cast<std::size_t>(column - 3)];
        return {};
    default:
        return {};
    }
}

QVariant Job_Queue_Model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Titles are fetched on each request and not stored, so Setup only has to change language_ and
    // announce the header.
    return JOB_MONITOR_MODELS_Q(Job_Queue_Column_Title(section, language_));
}

// Rewrites the cell that belongs to one flag and sends no signal; the callers announce the change.
// The values come from module_.Job whichever row is passed in.
void Job_Queue_Model::Write(Row& row, int flag) {
    const Job_Record& job = module_.Job;
    switch (flag) {
    case JOB_CHANGED_ICON:
        // An unknown state is stored as -1, for which data() returns no picture.
        row.Image = job.RunState >= 0 && job.RunState <= 4 ? job.RunState : -1;
        break;
    case JOB_CHANGED_FILE:
        row.Text[2] = JOB_MONITOR_MODELS_Q(job.Case.View());
        break;
    case JOB_CHANGED_OVERALL:
    case JOB_CHANGED_CURRENT: {
        // For JOB_CHANGED_CURRENT k is 1, so the text goes to column 3 + 1 = 4.
        const std::size_t k = flag == JOB_CHANGED_OVERALL ? 0 : 1;
        const int percent = flag == JOB_CHANGED_OVERALL ? job.Overall : job.Current;
        row.Percent[k] = percent;
        // The ended state is recorded together with the percentage, so a change of RunState alone
        // does not alter the bar.
        row.Ended[k] = job.RunState == JOB_RUN_ENDED;
        row.Text[3 + k] = JOB_MONITOR_MODELS_Q(Job_Percent_Text(percent));
    } break;
    case JOB_CHANGED_RUN_TIME:
        row.Text[5] = JOB_MONITOR_MODELS_Q(Run_Time_Text(job.Elapsed.View(), language_));
        break;
    case JOB_CHANGED_SIZE_ROW:
        row.Text[6] = JOB_MONITOR_MODELS_Q(JOB_Size_Text(job.Job_Size, false));
        break;
    case JOB_CHANGED_ANALYSIS:
        row.Text[7] = JOB_MONITOR_MODELS_Q(Job_Analysis_Text(job.Analysis_Type, PST.Kind, language_));
        break;
    default:
        break;
    }
}

void Job_Queue_Model::Setup(std::int32_t language) {
    language_ = language;
    // Sent before the early return, so the titles change language even when there is no job to
    // list or the rows already exist.
    emit headerDataChanged(Qt::Horizontal, 0, JOB_QUEUE_COLUMNS - 1);
    if (module_.nJob <= 0 || module_.Job.State == JOB_STATE_NONE || !rows_.empty()) return;
    beginInsertRows(QModelIndex(), 0, module_.nJob - 1);
    rows_.resize(static_cast<std::size_t>(module_.nJob));
    for (Row& row : rows_) {
        // All columns are written whatever their flags say, and before endInsertRows, so a view
        // finds finished cells when it first reads the new rows.
        for (int column = 1; column < JOB_QUEUE_COLUMNS; ++column) Write(row, FLAG_OF_COLUMN[column]);
    }
    endInsertRows();
    // The job the pane opens with is the one its details and buttons are about.
    Job_Current_Row_Set(module_, 1);
}

bool Job_Queue_Model::Refresh() {
    // A negative job count is treated as an empty list.
    const int count = std::max(module_.nJob, 0);
    bool added = false;
    if (static_cast<int>(rows_.size()) < count) {
        beginInsertRows(QModelIndex(), static_cast<int>(rows_.size()), count - 1);
        // New rows start with empty texts. The loop below fills only the flagged columns, and the
        // others stay empty until a call finds their flag set.
        rows_.resize(static_cast<std::size_t>(count));
        endInsertRows();
        added = true;
    }
    // Rows are not removed here: if the count drops from 3 to 1, only row 1 is rewritten and the
    // other two stay until Clear.
    const int rows = std::min(count, static_cast<int>(rows_.size()));
    // Column 0 is skipped because its table entry is -1, which would index before the start of
    // Changed.
    for (int column = 1; column < JOB_QUEUE_COLUMNS && rows > 0; ++column) {
        const int flag = FLAG_OF_COLUMN[column];
        if (module_.Job.Changed[flag] == 0) continue;
        for (int r = 0; r < rows; ++r) Write(rows_[static_cast<std::size_t>(r)], flag);
        emit dataChanged(index(0, column), index(rows - 1, column));
    }
    if (added) {
        Job_Current_Row_Set(module_, 1);
        // When the highlight moves, both the row that loses it and the row that gains it must be
        // redrawn. Row_Changed ignores a previous row that is not in the list, such as 0.
        if (module_.List_State.Previous_Row != 1) {
            Row_Changed(module_.List_State.Previous_Row);
            Row_Changed(1);
        }
    }
    return added;
}

void Job_Queue_Model::Clear() {
    // With no rows the last index would be -1, which is not a valid range for beginRemoveRows.
    if (rows_.empty()) return;
    // Rows removed, not the model reset: a reset would give the header back its default sections.
    beginRemoveRows(QModelIndex(), 0, static_cast<int>(rows_.size()) - 1);
    rows_.clear();
    endRemoveRows();
}

void Job_Queue_Model::Row_Changed(std::int32_t row) {
    if (row < 1 || row > static_cast<int>(rows_.size())) return;
    // Row numbers from 1 become model indexes from 0, and the signal covers the full width of the
    // row.
    emit dataChanged(index(row - 1, 0), index(row - 1, JOB_QUEUE_COLUMNS - 1));
}

// ---- Detail list ----

Job_Detail_Model::Job_Detail_Model(JOB_Module& module, QObject* parent)
    : QAbstractTableModel(parent), module_(module) {}

int Job_Detail_Model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : JOB_DETAIL_ROWS;
}

int Job_Detail_Model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant Job_Detail_Model::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == 1) return titles_[row];
        if (column == 2) return values_[row];
        return {};
    case Qt::ForegroundRole:
        // The test uses the job's own message, since the stored value may be a translation. It
        // needs at least one job and affects only the value cell of the message row.
        if (column == 2 && row == 1 && module_.nJob >= 1 && !Job_Message_Is_Normal(module_.Job.Message))
            return QColor(JOB_MESSAGE_ALERT);
        return colours_.Text;
    case Qt::BackgroundRole:
        // Column 0, which has no text, keeps the window colour; titles and values lie on the face
        // colour.
        return column == 0 ? colours_.Window : colours_.Face;
    default:
        return {};
    }
}

void Job_Detail_Model::Setup(std::int32_t language) {
    language_ = language;
    for (int r = 0; r < JOB_DETAIL_ROWS; ++r)
        titles_[static_cast<std::size_t>(r)] = JOB_MONITOR_MODELS_Q(Job_Detail_Row_Title(r, language));
    // Only the title column is announced. Values already written keep their language until their
    // flag causes a rewrite.
    emit dataChanged(index(0, 1), index(JOB_DETAIL_ROWS - 1, 1));
}

void Job_Detail_Model::Write_Value(int row, const QString& text) {
    values_[static_cast<std::size_t>(row)] = text;
    emit dataChanged(index(row, 2), index(row, 2));
}

void Job_Detail_Model::Refresh() {
    const std::int32_t current = module_.List_State.Current_Row;
    if (current < 1 || current > module_.nJob) {
        // Only filled cells are emptied, so repeated refreshes without a current job send no
        // further signals.
        for (int r = 0; r < JOB_DETAIL_ROWS; ++r)
            if (!values_[static_cast<std::size_t>(r)].isEmpty()) Write_Value(r, QString());
        return;
    }
    const Job_Record& job = module_.Job;
    for (int r = 0; r < JOB_DETAIL_ROWS; ++r) {
        // The flag is only read, so the job list can act on the same flag whichever model
        // refreshes first.
        if (job.Changed[FLAG_OF_DETAIL_ROW[r]] == 0) continue;
        switch (r) {
        case 0:
            Write_Value(r, JOB_MONITOR_MODELS_Q(job.Folder.View()));
            break;
        case 1:
            Write_Value(r, JOB_MONITOR_MODELS_Q(Job_Message_Text(job.Message.View(), language_)));
            break;
        case 2:
            Write_Value(r, JOB_MONITOR_MODELS_Q(JOB_Size_Text(job.Job_Size, true)));
            break;
        default:
            // The separator is added even if a time is empty, so a job with a start but no end
            // time shows the start followed by " / ".
            Write_Value(r, JOB_MONITOR_MODELS_Q(job.Start_Time.View()) + " / " +
                               JOB_MONITOR_MODELS_Q(job.End_Time.View()));
            break;
        }
    }
}
