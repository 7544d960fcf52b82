/*
 * Reads the toolkit's message-box font into a Logical_Font and sees that the program's dialogs get
 * the shared font. Dialog_Fonts_Install registers the reading and the applying function as hooks
 * and puts one event filter on the application. The filter reacts when a dialog gains a child or
 * is polished, and a property on the dialog keeps it from giving the font again.
 */
#include "app/dialog_fonts.h"

#include "base/dialog_font.h"
#include "platform/qt/window_keys.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The dynamic property that marks a dialog as given the shared font.
constexpr char DIALOG_FONT_GIVEN[] = "quelm_dialog_font_given";

// The shared dialog font comes from the toolkit's message-box font.
bool Qt_System_Message_Font(Logical_Font& font) {
    const QFont f = QApplication::font("QMessageBox");
    int pixels = f.pixelSize();
    // A font set in points reports a pixel size of -1. It is converted at 96 dots per inch, so 9
    // points become 12 pixels.
    if (pixels <= 0) pixels = static_cast<int>(std::lround(f.pointSizeF() * 96.0 / 72.0));
    // A negative height means the character height; Qt_Apply_Dialog_Font takes the size only from
    // a negative value.
    font.Height = -pixels;
    font.Weight = f.bold() ? 700 : 400;
    font.Italic = f.italic() ? 1 : 0;
    font.Char_Set = 0;
    const std::string face = f.family().toStdString();
    font.Face_Name.Set(face);
    // A face name that fills the whole field gets no terminator; Qt_Apply_Dialog_Font then finds
    // no NUL and takes the full length.
    if (face.size() < font.Face_Name.Length) font.Face_Name.C[face.size()] = '\0';
    return true;
}

void Qt_Apply_Dialog_Font(Window_Key dialog, const Logical_Font& font) {
    QWidget* w = Widget_Of(dialog);
    if (!w) return;
    QFont f = w->font();
    const std::string_view face = font.Face_Name.View();
    const std::size_t zero = face.find('\0');
    if (!face.empty())
        f.setFamily(QString::fromUtf8(face.data(), static_cast<int>(std::min(face.size(), zero))));
    // A height or weight that is not set leaves the widget's own size or boldness as it was.
    if (font.Height < 0) f.setPixelSize(-font.Height);
    if (font.Weight > 0) f.setBold(font.Weight >= 700);
    f.setItalic(font.Italic != 0);
    w->setFont(f);
}

// The toolkit's own boxes stand for the system's message box and common dialogs.
bool Toolkit_Dialog(const QDialog* d) {
    return qobject_cast<const QMessageBox*>(d) || qobject_cast<const QFileDialog*>(d) ||
           qobject_cast<const QColorDialog*>(d);
}

class Dialog_Font_Watch : public QObject {
public:
    using QObject::QObject;

    // Returns false on every path, so the watched object still receives its event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ChildAdded && type != QEvent::Polish) return false;
        if (!watched->isWidgetType()) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Until the font exists a dialog keeps the toolkit's; it gets the font when it is first shown.
        if (!dialog || Dialog_Font_Handle == 0 || dialog->property(DIALOG_FONT_GIVEN).toBool() ||
            Toolkit_Dialog(dialog))
            return false;
        // The mark is set first, so an event that arrives while the font is being applied does not
        // start it again.
        dialog->setProperty(DIALOG_FONT_GIVEN, true);
        Dialog_Font_Apply(Window_Key_Of(dialog));
        return false;
    }
};

// Becomes null by itself when the application object deletes the watch as its child, so no
// dangling pointer is left.
QPointer<Dialog_Font_Watch> watch;

} // namespace

void Dialog_Fonts_Install() {
    Dialog_Font_Hooks hooks;
    hooks.System_Message_Font = Qt_System_Message_Font;
    hooks.Apply = Qt_Apply_Dialog_Font;
    Install_Dialog_Font_Hooks(hooks);
    // A second call sets the hooks again but adds no second filter.
    if (!watch) {
        watch = new Dialog_Font_Watch(qApp);
        qApp->installEventFilter(watch);
    }
}

void Dialog_Fonts_Remove() {
    if (!watch) return;
    qApp->removeEventFilter(watch);
    // Deleting the watch also clears the pointer, so a later Dialog_Fonts_Install creates a new
    // one.
    delete watch.data();
}
