// The 16 x 16 picture of a project item kind (PRJ_Item_Kind): a coloured square with a letter, a
// group's marked picture with a tick, a model a box in its group's colour (with its axis for the
// turning kinds). The project tree shows them on its nodes, the post pane on the bodies a step drag
// carries.
#pragma once

#include <cstdint>

class QPixmap;

QPixmap Project_Kind_Picture(std::int32_t kind);
