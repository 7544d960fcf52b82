#include "files/q2dscf_access.h"

#include "files/formatted_file.h"
#include "files/q2dscf_reader.h"
#include "files/q2dscf_writer.h"
#include "model/records/process_settings.h"
#include "platform/number_text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr int Q2DSCF_CURRENT_VERSION = 60;
constexpr int Q2DSCF_OLD_VERSION_MAX = 50;

const File_Kind Q2DSCF_KIND{"Q2DSCF", "Open_QUELM2D_Q2DSCF"};

// The version probe's second statement: three integers in free format (blanks, tabs and commas
// separate them), taken from as many lines as needed.
bool Read_Three_Integers(std::istream& in, long long& first) {
    int found = 0;
    std::string line;
    while (found < 3 && std::getline(in, line)) {
        std::size_t p = 0;
        while (found < 3) {
            p = line.find_first_not_of(" \t,\r", p);
            if (p == std::string::npos) break;
            std::size_t e = line.find_first_of(" \t,\r", p);
            if (e == std::string::npos) e = line.size();
            std::optional<long long> v = Parse_Integer(std::string_view(line).substr(p, e - p));
            if (!v) return false;
            if (found == 0) first = *v;
            ++found;
            p = e;
        }
    }
    return found == 3;
}

// Probes the version (the first integer of the second line), then hands the file to the reader of
// its version range, which replaces PM2D.SCF only when the whole file was read.
void Read_Q2DSCF(std::istream& unit, std::int32_t& row) {
    std::string title;
    ++row; // the title line; the end of the file is no failure here
    std::getline(unit, title);
    ++row;
    long long version = 0;
    if (!Read_Three_Integers(unit, version)) {
        row = -row;
        return;
    }
    unit.clear();
    unit.seekg(0);
    if (!unit) {
        row = -row;
        return;
    }
    if (version > Q2DSCF_CURRENT_VERSION) {
        row = FILE_ROW_NEWER_VERSION;
        return;
    }
    if (version <= Q2DSCF_OLD_VERSION_MAX)
        Q2DSCF_Read_Old(unit, row);
    else
        Q2DSCF_Read_V51(unit, row);
}

void Write_Q2DSCF(std::ostream& unit, std::int32_t& row) {
    PM2D.SCF.Version = Q2DSCF_CURRENT_VERSION;
    Q2DSCF_Write(unit, row);
}

} // namespace

bool Open_QUELM2D_Q2DSCF(std::string_view path, std::string_view mode) {
    return File_Open(Q2DSCF_KIND, path, mode, Read_Q2DSCF, Write_Q2DSCF);
}
