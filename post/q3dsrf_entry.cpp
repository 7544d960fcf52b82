// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_entry.h"

void Read_QUELM3D_Q3DSRF(std::string_view path, std::string_view mode) {}
void Q3DSRF_Watch_File_Time(std::string_view path, std::int32_t mode) {}
void Q3DSRF_Keep_File_Time(std::string_view path, std::int32_t mode) {}
