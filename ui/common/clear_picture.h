// The picture of a Reset button that discards every picked thing (the mirror planes' and the tracked
// points'): a red cross on a white sheet, on a transparent ground.
#pragma once

class QIcon;

// The picture `size` pixels square.
QIcon Clear_Picture(int size);
