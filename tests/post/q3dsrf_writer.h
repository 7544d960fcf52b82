// Writes 3-D result files (q3dsrf) for the tests, as the outside 3-D solver lays them out: the key
// record, the step directory (plain, wide or keyed), one record table per step with its pointer
// tables, fixed blocks and sections, the die temperature meshes, and the lead-in with the flow
// grid. Written from the file's layout tables, never from the reader's headers, so that a test
// compares two readings of the layout.
//
// A test describes the file (Q3D_Test_File), and the writer places every block and section in
// records of its own, fills the pointer tables from the section lengths and the record table from
// the places, and writes the directory. Overrides let a test write what a malformed file holds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Families of sections named by the pointer tables (as the file's record table names them):
// N (doubles, table at record-table word 2, sections at 100 + k), NE (doubles, word 3, 200 + k),
// NQ (doubles, word 22, 150 + k), D (doubles, word 4, 300 + k), W5 (integers, word 5, 400 + k),
// W6 (integers, word 6, 500 + k), E (integers, word 7, 600 + k).
enum class Q3D_Test_Family : int { N, NE, NQ, D, W5, W6, E };

struct Q3D_Test_Die_Mesh {
    std::vector<double> XYZ;         // 3 per node (record-table word 705 + 5j)
    std::vector<double> Temperature; // 1 per node (word 706 + 5j)
    std::vector<std::int32_t> Tetra; // 8 per tetrahedron: a, b, c, d, four face flags (746 + 5j)
};

struct Q3D_Test_Step {
    std::int32_t Step_Number = 0;
    std::int32_t Packed_Kind = 1; // list 3: kind * 100 + stage (version 20 and later), else the stage
    std::int32_t Flag = 0;        // list 4 (wide layouts)
    double Header[5] = {};        // step header; [0] the step time
    std::int32_t NUMNP = 0;       // header counts, words 1 and 2 of record-table word 8
    std::int32_t NUMEL = 0;
    std::int32_t Element_Type = 1; // word 5 of the element block (W6 section 1): 1 hexahedra, 2 tetrahedra
    std::int32_t NUMNPRING = 0;    // record-table word 15
    std::int32_t NUMELRING = 0;
    std::int32_t DC[4] = {}; // die count block (4 words; 3 words written before version 14)
    // Sections by family and number. The writer adds W6 section 1 (the 12-word element block) from
    // Element_Type unless the test gives one.
    std::map<int, std::vector<double>> N, NE, NQ, D;
    std::map<int, std::vector<std::int32_t>> W5, W6, E;
    std::vector<Q3D_Test_Die_Mesh> Die_Meshes; // die table (record-table word 701) and the meshes
    bool Old_Die_Table = false;                // the 11-word form of the die table and 60-word die block
    bool Short_NE = false;                     // write NE as 20 words (the rest of its record zero)
    // Overrides applied after the writer has placed everything: record-table words, pointer table
    // entries (family, k) -> value, header count words.
    std::map<int, std::int32_t> Table_Override;
    std::map<std::pair<int, int>, std::int32_t> Pointer_Override; // (family as int, k)
    // A record-table word whose block is laid again after every other block of the step and named
    // there, so that a file cut inside that copy ends inside that block (0: none).
    int Last_Word = 0;
};

// The flow grid of the lead-in (versions 19 and later end the lead-in with the grid header). Without
// it the file holds no lead-in and the steps follow the directory.
struct Q3D_Test_Grid {
    bool Present = false;
    std::vector<double> XYZ;                    // initial x, y, z per grid point (grid N section 37)
    std::vector<std::int32_t> Cells;            // 4 per cell, points from 1; the fourth 0 in a triangle grid
    std::map<int, std::vector<double>> D;       // grid D sections (6: symmetry surfaces)
    std::map<int, std::vector<std::int32_t>> E; // grid E sections
    // Lead-in blocks before the grid header, in order, the first block included (their lengths depend
    // on the version; Q3D_Test_Lead_In gives the version's blocks). Empty: the version's blocks, zero
    // filled. Zero-length blocks take no record.
    std::vector<std::vector<std::int32_t>> Lead_In;
};

