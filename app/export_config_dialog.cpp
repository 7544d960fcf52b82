#include "app/export_config_dialog.h"

#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "app/shell.h"
#include "base/message_box.h"
#include "model/post_view/export_steps.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"
#include "ui/common/typed_field_refusal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

std::function<bool()> Runner;

// The columns of the enabling table by export kind.
enum Column { MODEL_PICTURE, RESULT_PICTURE, MOVIE, DRAWING, TABLE };

Column Column_Of(std::int32_t kind) {
    if (kind < 1) return MODEL_PICTURE;
    if (kind == 11) return MOVIE;
    if (kind == 16) return DRAWING;
    // The CSV table (20) is no picture either: it takes the tables' column.
    if (kind == 17 || kind == 18 || kind == 19 || kind == 20) return TABLE;
    return RESULT_PICTURE;
}

// Whether the kind writes a picture: only then has it a picture size, background and view to set.
bool Writes_Picture(std::int32_t kind) {
    const Column c = Column_Of(kind);
    return c == MODEL_PICTURE || c == RESULT_PICTURE || c == MOVIE;
}

// The dialog's texts in the five languages (English, Chinese simplified and traditional, Japanese,
// Korean; nullptr where a language keeps the English), keyed by the English text.
constexpr const char* EXPORT_CONFIG_TEXTS[][5] = {
    {"File Export ...", "文件导出 ...", "文檔導出 ...", "ファイルのエクスポート ...", "파일 내보내기 ..."},
    {"Exports %1 Files...", "导出 %1 文件...", "導出 %1 文檔...", "%1 ファイルのエクスポート...",
     "%1 파일 내보내기..."},
    {"Exports Animated GIF File...", "导出 GIF 动画文件...", "導出 GIF 動畫文檔...",
     "アニメーション GIF ファイルのエクスポート...", "애니메이션 GIF 파일 내보내기..."},
    {"Exports Files...", "导出文件...", "導出文檔...", "ファイルのエクスポート...", "파일 내보내기..."},
    {"Image Size", "图像大小", "圖像大小", "画像サイズ", "이미지 크기"},
    {"Background Color", "背景颜色", "背景顏色", "背景色", "배경색"},
    {"Tra&nsparent", "透明(&N)", "透明(&N)", "透明(&N)", "투명(&N)"},
    {"Step Range", "步范围", "步範圍", "ステップ範囲", "스텝 범위"},
    {"All", "全部", "全部", "すべて", "전체"},
    {"Current", "当前", "當前", "現在", "현재"},
    {"Step IDs", "步号", "步號", "ステップ番号", "스텝 번호"},
    {"&Multiple of", "倍数(&M)", "倍數(&M)", "倍数(&M)", "배수(&M)"},
    {"Runtime", "播放时间", "播放時間", "再生時間", "재생 시간"},
    {"Plot Options", "绘图选项", "繪圖選項", "描画オプション", "그리기 옵션"},
    {"&Extended View", "扩展视图(&E)", "擴展視圖(&E)", "拡張ビュー(&E)", "확장 보기(&E)"},
    {"Hide &Title", "隐藏标题(&T)", "隱藏標題(&T)", "タイトルを隠す(&T)", "제목 숨기기(&T)"},
    {"Hide &Axis", "隐藏坐标轴(&A)", "隱藏座標軸(&A)", "座標軸を隠す(&A)", "축 숨기기(&A)"},
    {"Hide &Legend", "隐藏图例(&L)", "隱藏圖例(&L)", "凡例を隠す(&L)", "범례 숨기기(&L)"},
    {"Plot Only &Cutting Section", "只绘制截面(&C)", "只繪製截面(&C)", "断面のみ描画(&C)",
     "단면만 그리기(&C)"},
    {"Cutting Section Options", "截面选项", "截面選項", "断面オプション", "단면 옵션"},
    {"Line/Arc Appro&ximation", "直线/圆弧近似(&X)", "直線/圓弧近似(&X)", "直線/円弧近似(&X)",
     "직선/원호 근사(&X)"},
    {"&OK", "确定(&O)", "確定(&O)", nullptr, "확인(&O)"},
    {"&Cancel", "取消(&C)", "取消(&C)", "キャンセル(&C)", "취소(&C)"},
    {"Enter step IDs and/or step ID ranges,\r\nseparated by commas or spaces. \r\nFor example 1,3,5-12 or 1 "
     "3 5-12",
     "输入步号和/或步号范围，\r\n以逗号或空格分隔。\r\n例如 1,3,5-12 或 1 3 5-12",
     "輸入步號和/或步號範圍，\r\n以逗號或空格分隔。\r\n例如 1,3,5-12 或 1 3 5-12",
     "ステップ番号か範囲を\r\nカンマかスペースで区切って入力。\r\n例: 1,3,5-12 または 1 3 5-12",
     "스텝 번호와/또는 스텝 번호 범위를\r\n쉼표나 공백으로 구분하여 입력합니다.\r\n예: 1,3,5-12 또는 1 3 "
     "5-12"},
    {"including first & last step of stages", "包括各工步的第一步和最后一步", "包括各工步的第一步和最後一步",
     "各ステージの最初と最後を含む", "각 단의 처음과 마지막 스텝 포함"},
    {"White", "白色", "白色", "白", "흰색"},
    {"File >> Export >> Configuration", "文件 >> 导出 >> 设置", "文檔 >> 導出 >> 設定",
     "ファイル >> エクスポート >> 設定", "파일 >> 내보내기 >> 설정"},
    {"Invalid value for Step IDs", "步号的值无效", "步號的值無效", "ステップ番号の値が無効です",
     "스텝 번호 값이 잘못되었습니다"},
    {"Invalid value for Multiple", "倍数的值无效", "倍數的值無效", "倍数の値が無効です",
     "배수 값이 잘못되었습니다"},
    {"Invalid value for horizontal size", "水平尺寸的值无效", "水平尺寸的值無效", "横サイズの値が無効です",
     "가로 크기 값이 잘못되었습니다"},
    {"Invalid value for vertical size", "垂直尺寸的值无效", "垂直尺寸的值無效", "縦サイズの値が無効です",
     "세로 크기 값이 잘못되었습니다"},
    {"Horizontal size", "水平尺寸", "水平尺寸", "横サイズ", "가로 크기"},
    {"Vertical size", "垂直尺寸", "垂直尺寸", "縦サイズ", "세로 크기"},
    {"The picture can be at most %1 \u00d7 %1 pixels: the off-screen picture it is drawn in holds no more.",
     "图像最大为 %1 \u00d7 %1 像素：绘制它的离屏图像容纳不下更多。",
     "圖像最大為 %1 \u00d7 %1 像素：繪製它的離屏圖像容納不下更多。",
     "画像は最大 %1 \u00d7 %1 ピクセルです。描画先のオフスクリーン画像にそれ以上は収まりません。",
     "그림은 최대 %1 \u00d7 %1 픽셀입니다. 그림을 그리는 오프스크린 그림에 더 들어가지 않습니다."},
};

