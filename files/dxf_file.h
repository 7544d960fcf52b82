// The line frame shared by every routine of the DXF reader and writer: the open file, the text line,
// the row counter and the group-pair reading and writing.
//
// A DXF file is a sequence of group-code lines, each followed by one value line. Reading holds the
// whole file in memory as lines (LF, CR LF or a lone CR end a line; a UTF-8 byte-order mark in front
// is dropped), so the step back after a group code 0 and the visits of block definitions are index
// moves. Writing collects the lines; the file entry puts them on disk through a temporary file only
// when everything was written.
//
// Row counter: the number of the last line read or written (the first line is 1). A failing read or
// write replaces it by its negative and ends the routine; every caller hands a negative counter up
// unchanged. The first failure also leaves its reason in the file's Fault (the entity or section
// being read or written, the group code and what was expected there), which the file entry adds to
// its refusal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "files/dxf_fault_texts.h"
#include "model/dxf/dxf_module.h"

struct DXF_Block_Content;

// The lines of a file held in memory, as the positions where they start (four bytes a line).
class DXF_Line_Table {
public:
    // Splits text (which must outlive the table) into lines: at LF (a CR before it dropped), or at
    // CR in a text without any LF. Texts of 4 GiB or more are not split (no lines).
    void Split(std::string_view text);
    void Clear();
    std::size_t size() const { return Start_.empty() ? 0 : Start_.size() - 1; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t i) const {
        const std::uint32_t b = Start_[i];
        std::uint32_t e = Start_[i + 1] - 1;
        if (Crlf_ && e > b && Text_[e - 1] == '\r') --e;
        return std::string_view(Text_ + b, e - b);
    }

private:
    const char* Text_ = nullptr;
    bool Crlf_ = true;
    // Start of every line, then one more entry: one past the end of the text plus one.
    std::vector<std::uint32_t> Start_;
};

// One block definition of the BLOCKS section, found while that section is read.
struct DXF_Block_Def {
    std::string Name;           // groups 2 / 3 of the BLOCK record, trimmed, text codes decoded
    double Base[3] = {0, 0, 0}; // base point, groups 10, 20, 30
    std::size_t First_Line = 0; // index of the group code line of its first entity (or of ENDBLK)
    bool Off = false;           // on a layer that is off, or cut short by the end of its section
    // Its entities as read once, for every insert that places the block (made on first use).
    std::shared_ptr<DXF_Block_Content> Content;
};

// Longest value line kept in the text line; longer lines are cut.
inline constexpr std::size_t DXF_TEXT_LINE = 255;

// What a refusal names, kept as its form and the file's names and worded only when a refusal is made.
struct DXF_Item {
    int Form = -1; // a DXF_Fault_Text_Id of an item; -1: Name as it stands
    std::string Name, Second;
    bool empty() const { return Form < 0 && Name.empty(); }
};

// The lines refer into Content: a loaded file is neither copied nor moved.
struct DXF_File {
    DXF_File() = default;
    DXF_File(const DXF_File&) = delete;
    DXF_File& operator=(const DXF_File&) = delete;
    // Reading: the file's lines (line ends removed) and the index of the next line to read.
    DXF_Line_Table Lines;
    std::size_t Next = 0;
    std::string Content; // storage behind Lines
    // Writing: the text written so far, every line ended by CR LF.
    std::string Out;
    // Handle counter of the writer: every entity written takes the next one.
    std::uint32_t Next_Handle = 0;
    // Writing: the form each point, line, arc and circle is written in (DXF_FORM_*, entry i for entity
    // i, entry 0 unused; DXF_Plan_Write, files/dxf_write.h) and the closed loops written as closed
    // polylines. Empty lists: every entity as its own entity, no loop.
    std::vector<std::uint8_t> Point_Form, Line_Form, Arc_Form, Circle_Form;
    std::vector<std::int32_t> Loops;
    // Block definitions by name (the first definition that is not off), filled by the BLOCKS reader.
    std::vector<DXF_Block_Def> Blocks;
    std::unordered_map<std::string, std::size_t> Block_Index;
    bool Blocks_Indexed = false; // the BLOCKS section has been read (or looked for)
    // Progress of the read in progress: percent = Progress_Base + Progress_Span * line / lines.
    int Progress_Base = 0;
    int Progress_Span = 0;
    int Progress_Shown = -1;
    // What a refusal names: the entity, table entry or section being read or written ("LINE entity",
    // "LINE 3", "HEADER section"; empty outside them), the group code of the value line being read
    // or written, and the reason of the first failure (empty while there is none).
    DXF_Item Item;
    std::int32_t Code = -1;
    std::string Fault;
    bool Fault_At_Row = true; // false: the fault lies at no one line (the row is not shown)
};

