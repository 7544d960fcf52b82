#include "ui/process/forming_page_common.h"

#include "model/process/forming_commit.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "ui/common/screen_place.h"
#include "ui/process/forming_texts.h"
#include "ui/process/step_range_page.h"

#include <QDialog>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

QPointer<QWidget> Forming_Dialog_Window;
QPointer<QWidget> Forming_Page_Table[12];

const char* const FORMING_TIP_MULTIPLE =
    "- Multiple division: A simulation result is stored when the solution step number "
    "becomes a multiple of the storage control "
    "number. Of course, all the characteristic "
    "solution steps including beginning or final "
    "solution step of each stage are stored "
    "regardless of the storage control "
    "number.";

namespace {

constexpr int TIP_WIDTH = 300;

// Shows the tooltip of the control it watches wrapped to TIP_WIDTH.
class Wrapped_Tip_Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && !w->toolTip().isEmpty()) {
                const auto* help = static_cast<QHelpEvent*>(event);
                QToolTip::showText(help->globalPos(),
                                   Step_Tip_Wrapped(w->toolTip(), QToolTip::font(), TIP_WIDTH), w, w->rect());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QString Forming_Text(const char* english, const char* korean) {
    return QString::fromUtf8(Translated_Text(
        {FORMING_TEXTS_PROCESS, FORMING_TEXTS_CONDITIONS, FORMING_TEXTS_LIBRARIES, FORMING_TEXTS_TOOLS},
        english, korean, Language_Index));
}

void Forming_Set_Real(QLineEdit* edit, double value, int decimals) {
    if (edit) edit->setText(QString::fromStdString(Forming_Real_Text(value, decimals)));
}

void Forming_Follow_Real(QLineEdit* edit, double was, double now) {
    if (edit && edit->text().toStdString() == Forming_Real_Text(was)) Forming_Set_Real(edit, now);
}

void Forming_Set_Int(QLineEdit* edit, std::int32_t value) {
    if (edit) edit->setText(QString::fromStdString(Forming_Int_Text(value)));
}

void Forming_Set_Tip(QWidget* control, const char* text) {
    if (!control) return;
    control->setToolTip(Forming_Text(text, nullptr));
    control->installEventFilter(new Wrapped_Tip_Filter(control));
}

QSize Forming_Client_Size() {
    const int w = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
    const int h = Menu_Height > 0 ? Menu_Height : 21;
    return {5 * w + 90, 13 * h + 35};
}

int Forming_Popup_Run(QDialog& popup) {
    QWidget* dialog = Forming_Dialog_Window.data();
    QPoint corner(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]);
    if (dialog) {
        Record_Dialog_Frame(*dialog);
        corner = dialog->frameGeometry().topLeft();
        dialog->hide();
    }
    popup.resize(Forming_Client_Size());
    popup.move(corner);
    const int result = popup.exec();
    Record_Dialog_Frame(popup);
    corner = QPoint(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]);
    if (dialog && Forming_Dialog_Window) {
        dialog->resize(Forming_Client_Size());
        dialog->move(corner);
        dialog->show();
        dialog->raise();
    }
    return result;
}
