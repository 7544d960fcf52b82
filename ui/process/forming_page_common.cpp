/*
 * Picks interface texts by language, writes numbers into edit fields and swaps the open forming
 * dialog for a modal sub-dialog and back. Unless a language is passed in, texts follow
 * Language_Index at the moment of the call, so a widget already labelled keeps its text until it
 * is filled again. The popup run works on Forming_Dialog_Window and on the corner kept in
 * Dialog_Placement, which carries the window position from the dialog to the popup and back.
 */
#include "ui/process/forming_page_common.h"

#include "model/process/forming_commit.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "ui/common/dialog_columns.h"
#include "ui/common/screen_place.h"
#include "ui/process/forming_texts.h"
#include "ui/process/step_range_page.h"

#include <QDialog>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QTreeWidget>

// These pointers turn null by themselves when their widget is destroyed, so test them at each use
// instead of keeping a raw copy.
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

const char* const FORMING_TIP_MULTIPLE_KOREAN =
    "- 저장간격: 해석 스텝 번호가 저장 제어 번호의 배수가 될 때 해석 결과가 저장됩니다. 물론 각 공정의 "
    "시작 또는 마지막 해석 스텝을 포함한 모든 특징적인 해석 스텝은 저장 제어 번호와 관계없이 "
    "저장됩니다.";

namespace {

constexpr int TIP_WIDTH = 300;

// Shows the tooltip of the control it watches wrapped to TIP_WIDTH.
class Wrapped_Tip_Filter : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the event here; otherwise Qt would go on to show its own tip. An empty
    // tip falls through to the default handling.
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
    return Forming_Text(english, korean, Language_Index);
}

QString Forming_Text(const char* english, const char* korean, std::int32_t language) {
    return QString::fromUtf8(Translated_Text(
        {FORMING_TEXTS_PROCESS, FORMING_TEXTS_CONDITIONS, FORMING_TEXTS_LIBRARIES, FORMING_TEXTS_TOOLS},
        english, korean, language));
}

QString Forming_Own_Text(const char* english, const char* korean) {
    return QString::fromUtf8(English_Or_Korean(english, korean, Language_Index));
}

void Forming_Fill_Page_Tree(QTreeWidget* tree, std::span<const Page_Tree_Entry> entries,
                            std::int32_t language) {
    Fill_Page_Tree(tree, entries, language == LANGUAGE_KOREAN);
    // The fill above knows only Korean or not, so a second pass sets each label again for the
    // language passed in. Slots without an item are skipped.
    for (const Page_Tree_Entry& e : entries)
        if (QTreeWidgetItem* item = Page_Tree_Item(tree, e.Slot))
            item->setText(0, QString::fromUtf8(English_Or_Korean(e.English, e.Korean, language)));
}

void Forming_Set_Real(QLineEdit* edit, double value, int decimals) {
    if (edit) edit->setText(QString::fromStdString(Forming_Real_Text(value, decimals)));
}

// The test compares displayed text, not numbers: `was` must be the value from before the
// conversion, and a typed text that equals its display is replaced too.
void Forming_Follow_Real(QLineEdit* edit, double was, double now) {
    if (edit && edit->text().toStdString() == Forming_Real_Text(was)) Forming_Set_Real(edit, now);
}

void Forming_Set_Int(QLineEdit* edit, std::int32_t value) {
    if (edit) edit->setText(QString::fromStdString(Forming_Int_Text(value)));
}

void Forming_Set_Tip(QWidget* control, const char* english, const char* korean) {
    if (!control) return;
    (void)korean;
    control->setToolTip(QString::fromUtf8(english));
    // The filter is a child of the control and is deleted with it. The stored tooltip stays
    // unwrapped; wrapping happens each time it is shown.
    control->installEventFilter(new Wrapped_Tip_Filter(control));
}

// Units that are not yet positive fall back to defaults. With W = 80 and H = 21 the size is 490 by
// 308.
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
    // Recorded after the run, so if the user dragged the popup, the dialog reappears where the
    // popup was left.
    Record_Dialog_Frame(popup);
    corner = QPoint(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]);
    // The nested event loop may have destroyed the dialog, which would leave the raw pointer
    // dangling; the guarded global is therefore tested again.
    if (dialog && Forming_Dialog_Window) {
        dialog->resize(Forming_Client_Size());
        dialog->move(corner);
        dialog->show();
        dialog->raise();
    }
    return result;
}
