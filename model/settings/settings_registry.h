// The registry settings store: the user's settings under "SOFTWARE\TOVK\QUELM_2014", one subkey
// (area) per group, visited in this order: "WindowPosi", "PRJ", "PST", "JOB", "VEQ", "Lang",
// "Tool_Positioner", "E2D", "E3D". Values are texts (model/settings/settings_values.h; reals in the
// registry's fixed-point form).
//
// Reading takes each value from the user's key when it is there and usable, else from the machine's
// key, else gives the value's default; one damaged or missing value never decides the others.
// Writing goes to the user's key only, each area in one write of the hive file. Failures are only
// written to the program log; nothing is shown.
//
// At start the registry is read before the INI file (model/settings/settings_ini.h), so the file's values
// win.
#pragma once

#include "platform/registry_store.h"

#include <string_view>

// "R" reads all nine areas, "W" writes them; any other mode (trailing blanks ignored, case counts)
// does nothing. The wait cursor shows meanwhile.
void Settings_Registry(std::string_view mode);

// The nine area reads, or writes, in the store's order, without the wait cursor. status := 1.
void Settings_Registry_Read_All(int& status);
void Settings_Registry_Write_All(int& status);

// Open-and-read of one area: every value of the area through the area's value reader.
void Settings_Registry_Read_WindowPosi();
void Settings_Registry_Read_PRJ();
void Settings_Registry_Read_PST();
// The job monitor's column widths; also run by the module reset of the job module.
void Settings_Registry_Read_JOB();
// The online case list's column widths, the download folder and the online deployment settings
// (these keep their values where neither hive has one); also run by the module reset of the online
// module.
void Settings_Registry_Read_VEQ();
void Settings_Registry_Read_Tool_Positioner();

// Create-and-write of one area in the user's hive through the area's value writer. A key that cannot
// be created is logged for "WindowPosi" ("RegCreateKeyEx /= ERROR_SUCCESS") and skipped silently for
// the others.
void Settings_Registry_Write_WindowPosi();
void Settings_Registry_Write_PRJ();
void Settings_Registry_Write_PST();
void Settings_Registry_Write_JOB();
void Settings_Registry_Write_VEQ();
void Settings_Registry_Write_Tool_Positioner();

// The small areas. "Advanced" of "E3D" / "E2D" fills E3D.Advanced / E2D.Advanced and is left as it
// was when neither hive has a usable value; "Lang_ID" of "Lang" fills Language_Index, English for a
// value that names no known language, and the system locale's language when neither hive has one.
void Settings_Registry_Read_E3D();
void Settings_Registry_Read_E2D();
void Settings_Registry_Read_Lang();
void Settings_Registry_Write_E3D();
void Settings_Registry_Write_E2D();
void Settings_Registry_Write_Lang();

// One small-area value from a key open for reading, which is closed afterwards. status 1 when a value
// was taken, else 0: the "Advanced" fields are then left alone and Language_Index becomes 0.
void Settings_Registry_Get_E3D_Advanced(Registry_Key& key, int& status);
void Settings_Registry_Get_E2D_Advanced(Registry_Key& key, int& status);
void Settings_Registry_Get_Lang_ID(Registry_Key& key, int& status);

// Value readers of the six main areas. Each reads every value of its area in table order through
// the reader (user's key, else machine's), stores what it takes and applies the value's default
// where neither hive has a usable value. status := 1, or 0 when any value got its default.
void Settings_Registry_Read_WindowPosi_Values(Registry_Area_Reader& key, int& status);
void Settings_Registry_Read_PRJ_Values(Registry_Area_Reader& key, int& status);
void Settings_Registry_Read_PST_Values(Registry_Area_Reader& key, int& status);
void Settings_Registry_Read_JOB_Values(Registry_Area_Reader& key, int& status);
void Settings_Registry_Read_VEQ_Values(Registry_Area_Reader& key, int& status);
void Settings_Registry_Read_Tool_Positioner_Values(Registry_Area_Reader& key, int& status);

// Value writers of the six main areas: every value of the area set on the key (created for writing),
// which is then closed, storing them in one write. A value that could not be stored is logged as
// "RegSetValueEx(<name>) /= ERROR_SUCCESS". status := 1, or 0 when any value was not stored. "PRJ"
// writes nothing unless PRJ_Info_Accepted.Save_As_Default is set.
void Settings_Registry_Write_WindowPosi_Values(Registry_Key& key, int& status);
void Settings_Registry_Write_PRJ_Values(Registry_Key& key, int& status);
void Settings_Registry_Write_PST_Values(Registry_Key& key, int& status);
void Settings_Registry_Write_JOB_Values(Registry_Key& key, int& status);
void Settings_Registry_Write_VEQ_Values(Registry_Key& key, int& status);
void Settings_Registry_Write_Tool_Positioner_Values(Registry_Key& key, int& status);