// A text of the table in the interface language, as UTF-8; a text it does not hold as it stands.
std::string Export_Config_Text(std::string_view english) {
    return std::string(Language_Text_Of(EXPORT_CONFIG_TEXTS, english, Language_Index));
}
QString Export_Config_Q(std::string_view english) {
    return QString::fromStdString(Export_Config_Text(english));
}

QString Title_Of(std::int32_t kind) {
    const auto files = [](const char* format) {
        return QString::fromStdString(Text_Fill(Export_Config_Text("Exports %1 Files..."), {format}));
    };
    switch (std::abs(kind)) {
    case 1:
        return files("BMP");
    case 2:
        return files("JPG");
    case 3:
        return files("GIF");
    case 11:
        return Export_Config_Q("Exports Animated GIF File...");
    case 16:
        return files("DXF");
    case 17:
        return files("STL");
    case 18:
        return files("TXT");
    case 19:
        return files("DAT");
    default:
        return Export_Config_Q("Exports Files...");
    }
}

// What the step-ID field takes, as its help says it.
constexpr const char* STEP_ID_HELP =
    "Enter step IDs and/or step ID ranges,\r\nseparated by commas or spaces. \r\n"
    "For example 1,3,5-12 or 1 3 5-12";

void Error_Box(const char* text) {
    MsgBox_Set_Text(MsgBox.Text, Export_Config_Text(text));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

// A typed text the dialog cannot take: the notice in the status line, the same words in a box (a
// refusal is never told in the status line alone), then the focus back on the field.
// `how`, when given, says what the field takes.
void Refuse_Typed(QLineEdit* field, const char* text, const char* how = nullptr) {
    Set_Status_Text(Export_Config_Text(text));
    std::string box = Export_Config_Text(text);
    if (how) {
        std::string said = Export_Config_Text(how);
        for (std::size_t p = said.find("\r\n"); p != std::string::npos; p = said.find("\r\n", p + 1))
            said.erase(p + 1, 1);
        box += "\r\r" + said;
    }
    MsgBox_Set_Text(MsgBox.Text, box);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
    field->setFocus();
    field->selectAll();
}

std::string Text_Of(const QLineEdit* field) { return field->text().left(260).toStdString(); }

const Typed_Range PICTURE_SIDE = Typed_Whole(1, EXPORT_PICTURE_MAX_SIDE);

// A typed whole number into `to`; a text that is no whole number in the range is refused with a
// message naming the field, the focus goes back to it and `to` keeps its value.
bool Read_Whole(QLineEdit* field, const char* name, const Typed_Range& range, std::int32_t& to) {
    const std::string shown_name = Export_Config_Text(name);
    const Typed_Number v = Typed_Number_Read(Text_Of(field), {shown_name.c_str(), range}, Language_Index);
    if (!v) {
        Typed_Field_Refuse(field, v.Refusal);
        return false;
    }
    to = Typed_Whole_Value(v);
    return true;
}

// The movie rule: an animated GIF of exactly one step becomes a single picture.
void Movie_Rule(File_Names_Module& f) {
    if (f.Step_Select == 11 && Export_Marked_Count(f.Step_Flag) == 1) f.Step_Select = -3;
}

} // namespace

