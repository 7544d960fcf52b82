/*
 * Holds the two run-wide information records and the operations on such a record: the 2-D test,
 * the reset and the field copy.
 */
#include "model/records/project_info.h"

PRJ_Info PRJ_Info_Edit;
PRJ_Info PRJ_Info_Accepted;

bool PRJ_Type_Is_2D(std::int32_t type) {
    // The mask drops the high half before the sign is read, so 0x0001FFFE gives -2 and is 2-D,
    // while -3 is 3-D.
    auto low = static_cast<std::int16_t>(static_cast<std::uint32_t>(type) & 0xFFFFu);
    return low == 2 || low == -2;
}

void PRJ_Init_Info(PRJ_Info& info) {
    info.Title.Set("Process");
    // "Process" fills C[0] to C[6], so this index must follow the length of the word.
    info.Title.C[7] = '\0'; // a text the program sets ends with a NUL
    info.File_Name.Clear();
    info.File_Folder.Clear();
    info.Class = 0;
    info.Type = 0;
    info.Zaveduv = 0;
    info.Problem = 1;
    info.Simulation = 2;
    info.Unit = 1;
    info.Plastic = 1;
    info.Save_As_Default = 0;
}

void PRJ_Info_Copy(const PRJ_Info& from, PRJ_Info& to) {
    to.Title = from.Title;
    to.File_Name = from.File_Name;
    to.File_Folder = from.File_Folder;
    to.Class = from.Class;
    to.Zaveduv = from.Zaveduv;
    to.Problem = from.Problem;
    to.Simulation = from.Simulation;
    to.Unit = from.Unit;
    to.Plastic = from.Plastic;
    to.Save_As_Default = from.Save_As_Default;
}
