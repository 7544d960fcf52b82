// The two lists of the job monitor as item models over the job module (model/records/job_module.h),
// without widgets: the job list (one row per job: state icon, case name, overall and current progress,
// run time, size, analysis) and the detail list (path, message, size, start / end of the current job).
//
// Like the list controls they stand for, the models keep the texts written into their cells: a refresh
// rewrites only the cells whose Changed flag is set and never clears a flag (whoever changes the job
// sets the flags and clears them). The progress cells keep the percentage and whether the job had ended
// without success when they were written; the pane's delegate draws them as bars.
#pragma once

#include "model/records/job_module.h"
#include "ui/jobs/job_monitor_texts.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QImage>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <vector>

// The colours of the lists' cells, taken from the palette when the page is made.
struct Job_List_Colours {
    QColor Text = Qt::black;   // normal cells
    QColor Window = Qt::white; // normal cells' background
    QColor Current_Text = Qt::white;
    QColor Current_Back = QColor(0, 120, 215); // the current row's name, run time, size and analysis
    QColor Face = QColor(240, 240, 240);       // the detail list's background
};

// The text of a message that is no healthy state of the job.
constexpr QRgb JOB_MESSAGE_ALERT = qRgb(210, 30, 30);

// The roles of a progress cell (job list columns 3 and 4).
constexpr int JOB_PERCENT_ROLE = Qt::UserRole + 1;   // int, the percentage written
constexpr int JOB_BAR_ENDED_ROLE = Qt::UserRole + 2; // bool, the job had ended without success

// The 16 x 16 picture of a job state: 0 waiting (grey, three dots), 1 running (blue, three dots), 2
// finished (green, a check mark), 3 ended without success (red, "!"), 4 paused (magenta, a square); a
// null image for any other state.
QImage Job_State_Icon(int state);

class Job_Queue_Model : public QAbstractTableModel {
public:
    explicit Job_Queue_Model(JOB_Module& module, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The column titles in `language`, and the rows of a job already listed with all their texts;
    // the job's row becomes the current row.
    void Setup(std::int32_t language);
    // Appends rows up to the job count, rewrites the flagged columns of every row, and when rows were
    // added makes row 1 current (every flag set). Returns true when rows were added.
    bool Refresh();
    // Deletes every row.
    void Clear();
    // Row `row` (from 1) is drawn anew: its colours follow the current row.
    void Row_Changed(std::int32_t row);
    void Set_Colours(const Job_List_Colours& colours) { colours_ = colours; }

private:
    struct Row {
        std::array<QString, JOB_QUEUE_COLUMNS> Text;
        int Image = -1;
        std::array<int, 2> Percent{}; // overall, current
        std::array<bool, 2> Ended{};  // the bar's job had ended without success
    };
    void Write(Row& row, int flag);

    JOB_Module& module_;
    std::int32_t language_ = 0;
    std::vector<Row> rows_;
    Job_List_Colours colours_;
};

class Job_Detail_Model : public QAbstractTableModel {
public:
    explicit Job_Detail_Model(JOB_Module& module, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The row titles in `language`, the language of the values written from then on.
    void Setup(std::int32_t language);
    // Without a current row empties the values; otherwise rewrites the value of each flagged row:
    // the folder, the message (the program's own status words in the language), the long size
    // text, and the start and end times.
    void Refresh();
    void Set_Colours(const Job_List_Colours& colours) { colours_ = colours; }

private:
    void Write_Value(int row, const QString& text);

    JOB_Module& module_;
    std::array<QString, JOB_DETAIL_ROWS> titles_;
    std::array<QString, JOB_DETAIL_ROWS> values_;
    Job_List_Colours colours_;
    std::int32_t language_ = 0;
};