Export_Config_Dialog::Export_Config_Dialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Dialog_File_Export");
    setWindowTitle(Export_Config_Q("File Export ..."));
    setModal(true);

    size_box_ = new QGroupBox(Export_Config_Q("Image Size"));
    Size_List = new QComboBox;
    X_Label = new QLabel("&X:");
    Y_Label = new QLabel("&Y:");
    X_Field = new QLineEdit;
    Y_Field = new QLineEdit;
    X_Label->setBuddy(X_Field);
    Y_Label->setBuddy(Y_Field);
    auto* size_grid = new QGridLayout(size_box_);
    size_grid->addWidget(Size_List, 0, 0, 1, 2);
    size_grid->addWidget(X_Label, 1, 0);
    size_grid->addWidget(X_Field, 1, 1);
    size_grid->addWidget(Y_Label, 2, 0);
    size_grid->addWidget(Y_Field, 2, 1);

    background_box_ = new QGroupBox(Export_Config_Q("Background Color"));
    Background_List = new QComboBox;
    Transparent = new QCheckBox(Export_Config_Q("Tra&nsparent"));
    auto* background_grid = new QVBoxLayout(background_box_);
    background_grid->addWidget(Background_List);
    background_grid->addWidget(Transparent);
    background_grid->addStretch();

    step_box_ = new QGroupBox(Export_Config_Q("Step Range"));
    All = new QRadioButton(Export_Config_Q("All"));
    Current = new QRadioButton(Export_Config_Q("Current"));
    Step_IDs = new QRadioButton(Export_Config_Q("Step IDs"));
    Multiple = new QRadioButton(Export_Config_Q("&Multiple of"));
    Step_ID_Field = new QLineEdit;
    Multiple_Field = new QLineEdit;
    Multiple_Field->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), Multiple_Field));
    step_help_ = new QPlainTextEdit;
    multiple_help_ = new QPlainTextEdit;
    // Tall enough for their whole text (the step help wraps to four lines in the dialog's column):
    // no scroll bar hides a part of it.
    for (auto [help, lines] : {std::pair{step_help_, 4}, std::pair{multiple_help_, 1}}) {
        help->setReadOnly(true);
        help->setFrameShape(QFrame::NoFrame);
        help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        help->setFixedHeight(lines * fontMetrics().lineSpacing() +
                             2 * static_cast<int>(help->document()->documentMargin()) + 2);
    }
    auto* step_grid = new QGridLayout(step_box_);
    step_grid->addWidget(All, 0, 0);
    step_grid->addWidget(Current, 0, 1);
    step_grid->addWidget(Step_IDs, 1, 0);
    step_grid->addWidget(Step_ID_Field, 1, 1);
    step_grid->addWidget(step_help_, 2, 0, 1, 2);
    step_grid->addWidget(Multiple, 3, 0);
    step_grid->addWidget(Multiple_Field, 3, 1);
    step_grid->addWidget(multiple_help_, 4, 0, 1, 2);

    runtime_box_ = new QGroupBox(Export_Config_Q("Runtime"));
    Runtime_Field = new QLineEdit;
    sec_label_ = new QLabel("sec");
    auto* runtime_row = new QHBoxLayout(runtime_box_);
    runtime_row->addWidget(Runtime_Field);
    runtime_row->addWidget(sec_label_);

    plot_box_ = new QGroupBox(Export_Config_Q("Plot Options"));
    Extended_View = new QCheckBox(Export_Config_Q("&Extended View"));
    Hide_Title = new QCheckBox(Export_Config_Q("Hide &Title"));
    Hide_Axis = new QCheckBox(Export_Config_Q("Hide &Axis"));
    Hide_Legend = new QCheckBox(Export_Config_Q("Hide &Legend"));
    Cutting_Section = new QCheckBox(Export_Config_Q("Plot Only &Cutting Section"));
    auto* plot_column = new QVBoxLayout(plot_box_);
    for (QCheckBox* box : {Extended_View, Hide_Title, Hide_Axis, Hide_Legend, Cutting_Section})
        plot_column->addWidget(box);
    plot_column->addStretch();

    cut_box_ = new QGroupBox(Export_Config_Q("Cutting Section Options"));
    Line_Arc = new QCheckBox(Export_Config_Q("Line/Arc Appro&ximation"));
    auto* cut_column = new QVBoxLayout(cut_box_);
    cut_column->addWidget(Line_Arc);

    auto* ok = new QPushButton(Export_Config_Q("&OK"));
    auto* cancel = new QPushButton(Export_Config_Q("&Cancel"));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // Two columns of equal width, as the dialog has always been laid out.
    auto* grid = new QGridLayout(this);
    grid->addWidget(size_box_, 0, 0);
    grid->addWidget(background_box_, 0, 1);
    grid->addWidget(step_box_, 1, 0);
    grid->addWidget(plot_box_, 1, 1);
    grid->addWidget(runtime_box_, 2, 0);
    grid->addWidget(cut_box_, 2, 1);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(ok, &QPushButton::clicked, this, &Export_Config_Dialog::accept);
    connect(cancel, &QPushButton::clicked, this, &Export_Config_Dialog::reject);
    connect(Size_List, &QComboBox::currentIndexChanged, this, [this] { Size_Changed(); });
    connect(X_Field, &QLineEdit::editingFinished, this, [this] { Width_Typed(); });
    for (QRadioButton* radio : {All, Current, Step_IDs, Multiple})
        connect(radio, &QRadioButton::clicked, this, [this] { Radio_Clicked(); });

    Show_And_Enable();
}

