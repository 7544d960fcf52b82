// The hidden-line development driver on the command line: a view of an STL file's solids, or the
// STL run that times the visibility pass, writing "hidden.wir" (and "hidden.log") into a folder.
// Run without arguments for the usage.
#include "export/hdn_collect.h"
#include "export/hdn_driver.h"

#ifdef QUELM_DRIVER_FACING
#include "gl/facing_flags.h"
#endif

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
#ifdef QUELM_DRIVER_FACING
    Set_HDN_Face_Facing_Hook(View_Update_Face_Facing);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    return HDN_Driver_Main(args, std::cout, std::cerr);
}
