/*
 * Runs a folder chooser for the slot in Library_Folder_Index and hands the answer to the folder
 * table. Browse asks either the installed hook or a Qt dialog; both answer with a path, or with an
 * empty text for no choice. Folder_Choice_Store then decides the result, and Folder_Choice_Close
 * runs on either outcome once the slot has passed its check.
 */
#include "ui/libraries/folder_slot_dialog.h"

#include "model/conditions/folder_slots.h"
#include "model/shell/file_names.h"
#include "ui/common/file_dialog_size.h"

#include <QFileDialog>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <utility>

namespace {

Folder_Browse_Hook& Browse_Hook() {
    static Folder_Browse_Hook hook;
    return hook;
}

QString Browse(QWidget* owner, const QString& title, const QString& start) {
    if (Browse_Hook()) return Browse_Hook()(owner, title, start);
    // The toolkit's own dialog, as every file dialog of the program, opened wide enough for its columns.
    QFileDialog dialog(owner, title, start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    File_Dialog_Fit(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
}

} // namespace

void Set_Folder_Browse_Hook(Folder_Browse_Hook hook) { Browse_Hook() = std::move(hook); }

int Select_Library_Folder(QWidget* owner) {
    const std::int32_t slot = Library_Folder_Index;
    if (!Folder_Slot_Valid(slot)) return 0;
    const QString start = QString::fromStdString(Folder_Slot_Start(slot));
    // The browser's title reads the same in every language.
    const QByteArray chosen = Browse(owner, QStringLiteral("Select Folder"), start).toUtf8();
    const int result = Folder_Choice_Store(
        slot, std::string_view(chosen.constData(), static_cast<std::size_t>(chosen.size())));
    if (owner) {
        const QWidget* window = owner->window();
        const QRect r = window->frameGeometry();
        // QRect's right() and bottom() are the last pixel inside, so 1 is added: left 100 and
        // width 400 give right() 499, stored as 500.
        const std::int32_t rect[4] = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        Folder_Choice_Close(rect);
    } else {
        Folder_Choice_Close(nullptr);
    }
    return result;
}