Export_Config_Dialog::~Export_Config_Dialog() = default;

void Export_Config_Dialog::Show_And_Enable() {
    const std::int32_t kind = File_Names.Step_Select;
    Cutting_Section->setVisible(std::abs(kind) == 16);
    setWindowTitle(Title_Of(kind));

    const Column c = Column_Of(kind);
    const bool gif = std::abs(kind) == 3;
    const bool picture_like = Writes_Picture(kind);
    // The group frames hold their controls here, so a frame stays enabled and only its controls
    // follow the table (a disabled frame would disable every control in it).
    for (QWidget* w :
         {static_cast<QWidget*>(Size_List), static_cast<QWidget*>(X_Field), static_cast<QWidget*>(Y_Field),
          static_cast<QWidget*>(Background_List), static_cast<QWidget*>(Extended_View)})
        w->setEnabled(picture_like);
    X_Label->setEnabled(true);
    Y_Label->setEnabled(true);
    Transparent->setEnabled(c == MOVIE || ((c == MODEL_PICTURE || c == RESULT_PICTURE) && gif));
    for (QWidget* w : {static_cast<QWidget*>(All), static_cast<QWidget*>(Current),
                       static_cast<QWidget*>(Step_IDs), static_cast<QWidget*>(Multiple),
                       static_cast<QWidget*>(Step_ID_Field), static_cast<QWidget*>(step_help_),
                       static_cast<QWidget*>(Multiple_Field), static_cast<QWidget*>(multiple_help_)})
        w->setEnabled(c != MODEL_PICTURE);
    for (QWidget* w : {static_cast<QWidget*>(Runtime_Field), static_cast<QWidget*>(sec_label_)})
        w->setEnabled(c == MOVIE);
    for (QWidget* w : {static_cast<QWidget*>(Hide_Title), static_cast<QWidget*>(Hide_Axis),
                       static_cast<QWidget*>(Hide_Legend)})
        w->setEnabled(c != TABLE);
    Cutting_Section->setEnabled(c == DRAWING);
    Line_Arc->setEnabled(false);

    Export_Config_Fill();
    Set_Status_Text(Export_Config_Text("File >> Export >> Configuration"));
}

