// The busy cursor of long operations and the hand cursor of drags in the panes. Each On is followed
// by its Off on every path out of the operation. Pairs may nest: every Off puts back the cursor its
// own On replaced, and an Off without an On changes nothing.
#pragma once

// Wait_Cursor_On, Wait_Cursor_Off, Hand_Cursor_On, Hand_Cursor_Off: app/shell.h.

// How many On calls still wait for their Off (wait and hand cursors together).
int Cursor_Depth();
