#include "ui/tools/t3d_convert_dialog.h"

#include "base/message_box.h"
#include "files/project_save.h"
#include "jobs/analysis_launch.h"
#include "model/post_view/t3d_convert_names.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_sinks.h"
#include "model/shell/display_state.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "model/tree/analysis_case_names.h"
#include "platform/hooks.h"
#include "platform/qt/window_keys.h"
#include "ui/common/screen_place.h"
#include "ui/common/typed_field_refusal.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// The geometric tolerance below which an angle counts as zero.
constexpr double ANGLE_TOLERANCE = 4.5341508325691393e-13;

constexpr int T3D_PICTURE_WIDTH = 110, T3D_PICTURE_HEIGHT = 120;

enum T3D_Text {
    T3D_CONVERT_DIALOG_CAPTION,
    SOURCE_GROUP,
    TARGET_GROUP,
    VALUES_GROUP,
    NAME,
    PATH,
    SEGMENTS,
    T3D_CONVERT_DIALOG_ANGLE,
    RUN,
    CLOSE,
    T3D_TEXT_COUNT
};

constexpr const char* T3D_CONVERT_DIALOG_TEXTS[T3D_TEXT_COUNT][2] = {
    {"Convert 2D to 3D...", "이차원 결과를 삼차원 결과로 변환"},
    {"2D File Information", "이차원 파일 정보"},
    {"3D File Information", "삼차원 파일 정보"},
    {"Segments && Angle", "분할개수 && 각도"},
    {" Name", " 이름"},
    {" Path", " 경로"},
    {" Segments", " 분할개수"},
    {" Angle", " 각도"},
    {"&Run", "실행(&R)"},
    {"&Close", "취소(&C)"},
};

// The dialog's own texts: Korean in Korean, English otherwise; Chinese and Japanese keep the texts
// the dialog was drawn with, whose caption begins with a blank.
QString Text(T3D_Text id) {
    if (Language_Index == LANGUAGE_KOREAN) return QString::fromUtf8(T3D_CONVERT_DIALOG_TEXTS[id][1]);
    const bool drawn = Language_Index == LANGUAGE_CHINESE_SIMPLIFIED ||
                       Language_Index == LANGUAGE_CHINESE_TRADITIONAL || Language_Index == LANGUAGE_JAPANESE;
    return QString::fromUtf8(drawn && id == T3D_CONVERT_DIALOG_CAPTION ? " " : "") +
           QString::fromUtf8(T3D_CONVERT_DIALOG_TEXTS[id][0]);
}

// A field's name as its label shows it, for the messages that refuse its entry.
std::string Field_Name(T3D_Text id) { return Text(id).trimmed().toStdString(); }

QString T3D_CONVERT_DIALOG_Q(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}

int T3d_Convert_Dialog_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int T3d_Convert_Dialog_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// The open 2-D project's result file, unless a 3-D analysis is open.
void Propose_Source(T3D_Files_Record& f) {
    const std::int16_t kind = static_cast<std::int16_t>(PRJ.Info.Type & 0xFFFF);
    if (kind == 3 || kind == -3) return;
    const File_Name_Entry& result = File_Names.Table[PROJECT_OPEN_TABLE][PROJECT_RESULT_ENTRY];
    const std::string_view name = result.Name.View();
    if (T3D_Source_Stem(name).empty()) return;
    if (name.find_first_of("/\\") != std::string_view::npos) {
        T3D_Store_Path(name, f.Source_Name, f.Source_Folder);
    } else {
        T3D_Files_Set(f.Source_Name, name);
        T3D_Files_Set(f.Source_Folder, result.Folder.View());
    }
    T3D_Derive_Names(f);
}