void Export_Config_Dialog::Export_Config_Fill() {
    // Only reads: the settings change on an accepted OK alone.
    const File_Names_Module& f = File_Names;
    step_help_->setPlainText(Export_Config_Q(STEP_ID_HELP));
    multiple_help_->setPlainText(Export_Config_Q("including first & last step of stages"));

    // The fields show the size the picture is written at: the window's viewport (its width rounded
    // as the writer rounds it), or the listed entry's size.
    current_width_ = f.Picture_Width;
    current_height_ = f.Picture_Height;
    Show_Size(current_width_, current_height_);
    {
        const QSignalBlocker block(Size_List);
        Size_List->clear();
        for (int i = 0; i < EXPORT_IMAGE_SIZE_COUNT; ++i)
            Size_List->addItem(QString::fromStdString(Export_Image_Size_Text(i, Language_Index)));
        Size_List->setCurrentIndex(f.Image_Size >= 0 && f.Image_Size < EXPORT_IMAGE_SIZE_COUNT ? f.Image_Size
                                                                                               : -1);
    }
    Size_Changed();

    Background_List->clear();
    // The current view's background, in the words of the size list's first entry.
    Background_List->addItems(
        {QString::fromStdString(Export_Image_Size_Text(EXPORT_IMAGE_SIZE_CURRENT, Language_Index)),
         Export_Config_Q("White")});
    const std::int32_t stored_background = f.Background == 0 ? 1 : f.Background;
    const int background = std::abs(stored_background) - 1;
    Background_List->setCurrentIndex(background >= 0 && background <= 1 ? background : -1);
    Transparent->setChecked(stored_background < 0);

    QRadioButton* radio = All;
    if (f.Step_Select < 0) {
        radio = Current;
    } else if (f.Step_Range == 1) {
        radio = f.Step_Select == 11 ? All : Current;
    } else if (f.Step_Range == 2) {
        radio = Step_IDs;
        Step_ID_Field->setText(QString::fromStdString(std::string(f.Step_ID.View())));
    } else if (f.Step_Range == 3) {
        radio = Multiple;
        Multiple_Field->setText(QString::number(f.Step_Multiple));
    }
    radio->setChecked(true);
    Radio_Clicked();

    auto tick = [](QCheckBox* box, std::int32_t value, std::int32_t ticked, std::int32_t cleared) {
        if (value == ticked)
            box->setChecked(true);
        else if (value == cleared)
            box->setChecked(false);
    };
    tick(Extended_View, f.Extended_View, 1, 0);
    tick(Hide_Title, f.Show_Title, 0, 1);
    tick(Hide_Axis, f.Show_Axis, 0, 1);
    tick(Hide_Legend, f.Show_Legend, 0, 1);
    tick(Cutting_Section, f.Cut_Only, 1, 0);
    tick(Line_Arc, f.Line_Arc, 1, 0);

    if (f.File_Kind == 11) Runtime_Field->setText(QString::number(f.Run_Time));
}