// Names the entity, entry or section that the following reads or writes belong to, and gives the
// former name back when it goes out of scope: a name of the file as it stands ("LINE 3", "BLOCK B"),
// or a form of the refusal texts (DXF_TEXT_ITEM_...) with the file's names in its places.
class DXF_Item_Scope {
public:
    DXF_Item_Scope(DXF_File& file, std::string name) : file_(file), saved_(std::move(file.Item)) {
        file_.Item = {-1, std::move(name), {}};
    }
    DXF_Item_Scope(DXF_File& file, DXF_Fault_Text_Id form, std::string name = {}, std::string second = {})
        : file_(file), saved_(std::move(file.Item)) {
        file_.Item = {form, std::move(name), std::move(second)};
    }
    ~DXF_Item_Scope() { file_.Item = std::move(saved_); }
    DXF_Item_Scope(const DXF_Item_Scope&) = delete;
    DXF_Item_Scope& operator=(const DXF_Item_Scope&) = delete;

private:
    DXF_File& file_;
    DXF_Item saved_;
};

// The item as a refusal names it, in the current language; empty outside any.
std::string DXF_Item_Text(const DXF_Item& item);

// Notes the reason of a failure at the line just read or written, unless an earlier one is noted:
// `field` is what the line holds ("group code 10", empty for "group code <file.Code>"), `expected`
// what it should hold, `found` the text found ("" for none). The row counter is the caller's.
void DXF_Fault(DXF_File& file, std::string_view field, std::string_view expected,
               std::string_view found = {});
// Notes the end of the file where a line was expected.
void DXF_Fault_End(DXF_File& file, std::string_view expected);

// The first bytes of a DXF file in the binary form, which this reader does not read.
inline constexpr std::string_view DXF_BINARY_SENTINEL = "AutoCAD Binary DXF";

// Takes the text of a file to read: splits it into lines and positions at the first. A UTF-8
// byte-order mark in front is dropped; LF, CR LF and a lone CR end a line.
void DXF_File_Load(DXF_File& file, std::string content);
// True when the text is a binary DXF file (it begins with DXF_BINARY_SENTINEL).
bool DXF_Is_Binary(std::string_view content);
// Reports through the progress hook how far the reading has come (in steps of one percent); the
// reading routines call it now and then.
void DXF_Show_Progress(DXF_File& file);
// Back to the first line (the row counter is the caller's).
void DXF_Rewind(DXF_File& file);