// The dialog's picture: a 2-D half section beside its axis, turned about the axis into a 3-D sector of
// a few segments, so the user sees what the segments and the angle mean.
QPixmap T3D_Picture() {
    QPixmap picture(T3D_PICTURE_WIDTH, T3D_PICTURE_HEIGHT);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge(40, 60, 110), face(150, 180, 225), side(110, 145, 205);

    // The half section and its axis, above.
    QPen axis(QColor(210, 30, 30), 1.5, Qt::DashDotLine);
    p.setPen(axis);
    p.drawLine(QPointF(20, 4), QPointF(20, 50));
    p.setPen(QPen(edge, 1.2));
    p.setBrush(face);
    p.drawRect(QRectF(22, 14, 26, 28));

    // The turn, an arrow from the section to the sector.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    QPainterPath turn;
    turn.moveTo(58, 26);
    turn.cubicTo(80, 20, 92, 34, 88, 52);
    p.drawPath(turn);
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygonF({QPointF(84, 50), QPointF(92, 50), QPointF(88, 58)}));

    // The sector below: the section turned through the angle in three segments, seen from above and
    // in front; the far segment is drawn first.
    const QPointF centre(18, 92);
    const double inner = 6, outer = 34, height = 26;
    const int segments = 3;
    const double sweep = 1.6; // radians, about the centre line of the view
    auto at = [&](double r, double a, double z) {
        return QPointF(centre.x() + 2.6 * r * std::cos(a) * 0.9, centre.y() - r * std::sin(a) * 0.6 - z);
    };
    p.setPen(QPen(edge, 1.0));
    for (int k = segments - 1; k >= 0; --k) {
        const double a0 = -sweep / 2 + sweep * k / segments, a1 = -sweep / 2 + sweep * (k + 1) / segments;
        p.setBrush(side);
        p.drawPolygon(QPolygonF({at(outer, a0, 0), at(outer, a1, 0), at(outer, a1, height), at(outer, a0, height)}));
        p.setBrush(face);
        p.drawPolygon(
            QPolygonF({at(inner, a0, height), at(outer, a0, height), at(outer, a1, height), at(inner, a1, height)}));
    }
    const double near = -sweep / 2;
    p.setBrush(face.darker(108));
    p.drawPolygon(
        QPolygonF({at(inner, near, 0), at(outer, near, 0), at(outer, near, height), at(inner, near, height)}));
    p.setPen(axis);
    p.drawLine(QPointF(centre.x(), centre.y() + 24), QPointF(centre.x(), centre.y() - height - 22));
    return picture;
}

} // namespace