struct Q3D_Test_File {
    std::int32_t Version = 20;       // JVERSION: 20 and later keyed, 18-19 wide at record 1, below plain
    std::int32_t Kind_Code = 103;    // KEY_DT word 1 (keyed layout)
    std::int32_t Unit_System = 2;    // 1 kgf and mm, else N and mm
    std::int32_t Record_Bytes = 256; // 256 or 1024 (only the first 256 bytes of a record carry data)
    std::int32_t Initial_Step = 0;   // list 1 of entry 1 (the initial state, no record table)
    std::int32_t Params[20] = {};
    double Range_Table[60] = {};      // 30 (min, max) pairs, written with every step (read with the last)
    std::vector<Q3D_Test_Step> Steps; // entries 2 .. n
    Q3D_Test_Grid Grid;
    // Directory overrides: entry count written (default: steps + 1), raw directory words.
    std::int32_t Entry_Count_Override = -1;
    std::map<int, std::int32_t> Directory_Override; // directory word (1-based) -> value
};

// The bytes of the file. Every record is written whole (a file of records of Record_Bytes). A
// description the file cannot hold throws: a section number outside its pointer table, more die
// meshes than the die table holds, an override word outside its block (std::invalid_argument),
// record numbers or pointer entries past 32 bits (std::length_error).
std::vector<char> Q3D_Test_Bytes(const Q3D_Test_File& file);
// Writes the file at `path` (through Q3D_Test_Writer, so the same bytes); false when it cannot.
bool Q3D_Test_Write(const std::string& path, const Q3D_Test_File& file);

// Record numbers the writer chose, for tests that cut or damage a file at a known place: the first
// record of step s's record table (s from 1 over Steps), and the record the writer put the block of
// record-table word w of step s at (before Table_Override; 0 for a block it did not write).
std::int32_t Q3D_Test_Table_Record(const Q3D_Test_File& file, int s);
std::int32_t Q3D_Test_Block_Record(const Q3D_Test_File& file, int s, int word);

// Meshes: a block of nx * ny * nz hexahedra of edge h from the origin, nodes numbered x fastest,
// each hexahedron's eight nodes in element order (bottom face counter-clockwise seen from +z, then
// the top face); a cube of edge h split into tetrahedra (8 integers per element: four nodes, four
// face flags, the flags 1 on the cube's faces).
struct Q3D_Test_Mesh {
    std::vector<double> XYZ;
    std::vector<std::int32_t> Cells; // 8 per element
    std::int32_t NUMNP = 0;
    std::int32_t NUMEL = 0;
};
Q3D_Test_Mesh Q3D_Test_Hex_Block(int nx, int ny, int nz, double h);
Q3D_Test_Mesh Q3D_Test_Tet_Cube(double h);

// A step of the mesh with its coordinates (N 1), connectivity (W6 3), node flags (W5 2) and node
// codes (W5 14, zero) written; the caller adds the sections of its fields.
Q3D_Test_Step Q3D_Test_Mesh_Step(const Q3D_Test_Mesh& mesh, std::int32_t step_number, double time,
                                 std::int32_t element_type = 1);

// The lead-in blocks of a version before its grid header, zero filled: the first block (1 word in
// version 0, else 2) and the blocks of the version's row. From version 20 on the 103-word block L1
// holds L1(1) = dies (0 .. 50) and the 102-word block L3 the two lengths the blocks after it take:
// L3(dies + 1) = l3_first (that block holds 2 * l3_first words) and L3(52 + dies) = l3_second.
std::vector<std::vector<std::int32_t>> Q3D_Test_Lead_In(std::int32_t version, std::int32_t dies = 0,
                                                        std::int32_t l3_first = 0,
                                                        std::int32_t l3_second = 0);

// The lead-in blocks of a version (as Q3D_Test_Lead_In) with the time-step history in its first two:
// the count in word 1 of the first block (the values given unless `count` is 0 or more), value k
// (from 1) in words 2k - 1 and 2k of the second. More values than the block holds throw
// std::invalid_argument.
std::vector<std::vector<std::int32_t>>
Q3D_Test_Time_Step_Lead_In(std::int32_t version, const std::vector<double>& values, std::int32_t count = -1);

// A load history for the lead-in: the stroke and stage of each point and the loads (in the file's
// units) of each die column by direction (0 XX, 1 YY, 2 ZZ), Loads[direction][column][point].
struct Q3D_Test_Load_History {
    std::vector<double> Stroke;
    std::vector<std::int32_t> Stage;
    std::vector<std::vector<double>> Loads[3];
    std::int32_t Count = -1; // the point count written; -1 the strokes given
    // Torque, power and energy (0, 1, 2) of each die column, Work[quantity][column][point], and the
    // workpiece volume of each point.
    std::vector<std::vector<double>> Work[3];
    std::vector<double> Volume;
};

