#include "model/post_view/node_readout.h"

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "platform/hooks.h"
#include "platform/number_text.h"

#include <cmath>
#include <cstdlib>

namespace {

// Body kinds a row builds a line for.
constexpr std::uint8_t READOUT_W = 1;
constexpr std::uint8_t READOUT_U = 2;
constexpr std::uint8_t READOUT_L = 4;
constexpr std::uint8_t READOUT_DIES = READOUT_U | READOUT_L;
constexpr std::uint8_t READOUT_ALL = READOUT_W | READOUT_DIES;

// What a call does: a new line, the kept line again, nothing, or an emptied line.
enum class Readout_Act : std::uint8_t { Build, Kept, None, Clear };

// What follows the label of a built line.
enum class Readout_Tail : std::uint8_t {
    Nothing,
    Value,  // the node's value
    Vector, // the value, then " (x, y, z)" of the node's vector
    Flags,  // no label: the first word when the vector's three components are all near 0, else the second
};

struct Readout_Row {
    int Code;
    std::uint8_t Built;    // body kinds built
    Readout_Act Other_W;   // a workpiece node the row does not build
    Readout_Act Other_Die; // a die node the row does not build
    Readout_Tail Tail;
    const char* Label; // the first flag word for Flags
    const char* Second = "";
};

constexpr Readout_Act RO_BUILD = Readout_Act::Build;
constexpr Readout_Act RO_KEPT = Readout_Act::Kept;
constexpr Readout_Act RO_NONE = Readout_Act::None;
constexpr Readout_Tail RO_NOTHING = Readout_Tail::Nothing;
constexpr Readout_Tail RO_VALUE = Readout_Tail::Value;
constexpr Readout_Tail RO_VECTOR = Readout_Tail::Vector;
constexpr Readout_Tail RO_FLAGS = Readout_Tail::Flags;

// Every code with a readout; any other code empties the line. Code 12's label depends on the analysis
// kind (Readout_Label).
const Readout_Row READOUT_ROWS[] = {
    {5, READOUT_ALL, RO_NONE, RO_NONE, RO_NOTHING, ""},
    {10, READOUT_W, RO_NONE, RO_NONE, RO_NOTHING, ""},
    {11, READOUT_W, RO_NONE, RO_NONE, RO_NOTHING, ""},
    {12, READOUT_W, RO_NONE, RO_NONE, RO_VECTOR, ", Nodal velocity = "},
    {13, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Dihedral angle = "},
    {14, READOUT_W, RO_NONE, RO_NONE, RO_FLAGS, ", Plastic region", ", Elastic region"},
    {21, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Effective strain = "},
    {22, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain: XX = "},
    {23, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain: YY = "},
    {24, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain: ZZ = "},
    {25, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain: XY = "},
    {26, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain: YZ = "},
    {27, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain: ZX = "},
    {28, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Principal strain: max = "},
    {29, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Principal strain: inter = "},
    {30, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Principal strain: min = "},
    {31, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Mean Strain = "},
    {32, 0, RO_KEPT, RO_KEPT, RO_NOTHING, ""},
    {33, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", von Mises Strain = "},
    {40, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Effective strain = "},
    {41, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Effective strain rate = "},
    {42, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain rate: XX = "},
    {43, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain rate: YY = "},
    {44, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain rate: ZZ = "},
    {45, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain rate: XY = "},
    {46, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain rate: YZ = "},
    {47, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Strain rate: ZX = "},
    {48, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Principal strain rate: max = "},
    {49, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Principal strain rate: inter = "},
    {50, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Principal strain rate: min = "},
    {51, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Mean strain rate = "},
    {52, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Maximum shear strain rate = "},
    {53, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", von Mises strain rate = "},
    {60, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Hydrostatic pressure = "},
    {61, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Effective stress = "},
    {62, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Stress: XX = "},
    {63, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Stress: YY = "},
    {64, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Stress: ZZ = "},
    {65, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Stress: XY = "},
    {66, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Stress: YZ = "},
    {67, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Stress: ZX = "},
    {68, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Principal stress: max = "},
    {69, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Principal stress: inter = "},
    {70, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Principal stress: min = "},
    {71, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Mean stress = "},
    {72, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Maximum shear stress = "},
    {73, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", von Mises stress = "},
    {75, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Relative density = "},
    {76, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Volumetric strain rate = "},
    {77, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Volumetric strain = "},
    {78, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Crack possibility = "},
    {80, READOUT_W, RO_NONE, RO_KEPT, RO_VALUE, ", Temperature = "},
    {81, READOUT_DIES, RO_KEPT, RO_NONE, RO_VALUE, ", Temperature = "},
    {82, READOUT_ALL, RO_NONE, RO_NONE, RO_VALUE, ", Temperature = "},
    {90, READOUT_W, RO_NONE, RO_NONE, RO_FLAGS, ", Filled", ", Underfilled"},
    {91, READOUT_W, RO_NONE, RO_NONE, RO_FLAGS, ", Free", ", Contact"},
    {92, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Minimum distance = "},
    {93, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Die wear = "},
    {94, READOUT_W, RO_NONE, RO_NONE, RO_VECTOR, ", Nodal force = "},
    {95, READOUT_W, RO_NONE, RO_NONE, RO_VECTOR, ", Interfacial stress = "},
    {101, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Damage = "},
    {102, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Microstructure = "},
    {103, READOUT_W, RO_NONE, RO_NONE, RO_VALUE, ", Hardness: Vickers = "},
    {104, 0, RO_KEPT, RO_NONE, RO_NOTHING, ""},
    {106, READOUT_W, RO_NONE, RO_NONE, RO_VECTOR, ", Boundary condition: NDIE(N) = "},
    {107, READOUT_W, RO_NONE, RO_NONE, RO_VECTOR, ", Die velocity = "},
    {108, READOUT_W, RO_NONE, RO_NONE, RO_FLAGS, ", Free", ", Contact"},
    {109, READOUT_W, RO_NONE, RO_NONE, RO_VECTOR, ", Boundary condition: Fixed DOF1 = "},
    {110, READOUT_W, RO_NONE, RO_NONE, RO_VECTOR, ", Boundary condition: Fixed DOF2 = "},
    {111, READOUT_W, RO_NONE, RO_NONE, RO_VECTOR, ", Boundary condition: Fixed DOF3 = "},
};

constexpr const char* READOUT_NO_VALUE = "no value";

// The picked node as the line reads it: its three coordinates, and its value and vector where the
// lists cover it (nullptr where they do not).
struct Readout_Node {
    const double* XYZ = nullptr;
    const double* Value = nullptr;
    const double* Vector = nullptr;
};

// Element i (from 1) .. i + m - 1 of a list, when the list holds them.
const double* Readout_Run(const Array_R8& list, std::int64_t i, std::int64_t m) {
    if (i < 1 || i + m - 1 > list.Count()) return nullptr;
    return list.Data() + (i - 1);
}

// The row of a code; nullptr for a code without a readout.
const Readout_Row* Readout_Row_Of(int code) {
    for (const Readout_Row& row : READOUT_ROWS)
        if (row.Code == code) return &row;
    return nullptr;
}

// The action for a node of a section, where it differs from a body node: the section carries nothing
// for "None" (5), the flow lines (10, 11) and the strain rates no tree offers (52, 53), and section
// cutting leaves the porous values (75 to 78) at zero.
Readout_Row Readout_Section_Row(Readout_Row row) {
    switch (row.Code) {
    case 5:
    case 52:
    case 53:
        row.Built = 0, row.Other_W = RO_KEPT, row.Other_Die = RO_KEPT;
        break;
    case 10:
    case 11:
        row.Built = 0, row.Other_W = RO_KEPT, row.Other_Die = RO_NONE;
        break;
    default:
        break;
    }
    return row;
}

bool Readout_Porous(int code) { return code >= 75 && code <= 78; }

// A real as the line shows it: fixed point with four decimals, no blanks. A value too large for the
// fixed form comes back in its shortest exact form.
std::string Readout_Number(double value) {
    std::string text = Format_Fixed(value, 260, 4);
    const std::size_t b = text.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : text.substr(b);
}

std::string Readout_Label(const Readout_Row& row) {
    if (row.Code == 12) {
        const std::int16_t kind = Model_Word_Low(PST.Kind);
        if (kind == -2 || kind == -3) return ", Nodal displacement = ";
    }
    return row.Label;
}

bool Readout_Near_Zero(double v) { return std::abs(v) < 0.001; } // NaN is not near zero

// A node's value is shown where the lists hold one that is a finite number; NaN and the infinities a
// reader keeps for a node without a value read "no value", as the node is drawn in the no-value grey.
bool Readout_Has_Value(const double* value) { return value != nullptr && std::isfinite(*value); }

// The line for a node: the head, then the row's label and what follows it.
std::string Readout_Line(const char* body_label, std::int32_t node, const Readout_Node& at,
                         const Readout_Row& row, bool no_value) {
    std::string line = body_label;
    line += std::to_string(node);
    line += " (" + Readout_Number(at.XYZ[0]) + ", " + Readout_Number(at.XYZ[1]) + ", " +
            Readout_Number(at.XYZ[2]) + ") ";
    switch (row.Tail) {
    case Readout_Tail::Nothing:
        break;
    case Readout_Tail::Value:
        line += Readout_Label(row);
        line += (no_value || !Readout_Has_Value(at.Value)) ? READOUT_NO_VALUE : Readout_Number(*at.Value);
        break;
    case Readout_Tail::Vector:
        line += Readout_Label(row);
        if (no_value || !Readout_Has_Value(at.Value) || !at.Vector) {
            line += READOUT_NO_VALUE;
            break;
        }
        line += Readout_Number(*at.Value);
        line += " (" + Readout_Number(at.Vector[0]) + ", " + Readout_Number(at.Vector[1]) + ", " +
                Readout_Number(at.Vector[2]) + ")";
        break;
    case Readout_Tail::Flags:
        if (no_value || !at.Vector) {
            line += ", ";
            line += READOUT_NO_VALUE;
            break;
        }
        line += Readout_Near_Zero(at.Vector[0]) && Readout_Near_Zero(at.Vector[1]) &&
                        Readout_Near_Zero(at.Vector[2])
                    ? row.Label
                    : row.Second;
        break;
    }
    return line;
}

// The picked body: its kind (PST_READOUT_*) and number, from the body code; kind 0 for code 0.
struct Readout_Body {
    std::int32_t Kind = 0;
    std::int32_t Number = 0;
};

Readout_Body Readout_Body_Of(std::int16_t code) {
    if (code > 1000) return {PST_READOUT_WORKPIECE, code - 1000};
    if (code > 0) return {PST_READOUT_UPPER_DIE, code};
    if (code < 0) return {PST_READOUT_LOWER_DIE, -static_cast<std::int32_t>(code)};
    return {};
}

std::uint8_t Readout_Kind_Bit(std::int32_t kind) {
    return kind == PST_READOUT_WORKPIECE ? READOUT_W : kind == PST_READOUT_UPPER_DIE ? READOUT_U : READOUT_L;
}

const char* Readout_Body_Label(std::int32_t kind, bool section) {
    if (kind == PST_READOUT_WORKPIECE) return section ? "Workpiece(CUT): N" : "Workpiece: N";
    return kind == PST_READOUT_UPPER_DIE ? "Upper_Die: N" : "Lower_Die: N";
}

// Shows the line through the status hook; the empty line clears the bar.
void Readout_Show(const std::string& line) { Set_Status_Text(line); }

// The common part of both readouts, once the picked node is found: the action by the code and the
// body kind, and the line kept in `kept`.
void Readout_Run_Code(std::string& kept, const Readout_Body& body, std::int32_t node, const Readout_Node& at,
                      bool section) {
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    const Readout_Row* found = Readout_Row_Of(code);
    if (!found) {
        kept.clear();
        Readout_Show(kept);
        return;
    }
    const Readout_Row row = section ? Readout_Section_Row(*found) : *found;
    Readout_Act act = RO_BUILD;
    if (!(row.Built & Readout_Kind_Bit(body.Kind)))
        act = body.Kind == PST_READOUT_WORKPIECE ? row.Other_W : row.Other_Die;
    if (act == RO_NONE) return;
    if (act == RO_BUILD)
        kept = Readout_Line(Readout_Body_Label(body.Kind, section), node, at, row,
                            section && Readout_Porous(row.Code));
    Readout_Show(kept);
}

std::string& Readout_Mesh_Line() {
    static std::string line;
    return line;
}

std::string& Readout_Section_Line() {
    static std::string line;
    return line;
}

} // namespace

void Pst_Node_Readout() {
    if (PST.Pick.Flag == 0) return;
    const Readout_Body body = Readout_Body_Of(Model_Word_Low(PST.Pick.Node));
    if (body.Kind == 0) return;
    const std::int32_t node = PST.Pick.Aux;
    if (node < 1) return;
    if (Model_Word_High(PST.Pick.Node) != 0) return;
    const Model_Array& bodies = body.Kind == PST_READOUT_WORKPIECE   ? PST.WPCS
                                : body.Kind == PST_READOUT_UPPER_DIE ? PST.UDIE
                                                                     : PST.LDIE;
    const std::int32_t count = body.Kind == PST_READOUT_WORKPIECE   ? PST.nWPCS
                               : body.Kind == PST_READOUT_UPPER_DIE ? PST.nUDIE
                                                                    : PST.nLDIE;
    if (body.Number > count || body.Number > bodies.Count()) return;
    const Model& m = bodies(body.Number);
    if (node > m.V3.nXYZ) return;
    Readout_Node at;
    at.XYZ = Readout_Run(m.V3.XYZ, 3LL * node - 2, 3);
    if (!at.XYZ) return; // a node count beyond the coordinates names no node
    at.Value = Readout_Run(m.R1.Val1, node, 1);
    at.Vector = Readout_Run(m.R1.Val2, 3LL * node - 2, 3);
    Readout_Run_Code(Readout_Mesh_Line(), body, node, at, false);
}

void Pst_Node_Readout_Cut() {
    if (PST.Pick.Flag == 0) return;
    const Readout_Body body = Readout_Body_Of(Model_Word_Low(PST.Pick.Node));
    if (body.Kind == 0) return;
    const std::int32_t node = PST.Pick.Aux;
    if (node < 1) return;
    if (Model_Word_High(PST.Pick.Node) == 0) return;
    const CUT_Section_Array& sections = body.Kind == PST_READOUT_WORKPIECE   ? CUT.WPCS
                                        : body.Kind == PST_READOUT_UPPER_DIE ? CUT.UDIE
                                                                             : CUT.LDIE;
    const std::int32_t count = body.Kind == PST_READOUT_WORKPIECE   ? CUT.nWPCS
                               : body.Kind == PST_READOUT_UPPER_DIE ? CUT.nUDIE
                                                                    : CUT.nLDIE;
    if (body.Number > count || body.Number > sections.Count()) return;
    const CUT_Section& s = sections.Data()[body.Number - 1];
    if (node > s.V3.nXYZ) return;
    Readout_Node at;
    at.XYZ = Readout_Run(s.V3.XYZ, 3LL * node - 2, 3);
    if (!at.XYZ) return;
    at.Value = Readout_Run(s.IP.Scal, node, 1);
    at.Vector = Readout_Run(s.IP.Vect, 3LL * node - 2, 3);
    Readout_Run_Code(Readout_Section_Line(), body, node, at, true);
}

const std::string& Pst_Node_Readout_Text() { return Readout_Mesh_Line(); }

const std::string& Pst_Node_Readout_Cut_Text() { return Readout_Section_Line(); }

std::int32_t Pst_Readout_Pick_Word(std::int32_t kind, std::int32_t body, bool section) {
    const std::int32_t code = kind == PST_READOUT_WORKPIECE   ? body + 1000
                              : kind == PST_READOUT_UPPER_DIE ? body
                                                              : -body;
    return Model_Word(static_cast<std::int16_t>(code), section ? 1 : 0);
}