void Export_Config_Dialog::Show_Size(std::int64_t width, std::int64_t height) {
    X_Field->setText(QString::number(Export_Picture_Written_Width(width)));
    Y_Field->setText(QString::number(height));
}

void Export_Config_Dialog::Size_Changed() {
    const int index = Size_List->currentIndex();
    // A typed size for a picture only: a kind that writes none keeps the fields greyed, whatever
    // entry the list kept from an earlier picture export.
    const bool user =
        (index == EXPORT_IMAGE_SIZE_USER || index < 0) && Writes_Picture(File_Names.Step_Select);
    for (QWidget* w : {static_cast<QWidget*>(X_Label), static_cast<QWidget*>(Y_Label),
                       static_cast<QWidget*>(X_Field), static_cast<QWidget*>(Y_Field)})
        w->setEnabled(user);
    // The fields show the size a chosen entry writes; a typed size starts from the one shown.
    std::int32_t width = 0, height = 0;
    if (Export_Image_Size(index, width, height))
        Show_Size(width, height);
    else if (index == EXPORT_IMAGE_SIZE_CURRENT)
        Show_Size(current_width_, current_height_);
}

void Export_Config_Dialog::Width_Typed() {
    // A typed width that the writer would round is shown rounded; other texts wait for OK's check.
    const Typed_Number v = Typed_Number_Read(Text_Of(X_Field), {"", PICTURE_SIDE}, Language_Index);
    if (v) X_Field->setText(QString::number(Export_Picture_Written_Width(Typed_Whole_Value(v))));
}

void Export_Config_Dialog::Radio_Clicked() {
    Step_ID_Field->setEnabled(Step_IDs->isChecked());
    Multiple_Field->setEnabled(Multiple->isChecked());
}

