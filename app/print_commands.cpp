/*
 * Prints a document window on one page through Qt, directly or from a preview. Both commands check
 * the id first and then work on one shared QPrinter, so what the user chooses in either is still
 * set the next time. Both end in Print_Document_Window, which opens a painter and wraps it in an
 * adapter; the export code asks that adapter for the page size and hands it the window's picture.
 * The default-printer query uses the same QPrinter to measure the printable page.
 */
#include "app/print_commands.h"

#include "app/context_menu.h"
#include "app/project_window_display.h"
#include "base/message_box.h"
#include "export/print_page.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/qt/window_keys.h"
#include "platform/system_report.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace {

// Texts of the print popup: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Printer_Popup_Row {
    // An Id of 0 marks a separator; its texts are null and must not be read.
    std::int32_t Id;
    const char* Text[5];
    bool Greyed;
};
constexpr Printer_Popup_Row PRINTER_POPUP_ROWS[] = {
    {PRINTER_POPUP_EXIT, {"Exit", "退出", "退出", "終了", "끝내기"}, false},
    {PRINTER_POPUP_PRINT, {"Print", "打印", "列印", "印刷", "인쇄"}, false},
    {0, {}, false},
    {PRINTER_POPUP_PAN, {"Pan", "平移", "平移", "パン", "이동"}, true},
    {PRINTER_POPUP_ZOOM, {"Zoom", "缩放", "縮放", "ズーム", "확대/축소"}, true},
};

// The preview window's title and its toolbar's actions in the five languages, the actions found by
// the toolkit's own English texts.
struct Print_Preview_Text {
    const char* Text[5];
};
constexpr Print_Preview_Text PRINT_PREVIEW_TITLE = {
    {"Print Preview", "打印预览", "列印預覽", "印刷プレビュー", "인쇄 미리 보기"}};
// Column 0 is the search key as well as the English text, so it has to match the toolkit's action
// text exactly. An action that is not listed keeps the text it has.
constexpr Print_Preview_Text PRINT_PREVIEW_ACTIONS[] = {
    {{"Next page", "下一页", "下一頁", "次のページ", "다음 페이지"}},
    {{"Previous page", "上一页", "上一頁", "前のページ", "이전 페이지"}},
    {{"First page", "第一页", "第一頁", "最初のページ", "첫 페이지"}},
    {{"Last page", "最后一页", "最後一頁", "最後のページ", "마지막 페이지"}},
    {{"Fit width", "适合宽度", "適合寬度", "幅に合わせる", "너비에 맞춤"}},
    {{"Fit page", "适合页面", "適合頁面", "ページに合わせる", "페이지에 맞춤"}},
    {{"Zoom in", "放大", "放大", "拡大", "확대"}},
    {{"Zoom out", "缩小", "縮小", "縮小", "축소"}},
    {{"Portrait", "纵向", "縱向", "縦", "세로"}},
    {{"Landscape", "横向", "橫向", "横", "가로"}},
    {{"Show single page", "显示单页", "顯示單頁", "単一ページを表示", "한 페이지 보기"}},
    {{"Show facing pages", "显示对开页", "顯示對開頁", "見開きページを表示", "마주 보는 페이지 보기"}},
    {{"Show overview of all pages", "显示所有页面概览", "顯示所有頁面概覽", "全ページの概要を表示",
      "모든 페이지 개요 보기"}},
    {{"Print", "打印", "列印", "印刷", "인쇄"}},
    {{"Page setup", "页面设置", "頁面設定", "ページ設定", "페이지 설정"}},
    {{"Close", "关闭", "關閉", "閉じる", "닫기"}},
};

// Puts the preview's title and toolbar texts into the language.
void Print_Preview_Localise(QPrintPreviewDialog& dialog, int column) {
    dialog.setWindowTitle(QString::fromUtf8(PRINT_PREVIEW_TITLE.Text[column]));
    for (QAction* action : dialog.findChildren<QAction*>()) {
        for (const Print_Preview_Text& t : PRINT_PREVIEW_ACTIONS) {
            if (action->text() != QLatin1String(t.Text[0])) continue;
            action->setText(QString::fromUtf8(t.Text[column]));
            action->setToolTip(action->text());
            // Stops at the first match, because the action's text has just changed and must not be
            // compared with later rows.
            break;
        }
    }
}

