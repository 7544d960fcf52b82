/*
 * Finds the caption a dialog shows for a field by walking the field's grid layout, and uses it to
 * name the field when a typed number is refused. The lookup is geometric: the cells to the left in
 * the same row come first, then the cell straight above. The name, put together with the title of
 * the enclosing group box, goes into the refusal message, after which the focus returns to the
 * field. Nothing is cached, so a caption changed while the dialog is open is picked up at the next
 * refusal.
 */
#include "ui/common/typed_field_refusal.h"

#include "model/shell/shell_settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Trims twice, since a blank may stand before the dots: "&Stroke ..." becomes "Stroke ...", then
// "Stroke ", then "Stroke".
QString Clean(QString text) {
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1String("..."))) text.chop(3);
    return text.trimmed();
}

// The caption shown in a cell of the grid: a label's text or a caption list's current entry.
QString Cell_Text(const QGridLayout* grid, int row, int column) {
    for (int i = 0; i < grid->count(); ++i) {
        int r = 0, c = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &r, &c, &rows, &columns);
        if (r != row || c != column) continue;
        const QWidget* w = grid->itemAt(i)->widget();
        // isHidden() is true just for a widget hidden itself, so captions are found even before
        // the dialog is on screen. Skipping hidden ones lets several captions share a cell, with
        // the shown one giving the text.
        if (!w || w->isHidden()) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) return Clean(label->text());
        if (const auto* list = qobject_cast<const QComboBox*>(w)) return Clean(list->currentText());
    }
    return {};
}

// The grid that holds the field and the field's cell in it.
const QGridLayout* Grid_Of(const QWidget* field, int& row, int& column) {
    const QWidget* parent = field ? field->parentWidget() : nullptr;
    const auto* grid = parent ? qobject_cast<const QGridLayout*>(parent->layout()) : nullptr;
    if (!grid) return nullptr;
    const int index = grid->indexOf(field);
    if (index < 0) return nullptr;
    int rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    return grid;
}

// Must search the row in the same way as Typed_Field_Label, so that it is true exactly when that
// function took its caption from the cell above.
bool Caption_Above(const QWidget* field) {
    int row = 0, column = 0;
    const QGridLayout* grid = Grid_Of(field, row, column);
    if (!grid) return false;
    for (int c = column - 1; c >= 0; --c)
        if (!Cell_Text(grid, row, c).isEmpty()) return false;
    return row > 0 && !Cell_Text(grid, row - 1, column).isEmpty();
}

QString Group_Title(const QWidget* field) {
    for (const QWidget* w = field ? field->parentWidget() : nullptr; w; w = w->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) return Clean(group->title());
    return {};
}

} // namespace

QString Typed_Field_Label(const QWidget* field) {
    int row = 0, column = 0;
    const QGridLayout* grid = Grid_Of(field, row, column);
    if (!grid) return {};
    for (int c = column - 1; c >= 0; --c) {
        const QString text = Cell_Text(grid, row, c);
        if (!text.isEmpty()) return text;
    }
    return row > 0 ? Cell_Text(grid, row - 1, column) : QString();
}

QString Typed_Field_Name(const QWidget* field) {
    const QString label = Typed_Field_Label(field);
    const QString group = Group_Title(field);
    if (label.isEmpty()) return group;
    if (group.isEmpty() || !Caption_Above(field)) return label;
    return group + QLatin1Char(' ') + label;
}

void Typed_Field_Focus(QWidget* field) {
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

void Typed_Field_Refuse(QWidget* field, const std::string& message) {
    // The message goes first, so that setting the focus and selecting the text is the last step.
    Typed_Refusal_Show(message);
    Typed_Field_Focus(field);
}

void Typed_Field_Refuse(QWidget* field, const Typed_Range& range) {
    // The bytes need a named variable: the string_view below points into them while the message is
    // composed.
    const QByteArray name = Typed_Field_Name(field).toUtf8();
    Typed_Field_Refuse(
        field, Typed_Refusal_Text(std::string_view(name.constData(), name.size()), range, Language_Index));
}
