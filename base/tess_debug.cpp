/*
 * Reads a numbered polygon from a text stream into the global record Tess, and writes the record's
 * triangles and a chosen list of nodes out as two text files. Input lines are split into tokens by
 * Read_Values and converted by To_Int or To_Double, so a malformed number ends in Fatal_Stop with
 * the name of the public routine that was reading. Tess_Read_Counts goes first: it hands back the
 * two counts and rewinds the channel, so that the caller can size the arrays before
 * Tess_Read_Polygon reads the same channel again.
 */
#include "base/tess_debug.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "base/tess_mesh.h"
#include "platform/fatal.h"
#include "platform/folders.h"
#include "platform/number_text.h"
#include "platform/safe_file.h"

namespace {

// Free-format reading: each read starts on a new line and takes as many lines as it needs values;
// values left over on its last line are dropped.
std::vector<std::string> Read_Values(std::istream& channel, int count, const char* routine) {
    std::vector<std::string> values;
    std::string line;
    // A blank line adds no token, so it is passed over here instead of ending the read.
    while (static_cast<int>(values.size()) < count) {
        if (!std::getline(channel, line)) Fatal_Stop(std::string(routine) + ": end of file");
        std::size_t p = 0;
        while (p < line.size()) {
            const char c = line[p];
            // The carriage return counts as a separator, so that lines ending in "\r\n" leave no
            // stray character on their last number.
            if (c == ' ' || c == ',' || c == '\t' || c == '\r') {
                ++p;
                continue;
            }
            std::size_t q = p;
            while (q < line.size() && line[q] != ' ' && line[q] != ',' && line[q] != '\t' && line[q] != '\r')
                ++q;
            values.push_back(line.substr(p, q - p));
            p = q;
        }
    }
    values.resize(static_cast<std::size_t>(count));
    return values;
}

int To_Int(const std::string& text, const char* routine) {
    // Parsed wide and range-checked before the cast: 3000000000 stops with a message instead of
    // turning into some other int.
    std::optional<long long> v = Parse_Integer(text);
    if (!v || *v < INT_MIN || *v > INT_MAX) Fatal_Stop(std::string(routine) + ": bad number " + text);
    return static_cast<int>(*v);
}

double To_Double(const std::string& text, const char* routine) {
    std::optional<double> v = Parse_Double(text);
    if (!v) Fatal_Stop(std::string(routine) + ": bad number " + text);
    return *v;
}

int Read_Count(std::istream& channel, const char* routine) {
    int n = To_Int(Read_Values(channel, 1, routine)[0], routine);
    // Zero is accepted; the loops that use the count then simply do not run.
    if (n < 0) Fatal_Stop(std::string(routine) + ": bad count");
    return n;
}

// Fixed-point, right-aligned in 20 characters with 11 decimals; a value too wide for the field is
// written in its shortest exact form after a blank instead.
std::string Fixed_20_11(double v) {
    char buffer[64];
    // 12345678.0 needs 8 + 1 + 11 = 20 characters and just fits; 123456789.0 needs 21 and takes
    // the short form. A value such as 1e100 does not even fit the buffer, which to_chars reports
    // through ec.
    std::to_chars_result res = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 11);
    if (res.ec != std::errc() || res.ptr - buffer > 20) {
        std::string wide(1, ' ');
        wide += Format_Shortest(v);
        return wide;
    }
    std::string text(20 - static_cast<std::size_t>(res.ptr - buffer), ' ');
    text.append(buffer, res.ptr);
    return text;
}

// At least one blank leads the digits even when they fill the width: in width 10, 42 gets eight
// blanks and -2147483648, eleven characters long, gets one.
std::string Int_Width(int v, std::size_t width) {
    const std::string digits = std::to_string(v);
    std::string text(digits.size() >= width ? 1 : width - digits.size(), ' ');
    text += digits;
    return text;
}

const double* Node_XY(int node) {
    // Node k owns entries 2k - 1 and 2k, so the test on the second one covers both p[0] and p[1]
    // of the returned pointer.
    if (node < 1 || 2 * node > Tess.V2.XY.Count()) Fatal_Stop("Tess_Write_Debug: node number out of range");
    return Tess.V2.XY.At(2 * node - 1);
}

// Writes a debug file in the temporary folder; a failed write leaves an earlier file as it was.
void Write_File(const std::string& name, const std::string& text) {
    if (!Write_File_Replacing(Temp_Folder() + name, text))
        Fatal_Stop("Tess_Write_Debug: cannot write " + name);
}

} // namespace

