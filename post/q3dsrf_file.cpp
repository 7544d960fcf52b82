// Least form until the layout reader is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_file.h"

int Q3DSRF_Open(std::string_view path, Q3DSRF_Unit& unit, int& error) {
    return Result_Records_Open(path, unit, error);
}
bool Q3DSRF_Run_Fits(const Q3DSRF_Unit& unit, std::int64_t record, std::int64_t count) {
    return Result_Run_Fits(unit, record, count);
}
void Q3DSRF_Record_IO(Q3DSRF_Unit& unit, std::int32_t& record, void* data, std::int64_t n, std::int32_t mode,
                      std::int32_t& status) {
    Result_Record_IO(unit, record, data, n, mode, status);
}
void Q3DSRF_Check_Capacity(Q3DSRF_Unit& unit, std::int32_t& status) { status = -1; }
void Q3DSRF_Read_Step_Directory(Q3DSRF_Unit& unit, std::int32_t step, std::int32_t& status) { status = 0; }
bool Q3DSRF_Load_NQ(Q3DSRF_Unit& unit) { return false; }
std::int64_t Q3DSRF_Section_Length(const Q3DSRF_Unit& unit, Q3DSRF_Family family, int k) { return 0; }
std::int32_t Q3DSRF_Section_Record(const Q3DSRF_Unit& unit, Q3DSRF_Family family, int k) { return 0; }
Q3DSRF_Section Q3DSRF_Read_Reals(Q3DSRF_Unit& unit, Q3DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<double>& values) {
    return Q3DSRF_Section::Failed;
}
Q3DSRF_Section Q3DSRF_Read_Words(Q3DSRF_Unit& unit, Q3DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<std::int32_t>& values) {
    return Q3DSRF_Section::Failed;
}
Q3DSRF_Section Q3DSRF_Read_Reals_At(Q3DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<double>& values) {
    return Q3DSRF_Section::Failed;
}
Q3DSRF_Section Q3DSRF_Read_Words_At(Q3DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<std::int32_t>& values) {
    return Q3DSRF_Section::Failed;
}
void Q3DSRF_Section_Length_Message(Q3DSRF_Unit& unit, std::string_view check) {}
void Q3DSRF_Report_Once(Q3DSRF_Unit& unit, const std::string& text) {}
bool Q3DSRF_Refuse(Q3DSRF_Unit& unit, std::string text) {
    unit.Fault = std::move(text);
    return false;
}
std::string Q3DSRF_Illegal_Message(const Q3DSRF_Unit& unit) { return unit.Fault; }
