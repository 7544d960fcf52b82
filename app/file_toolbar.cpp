/*
 * Fills the file toolbar, turns its buttons into menu commands and runs the small export window
 * that its Export button opens. Clicks end in Toolbar_Send_Command, either straight from
 * Toolbar_File_Proc or through Toolbar_Export_Tips_Proc for the export window. At most one export
 * window is current: export_picker, Toolbar_Export_Open and its slot in Modeless_Dialogs describe
 * it together, are set when it is created and are reset by Mark_Closed.
 */
#include "app/file_toolbar.h"

#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/shell.h"
#include "app/toolbars.h"
#include "model/shell/display_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/qt/window_keys.h"

#include <QDialog>
#include <QGroupBox>
#include <QPointer>
#include <QToolButton>

#include <algorithm>
#include <vector>

// 1 from the construction of an export window until Mark_Closed, otherwise 0.
std::int32_t Toolbar_Export_Open = 0;

namespace {

// After the identifier the columns run English, Korean, Japanese, simplified and traditional
// Chinese, which is not the order used for the file dialogs' texts.
const Toolbar_Tip FILE_TIPS[] = {
    {1, "New", "새로 만들기", "新規にファイルを作成", "新建", "新建"},
    {2, "Open", "열기", "指定したファイルを開く", "打开", "打開"},
    {3, "Close", "닫기", "現在のファイルを閉じる", "关闭", "關閉"},
    {4, "Save", "저장", "現在のファイルを上書き保存", "保存", "保存"},
    {5, "Import", "불러오기", "インポート", "输入", "輸入"},
    {6, "Export", "내 보내기", "エクスポート", "输出", "輸出"},
};

// A QPointer turns null by itself when the window is destroyed, for instance together with its
// owner, so tests on it do not meet a dangling pointer.
QPointer<QDialog> export_picker;

struct Export_Button {
    std::int32_t Group; // index of its group box, 0 to 4
    std::int32_t Id;
    std::int32_t Picture; // in the "Export" strip
    const char* Tip;
    std::int32_t Command;
};

// Buttons of one group must stay next to each other, because the layout restarts its column
// whenever Group changes. A group has room for three. Id is what a click passes on, and Command is
// looked up from it.
const Export_Button EXPORT_BUTTONS[] = {
    {0, 40, 0, "BMP", 2171},          {0, 41, 1, "JPG", 2172},  {0, 42, 2, "GIF", 2173},
    {1, 45, 5, "Animated GIF", 2177}, {2, 50, 10, "DXF", 2179}, {2, 51, 11, "STL", 2180},
    {3, 55, 15, "TXT", 2181},         {3, 56, 16, "DAT", 2182}, {3, 57, 17, "Excel", 2183},
    {4, 60, 20, "HTML", 2184},
};

// The position in this table is the Group number used by the buttons, so the rows cannot be
// reordered alone.
const struct {
    std::int32_t Id;
    const char* Text;
} EXPORT_GROUPS[] = {{70, "Image"}, {71, "Movie"}, {72, "CAD"}, {73, "RAW data"}, {74, "Report"}};

// The export toolbar's caption, group titles and tips: the same English texts in every language.
QString Export_Picker_Text(const char* english) { return QString::fromUtf8(english); }

const Export_Button* Export_Button_Of(std::int32_t id) {
    for (const Export_Button& b : EXPORT_BUTTONS)
        if (b.Id == id) return &b;
    return nullptr;
}

// The control unit of the tool windows: the shared cell width w and the row height h, which is never
// less than a 16-pixel picture with its button edge needs.
int Unit_W() { return Dialog_Placement.W; }
int Unit_H() { return std::max<int>(Menu_Height, 20); }

// The export toolbar: its groups stacked one above the other, three buttons of h by h at most in each.
class Export_Picker : public QDialog {
public:
    explicit Export_Picker(QWidget* owner)
        : QDialog(owner,
                  Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
        setObjectName("Dialog_Toolbar_Export");
        setWindowTitle(Export_Picker_Text("Export"));
        setAttribute(Qt::WA_DeleteOnClose);
        // The tips show while another window is active too.
        setAttribute(Qt::WA_AlwaysShowToolTips);
        for (const auto& g : EXPORT_GROUPS) {
            auto* box = new QGroupBox(Export_Picker_Text(g.Text), this);
            box->setObjectName(QStringLiteral("Group_%1").arg(g.Id));
            groups_.push_back(box);
        }
        for (const Export_Button& b : EXPORT_BUTTONS) {
            auto* button = new QToolButton(this);
            button->setObjectName(QStringLiteral("Button_%1").arg(b.Id));
            button->setIcon(Toolbar_Picture("Export", b.Picture));
            button->setIconSize(QSize(16, 16));
            button->setToolTip(Export_Picker_Text(b.Tip));
            // Tab reaches the buttons, but a mouse click does not move the keyboard focus to them.
            button->setFocusPolicy(Qt::TabFocus);
            const std::int32_t id = b.Id;
            connect(button, &QToolButton::clicked, this, [id] { Toolbar_Export_Tips_Proc(id); });
            buttons_.push_back(button);
        }
        const int h = Unit_H();
        // Wide enough for three buttons and high enough for five groups. With h = 20 the height is
        // 11 * 20 + 8 = 228, and the last group box ends at 3 + 4 * 45 + 40 = 223. The minimum of
        // 20 in Unit_H matters here: at h = 19 the boxes would end at 218, below a window height
        // of 217.
        setFixedSize(std::max(Unit_W() - 8, 3 * h + 18), 11 * h + 8);
        Toolbar_Export_Open = 1;
        // The slot holds a plain pointer to this window, so it has to be emptied before the window
        // is gone; Mark_Closed does that.
        Modeless_Dialogs[MODELESS_TOOLBAR_EXPORT] = {1, this, [](int id) { Toolbar_Export_Tips_Proc(id); }};
    }
    ~Export_Picker() override { Mark_Closed(); }
    // Esc, the close box and close() close the window for good.
    void reject() override {
        // The shared state is released at once, while the object itself lives until the event loop
        // handles deleteLater(). A new window can be opened in between.
        Mark_Closed();
        QDialog::reject();
        deleteLater();
    }

protected:
    // Places boxes and buttons from h. With h = 20 the group pitch is 45, so group 1 has its box
    // at y = 48, 72 wide and 40 high, and its button at y = 63. Columns start at x = 7, 29 and 51.
    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        const int h = Unit_H();
        const int x = 3, y = 3;
        for (std::size_t i = 0; i < groups_.size(); ++i)
            groups_[i]->setGeometry(x, y + static_cast<int>(i) * (h + 25), 3 * h + 12, h + 20);
        int column = 0;
        std::int32_t group = -1;
        for (std::size_t k = 0; k < buttons_.size(); ++k) {
            // buttons_ was filled in table order, so index k means the same button in both.
            const Export_Button& b = EXPORT_BUTTONS[k];
            column = b.Group == group ? column + 1 : 0;
            group = b.Group;
            buttons_[k]->setGeometry(x + 4 + column * (h + 2), y + b.Group * (h + 25) + 15, h, h);
            buttons_[k]->raise();
        }
    }

private:
    void Mark_Closed() {
        // Runs on closing and again in the destructor. If a new window was opened between the two,
        // export_picker points to it, and the late destructor of the old one must not clear the
        // new one's state.
        if (export_picker != this && !export_picker.isNull()) return; // a newer picker took over
        export_picker = nullptr;
        Toolbar_Export_Open = 0;
        Modeless_Dialogs[MODELESS_TOOLBAR_EXPORT] = Modeless_Dialog_Slot{};
    }