void Tess_Read_Counts(std::istream& channel, int& n, int& m) {
    const char* routine = "Tess_Read_Counts";
    n = Read_Count(channel, routine);
    std::string line;
    // The skipped records are counted as physical lines and not parsed, so each node must stand on
    // one line of its own for m to be found.
    for (int k = 0; k < n; ++k) {
        if (!std::getline(channel, line)) Fatal_Stop(std::string(routine) + ": end of file");
    }
    m = Read_Count(channel, routine);
    // Reading m may have run into the end of the stream; its state is reset so that the rewound
    // channel can be read again.
    channel.clear();
    channel.seekg(0);
}

void Tess_Read_Polygon(std::istream& channel, Array_I4& ring_node) {
    const char* routine = "Tess_Read_Polygon";
    Tess_Mesh_V2& v2 = Tess.V2;
    const int n = Read_Count(channel, routine);
    for (int line = 1; line <= n; ++line) {
        std::vector<std::string> v = Read_Values(channel, 3, routine);
        const int k = To_Int(v[0], routine);
        // Tested before the stores below. Since k selects the slot, node lines may come in any
        // order, and a repeated k overwrites the earlier coordinates.
        if (k < 1 || k > v2.Type.Count() || 2 * k > v2.XY.Count()) {
            Fatal_Stop(std::string(routine) + ": node number out of range");
        }
        v2.XY(2 * k - 1) = To_Double(v[1], routine);
        v2.XY(2 * k) = To_Double(v[2], routine);
        v2.Type(k) = 1;
    }
    const int m = Read_Count(channel, routine);
    for (int line = 1; line <= m; ++line) {
        std::vector<std::string> v = Read_Values(channel, 2, routine);
        const int i = To_Int(v[0], routine);
        if (i < 1 || i > ring_node.Count()) Fatal_Stop(std::string(routine) + ": ring position out of range");
        ring_node(i) = To_Int(v[1], routine);
    }
    Tess.E2.nEdge = m;
    Tess.T3.nFace = 0;
}

void Tess_Write_Debug(const int* nodes, const int* marks, int n) {
    std::string inp;
    const Tess_Mesh_T3& t3 = Tess.T3;
    if (t3.nFace > 0 && 3 * t3.nFace > t3.Face.Count())
        Fatal_Stop("Tess_Write_Debug: triangle count out of range");
    for (int t = 1; t <= t3.nFace; ++t) {
        inp += "1\r\n";
        // Corner 1 comes again to close the outline. Triangle t owns entries 3t - 2 to 3t, so t =
        // 2 reads 4, 5, 6 and 4.
        for (int corner : {1, 2, 3, 1}) {
            const double* p = Node_XY(t3.Face(3 * t - 3 + corner));
            inp += Fixed_20_11(p[0]) + Fixed_20_11(p[1]) + "\r\n";
        }
    }
    // A negative n is written as 0, which agrees with the loop below writing no lines for it.
    std::string wir = std::to_string(n > 0 ? n : 0) + "\r\n";
    for (int i = 0; i < n; ++i) {
        const double* p = Node_XY(nodes[i]);
        wir += Fixed_20_11(p[0]) + Fixed_20_11(p[1]) + Fixed_20_11(0.0) + Int_Width(marks[i], 10) + "\r\n";
    }
    // Both texts are complete by now, so a bad node number has stopped the run before either file
    // is replaced.
    Write_File("poly.inp", inp);
    Write_File("poly.wir", wir);
}

void Text_Trim_Terminate(char* text, int len) {
    if (len < 1 || text[0] == '\0') return;
    // Positions count from 1, so 0 can mean that no non-blank was found. For "  ab c " first is 3
    // and last is 6, so four characters, "ab c", are kept with the inner blank.
    int first = 0, last = 0;
    for (int p = 0; p < len - 1 && text[p] != '\0'; ++p) {
        if (text[p] == ' ') continue;
        if (first == 0) first = p + 1;
        last = p + 1;
    }
    if (first == 0) return;
    const int kept = last - first + 1;
    // The copy runs forwards and never writes ahead of the character it reads, so the overlap does
    // no harm. At most len - 1 characters are kept, which leaves room for the zero character.
    for (int p = 0; p < kept; ++p) text[p] = text[first - 1 + p];
    text[kept] = '\0';
}
