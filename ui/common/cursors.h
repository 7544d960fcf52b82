// The busy cursor of long operations and the hand cursor of drags in the panes. Each On is followed
// by its Off on every path out of the operation. Pairs may nest: every Off puts back the cursor its
// own On replaced, and an Off without an On changes nothing.
#pragma once

#include <qnamespace.h>

class QDrag;
class QPixmap;

void Wait_Cursor_On();
void Wait_Cursor_Off();
void Hand_Cursor_On();
void Hand_Cursor_Off();

// How many On calls still wait for their Off (wait and hand cursors together).
int Cursor_Depth();

// A drag of the panes (post-processing steps, workspace rows) that shows the hand cursor from its
// start to its end: the hand is put on, the drag shows the hand over every target in place of the
// drop-feedback cursors, and the hand is put back off when the drag ends or is cancelled. Returns
// what the drop did.
Qt::DropAction Hand_Cursor_Drag(QDrag& drag, Qt::DropActions actions, Qt::DropAction preferred);

// The picture of the hand the drags show.
const QPixmap& Hand_Cursor_Picture();