    std::vector<QGroupBox*> groups_;
    std::vector<QToolButton*> buttons_;
};

} // namespace

// Export has no menu command of its own and gives 0 here, like an unknown identifier;
// Toolbar_File_Proc handles it before asking.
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
        // The -1 only marks a separator in the list; the button record gets picture 0 instead.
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

// Brings the open export window back onto the screen and to the front, or creates one when there
// is none.
void Toolbar_Export_Show() {
    if (Toolbar_Export_Open == 1 && export_picker) {
        const QRect frame = export_picker->frameGeometry();
        // Right and bottom are computed from the size because QRect::right() and bottom() lie one
        // pixel short of the edge.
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
    const QRect f = owner ? owner->frameGeometry() : QRect();
    const int cw = export_picker->width(), ch = export_picker->height();
    // Centres the window on a point 250 right of and 220 below the frame's corner. A window of 78
    // by 228 starts at 211 and 106 from it. Without a frame the empty rectangle counts from 0, 0.
    const int left = f.left() + 250 - cw / 2, top = f.top() + 220 - ch / 2;
    std::int32_t rect[4] = {left, top, left + cw, top + ch};
    Fit_Window_To_Client(export_picker, rect);
    export_picker->show();
}

std::int32_t Toolbar_Export_Command(std::int32_t button) {
    const Export_Button* b = Export_Button_Of(button);
    return b ? b->Command : 0;
}

std::string Toolbar_Export_Tip(std::int32_t button) {
    const Export_Button* b = Export_Button_Of(button);
    return b ? b->Tip : std::string();
}

// Reached from the buttons and from the window's slot in Modeless_Dialogs. Identifiers without a
// command are ignored, and sending a command does not close the window here.
void Toolbar_Export_Tips_Proc(std::int32_t id) {
    if (!export_picker) return;
    if (id == IDCANCEL) {
        export_picker->close();
        return;
    }
    const std::int32_t command = Toolbar_Export_Command(id);
    if (command != 0) Toolbar_Send_Command(command);
}

void File_Toolbar_No_Project_States() {
    // Relies on the identifiers running without gaps from New to Export, with Open directly after
    // New.
    for (std::int32_t id = FILE_BUTTON_NEW; id <= FILE_BUTTON_EXPORT; ++id) {
        const std::int32_t state = Toolbar_Get_State(Toolbar_File, id);
        if (state < 0) continue;
        // Both state bits are cleared first and the remaining ones kept; then New and Open alone
        // get the enabled bit back. A negative state is skipped, as it holds no bits to carry
        // over.
        const std::int32_t plain = state & ~(BUTTON_ENABLED | BUTTON_INDETERMINATE);
        Toolbar_Set_State(Toolbar_File, id, id <= FILE_BUTTON_OPEN ? plain | BUTTON_ENABLED : plain);
    }
}