// The lead-in blocks of a version (as Q3D_Test_Lead_In) with the load history in its first two, laid
// out as the solver writes it: from version 20 1000 points of 16 die columns (XX from word 8002, YY
// from 40002, ZZ from 72002, 32 words a point, stages from 106002), before 500 points of 8 (XX 4002,
// YY 12002, ZZ 20002, 16 words a point, stages from 29002 where the block holds them); version 0 only
// the YY loads from word 2000. The torque block behind it (versions 16 to 19: 500 points of 8 columns,
// quantity q, column c, point i at double 4000 q + 8 (i - 1) + c - 1; from version 20 1000 of 16 at
// 16000 q + 16 (i - 1) + c - 1) takes Work; the volumes go to word 104002 from version 20, 18000 in
// version 0, else 28002. Points or columns beyond the layout, or Work for a version whose file holds no
// torque block, throw std::invalid_argument.
std::vector<std::vector<std::int32_t>> Q3D_Test_Load_Lead_In(std::int32_t version,
                                                             const Q3D_Test_Load_History& history);

// A triangulated rigid surface (the symmetry surfaces of a step or of the flow grid): kind 1 or 5
// become bodies. Nodes from 1; triangles in the file's node order, the fourth word written 0.
struct Q3D_Test_Surface {
    std::int32_t Kind = 1;
    double Ref_Length = 1.0;
    std::vector<double> XYZ;       // 3 per node
    std::vector<std::int32_t> Tri; // 3 per triangle
    std::vector<double> Table;     // 5 per row of the five-column table (rows from value 48 on)
    // Header words written; -1 takes the count from the lists (a test writes wrong ones).
    std::int32_t nN = -1, nF = -1, nT = -1;
};
struct Q3D_Test_Surface_Sections {
    std::vector<double> D;       // m + 1 real slices of sR values, the last unused
    std::vector<std::int32_t> E; // m + 1 integer slices of sI words
    std::int32_t sR = 0, sI = 0;
};
// Lays m surfaces into slices of equal size: as large as the largest surface needs, at least
// min_real and min_int. A surface's coordinates are written over its table rows where they share
// values (more than nine nodes).
Q3D_Test_Surface_Sections Q3D_Test_Symmetry_Sections(const std::vector<Q3D_Test_Surface>& surfaces,
                                                     std::int32_t min_real = 0, std::int32_t min_int = 0);
// The symmetry surfaces y = 0 and x = 0 of a quarter model in x, y > 0 (squares of edge 5 from the
// origin), their triangles written so that their normals (of the reversed order) point into it.
std::vector<Q3D_Test_Surface> Q3D_Test_Quarter_Planes();
// The same into D section 6 and E section 6 of a step, with DC(3) the surface count; or of the grid.
void Q3D_Test_Add_Symmetry_Surfaces(Q3D_Test_Step& step, const std::vector<Q3D_Test_Surface>& surfaces,
                                    std::int32_t min_real = 0, std::int32_t min_int = 0);
void Q3D_Test_Add_Symmetry_Surfaces(Q3D_Test_Grid& grid, const std::vector<Q3D_Test_Surface>& surfaces,
                                    std::int32_t min_real = 0, std::int32_t min_int = 0);

// A die block of the die surface sections (D 1 and E 1). Words count from 0 within the block: I[1]
// kind (1 or 5 a triangle mesh, 2 or 21 a revolved profile), I[4] and I[6] equal for a die of the
// step, I[5] 1 for an upper die, I[6] the build switch; a triangle mesh puts its node and triangle
// counts in I[10], I[11] (the analysis die) and I[12], I[13] (the real die), its triangles at
// I[500] and I[(NI - 500) / 2 + 500] (four words each, the fourth 0), its nodes at R[1000] and
// R[(NR - 3000) / 2 + 1000], R[20] the merge length; the motion table (I[21] rows of five reals)
// at R[NR - 2000]. Int_Words and Real_Words are written last, over everything (a profile die, or a
// lying word).
struct Q3D_Test_Die_Block {
    std::int32_t Kind = 1;
    bool Upper = true;
    std::int32_t Build = 1; // I[4] and I[6]
    double Tol = 0.0;
    std::vector<double> XYZ;       // analysis die: 3 per node
    std::vector<std::int32_t> Tri; // 3 per triangle, nodes from 1
    std::vector<double> Real_XYZ;  // real die (version 13 and later)
    std::vector<std::int32_t> Real_Tri;
    std::vector<double> Motion; // 5 per row; the second value the turning rate
    std::map<int, std::int32_t> Int_Words;
    std::map<int, double> Real_Words;
};
struct Q3D_Test_Die_Sections {
    std::vector<double> D;
    std::vector<std::int32_t> E;
    std::int32_t NR = 0, NI = 0;
};
// Lays the blocks in m + 1 slices of NR reals and NI integers (at least 3000 and 500 plus what the
// largest mesh needs, at least min_real and min_int), the last slice unused.
Q3D_Test_Die_Sections Q3D_Test_Die_Surface_Sections(const std::vector<Q3D_Test_Die_Block>& dies,
                                                    std::int32_t min_real = 0, std::int32_t min_int = 0);
