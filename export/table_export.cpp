#include "export/table_export.h"

// Least forms until the export entries land.
bool File_QUELM3D_TXT(const std::string&, char, std::int32_t) { return false; }
bool File_QUELM3D_DAT(const std::string&, char, std::int32_t) { return false; }
bool File_QUELM3D_CSV(const std::string&, char, std::int32_t) { return false; }
bool File_QUELM2D_TXT(const std::string&, char, std::int32_t) { return false; }
std::string Export_Step_File_Name(const std::string& path, std::int32_t, std::int32_t, const char*) { return path; }
