#include "files/friction_library_file.h"

#include "files/file_lines.h"
#include "files/library_file.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

const Library_File_Kind FRICTION_LIBRARY_FILE_KIND{
    "Friction", "Open_Library_Friction", "*FrictionLibrary", LIBRARY_KEYWORD_COLUMNS, {"*TouchLimits"}};

bool Written_Model(int model) { return model >= 1 && model <= 4; }

void Friction_Library_File_Read_Sections(File_Keyword_Reader& in) {
    Friction& f = LIB.Friction;
    std::vector<double> r;
    std::string line;
    while (in.Line(line)) {
        const std::string_view key = File_Keyword(line, LIBRARY_KEYWORD_COLUMNS);
        if (key == "*Version") {
            if (!in.Whole(1, true, r)) return;
        } else if (key == "*Unit") {
            if (!in.Whole(1, true, r)) return;
            if (r[0] < 0 || r[0] > 2) return void(in.Fail()); // no unit system
            f.Unit = static_cast<std::uint8_t>(r[0]);
        } else if (key == "*FrictionModel") {
            if (!in.Whole_Mixed(1, 2, r)) return;
            f.FrictionModel =
                static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::int64_t>(r[0]) & 0xFF));
            const double a = r[1], b = r[2];
            switch (f.FrictionModel) {
            case 1: // Coulomb
                f.Coulomb = a;
                f.ShearFactor = 2.0 * a;
                break;
            case 2: // constant shear
                f.Coulomb = 0.5 * b;
                f.ShearFactor = b;
                break;
            case 3: // sticking
                f.Coulomb = f.ShearFactor = a;
                break;
            case 4: // hybrid
                f.Coulomb = a;
                f.ShearFactor = b;
                break;
            default:
                break;
            }
        } else if (key == "*TouchLimits") {
            if (!in.Whole(1, false, r)) return;
            f.TouchLimit = r[0];
        }
    }
}

void Friction_Library_File_Write_Body(File_Line_Writer& out) {
    const Friction& f = LIB.Friction;
    if (!out.Put_Text("*Version" + std::string(52, ' ')) ||
        !out.Put(File_Line().X(2).I(LIBRARY_FILE_VERSION, 5)))
        return;
    if (Written_Model(f.FrictionModel)) {
        const std::string a = Library_Real_Field(f.Coulomb), b = Library_Real_Field(f.ShearFactor);
        File_Line values("Friction");
        values.X(5).I(f.FrictionModel, 5);
        values.R(f.Coulomb, a).X(1).R(f.ShearFactor, b);
        if (!out.Put_Text("*FrictionModel") || !out.Put(values)) return;
    }
    if (!out.Put_Text("*TouchLimits")) return;
    out.Put(File_Line("TouchLimit").X(5).R(f.TouchLimit, Library_Real_Field(f.TouchLimit)));
}

} // namespace

bool Open_Library_Friction(std::string_view path, std::string_view mode) {
    return Library_File_Open(FRICTION_LIBRARY_FILE_KIND, path, mode, LIB.Friction, Friction_Clear,
                             Friction_Library_File_Read_Sections, Friction_Library_File_Write_Body);
}
