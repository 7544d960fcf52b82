/*
 * Runs the colour dialog and passes its outcome to Color_Chooser_Apply, with 1 and the packed
 * colour on acceptance or 0 and 0 on cancel. Colours travel as one 32-bit value, which the two
 * helpers unpack for the toolkit and pack again.
 */
#include "ui/common/color_chooser.h"

#include "mesh/color_module.h"
#include "model/shell/color_chooser.h"
#include "model/shell/program_texts.h"
#include "platform/hooks.h"

#include <QColorDialog>

namespace {

// Red is the lowest byte, then green, then blue: 0x0000FF is pure red.
QColor Qt_Color(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t Value_Of(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

} // namespace

// Row 1, column 2 is the toolkit's index 13 and takes basic colour 11, as the table counts from 1.
void Color_Chooser_Prepare() {
    // The toolkit's well is filled column by column (index = row + 6 * column); the basic colours
    // count row by row.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
            QColorDialog::setStandardColor(row + 6 * column,
                                           Qt_Color(Body_Color_Table(row * 8 + column + 1)));
    // Custom colours are shared by the process's colour dialogs, so those left by an earlier run
    // are overwritten.
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::white);
}

std::int32_t Color_Chooser_Proc(const std::int32_t rect[4], QWidget* owner) {
    Color_Chooser_Prepare();
    QColorDialog dialog(QColor(Color.Red, Color.Green, Color.Blue), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QString::fromStdString(Program_Text(TEXT_COLOR_TITLE)));
    dialog.resize(dialog.sizeHint());
    const QSize size = dialog.size();
    // Needs the size settled above: edges 100 and 900 with a dialog 500 wide give x = 250, 150
    // pixels free on each side.
    dialog.move((rect[0] + rect[2] - size.width()) / 2, (rect[1] + rect[3] - size.height()) / 2);
    if (dialog.exec() != QDialog::Accepted) {
        Color_Chooser_Apply(0, 0);
        Set_Status_Text("");
        return 0;
    }
    Color_Chooser_Apply(1, Value_Of(dialog.selectedColor()));
    return 1;
}
