// The 3-D mesh-control file "user_defined_density.txt" in the project folder: the place for the
// user's own mesh-density data. The system writes nothing into it and reads nothing from it; a 3-D
// save only makes sure that it exists, so whatever the user put there survives every save.
#pragma once

#include <string_view>

// Mode "W": File_Kind becomes 1 and the path is composed from the folder of the project file's entry
// (entry 2) of the save table and "user_defined_density.txt"; when no file of that path exists an
// empty one is created (atomically: an existing file, or one made at the same moment by someone else,
// is never opened or changed). Mode "R": opens the file of the path composed by the last "W" and
// closes it without reading. `path` is not used. A failed open or creation is explained in an error
// box; nothing is retried. True when the file exists afterwards (W) or could be opened (R).
bool Open_QUELM3D_Q3DMCF(std::string_view path, std::string_view mode);
