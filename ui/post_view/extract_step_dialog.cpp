/*
 * Lets the user pick one row of a step list and returns its number as the dialog's result code.
 * The constructor creates the controls without a layout manager, Fill puts in the texts, and
 * Lay_Out places everything from a width unit and a row height. Buttons, Enter, Esc and the close
 * box all lead to Command, which works out the result and calls done. There the frame is recorded
 * and the status text cleared, once, before QDialog ends the loop. The result is a row number and
 * not an accepted or rejected code, so callers must use the returned value.
 */
#include "ui/post_view/extract_step_dialog.h"

#include "model/post_view/extract_step_list.h"
#include "model/post_view/post_view_texts.h"
#include "model/shell/display_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

// Width unit of the layout, also the width of the OK and Cancel buttons. The fallback keeps the
// dialog usable while no positive unit has been set.
int Extract_Step_Dialog_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Extract_Step_Dialog_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// A file that holds no step is not offered by the import; should the dialog get no rows all the
// same, it says why rather than show a bare list. English, Chinese (Simplified), Chinese
// (Traditional), Japanese, Korean.
constexpr const char* EXTRACT_STEP_EMPTY_TEXT[5] = {
    "The result file holds no step to choose.",
    "结果文件中没有可选择的步骤。",
    "結果檔案中沒有可選擇的步驟。",
    "結果ファイルに選択できるステップがありません。",
    "결과 파일에 선택할 스텝이 없습니다.",
};

// The dialog's texts in the interface language; the dialog was given them in English only.
QString Extract_Step_Dialog_Text(const char* english, const char* korean) {
    return QString::fromStdString(Post_View_Text(english, korean, Language_Index));
}

} // namespace

Extract_Step_Dialog::Extract_Step_Dialog(const std::vector<Extract_Step_Row>& rows,
                                         const Extract_Step_File& file, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Dialog_SRF"));
    setModal(true);

    file_group_ = new QGroupBox(Extract_Step_Dialog_Text("File information", "파일 정보"), this);
    result_group_ =
        new QGroupBox(Extract_Step_Dialog_Text("Simulation result information", "해석 결과 정보"), this);
    name_label_ = new QLabel(Extract_Step_Dialog_Text("  Name", "  이름"), this);
    path_label_ = new QLabel(Extract_Step_Dialog_Text("  Path", "  경로"), this);
    name_ = new QLineEdit(this);
    path_ = new QLineEdit(this);
    name_->setReadOnly(true);
    path_->setReadOnly(true);
    browse_ = new QPushButton(QStringLiteral("..."), this);
    // The button is for show only: it stays disabled and nothing is connected to it.
    browse_->setEnabled(false);
    browse_->setAutoDefault(false);

    list_ = new QTableWidget(0, 3, this);
    list_->setObjectName(QStringLiteral("SRF_Steps"));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(true);
    list_->setWordWrap(false);
    list_->verticalHeader()->hide();
    // The rows follow the font with 4 pixels to spare, but never drop below 18: a font height of
    // 20 gives 24, one of 12 gives 18.
    list_->verticalHeader()->setDefaultSectionSize(std::max(18, list_->fontMetrics().height() + 4));
    QHeaderView* header = list_->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    const QString titles[3] = {QStringLiteral("# ID "), Extract_Step_Dialog_Text("# Step", "# 스텝"),
                               Extract_Step_Dialog_Text("# Stage", "# 단")};
    const int widths[3] = {50, 150, 150};
    for (int c = 0; c < 3; ++c) {
        list_->setHorizontalHeaderItem(c, new QTableWidgetItem(titles[c]));
        list_->setColumnWidth(c, widths[c]);
    }

    empty_ = new QLabel(
        QString::fromStdString(std::string(Language_Text(EXTRACT_STEP_EMPTY_TEXT, Language_Index))), this);
    empty_->setObjectName(QStringLiteral("SRF_Empty_Note"));
    empty_->setWordWrap(true);
    empty_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ok_ = new QPushButton(Extract_Step_Dialog_Text("&OK", "확인(&O)"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(Extract_Step_Dialog_Text("&Cancel", "취소(&C)"), this);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { Command(ID_OK); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command(ID_CANCEL); });

    setWindowTitle(Extract_Step_Dialog_Text(" Extract workpiece from simulation result file)",
                                            " 해석 결과 파일에서 소재 추출"));
    Fill(rows, file);
    // Qt holds back the resize event of a window that is not shown yet, so Lay_Out is called
    // directly to place the controls now. The size has to be fixed first, because Lay_Out works
    // from rect().
    setFixedSize(Client_Size(Extract_Step_Dialog_Unit_W(), Extract_Step_Dialog_Unit_H()));
    Lay_Out();
    const std::int32_t* r = Dialog_Placement.Rect;
    move(r[0], r[1]);
    Keep_On_Screen(this);
}

QSize Extract_Step_Dialog::Client_Size(int unit_width, int row_height) {
    // With a unit of 80 and a row height of 21 this gives 512 by 455 pixels.
    return {6 * unit_width + 32, 20 * row_height + 35};
}

void Extract_Step_Dialog::Fill(const std::vector<Extract_Step_Row>& rows, const Extract_Step_File& file) {
    name_->setText(QString::fromStdString(file.Name));
    path_->setText(QString::fromStdString(file.Folder));
    // Going through zero rows deletes the old cells, which the table owns, so nothing of an
    // earlier list remains.
    list_->setRowCount(0);
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const std::string* texts[3] = {&rows[i].Id, &rows[i].Step, &rows[i].Stage};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(*texts[c]));
            item->setTextAlignment(Qt::AlignCenter);
            list_->setItem(i, c, item);
        }
    }
    empty_->setVisible(rows.empty());
}

