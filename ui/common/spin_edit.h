// A number field with its up-down arrows beside it, as the tool dialogs lay them out: the arrows
// repeat while held and take no focus, and the Up and Down keys in the field press them.
#pragma once

class QLineEdit;
class QToolButton;
class QWidget;

// Builds the field and its two arrows in one row; the returned widget holds them (hide or show it
// to hide or show both). Without `arrow_keys` the arrows are ordinary tab stops and the field keeps
// its Up and Down keys (the flow-grid dialog's spins).
QWidget* Spin_Edit_Box(QWidget* parent, QLineEdit*& edit, QToolButton*& up, QToolButton*& down,
                       bool arrow_keys = true);
