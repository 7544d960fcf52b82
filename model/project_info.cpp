#include "model/project_info.h"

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
