#include "app/file_toolbar.h"

#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/shell.h"
#include "app/toolbars.h"
#include "app/window_keys.h"
#include "model/shell_settings.h"
#include "platform/hooks.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

std::int32_t Toolbar_Export_Exists = 0;

namespace {

const Toolbar_Tip FILE_TIPS[] = {
    {1, "New", "새로 만들기", "新規にファイルを作成", "新建", "新建"},
    {2, "Open", "열기", "指定したファイルを開く", "打开", "打開"},
    {3, "Close", "닫기", "現在のファイルを閉じる", "关闭", "關閉"},
    {4, "Save", "저장", "現在のファイルを上書き保存", "保存", "保存"},
    {5, "Import", "불러오기", "インポート", "输入", "輸入"},
    {6, "Export", "내 보내기", "エクスポート", "输出", "輸出"},
};

QPointer<QDialog> export_picker;

// The export picker as far as the program has it: a small tool window that the Export button shows
// and brings back, closed by its close box, Esc or with the other tool dialogs. It offers no export
// formats yet, and says so.
class Export_Picker : public QDialog {
public:
    explicit Export_Picker(QWidget* owner) : QDialog(owner, Qt::Tool) {
        setObjectName("Dialog_Toolbar_Export");
        setWindowTitle(QStringLiteral("Export"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("No export formats are available yet."), this));
        Toolbar_Export_Exists = 1;
        auto command = [this](int id) {
            if (id == IDCANCEL) close();
        };
        Modeless_Dialogs[MODELESS_TOOLBAR_EXPORT] = {1, this, command};
    }
    ~Export_Picker() override { Mark_Closed(); }
    void reject() override {
        Mark_Closed();
        QDialog::reject();
        deleteLater();
    }

private:
    void Mark_Closed() {
        if (export_picker != this && !export_picker.isNull()) return; // a newer picker took over
        export_picker = nullptr;
        Toolbar_Export_Exists = 0;
        Modeless_Dialogs[MODELESS_TOOLBAR_EXPORT] = Modeless_Dialog_Slot{};
    }
};

} // namespace

std::int32_t Toolbar_File_Command(std::int32_t id) {
    switch (id) {
    case FILE_BUTTON_NEW:
        return 1110;
    case FILE_BUTTON_OPEN:
        return 1120;
    case FILE_BUTTON_CLOSE:
        return 2130;
    case FILE_BUTTON_SAVE:
        return 2140;
    case FILE_BUTTON_IMPORT:
        return 2191;
    default:
        return 0;
    }
}

std::string Toolbar_File_Tip(std::int32_t id, std::int32_t language) {
    return Toolbar_Tip_Text(FILE_TIPS, static_cast<int>(std::size(FILE_TIPS)), id, language);
}

void Toolbar_File_Fill(Toolbar_Handle toolbar) {
    // Image, identifier; a separator after Save and after Export. Every entry starts greyed.
    const std::int32_t entries[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {-1, 0}, {4, 5}, {5, 6}, {-1, 0}};
    for (const auto& e : entries) {
        Toolbar_Button b;
        b.Picture = e[0] < 0 ? 0 : e[0];
        b.Id = e[1];
        b.State = BUTTON_INDETERMINATE;
        b.Style = e[0] < 0 ? BUTTON_STYLE_SEPARATOR : BUTTON_STYLE_PLAIN;
        Toolbar_Add_Button(toolbar, b);
    }
}

void Toolbar_File_Proc(std::int32_t id) {
    if (id == FILE_BUTTON_EXPORT) {
        Toolbar_Export_Show();
        return;
    }
    const std::int32_t command = Toolbar_File_Command(id);
    if (command != 0) Toolbar_Send_Command(command);
}

QDialog* Dialog_Toolbar_Export() { return export_picker.data(); }

void Toolbar_Export_Show() {
    if (Toolbar_Export_Exists == 1 && export_picker) {
        const QRect frame = export_picker->frameGeometry();
        std::int32_t rect[4] = {frame.left(), frame.top(), frame.left() + frame.width(),
                                frame.top() + frame.height()};
        Clamp_Rect_To_Screen(rect);
        export_picker->move(rect[0], rect[1]);
        export_picker->show();
        export_picker->raise();
        return;
    }
    QWidget* owner = Frame();
    export_picker = new Export_Picker(owner);
    if (owner) {
        const QRect f = owner->frameGeometry();
        export_picker->move(f.left() + 160, f.top() + 92);
    }
    export_picker->show();
}

void File_Toolbar_No_Project_States() {
    for (std::int32_t id = FILE_BUTTON_NEW; id <= FILE_BUTTON_EXPORT; ++id) {
        const std::int32_t state = Toolbar_Get_State(Toolbar_File, id);
        if (state < 0) continue;
        const std::int32_t plain = state & ~(BUTTON_ENABLED | BUTTON_INDETERMINATE);
        Toolbar_Set_State(Toolbar_File, id, id <= FILE_BUTTON_OPEN ? plain | BUTTON_ENABLED : plain);
    }
}