bool Export_Config_Dialog::Export_Config_Apply() {
    // Every field goes into a copy first; the settings take it only when all of them passed.
    File_Names_Module f = File_Names;
    // A kind that writes no picture keeps the picture size as it stands, unread and unchecked.
    const bool picture = Writes_Picture(f.Step_Select);
    if (picture) f.Image_Size = Size_List->currentIndex();

    std::int32_t width = 0, height = 0;
    if (picture && Export_Image_Size(f.Image_Size, width, height)) {
        f.Picture_Width = width;
        f.Picture_Height = height;
    } else if (picture && f.Image_Size == EXPORT_IMAGE_SIZE_USER) {
        // A typed size is a whole number of pixels that the off-screen picture can hold.
        if (!Read_Whole(X_Field, "Horizontal size", PICTURE_SIDE, f.Picture_Width) ||
            !Read_Whole(Y_Field, "Vertical size", PICTURE_SIDE, f.Picture_Height))
            return false;
        // What is written, as the field shows it.
        f.Picture_Width = static_cast<std::int32_t>(Export_Picture_Written_Width(f.Picture_Width));
        Show_Size(f.Picture_Width, f.Picture_Height);
    }
    // "Current View" keeps the viewport size the export dialog set before opening.

    if (All->isChecked() || Current->isChecked() || Step_IDs->isChecked() || Multiple->isChecked()) {
        const std::int32_t n = PST.Step.nStep > 0 ? PST.Step.nStep : 0;
        f.Step_Flag.Free();
        if (n > 0) {
            f.Step_Flag.Alloc(n);
            for (std::int32_t i = 1; i <= n; ++i) f.Step_Flag(i) = 0;
        }
        if (All->isChecked()) {
            for (std::int32_t i = 1; i <= n; ++i) f.Step_Flag(i) = 1;
            f.Step_Range = 0;
        } else if (Current->isChecked()) {
            if (PST.Step.Current >= 1 && PST.Step.Current <= n) f.Step_Flag(PST.Step.Current) = 1;
            Movie_Rule(f);
            f.Step_Range = 1;
        } else if (Step_IDs->isChecked()) {
            const std::string text = Text_Of(Step_ID_Field);
            if (text.empty() || !Export_Mark_Step_IDs(text, n, f.Step_Flag)) {
                for (std::int32_t i = 1; i <= n; ++i) f.Step_Flag(i) = 0;
                Refuse_Typed(Step_ID_Field, "Invalid value for Step IDs", STEP_ID_HELP);
                return false;
            }
            Movie_Rule(f);
            f.Step_ID.Set(text);
            const std::string_view kept = f.Step_ID.View();
            if (kept.size() < sizeof f.Step_ID.C) f.Step_ID.C[kept.size()] = '\0';
            f.Step_Range = 2;
        } else {
            std::int32_t m = 0;
            if (!Export_First_Number(Text_Of(Multiple_Field), m) || m == 0) {
                Refuse_Typed(Multiple_Field, "Invalid value for Multiple");
                return false;
            }
            Export_Mark_Multiple(n, m, PST.Step.Stage_Word, f.Step_Flag);
            Movie_Rule(f);
            f.Step_Multiple = m;
            f.Step_Range = 3;
        }
    } else {
        f.Step_Range = 0;
    }

    f.Background = (Background_List->currentIndex() + 1) * (Transparent->isChecked() ? -1 : 1);
    f.Extended_View = Extended_View->isChecked() ? 1 : 0;
    f.Show_Title = Hide_Title->isChecked() ? 0 : 1;
    f.Show_Axis = Hide_Axis->isChecked() ? 0 : 1;
    f.Show_Legend = Hide_Legend->isChecked() ? 0 : 1;
    f.Cut_Only = Cutting_Section->isChecked() ? 1 : 0;
    f.Line_Arc = Line_Arc->isChecked() ? 1 : 0;

    if (picture && f.Picture_Width < 1) {
        Error_Box("Invalid value for horizontal size");
        return false;
    }
    if (picture && f.Picture_Height < 1) {
        Error_Box("Invalid value for vertical size");
        return false;
    }
    if (picture &&
        (f.Picture_Width > EXPORT_PICTURE_MAX_SIDE || f.Picture_Height > EXPORT_PICTURE_MAX_SIDE)) {
        Error_Box(Export_Picture_Too_Large_Text().c_str());
        return false;
    }
    if (f.File_Kind == 11 && !Read_Whole(Runtime_Field, "Runtime", Typed_Whole(1), f.Run_Time)) return false;
    File_Names = std::move(f);
    return true;
}

std::string Export_Picture_Too_Large_Text() {
    return Text_Fill(
        Export_Config_Text("The picture can be at most %1 \u00d7 %1 pixels: the off-screen picture "
                           "it is drawn in holds no more."),
        {std::to_string(EXPORT_PICTURE_MAX_SIDE)});
}

void Export_Config_Dialog::Closing() { Set_Status_Text(std::string()); }

void Export_Config_Dialog::accept() {
    if (!Export_Config_Apply()) return;
    Closing();
    QDialog::accept();
}

void Export_Config_Dialog::reject() {
    Closing();
    QDialog::reject();
}

bool Dialog_File_Export() {
    if (Runner) return Runner();
    QWidget* frame = Frame();
    Export_Config_Dialog dialog(frame);
    // The designed size, six cells wide and sixteen rows high, or what the controls need where that
    // is more.
    const QSize designed(6 * Dialog_Placement.W + 10, 16 * std::max<int>(Menu_Height, 22));
    dialog.resize(designed.expandedTo(dialog.sizeHint()));
    Center_Window_Over(&dialog, frame);
    return dialog.exec() == QDialog::Accepted;
}

void Set_Export_Config_Runner(std::function<bool()> runner) { Runner = std::move(runner); }
