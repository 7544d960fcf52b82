// How a dialog answers a typed number that the reader refused: the field's name as the dialog labels
// it, the message shown through the message-box hook, and the focus back on the field with its text
// selected, so that the user can mend it at once.
#pragma once

#include "model/shell/typed_number.h"

#include <QString>

class QWidget;

// The caption the dialog shows for a field: the nearest shown label or caption list to its left in
// its grid row, else the shown label above it in its column; leading and trailing blanks, a
// mnemonic '&' and a trailing "..." dropped. Empty when the field has none.
QString Typed_Field_Label(const QWidget* field);

// The name of a field within its group: the group box's title before the caption when the caption
// stands above the field (a table of columns), the title alone when the field has no caption.
QString Typed_Field_Name(const QWidget* field);

// Puts the focus on `field`, its text selected: after a refusal the core has shown already.
void Typed_Field_Focus(QWidget* field);

// Shows `message` (Typed_Refusal_Show) and puts the focus on `field`, its text selected.
void Typed_Field_Refuse(QWidget* field, const std::string& message);

// The same, with the message composed from the field's name and the range it takes.
void Typed_Field_Refuse(QWidget* field, const Typed_Range& range);