// The picture of a window as the page of a painter opened on a printer.
class Qt_Print_Page : public Print_Page_Device {
public:
    Qt_Print_Page(QPrinter& printer, QPainter& painter) : printer_(printer), painter_(painter) {}
    // Announces both ways of drawing, since both stretch methods below are implemented.
    std::int32_t Raster_Caps() const override { return RC_STRETCHDIB | RC_STRETCHBLT; }
    void Page_Size(std::int32_t& cx, std::int32_t& cy) const override {
        // The printable area inside the margins, in pixels at the printer's current resolution.
        // Placements are measured from its corner, not from the paper's edge.
        const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
        cx = page.width();
        cy = page.height();
    }
    // Follows the Windows convention for this call: the number of rows drawn on success,
    // PRINT_GDI_ERROR when the painter is not open.
    int Stretch_DIB(const Print_Placement& place, const Picture_Buffer& picture) override {
        if (!painter_.isActive()) return PRINT_GDI_ERROR;
        painter_.drawImage(Rect(place), Image(picture));
        return picture.Height;
    }
    // Unlike Stretch_DIB, failure is 0 here and success is any other value.
    int Stretch_Blt(const Print_Placement& place, const Picture_Buffer& picture) override {
        if (!painter_.isActive()) return 0;
        painter_.drawPixmap(Rect(place), QPixmap::fromImage(Image(picture)));
        return 1;
    }

private:
    static QRect Rect(const Print_Placement& p) { return QRect(p.x, p.y, p.w, p.h); }
    // The picture's rows come bottom row first, blue, green, red (and a fourth byte at 32 bits).
    static QImage Image(const Picture_Buffer& picture) {
        // This image only wraps the picture's bytes and does not own them. The row length is
        // passed explicitly because rows may carry padding after their last pixel.
        const QImage rows(picture.Pixels.data(), picture.Width, picture.Height,
                          static_cast<qsizetype>(picture.Row_Bytes),
                          picture.Bits_Per_Pixel == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
        // Flips top to bottom, so rows 0, 1, 2 become 2, 1, 0. The flip also makes a copy, so the
        // returned image does not depend on the picture's buffer.
        return rows.mirrored(false, true);
    }
    QPrinter& printer_;
    QPainter& painter_;
};

// The page layout of the print set-up record: orientation and margins in millimetres.
void Printer_Apply_Setup(QPrinter& printer) {
    printer.setPageOrientation(Print.Orientation == PRINT_PORTRAIT ? QPageLayout::Portrait
                                                                   : QPageLayout::Landscape);
    // QMarginsF takes left, top, right, bottom, which fixes the meaning of the four entries of
    // Print.Margin.
    printer.setPageMargins(QMarginsF(Print.Margin[0], Print.Margin[1], Print.Margin[2], Print.Margin[3]),
                           QPageLayout::Millimeter);
}

// Pictures of a whole page at a printer's full resolution are large to draw off screen; 300 dots
// per inch keep a page's picture within a few tens of megabytes and still sharp on paper.
constexpr int PRINT_MOST_DOTS_PER_INCH = 300;

// Null when no window of the program is active; the dialogs then open without a parent.
QWidget* Print_Parent() { return QApplication::activeWindow(); }

// The column of the user-interface language in the text tables.
int Language() { return Language_Column(Language_Index); }

// Runs the print dialog on the printer; true when the user accepted it.
bool Print_Dialog_Accepted(QPrinter& printer, QWidget* parent) {
    // The dialog writes the user's choices into the printer it is given, which is how they reach
    // the print that follows.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

namespace {

// Empty until Program_Printer is first called, and empty again after the release routine has run.
std::unique_ptr<QPrinter> Session_Printer;

// The printer goes before the application does: it holds the toolkit's print engine.
void Session_Printer_Release() { Session_Printer.reset(); }

} // namespace

QPrinter& Program_Printer() {
    if (!Session_Printer) {
        Session_Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Only ever lowers the resolution: a printer at 600 dots per inch is set to 300, one at
        // 203 stays at 203.
        if (Session_Printer->resolution() > PRINT_MOST_DOTS_PER_INCH)
            Session_Printer->setResolution(PRINT_MOST_DOTS_PER_INCH);
        // Applied only when the printer is made; doing it on each call would overwrite what the
        // user chose in a dialog.
        Printer_Apply_Setup(*Session_Printer);
        // Qt runs this routine while the application object is being destroyed. Left to the static
        // pointer alone, the printer would be deleted only after that.
        qAddPostRoutine(Session_Printer_Release);
    }
    return *Session_Printer;
}

bool Print_Setup_Describe(QPrinter& printer, std::int32_t orientation, std::int32_t duplex,
                          Print_Default_Printer& out) {
    printer.setPageOrientation(orientation == PRINT_PORTRAIT ? QPageLayout::Portrait
                                                             : QPageLayout::Landscape);
    // PRINT_DUPLEX_HORIZONTAL turns on the short side, 2 on the long side, and any other value
    // means single-sided.
    const QPrinter::DuplexMode wanted = duplex == PRINT_DUPLEX_HORIZONTAL ? QPrinter::DuplexShortSide
                                        : duplex == 2                     ? QPrinter::DuplexLongSide
                                                                          : QPrinter::DuplexNone;
    const QPrinterInfo info(printer);
    // A mode the printer does not offer is skipped, and the printer keeps the duplex mode it had.
    if (!info.isNull() && info.supportedDuplexModes().contains(wanted)) printer.setDuplex(wanted);
    out.Name = printer.printerName().toStdString();
    // The printer's address serves as all three keys, so they are never zero and mean something
    // only while that printer exists.
    const auto key = reinterpret_cast<std::intptr_t>(&printer);
    out.Dev_Mode = out.Dev_Names = out.Device = key;
    const QPageLayout layout = printer.pageLayout();
    const QRectF page = layout.paintRect(QPageLayout::Millimeter);
    const QRect pixels = layout.paintRectPixels(printer.resolution());
    // The cast drops the fraction: a printable width of 190.5 mm is reported as 190.
    out.Horz_Size = static_cast<std::int32_t>(page.width());
    out.Vert_Size = static_cast<std::int32_t>(page.height());
    // The offset is the margin in pixels: a left margin of 10 mm at 300 dots per inch gives about
    // 118.
    out.Offset_X = pixels.x();
    out.Offset_Y = pixels.y();
    return true;
}

bool Print_Default_Printer_Setup(std::int32_t orientation, std::int32_t duplex, Print_Default_Printer& out) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Tested before Program_Printer is called, so a system without a printer does not cause one to
    // be made.
    if (info.isNull()) return false;
    QPrinter& printer = Program_Printer();
    // The name is set first because the description reads the duplex modes and page of the printer
    // named here.
    printer.setPrinterName(info.printerName());
    return Print_Setup_Describe(printer, orientation, duplex, out);
}

bool Print_Document_Window(QPrinter& printer, std::int32_t id) {
    // A PDF file in a folder that cannot take it is refused before the printer tries to open it.
    const QString file = printer.outputFileName();
    // Only PDF output with a file name is tested; other output goes straight to the painter.
    // absolutePath makes a bare file name test the current folder.
    const bool folder_ok = printer.outputFormat() != QPrinter::PdfFormat || file.isEmpty() ||
                           QFileInfo(QFileInfo(file).absolutePath()).isWritable();
    QPainter painter;
    // The folder test comes first, so begin is not called, and no file is opened, when the folder
    // is refused.
    if (!folder_ok || !painter.begin(&printer)) {
        Log_Write(" Print_Document_Window: the printer cannot be opened");
        // The message names the output file if there is one, otherwise the printer.
        const QString name =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        Hook_Message_Box(Program_Text(TEXT_PRINTER_NOT_OPENED, name.toStdString()),
                         MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return false;
    }
    Qt_Print_Page page(printer, painter);
    const bool printed = Print_Window_Offscreen(page, id);
    // Closes the print document, also when no picture was printed. The page adapter refers to this
    // painter, so it must not draw after this.
    painter.end();
    return printed;
}

void Print_Command(std::int32_t id) {
    if (!MDI_Record(id)) return;
    QPrinter& printer = Program_Printer();
    if (!Print_Dialog_Accepted(printer, Print_Parent())) return;
    // The result can be dropped here, as a printer that fails to open has already been reported to
    // the user.
    Print_Document_Window(printer, id);
}

void Print_Preview_Command(std::int32_t id) {
    if (!MDI_Record(id)) return;
    QPrinter& printer = Program_Printer();
    // The preview works on the session's printer itself, so an orientation or page set-up changed
    // in it remains after it closes.
    QPrintPreviewDialog dialog(&printer, Print_Parent());
    // Qt asks for the page again whenever the preview has to be rebuilt, so the window is drawn
    // anew each time. Connected before exec so that the first page is not missed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [id](QPrinter* preview) { Print_Document_Window(*preview, id); });
    // Comes after construction, since the dialog's constructor creates the actions that are
    // translated.
    Print_Preview_Localise(dialog, Language());
    auto* view = dialog.findChild<QPrintPreviewWidget*>();
    // The right button on the page (the preview's scrolled view, which reports points in its
    // viewport) or beside it shows the print popup.
    const auto popup = [&dialog, view, &printer](QWidget* window, QPoint at) {
        // The references captured above stay valid because the dialog runs modally inside this
        // function.
        switch (Show_Menu_Popup_Printer(Window_Key_Of(window), at.x(), at.y())) {
        case PRINTER_POPUP_EXIT:
            dialog.reject();
            break;
        case PRINTER_POPUP_PRINT:
            // Cancelling the print dialog leaves the preview open; accepting it prints and then
            // closes the preview.
            if (Print_Dialog_Accepted(printer, &dialog)) {
                view->print();
                dialog.accept();
            }
            break;
        default:
            break;
        }
    };
    // Without the preview widget no popup is attached, so the popup code can use the view without
    // a test.
    if (view) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(view, &QWidget::customContextMenuRequested, &dialog,
                         [view, popup](QPoint at) { popup(view, at); });
        if (auto* page = view->findChild<QAbstractScrollArea*>()) {
            page->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(page, &QWidget::customContextMenuRequested, &dialog,
                             [page, popup](QPoint at) { popup(page->viewport(), at); });
        }
    }
    dialog.exec();
}

Menu_Handle Printer_Popup_Menu_Create(std::int32_t language) {
    const int column = Language_Column(language);
    const Menu_Handle menu = Menu_Create();
    const Menu_Handle popup = Menu_Create();
    Menu_Append_Popup(menu, popup, "Popup Menu - Printer");
    for (const Printer_Popup_Row& row : PRINTER_POPUP_ROWS) {
        // Tested before the text is used, because a separator row has none.
        if (row.Id == 0)
            Menu_Append_Separator(popup);
        else
            Menu_Append_Item(popup, row.Id, row.Text[column], row.Greyed ? MENU_GRAYED : MENU_ENABLED);
    }
    // The caller gets the outer menu; the popup to show is its first entry, at position 0.
    return menu;
}

std::int32_t Show_Menu_Popup_Printer(Window_Key window, int x, int y) {
    QWidget* widget = Widget_Of(window);
    // A window that no longer exists gives 0, the same as a dismissed menu.
    if (!widget) return 0;
    const Menu_Handle menu = Printer_Popup_Menu_Create(Language_Index);
    const QPoint at = widget->mapToGlobal(QPoint(x, y));
    widget->window()->activateWindow();
    // With no tracking function installed nothing is shown and the result is 0.
    const std::int32_t chosen =
        Context_Menu_Track ? Context_Menu_Track(Menu_Sub_Menu(menu, 0), at.x(), at.y(), window) : 0;
    // Safe to destroy only now that tracking has ended; the choice is a plain number and does not
    // need the menu.
    Menu_Destroy(menu);
    return chosen;
}