void Extract_Step_Dialog::Lay_Out() {
    const int f = Extract_Step_Dialog_Unit_W();
    const int h = Extract_Step_Dialog_Unit_H();
    const QRect r = rect().adjusted(5, 5, -5, -5);
    // QRect::right and bottom name the last pixel inside, so 1 is added to get the outer edges.
    // For a client area of 512 by 455 the margins of 5 leave left and top at 5, right at 507 and
    // bottom at 450.
    const int right = r.right() + 1;
    const int bottom = r.bottom() + 1;
    file_group_->setGeometry(r.left(), r.top(), r.width(), 3 * h);
    const int result_top = r.top() + 3 * h + 10;
    // The box ends 5 pixels short of the button column. With a unit of 80 it runs from 5 to 422,
    // and the buttons begin at 427.
    result_group_->setGeometry(r.left(), result_top, right - f - 5 - r.left(), bottom - result_top);
    const int list_top = r.top() + 4 * h + 5;
    list_->setGeometry(r.left() + 5, list_top, right - f - 10 - (r.left() + 5), bottom - 5 - list_top);
    name_label_->setGeometry(r.left() + 5, r.top() + h - 5, 50, h);
    path_label_->setGeometry(r.left() + 5, r.top() + 2 * h - 5, 50, h);
    // The field stops where the browse button starts: with a row height of 21 and right at 507,
    // both meet at 481. The path field below has no button and runs on to 502.
    name_->setGeometry(r.left() + 55, r.top() + h - 5, right - h - r.left() - 60, h);
    path_->setGeometry(r.left() + 55, r.top() + 2 * h - 5, right - r.left() - 60, h);
    browse_->setGeometry(right - h - 5, r.top() + h - 5, h, h);
    // OK starts four rows above the bottom edge and Cancel two, which leaves one row height free
    // between them and one below Cancel.
    ok_->setGeometry(right - f, bottom - 4 * h, f, h);
    cancel_->setGeometry(right - f, bottom - 2 * h, f, h);
    // The note lies on the list's first rows, below its header.
    const QRect list_rect = list_->geometry();
    // The width is held at 0 or more, so a very narrow list cannot give the note a negative size.
    empty_->setGeometry(list_rect.left() + 8, list_rect.top() + h + 8, std::max(0, list_rect.width() - 16),
                        3 * h);
    // The note and the list are siblings, so without this the list could cover the note.
    empty_->raise();
    // The group boxes stay behind the controls that lie on them.
    result_group_->lower();
    file_group_->lower();
}

void Extract_Step_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

void Extract_Step_Dialog::Command(int id) {
    // Both the standard Windows ids and the dialog's own control numbers are taken; any other id
    // does nothing.
    if (id == IDOK || id == ID_OK) {
        // -1 stands for no selection. The lowest row is taken, though the list's single-selection
        // mode allows one at most.
        int first = -1;
        if (const QItemSelectionModel* s = list_->selectionModel()) {
            const QModelIndexList selected = s->selectedRows();
            for (const QModelIndex& index : selected)
                if (first < 0 || index.row() < first) first = index.row();
        }
        // Qt counts rows from 0 and the result counts from 1, so the third row, index 2, ends the
        // dialog with 3. OK without a selection ends it with 0, just as Cancel does.
        done(Extract_Step_Choice(first, list_->rowCount()));
        return;
    }
    if (id == IDCANCEL || id == ID_CANCEL) done(0);
}

void Extract_Step_Dialog::done(int result) {
    // The flag keeps the frame and status text from being handled twice if done is called again.
    if (!closed_) {
        closed_ = true;
        Record_Dialog_Frame(*this);
        Set_Status_Text(std::string());
    }
    // QDialog emits accepted for 1 and rejected for 0; a result of 2 or more brings only finished.
    QDialog::done(result);
}

std::int32_t Extract_WPCS_From_Result(QWidget* owner, const std::vector<Extract_Step_Row>& rows,
                                      const Extract_Step_File& file) {
    Extract_Step_Dialog dialog(rows, file, owner);
    // exec returns the number given to done, hence the row itself. The dialog copied the texts
    // into its cells while it was built, so it keeps no hold on rows or file.
    return dialog.exec();
}