// The same into D section 1 and E section 1 of a step, with DC(1) the block count.
void Q3D_Test_Add_Die_Surfaces(Q3D_Test_Step& step, const std::vector<Q3D_Test_Die_Block>& dies,
                               std::int32_t min_real = 0, std::int32_t min_int = 0);

// A revolved die block (kind 2 or 21) as a die block: profile nodes (u, r) from R[0] in threes (the
// third real 0) with their count in I[10], I[11] 1, the segment count in I[12] and the type of segment
// q in I[100 + q - 1] (3 a straight segment, 1 an arc run counter-clockwise, any other an arc run
// clockwise), segment q's radius, centre, start and end point at R[200 + 7(q - 1)] .. R[206 + 7(q - 1)],
// the shortest length R[154], the motion table's current, start and end abscissa R[175] .. R[177], the
// axis points R[191] .. R[193] and R[194] .. R[196], the motion table rows at R[NR - 2000].
struct Q3D_Test_Profile_Segment {
    std::int32_t Type = 3;
    double Radius = 0.0;
    double Centre[2] = {};
    double Start[2] = {};
    double End[2] = {};
};
struct Q3D_Test_Profile_Die {
    std::int32_t Kind = 2;
    bool Upper = true;
    std::int32_t Build = 1;
    std::vector<double> Nodes; // u, r per node
    std::vector<Q3D_Test_Profile_Segment> Segments;
    double Shortest = 0.001;
    double Abscissa[3] = {}; // current, start, end
    double P1[3] = {0.0, 0.0, 0.0};
    double P2[3] = {0.0, 0.0, 1.0};
    std::vector<double> Motion;   // 5 per row; the first the abscissa, the second the rate
    std::int32_t Node_Count = -1; // I[10] written; -1 the nodes given
};
Q3D_Test_Die_Block Q3D_Test_Profile_Block(const Q3D_Test_Profile_Die& die);
// A closed profile of straight segments through the corners (u, r) in order, the last back to the
// first; the corners are its nodes as well.
Q3D_Test_Profile_Die Q3D_Test_Polygon_Profile(const std::vector<double>& corners);

// A directory entry after entry 1, as the writer lists it.
struct Q3D_Test_Directory_Entry {
    std::int32_t Step_Number = 0, Table_Record = 0, Packed_Kind = 0, Flag = 0;
};

// Writes a result step by step as the solver does: Open writes the key record, an empty directory
// and the lead-in with the grid; Append_Step writes a step after the last record written (records
// already written never move); Write_Directory rewrites the directory for the steps appended so
// far. The file then holds what Q3D_Test_Write writes for the same description. Record numbers past
// what 32 bits hold, or a failed write, answer false.
class Q3D_Test_Writer {
public:
    Q3D_Test_Writer() = default;
    Q3D_Test_Writer(const Q3D_Test_Writer&) = delete;
    Q3D_Test_Writer& operator=(const Q3D_Test_Writer&) = delete;
    ~Q3D_Test_Writer();
    // `head` gives everything but the steps (its Steps are not written). Open is Create (the file
    // made empty, nothing written) and Write_Head.
    bool Open(const std::string& path, const Q3D_Test_File& head);
    bool Create(const std::string& path);
    bool Write_Head(const Q3D_Test_File& head);
    bool Append_Step(const Q3D_Test_Step& step);
    bool Write_Directory();
    // Rewrites the directory with `step` already listed, at the record Append_Step will give its
    // record table: a step torn until it is appended.
    bool Announce_Step(const Q3D_Test_Step& step);
    bool Close();
    int Descriptor() const { return Fd; }
    int Steps() const { return static_cast<int>(Entries.size()); }
    std::int32_t Table_Record(int s) const; // s from 1
    std::int64_t Next_Record() const { return Next; }

private:
    Q3D_Test_File Head;
    std::vector<Q3D_Test_Directory_Entry> Entries;
    std::int64_t Next = 1;
    int Fd = -1;
};