// `text` without leading and trailing blanks (tabs count as blanks).
std::string_view DXF_Trim(std::string_view text);
// True when `text` starts with `prefix` (case-sensitive, first column).
inline bool DXF_Starts(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Reads the next line whole into `text` (cut to DXF_TEXT_LINE): row + 1; at the end of the file the
// row counter is negated and false returned.
bool DXF_Read_Line(DXF_File& file, std::string& text, std::int32_t& row);
// Steps back one line: row - 1 and the next read returns the line again. Fails (row negated, after
// the decrement) when no line has been read.
bool DXF_Step_Back(DXF_File& file, std::int32_t& row);

// Reads a group-code line as one free-format integer (row + 1); a line that holds no integer, or the
// end of the file, negates the row counter.
bool DXF_Read_Code(DXF_File& file, std::int32_t& code, std::int32_t& row);
// Reads a value line as a free-format real or integer (row + 1; the line is also left in `text`); a
// line that is not such a number negates the row counter.
bool DXF_Read_Real(DXF_File& file, std::string& text, double& value, std::int32_t& row);
bool DXF_Read_Int(DXF_File& file, std::string& text, std::int32_t& value, std::int32_t& row);
// A value line already read as text, as a free-format real (false when it is none).
bool DXF_Parse_Real(std::string_view text, double& value);

// Value type of a group code: 1 integer, 2 real, 3 text, by the ranges of the DXF format. A code
// outside them is written to the log (" Group Code = <code>", " Group Code Error !!(GCode-Sub)") and
// `type` is left as it was.
void DXF_Group_Code_Type(std::int32_t code, std::int32_t& type);

// Reads one group pair with every value as text: the code, then the value line into `text`.
bool DXF_Read_Pair(DXF_File& file, std::int32_t& code, std::string& text, std::int32_t& row);

// Vertex of a POLYLINE: x (10), y (20), z (30), bulge (42).
struct DXF_Vertex {
    double X = 0, Y = 0, Z = 0, Bulge = 0;
};

// Reads the groups of one VERTEX, entered right after its "VERTEX" value, up to the next group 0,
// which it steps back over. Groups 10, 20, 30 and 42 are stored; a group not given keeps its value.
// Nothing when row is negative or mode is not "R".
void DXF_Read_Vertex(DXF_File& file, std::string& text, DXF_Vertex& vertex, std::int32_t& row,
                     std::string_view mode);
// Reads single lines until one whose first six characters are "ENDSEC" (CLASSES, OBJECTS). Nothing
// when row is negative or mode is not "R".
void DXF_Skip_Section(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);

// Layer filter of the entity readers: true when `layer` (trimmed, text codes decoded) names a layer of
// the table whose state is negative. Names are compared exactly, empty names skipped, the first equal
// name decides.
bool DXF_Layer_Off(const DXF_Record& record, std::string_view layer);

// Group 67 of an entity: a value of 1 puts the entity in paper space, which the reader leaves out.
bool DXF_Paper_Space(std::string_view value);

// A real as the entity writers write it: 15 significant digits, fixed notation when
// 0.1 <= |x| < 1e15 ("1.00000000000000", "0.500000000000000", "360.000000000000"), else one digit
// before the point, 15 after it and a signed three-digit exponent ("1.000000000000000E-003"). A value
// that is not finite gives "nan", "inf" or "-inf", which no reader takes: the writers refuse it.
std::string DXF_Format_Real(double x);

// Writing: one line each, row + 1. A code is its decimal digits; a text value is written trimmed;
// a real as DXF_Format_Real. A real that is not finite is not written: the row counter is negated
// and the fault names the entity (file.Item) and the group code.
bool DXF_Write_Line(DXF_File& file, std::string_view text, std::int32_t& row);
bool DXF_Write_Code(DXF_File& file, std::int32_t code, std::int32_t& row);
bool DXF_Write_Pair(DXF_File& file, std::int32_t code, std::string_view value, std::int32_t& row);
bool DXF_Write_Real_Pair(DXF_File& file, std::int32_t code, double value, std::int32_t& row);
bool DXF_Write_Int_Pair(DXF_File& file, std::int32_t code, std::int64_t value, std::int32_t& row);
// The pair "5" / the next entity handle in hexadecimal (from 1 up), so that no two entities of a
// written drawing share a handle.
bool DXF_Write_Handle(DXF_File& file, std::int32_t& row);

// How the writer writes one point, line, arc or circle of the record.
enum DXF_Write_Form : std::uint8_t {
    DXF_FORM_ENTITY = 0,   // its own POINT, LINE, ARC or CIRCLE entity
    DXF_FORM_LOOP = 1,     // a member of a closed loop written as one closed POLYLINE
    DXF_FORM_POLYLINE = 2, // an open POLYLINE of its one segment, which the reader keeps as it stands
    DXF_FORM_BLOCK = 3,    // in the block of coincident entities that one INSERT places
};
// The form of entity i by one of the file's form lists (DXF_FORM_ENTITY when the list is empty).
inline std::uint8_t DXF_Form_Of(const std::vector<std::uint8_t>& forms, std::int32_t i) {
    if (i < 1 || static_cast<std::size_t>(i) >= forms.size()) return DXF_FORM_ENTITY;
    return forms[static_cast<std::size_t>(i)];
}

// Entity routines. The four simple kinds read (mode "R") and write (mode "W": every entity of the
// record whose form is DXF_FORM_ENTITY); the polyline and spline kinds only read. Entered right after
// the pair "0" / the entity's name.
void DXF_Entity_Point(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Entity_Line(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Entity_Arc(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Entity_Circle(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);
void DXF_Entity_Polyline(DXF_File& file, std::string& text, std::int32_t& row);
void DXF_Entity_LWPolyline(DXF_File& file, std::string& text, std::int32_t& row);
void DXF_Entity_Spline(DXF_File& file, std::string& text, std::int32_t& row);

// The flags (group 70) of a polyline less its linetype-generation bit (128), which only says how a
// dashed linetype runs over the vertices: 0 (open) and 1 (closed) are the polylines read.
std::int32_t DXF_Polyline_Shape(std::int32_t flags);

// Writes point, line, arc or circle i of the record as its own entity.
bool DXF_Write_Point_Entity(DXF_File& file, std::int32_t i, std::int32_t& row);
bool DXF_Write_Line_Entity(DXF_File& file, std::int32_t i, std::int32_t& row);
bool DXF_Write_Arc_Entity(DXF_File& file, std::int32_t i, std::int32_t& row);
bool DXF_Write_Circle_Entity(DXF_File& file, std::int32_t i, std::int32_t& row);

// Reads the pairs of an entity that is not stored up to its next group 0 and steps back over it.
void DXF_Skip_Entity(DXF_File& file, std::string& text, std::int32_t& row);

// A real group an entity reader keeps: the value of group Code goes to *Value.
struct DXF_Real_Group {
    std::int32_t Code;
    double* Value;
};

// The entity reader frame: reads the pairs of one entity up to its next group 0 and steps back over
// that code. The groups listed in `reals` are read as numbers; with `filter`, group 8 runs the layer
// filter and `off` becomes true when the entity lies on a layer that is off; `off` also becomes true
// for an entity in paper space (group 67 = 1); every other value is read as text. False, with the
// row counter negative, when a line could not be read.
bool DXF_Read_Entity(DXF_File& file, std::string& text, std::int32_t& row, const DXF_Real_Group* reals,
                     int n_reals, bool filter, bool& off);