T3D_Convert_Dialog::T3D_Convert_Dialog(T3D_File_Chooser chooser, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      chooser_(std::move(chooser)) {
    setWindowTitle(Text(T3D_CONVERT_DIALOG_CAPTION));
    source_group_ = new QGroupBox(Text(SOURCE_GROUP), this);
    target_group_ = new QGroupBox(Text(TARGET_GROUP), this);
    values_group_ = new QGroupBox(Text(VALUES_GROUP), this);
    const T3D_Text label_texts[6] = {NAME, PATH, NAME, PATH, SEGMENTS, T3D_CONVERT_DIALOG_ANGLE};
    for (int i = 0; i < 6; ++i) labels_[i] = new QLabel(Text(label_texts[i]), this);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Bitmap_Tool_T3D"));
    picture_->setPixmap(T3D_Picture());
    source_name_ = new QLineEdit(this);
    source_path_ = new QLineEdit(this);
    target_name_ = new QLineEdit(this);
    target_path_ = new QLineEdit(this);
    for (QLineEdit* e : {source_name_, source_path_, target_path_}) e->setReadOnly(true);
    target_name_->setMaxLength(260);
    segments_ = new QLineEdit(this);
    angle_ = new QLineEdit(this);
    angle_unit_ = new QComboBox(this);
    angle_unit_->addItem(QString::fromUtf8("°"));
    source_button_ = new QPushButton(QStringLiteral("..."), this);
    target_button_ = new QPushButton(QStringLiteral("..."), this);
    run_ = new QPushButton(Text(RUN), this);
    close_ = new QPushButton(Text(CLOSE), this);
    run_->setDefault(true);
    for (QPushButton* b : {source_button_, target_button_, close_}) b->setAutoDefault(false);

    connect(source_button_, &QPushButton::clicked, this, &T3D_Convert_Dialog::Choose_Source);
    connect(target_button_, &QPushButton::clicked, this, &T3D_Convert_Dialog::Choose_Target);
    connect(run_, &QPushButton::clicked, this, &T3D_Convert_Dialog::accept);
    connect(close_, &QPushButton::clicked, this, &T3D_Convert_Dialog::reject);

    const int w = 6 * T3d_Convert_Dialog_Unit_W() + 20, h = 6 * T3d_Convert_Dialog_Unit_H() + 145;
    setFixedSize(w, h);
    if (parent) {
        const QRect f = parent->window()->frameGeometry();
        move(f.center().x() - w / 2, f.center().y() - h / 2);
    }
    Keep_On_Screen(this);

    // Every opening starts from cleared names and proposes the open project's result.
    work_ = T3D_Files;
    T3D_Files_Clear(work_);
    Propose_Source(work_);
    Show_Names();
    segments_stored_ = std::max(T3D_Files.Segments, 1);
    segments_shown_ = std::to_string(static_cast<long long>(segments_stored_));
    angle_shown_ = Forming_Real_Text(T3D_Files.Angle);
    segments_->setText(T3D_CONVERT_DIALOG_Q(segments_shown_));
    angle_->setText(T3D_CONVERT_DIALOG_Q(angle_shown_));
    Lay_Out();
}

void T3D_Convert_Dialog::Show_Names() {
    auto trimmed = [](std::string_view t) { return T3D_CONVERT_DIALOG_Q(t).trimmed(); };
    source_name_->setText(trimmed(work_.Source_Name.View()));
    source_path_->setText(trimmed(work_.Source_Folder.View()));
    target_name_->setText(trimmed(work_.Target_Name.View()));
    target_path_->setText(trimmed(work_.Target_Folder.View()));
}

void T3D_Convert_Dialog::Choose_Source() {
    T3D_File_Request request;
    request.Title = Program_Text(TEXT_OPEN_FILES_TITLE);
    request.Filter_Label =
        Forming_Text("2D Simulation Files (*.q2dsrf)", "이차원 해석 파일 (*.q2dsrf)").toStdString();
    request.Pattern = "*.q2dsrf;*.srf";
    request.Extension = "q2dsrf";
    if (work_.Source_Chosen == 1)
        Split_Dialog_Path(std::string(work_.Source_Folder.View()) + std::string(work_.Source_Name.View()),
                          request.Name, request.Folder);
    Set_Status_Text("File >> Open");
    const std::string path = chooser_ ? chooser_(request) : std::string();
    Set_Status_Text("");
    if (path.empty()) return;
    T3D_Store_Path(path, work_.Source_Name, work_.Source_Folder);
    work_.Source_Chosen = 1;
    T3D_Derive_Names(work_);
    Show_Names();
}

void T3D_Convert_Dialog::Choose_Target() {
    T3D_File_Request request;
    request.Save = true;
    request.Title = Program_Text(TEXT_SAVE_AS_TITLE);
    request.Filter_Label =
        Forming_Text("3D Simulation Files (*.q3dsrf)", "삼차원 해석 파일 (*.q3dsrf)").toStdString();
    request.Pattern = "*.q3dsrf";
    request.Extension = "q3dsrf";
    if (work_.Target_Chosen == 1)
        Split_Dialog_Path(std::string(work_.Target_Folder.View()) + std::string(work_.Target_Name.View()),
                          request.Name, request.Folder);
    const std::string path = chooser_ ? chooser_(request) : std::string();
    Set_Status_Text("");
    if (path.empty()) return;
    T3D_Store_Path(path, work_.Target_Name, work_.Target_Folder);
    work_.Target_Chosen = 1;
    Show_Names();
}

bool T3D_Convert_Dialog::Check() {
    // The refusals stand over the dialog, wherever the user has moved it.
    const MsgBox_Owned_By over_the_dialog(Window_Key_Of(this));
    T3D_Files_Record next = work_;
    const std::string source = source_name_->text().toStdString();
    if (const std::string refusal = T3D_Source_Refusal(source, next.Source_Folder.View()); !refusal.empty()) {
        Typed_Field_Refuse(source_name_, refusal);
        return false;
    }
    T3D_Files_Set(next.Source_Name, source);

    const std::string target = target_name_->text().trimmed().toStdString();
    if (const std::string refusal = T3D_Target_Refusal(target, next.Target_Folder.View()); !refusal.empty()) {
        Typed_Field_Refuse(target_name_, refusal);
        return false;
    }
    T3D_Files_Set(next.Target_Name, T3D_Target_Name(target));

    double segments = 0, angle = 0;
    if (segments_->text().trimmed().isEmpty()) {
        Typed_Field_Refuse(segments_,
                           Forming_Text("Enter Segments...!", "분할개수를 입력하십시오...!").toStdString());
        return false;
    }
    const Typed_Number s =
        Typed_Number_Read(segments_->text().toStdString(), segments_shown_, segments_stored_,
                          {Field_Name(SEGMENTS), Typed_Any_Whole()}, Language_Index);
    if (!s) {
        Typed_Field_Refuse(segments_, s.Refusal);
        return false;
    }
    // A negative count is taken as its size; none, or more than a count holds, is too small.
    segments = std::abs(s.Value);
    if (segments < 1 || segments > std::numeric_limits<std::int32_t>::max()) {
        Typed_Field_Refuse(
            segments_, Forming_Text("Too Small Segments...!", "분할개수가 너무 작습니다...!").toStdString());
        return false;
    }
    if (angle_->text().trimmed().isEmpty()) {
        Typed_Field_Refuse(angle_, Forming_Text("Enter Angle...!", "각도를 입력하십시오...!").toStdString());
        return false;
    }
    const Typed_Number a =
        Typed_Number_Read(angle_->text().toStdString(), angle_shown_, T3D_Files.Angle,
                          {Field_Name(T3D_CONVERT_DIALOG_ANGLE), Typed_Any()}, Language_Index);
    if (!a) {
        Typed_Field_Refuse(angle_, a.Refusal);
        return false;
    }
    angle = a.Value;
    if (std::abs(angle) < ANGLE_TOLERANCE) {
        Typed_Field_Refuse(angle_,
                           Forming_Text("Too Small Angle...!", "각도가 너무 작습니다...!").toStdString());
        return false;
    }

    next.Segments = static_cast<std::int32_t>(segments);
    next.Angle = angle;
    T3D_Files = next;
    return true;
}

void T3D_Convert_Dialog::accept() {
    if (!Check()) return;
    std::int32_t ok = 0;
    T3D_Convert_Launch(ok);
    QDialog::accept();
}

void T3D_Convert_Dialog::done(int result) {
    Set_Status_Text("");
    PRJ_Tree_Reactivate();
    QDialog::done(result);
}

void T3D_Convert_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

void T3D_Convert_Dialog::Lay_Out() {
    const int W = T3d_Convert_Dialog_Unit_W(), H = T3d_Convert_Dialog_Unit_H();
    const int L = 5, T = 5, R = width() - 5, B = height() - 5;
    auto place = [](QWidget* w, int x, int y, int width, int height) { w->setGeometry(x, y, width, height); };
    place(source_group_, L, T, R - L, 3 * H);
    place(labels_[0], L + 5, T + 15, 110, H);
    place(source_name_, L + 115, T + 15, R - L - H - 120, H);
    place(source_button_, R - H - 5, T + 15, H, H);
    place(labels_[1], L + 5, T + H + 15, 110, H);
    place(source_path_, L + 115, T + H + 15, R - L - 120, H);
    place(target_group_, L, T + 3 * H + 5, R - L, 3 * H);
    place(labels_[2], L + 5, T + 3 * H + 20, 110, H);
    place(target_name_, L + 115, T + 3 * H + 20, R - L - H - 120, H);
    place(target_button_, R - H - 5, T + 3 * H + 20, H, H);
    place(labels_[3], L + 5, T + 4 * H + 20, 110, H);
    place(target_path_, L + 115, T + 4 * H + 20, R - L - 120, H);
    place(picture_, L, T + 6 * H + 10, T3D_PICTURE_WIDTH, T3D_PICTURE_HEIGHT);
    place(values_group_, L + 115, T + 6 * H + 10, R - L - 115, B - T - 7 * H - 15);
    place(labels_[4], L + 120, T + 6 * H + 25, W, H);
    place(segments_, L + W + 120, T + 6 * H + 25, R - L - 2 * W - 125, H);
    place(labels_[5], L + 120, T + 7 * H + 25, W, H);
    place(angle_, L + W + 120, T + 7 * H + 25, R - L - 2 * W - 125, H);
    place(angle_unit_, R - W - 5, T + 7 * H + 25, W, H);
    place(run_, R - 2 * W, B - H, W, H);
    place(close_, R - W, B - H, W, H);
}

void T3D_Convert_Dialog_Run(QWidget* owner, T3D_File_Chooser chooser) {
    T3D_Convert_Dialog dialog(std::move(chooser), owner);
    dialog.exec();
}
