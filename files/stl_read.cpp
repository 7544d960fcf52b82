#include "files/stl_read.h"

#include "base/group_length.h"
#include "base/message_box.h"
#include "base/parallel_parts.h"
#include "base/row_sort.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "files/stl_file.h"
#include "files/stl_texts.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr unsigned STYLE_QUESTION = MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL; // 8227
constexpr float FLOAT_MAX = std::numeric_limits<float>::max();

// --- refusals ---------------------------------------------------------------------------------

// Refuses the file at row `at` (a positive row number), saying what is wrong there.
void Stl_Read_Refuse(std::int32_t& row, std::int64_t at, std::string detail) {
    row =
        -static_cast<std::int32_t>(std::clamp<std::int64_t>(at, 1, std::numeric_limits<std::int32_t>::max()));
    STL_Set_Refusal_Detail(std::move(detail));
}

std::string Facet_Item(std::int64_t number) { return STL_Text(STL_TEXT_FACET, {std::to_string(number)}); }
std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

// A facet that is still open where the keyword `found` (or the end of the file, when empty) comes.
std::string Facet_Not_Ended(std::int64_t facet, std::string_view found) {
    const std::string item = Facet_Item(facet), field = STL_Text(STL_TEXT_KEYWORD);
    if (found.empty())
        return STL_Field_Text(item, field, Quoted("endfacet"), STL_Text(STL_TEXT_END_OF_FILE), false);
    return STL_Field_Text(item, field, Quoted("endfacet"), found);
}

// A facet whose corners are not three vertex lines: `found` of them, or a fourth when it is 4.
std::string Not_Three_Vertices(std::int64_t facet, int found) {
    return STL_Field_Text(Facet_Item(facet), STL_Text(STL_TEXT_VERTEX_LINES),
                          STL_Text(STL_TEXT_THREE_VERTICES),
                          found > 3 ? STL_Text(STL_TEXT_FOURTH_VERTEX) : std::to_string(found), false);
}

// A keyword outside the facet it belongs in: "facet" was expected before it.
std::string Outside_Facet(std::string_view found) {
    return STL_Field_Text(STL_Text(STL_TEXT_LINE), STL_Text(STL_TEXT_KEYWORD),
                          STL_Text(STL_TEXT_KEYWORD_BEFORE, {"facet", found}));
}

// The file holds more of something (`what`: facets, solids) than the reader takes.
std::string Too_Many(STL_Text_Id what, std::int64_t limit) {
    return STL_Field_Text(STL_Text(STL_TEXT_FILE), STL_Text(what),
                          STL_Text(STL_TEXT_AT_MOST, {std::to_string(limit)}));
}

// A solid whose facets the end of the file cuts off before its "endsolid".
std::string Solid_Not_Ended(std::int64_t solid) {
    return STL_Field_Text(STL_Text(STL_TEXT_SOLID, {std::to_string(solid)}), STL_Text(STL_TEXT_KEYWORD),
                          Quoted("endsolid"), STL_Text(STL_TEXT_END_OF_FILE), false);
}

// --- text lines -------------------------------------------------------------------------------

// Lines of a text file, counted. The byte-order mark of UTF-8 before the first line is passed over.
class Line_Reader {
public:
    explicit Line_Reader(STL_Stream& file) : file_(file) { file_.Rewind(); }
    bool Next(const char*& begin, const char*& end) {
        if (!file_.Next_Line(begin, end)) return false;
        if (line_ == 0 && end - begin >= 3 && std::memcmp(begin, "\xEF\xBB\xBF", 3) == 0) begin += 3;
        ++line_;
        return true;
    }
    // Lines taken so far (held at the largest row number in a file of more lines).
    std::int32_t Line() const {
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(line_, std::numeric_limits<std::int32_t>::max() - 1));
    }

private:
    STL_Stream& file_;
    std::int64_t line_ = 0;
};

bool Stl_Read_Is_Blank(char c) { return c == ' ' || c == '\t'; }
bool Ends_Word(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

// Up to eight lower-case letters packed into one number, so that a keyword is one comparison.
constexpr std::uint64_t Pack(std::string_view word) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < word.size() && i < 8; ++i)
        k |= std::uint64_t(std::uint8_t(word[i])) << (8 * i);
    return k;
}
constexpr std::uint64_t K_SOLID = Pack("solid");
constexpr std::uint64_t K_FACET = Pack("facet");
constexpr std::uint64_t K_VERTEX = Pack("vertex");
constexpr std::uint64_t K_ENDFACET = Pack("endfacet");
constexpr std::uint64_t K_ENDSOLID = Pack("endsolid");

// The keyword of a line: its first word (ended by a blank, comma or slash) in lower case, of which
// only the first eight characters count. 0 for a line of blanks. `after` is set behind the word.
std::uint64_t Stl_Read_Keyword(const char* b, const char* e, const char*& after) {
    while (b < e && Stl_Read_Is_Blank(*b)) ++b;
    std::uint64_t k = 0;
    int n = 0;
    for (; b < e && !Ends_Word(*b); ++b, ++n) {
        if (n < 8) {
            char c = *b;
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            k |= std::uint64_t(std::uint8_t(c)) << (8 * n);
        }
    }
    after = b;
    return k;
}

// The first word of a line as written, up to `after` (where Stl_Read_Keyword ended it).
std::string_view First_Word(const char* b, const char* after) {
    while (b < after && Stl_Read_Is_Blank(*b)) ++b;
    return std::string_view(b, static_cast<std::size_t>(after - b));
}

// One real of a free-format list starting at p; false when none reads there. Accepts a leading
// plus sign and a D exponent besides the usual notations.
bool Parse_Real(const char*& p, const char* e, double& value) {
    const char* s = p;
    if (s < e && *s == '+') {
        ++s;
        if (s < e && *s == '-') return false;
    }
    auto [q, ec] = std::from_chars(s, e, value);
    if (ec != std::errc()) return false;
    if (q < e && (*q == 'd' || *q == 'D')) {
        // Rare: copy the token with the exponent letter changed.
        char buf[64];
        const char* t = s;
        std::size_t n = 0;
        while (t < e && !Ends_Word(*t) && n < sizeof buf) {
            buf[n++] = (*t == 'd' || *t == 'D') ? 'e' : *t;
            ++t;
        }
        auto [r, ec2] = std::from_chars(buf, buf + n, value);
        if (ec2 != std::errc() || r != buf + n) return false;
        q = t;
    }
    if (q < e && !Ends_Word(*q)) return false;
    p = q;
    return true;
}

// The three coordinates of a vertex line after its word; -1, or the axis (0 to 2) of the first that
// does not read or does not fit a single-precision coordinate, with its text in `token`.
int Parse_Corner(const char* p, const char* e, double* xyz, std::string_view& token) {
    for (int i = 0; i < 3; ++i) {
        while (p < e && (Stl_Read_Is_Blank(*p) || *p == ',')) ++p;
        const char* t = p;
        while (t < e && !Ends_Word(*t)) ++t;
        token = std::string_view(p, static_cast<std::size_t>(t - p));
        if (p == e || *p == '/') return i;
        if (!Parse_Real(p, e, xyz[i])) return i;
        if (!(std::fabs(xyz[i]) <= FLOAT_MAX)) return i; // also refuses NaN
    }
    return -1;
}

// --- model filling ----------------------------------------------------------------------------

// Vertex lists for the n merged points of a new model, as STL_Alloc_V3 gives them, every type 1; the
// coordinates are left for the caller, who writes every one of them.
void New_Vertex_Lists(STL_Model_V3& v3, int n) {
    v3.XYZ.Free();
    v3.Edge.Free();
    v3.Face.Free();
    v3.Type.Free();
    v3.XYZ.Resize_Unset(Group_Length(3, n));
    Parallel_Resize_Cleared(v3.Edge, n);
    Parallel_Resize_Cleared(v3.Face, n);
    v3.Type.Resize_Unset(n);
    if (n > 0) Parallel_Fill(v3.Type.Data(), n, 1);
}

// The counts of a model after k read triangles: own corners give 3k vertices (merged ones are
// counted by the caller), the edges are left to the compaction.
void Set_Read_Counts(STL_Model& m, std::int32_t k, bool merged) {
    if (!merged) m.V3.nXYZ = 3 * k;
    m.E2.nEdge = 0;
    m.T3.nFace = k;
    m.nMulti = m.nNull = m.nOpen = 0;
}

// Fills one model facet by facet: facet k (from 0) becomes triangle k + 1 with the normal of its
// corners. Its corners become vertices 3k+1..3k+3 of their own, or, when equal corners are merged,
// the vertices of the distinct points in the order first met, each holding the coordinates of the
// first corner met there.
class Model_Filler {
public:
    Model_Filler(STL_Model& m, STL_Corners corners)
        : m_(m), merged_(corners == STL_Corners::Merged),
          points_(merged_ ? std::make_unique<Distinct_Points_R4>(
                                static_cast<std::size_t>(std::max(m.T3.nFace, 0) / 2 + 16))
                          : nullptr) {}

    STL_Model& Model() { return m_; }

    // Room for one more triangle after k stored ones.
    bool Has_Room(std::int64_t k) const {
        return k < m_.T3.Type.Count() && 3 * k + 3 <= m_.T3.Norm.Count() &&
               (merged_ || 3 * k + 3 <= m_.V3.Type.Count());
    }

    // The hashes of the corners of a facet about to be stored (merged corners only), its place in the
    // table fetched meanwhile.
    void Look_Ahead(const float* xyz, std::uint64_t* hash) const {
        if (merged_)
            for (int j = 0; j < 3; ++j) hash[j] = points_->Look_Ahead(xyz + 3 * j);
    }

    // Stores facet k: its corners xyz, in double p, with the hashes Look_Ahead gave (merged corners).
    void Store(std::int32_t k, const float* xyz, const double* p, const std::uint64_t* hash) {
        std::int32_t* face = m_.T3.Face.Data() + 3 * static_cast<std::size_t>(k);
        if (merged_) {
            for (int j = 0; j < 3; ++j) {
                const int v = points_->Number(xyz + 3 * j, hash[j]);
                if (v > count_) {
                    count_ = v;
                    xyz_.insert(xyz_.end(), xyz + 3 * j, xyz + 3 * j + 3);
                }
                face[j] = v;
            }
        } else {
            std::copy_n(xyz, 9, m_.V3.XYZ.Data() + 9 * static_cast<std::size_t>(k));
            std::int32_t* vtype = m_.V3.Type.Data() + 3 * static_cast<std::size_t>(k);
            for (int j = 0; j < 3; ++j) {
                vtype[j] = 1;
                face[j] = 3 * k + j + 1;
            }
        }
        m_.T3.Type.Data()[k] = 1;
        double nrm[3];
        Tri_Unit_Normal(p, p + 3, p + 6, nrm);
        float* norm = m_.T3.Norm.Data() + 3 * static_cast<std::size_t>(k);
        for (int j = 0; j < 3; ++j) norm[j] = static_cast<float>(nrm[j]);
    }

    // The counts after k stored triangles; merged corners get their vertex lists here.
    void Finish(std::int32_t k) {
        if (merged_) {
            New_Vertex_Lists(m_.V3, count_);
            std::copy(xyz_.begin(), xyz_.end(), m_.V3.XYZ.Data());
            m_.V3.nXYZ = count_;
        }
        Set_Read_Counts(m_, k, merged_);
    }

private:
    STL_Model& m_;
    bool merged_;
    std::unique_ptr<Distinct_Points_R4> points_;
    std::vector<float> xyz_; // merged: the distinct points
    int count_ = 0;
};

// Common end of both counting passes: the join question, then the models sized for their counts.
void Size_Models(const std::vector<std::int32_t>& counts, STL_Corners corners) {
    std::vector<std::int32_t> c = counts;
    STL.Join = 0;
    if (c.size() >= 2) {
        MsgBox_Set_Text(MsgBox.Text,
                        "There are Multiple objects...\r\nAre you want to combine them into one object?");
        MsgBox.Style = static_cast<int>(STYLE_QUESTION);
        const int answer = Show_Message_Box(MsgBox);
        if (answer == IDYES) {
            std::int64_t sum = 0;
            for (std::int32_t n : c) sum += n;
            c.assign(1, static_cast<std::int32_t>(sum)); // the counting passes keep the sum in range
            STL.Join = 1;
        } else if (answer != IDNO) {
            STL_Free_Model_Array(STL.Model);
            STL.nModel = 0;
            return;
        }
    }
    STL_Alloc_Model_Array(STL.Model, std::max<int>(static_cast<int>(c.size()), 1));
    for (int i = 1; i <= STL.nModel; ++i) {
        const std::int32_t n = i <= static_cast<int>(c.size()) ? c[i - 1] : 0;
        STL_Model& m = STL.Model(i);
        // The lists are new and cleared on all threads, except the triangles' corners, normals and
        // types, which the reading pass writes for every triangle it counts (a file that turns out
        // shorter is refused, or ends the model where it ends). The edges are left to the
        // compaction, which sizes them for the triangles read, when the reading's tables are gone.
        const int corners_n = Group_Length(3, n);
        if (corners == STL_Corners::Own) {
            Parallel_Resize_Cleared(m.V3.XYZ, Group_Length(3, corners_n));
            Parallel_Resize_Cleared(m.V3.Edge, corners_n);
            Parallel_Resize_Cleared(m.V3.Face, corners_n);
            Parallel_Resize_Cleared(m.V3.Type, corners_n);
        }
        m.T3.Face.Resize_Unset(corners_n);
        Parallel_Resize_Cleared(m.T3.Edge, corners_n);
        m.T3.Norm.Resize_Unset(corners_n);
        m.T3.Type.Resize_Unset(n);
        m.V3.nXYZ = corners == STL_Corners::Own ? 3 * n : 0;
        m.E2.nEdge = 0;
        m.T3.nFace = n;
    }
}

// --- binary items -----------------------------------------------------------------------------

std::uint32_t Get_U32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

float Get_F32(const char* p) {
    const std::uint32_t u = Get_U32(p);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// The corners of a binary file's facets merged into points, numbered 1, 2, ... in the order of their
// first corners, each point keeping the coordinates of its first corner (-0 and 0 are one point).
// A run of facets is taken in parts of a fixed size: each part's corners are merged on their own, on
// the threads, through a small table that stays in the cache (most corners of a mesh's facets are
// met again a few facets later); then the points of the parts, in order, are searched in the table of
// all points on one thread, which numbers the new ones in the order met.
class Corner_Numbering {
public:
    // Facets of one part: its corners' table stays in the cache.
    static constexpr std::int64_t PART = 4096;

    // For about `expected` points, in runs of up to `run` facets; the points go into xyz (three
    // coordinates each, grown as needed).
    Corner_Numbering(std::int64_t expected, std::int64_t run, Array_R4& xyz)
        : xyz_(xyz),
          first_(std::make_unique_for_overwrite<std::uint16_t[]>(3 * static_cast<std::size_t>(run))),
          count_in_part_(static_cast<std::size_t>(Parts(run)), 0), vertex_(3 * PART + 1, 0) {
        Empty_Slots(Power_Of_Two(2 * static_cast<std::size_t>(expected) + 64));
    }

    std::int32_t Count() const { return count_; }

    // The parts of a run of n facets.
    static int Parts(std::int64_t n) { return static_cast<int>((n + PART - 1) / PART); }

    // Merges the corners of part r of a run of n facets (facets: its 50-byte facets) that become
    // triangles k + 1 .. k + n, on any thread: face (of the model, three per triangle from triangle
    // 1) receives the number of each corner's point within the part.
    void Merge_Part(int r, const char* facets, std::int64_t n, std::int64_t k, std::int32_t* face) {
        std::uint16_t* first = first_.get() + 3 * PART * r;
        std::uint32_t count = 0;
        thread_local Part_Table table;
        table.Begin();
        const std::int64_t b = r * PART, e = std::min(n, b + PART);
        for (std::int64_t i = b; i < e; ++i) {
            const char* rec = facets + 50 * static_cast<std::size_t>(i) + 12;
            std::int32_t* f = face + 3 * (k + i);
            for (int j = 0; j < 3; ++j) {
                std::uint32_t key[3];
                for (int q = 0; q < 3; ++q) key[q] = Key_Of(Get_U32(rec + 12 * j + 4 * q));
                const std::uint32_t before = count;
                f[j] = table.Number(key, Hash(key), count);
                if (count != before) first[before] = static_cast<std::uint16_t>(3 * (i - b) + j);
            }
        }
        count_in_part_[static_cast<std::size_t>(r)] = count;
    }

    // Once every part of the run is merged: the corners take their vertex numbers, the points new to
    // the table numbered in the order met. On one thread.
    void Settle(const char* facets, std::int64_t n, std::int64_t k, std::int32_t* face) {
        constexpr std::uint32_t AHEAD = 16; // slots fetched ahead of their search
        std::uint32_t hash[AHEAD];
        for (int r = 0; r < Parts(n); ++r) {
            const std::uint16_t* first = first_.get() + 3 * PART * r;
            const std::int64_t b = r * PART, e = std::min(n, b + PART);
            const char* part = facets + 50 * static_cast<std::size_t>(b) + 12;
            auto bits = [&](std::uint32_t j, std::uint32_t* out) {
                const char* at = part + 50 * static_cast<std::size_t>(first[j] / 3) + 12 * (first[j] % 3);
                for (int q = 0; q < 3; ++q) out[q] = Get_U32(at + 4 * q);
            };
            auto look_ahead = [&](std::uint32_t j) {
                std::uint32_t u[3], key[3];
                bits(j, u);
                for (int q = 0; q < 3; ++q) key[q] = Key_Of(u[q]);
                hash[j % AHEAD] = Hash(key);
                __builtin_prefetch(slots_.get() + (hash[j % AHEAD] & (size_ - 1)));
            };
            const std::uint32_t points = count_in_part_[static_cast<std::size_t>(r)];
            for (std::uint32_t j = 0; j < std::min(points, AHEAD); ++j) look_ahead(j);
            for (std::uint32_t j = 0; j < points; ++j) {
                std::uint32_t u[3];
                bits(j, u);
                const std::uint32_t h = hash[j % AHEAD];
                if (j + AHEAD < points) look_ahead(j + AHEAD);
                vertex_[j + 1] = Find(u, h);
            }
            for (std::int64_t c = 3 * (k + b); c < 3 * (k + e); ++c)
                face[c] = vertex_[static_cast<std::size_t>(face[c])];
        }
    }

private:
    struct Slot {
        std::uint32_t hash;  // of the point's key
        std::int32_t vertex; // 0: empty
    };

    // The points of one part: an open-addressing table whose slots carry the part's stamp, so that a
    // new part finds it empty without clearing it.
    struct Part_Table {
        static constexpr int BITS = 14; // a third more than the corners of a part
        struct Entry {
            std::uint32_t key[3];
            std::uint32_t mark; // stamp << 16 | number in the part
        };
        std::vector<Entry> entry = std::vector<Entry>(std::size_t(1) << BITS, Entry{{0, 0, 0}, 0});
        std::uint32_t stamp = 0;

        void Begin() {
            if (++stamp == 0x10000) {
                std::fill(entry.begin(), entry.end(), Entry{{0, 0, 0}, 0});
                stamp = 1;
            }
        }
        // The number (from 1) in the part of the point key (of hash h); a new point is numbered
        // n + 1, and n counts it.
        std::int32_t Number(const std::uint32_t* key, std::uint32_t h, std::uint32_t& n) {
            constexpr std::size_t MASK = (std::size_t(1) << BITS) - 1;
            for (std::size_t q = h & MASK;; q = (q + 1) & MASK) {
                Entry& s = entry[q];
                if ((s.mark >> 16) != stamp) {
                    std::copy_n(key, 3, s.key);
                    s.mark = stamp << 16 | ++n;
                    return static_cast<std::int32_t>(n);
                }
                if (s.key[0] == key[0] && s.key[1] == key[1] && s.key[2] == key[2])
                    return static_cast<std::int32_t>(s.mark & 0xFFFFu);
            }
        }
    };
    static_assert(3 * PART < 0x10000 && 4 * PART <= (std::int64_t(1) << Part_Table::BITS));

    // The bits of a coordinate as a key: -0 is 0.
    static std::uint32_t Key_Of(std::uint32_t u) { return (u & 0x7FFFFFFFu) == 0 ? 0u : u; }
    static std::uint32_t Hash(const std::uint32_t* key) {
        const std::uint64_t a = key[0], b = key[1], c = key[2];
        std::uint64_t h = (a | b << 32) * 0x9E3779B97F4A7C15ULL;
        h ^= (c + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 32;
        return static_cast<std::uint32_t>(h);
    }
    static std::size_t Power_Of_Two(std::size_t n) {
        std::size_t size = 64;
        while (size < n) size *= 2;
        return size;
    }

    // The vertex number of the point of a corner (its coordinates' bits, of hash h); a point not met
    // before is numbered next and keeps these coordinates. A slot whose hash matches is compared with
    // its vertex's coordinates.
    std::int32_t Find(const std::uint32_t* bits, std::uint32_t h) {
        const std::uint32_t key[3] = {Key_Of(bits[0]), Key_Of(bits[1]), Key_Of(bits[2])};
        const std::size_t mask = size_ - 1;
        for (std::size_t q = h & mask;; q = (q + 1) & mask) {
            Slot& s = slots_[q];
            if (s.vertex == 0) {
                if (2 * (static_cast<std::size_t>(count_) + 1) > size_) {
                    Grow();
                    return Find(bits, h);
                }
                s.hash = h;
                s.vertex = ++count_;
                if (3 * std::int64_t(count_) > xyz_.Count())
                    xyz_.Resize_Unset(std::max(Group_Length(3, count_),
                                               static_cast<int>(std::min<std::int64_t>(
                                                   std::max<std::int64_t>(6 * std::int64_t(count_), 3 * 4096),
                                                   Array_R4::Most_Count / 3 * 3))));
                std::memcpy(xyz_.Data() + 3 * static_cast<std::size_t>(count_ - 1), bits, 12);
                return s.vertex;
            }
            if (s.hash != h) continue;
            std::uint32_t at[3];
            std::memcpy(at, xyz_.Data() + 3 * static_cast<std::size_t>(s.vertex - 1), 12);
            if (Key_Of(at[0]) == key[0] && Key_Of(at[1]) == key[1] && Key_Of(at[2]) == key[2])
                return s.vertex;
        }
    }
    // A table of twice the slots, the points kept.
    void Grow() {
        const std::unique_ptr<Slot[]> old = std::move(slots_);
        const std::size_t old_size = size_;
        Empty_Slots(2 * old_size);
        const std::size_t mask = size_ - 1;
        for (std::size_t i = 0; i < old_size; ++i) {
            const Slot& s = old[i];
            if (s.vertex == 0) continue;
            std::size_t q = s.hash & mask;
            while (slots_[q].vertex != 0) q = (q + 1) & mask;
            slots_[q] = s;
        }
    }
    // A new table of n empty slots, cleared on all threads (its pages are mapped in as they are
    // first written, and that cost is spread too).
    void Empty_Slots(std::size_t n) {
        slots_ = std::make_unique_for_overwrite<Slot[]>(n);
        size_ = n;
        Parallel_Runs(static_cast<std::int64_t>(n), 65536, [&](int, std::int64_t b, std::int64_t e) {
            std::fill(slots_.get() + b, slots_.get() + e, Slot{0, 0});
        });
    }

    Array_R4& xyz_;                            // the distinct points, in the order first met
    std::unique_ptr<std::uint16_t[]> first_;   // per part (3 PART entries): the first corner of each point
    std::vector<std::uint32_t> count_in_part_; // the points of each part
    std::vector<std::int32_t> vertex_;         // of the points of the part being settled, from 1
    std::unique_ptr<Slot[]> slots_;
    std::size_t size_ = 0;
    std::int32_t count_ = 0;
};

// Fills one model from the facets of a binary file, a run of facets at a time: facet k (from 0)
// becomes triangle k + 1 with the normal of its corners, its corners stored as Model_Filler stores
// them. Decoding and normals, and the merge of the corners within parts of the run, are spread over
// the threads; the points of the parts are then numbered on one.
class Binary_Filler {
public:
    // Runs of up to `run` facets.
    Binary_Filler(STL_Model& m, STL_Corners corners, std::int32_t run)
        : m_(m), merged_(corners == STL_Corners::Merged) {
        if (!merged_) return;
        // The vertex lists for the points expected, made before the work lists so that these are
        // freed together, then cut or grown to the points found.
        expected_ = static_cast<int>(std::max<std::int64_t>(m.T3.nFace, 0) / 2 + 16);
        m.V3.XYZ.Free();
        m.V3.XYZ.Resize_Unset(Group_Length(3, expected_));
        m.V3.Edge.Free();
        m.V3.Edge.Alloc(expected_);
        m.V3.Face.Free();
        m.V3.Face.Alloc(expected_);
        m.V3.Type.Free();
        m.V3.Type.Resize_Unset(expected_);
        numbering_.emplace(expected_, std::min<std::int64_t>(run, std::max<std::int64_t>(m.T3.nFace, 1)),
                           m.V3.XYZ);
    }

    STL_Model& Model() { return m_; }

    // The first facet of the run from triangle k on that has no room, -1 when all have room.
    std::int64_t Room(std::int64_t k) const {
        std::int64_t room = m_.T3.Type.Count();
        room = std::min<std::int64_t>(room, m_.T3.Norm.Count() / 3);
        if (!merged_) room = std::min<std::int64_t>(room, m_.V3.Type.Count() / 3);
        return room - k;
    }

    // Reads the n facets of a run (50 bytes each) that become triangles k + 1 .. k + n: their
    // normals and types into the model, and their corners (own corners: as vertices; merged corners:
    // merged within the parts of the run, then numbered in the table of all points). Returns the first
    // corner (from 0, in the run) that is not finite, -1 when all are. Nothing is stored for facets
    // past the room; a facet with a corner that is not finite may be stored in part (the file is
    // refused then).
    std::int64_t Decode(const char* facets, std::int32_t n, std::int64_t k) {
        const std::int64_t room = std::clamp<std::int64_t>(Room(k), 0, n);
        std::int32_t* face = m_.T3.Face.Data();
        const int parts = Corner_Numbering::Parts(n);
        std::vector<std::int64_t> bad(static_cast<std::size_t>(parts), -1);
        // The corners merged within the parts, then numbered on one thread while the others decode
        // the normals.
        if (merged_)
            Parallel_Parts(Corner_Numbering::Parts(room),
                           [&](int r) { numbering_->Merge_Part(r, facets, room, k, face); });
        const int first = merged_ ? 1 : 0;
        Parallel_Parts(parts + first, [&](int part) {
            if (part < first) {
                numbering_->Settle(facets, room, k, face);
                return;
            }
            const int r = part - first;
            const std::int64_t b = r * Corner_Numbering::PART,
                               e = std::min<std::int64_t>(n, b + Corner_Numbering::PART);
            for (std::int64_t i = b; i < e; ++i) {
                const char* rec = facets + 50 * static_cast<std::size_t>(i) + 12;
                float w[9];
                for (int q = 0; q < 9; ++q) w[q] = Get_F32(rec + 4 * q);
                for (int q = 0; q < 9; ++q)
                    if (!std::isfinite(w[q])) {
                        bad[static_cast<std::size_t>(r)] = 3 * i + q / 3;
                        return;
                    }
                if (i >= room) continue;
                const std::size_t t = static_cast<std::size_t>(k + i);
                double p[9];
                for (int q = 0; q < 9; ++q) p[q] = w[q];
                double nrm[3];
                Tri_Unit_Normal(p, p + 3, p + 6, nrm);
                float* norm = m_.T3.Norm.Data() + 3 * t;
                for (int j = 0; j < 3; ++j) norm[j] = static_cast<float>(nrm[j]);
                m_.T3.Type.Data()[t] = 1;
                if (!merged_) {
                    std::copy_n(w, 9, m_.V3.XYZ.Data() + 9 * t);
                    std::int32_t* vtype = m_.V3.Type.Data() + 3 * t;
                    std::int32_t* own = face + 3 * t;
                    for (int j = 0; j < 3; ++j) {
                        vtype[j] = 1;
                        own[j] = static_cast<std::int32_t>(3 * t + j + 1);
                    }
                }
            }
        });
        for (std::int64_t b : bad)
            if (b >= 0) return b;
        return -1;
    }

    // The counts after k stored triangles; merged corners get their vertex lists here.
    void Finish(std::int32_t k) {
        if (merged_) {
            const std::int32_t count = numbering_->Count();
            numbering_.reset();
            // The vertex lists as New_Vertex_Lists gives them: cleared, every type 1.
            STL_Model_V3& v = m_.V3;
            v.XYZ.Truncate(3 * count);
            if (count > expected_) {
                v.Edge.Resize(count);
                v.Face.Resize(count);
                v.Type.Resize_Unset(count);
            } else {
                v.Edge.Truncate(count);
                v.Face.Truncate(count);
                v.Type.Truncate(count);
            }
            if (count > 0) Parallel_Fill(v.Type.Data(), count, 1);
            v.nXYZ = count;
        }
        Set_Read_Counts(m_, k, merged_);
    }

private:
    STL_Model& m_;
    bool merged_;
    std::optional<Corner_Numbering> numbering_;
    int expected_ = 0;
};

// True when the size of the file is exactly that of an 80-byte header followed by one or more
// blocks of a 4-byte triangle count and that many 50-byte facets. Leaves the stream at its start.
bool Binary_Size_Fits(STL_Stream& file) {
    file.Rewind();
    bool fits = false;
    if (file.Skip(80)) {
        for (;;) {
            const char* count = file.Take(4);
            if (count == nullptr || !file.Skip(50 * std::uint64_t(Get_U32(count)))) break;
            if (file.Position() == file.Size()) {
                fits = true;
                break;
            }
        }
    }
    file.Rewind();
    return fits;
}

bool Starts_With_Solid(std::string_view head) {
    std::size_t i = 0;
    if (head.substr(0, 3) == "\xEF\xBB\xBF") i = 3; // the byte-order mark of UTF-8
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t' || head[i] == '\r' || head[i] == '\n')) ++i;
    if (head.size() - i < 5) return false;
    for (int k = 0; k < 5; ++k) {
        char c = head[i + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != "solid"[k]) return false;
    }
    return true;
}

} // namespace

std::uint8_t STL_Detect_Mode(STL_Stream& file) {
    if (Binary_Size_Fits(file)) return 0;
    if (file.Size() < 128) return 1;
    const char* bytes = file.Take(128);
    file.Rewind();
    if (bytes == nullptr) return 1; // the file became shorter: read as text, it fails there
    const std::string_view head(bytes, 128);
    bool high = false;
    for (char c : head) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0) return 0;
        high = high || u > 127;
    }
    if (!high) return 1;
    return Starts_With_Solid(head) ? 1 : 0;
}

std::uint8_t STL_Detect_Mode(std::string_view bytes) {
    STL_Stream file(bytes);
    return STL_Detect_Mode(file);
}

void STL_Count_Ascii(STL_Stream& file, std::int32_t& row, STL_Corners corners) {
    STL_Set_Refusal_Detail({});
    Line_Reader lines(file);
    std::vector<std::int32_t> counts;
    counts.reserve(100);
    std::int64_t facets = 0, total = 0;
    bool in_facet = false;
    int vertices = 0;
    const char *b, *e, *after;
    while (lines.Next(b, e)) {
        const std::uint64_t k = Stl_Read_Keyword(b, e, after);
        const std::string_view word = First_Word(b, after);
        std::string why;
        // A zero byte: binary bytes (such as a binary file cut short) read as text.
        if (std::memchr(b, '\0', static_cast<std::size_t>(e - b)) != nullptr) {
            why = STL_Field_Text(STL_Text(STL_TEXT_LINE), STL_Text(STL_TEXT_CHARACTERS),
                                 STL_Text(STL_TEXT_TEXT), STL_Text(STL_TEXT_ZERO_BYTE), false);
        } else if (k == K_FACET) {
            if (in_facet)
                why = Facet_Not_Ended(total, word);
            else if (total >= STL_MAX_FACETS)
                why = Too_Many(STL_TEXT_FACETS, STL_MAX_FACETS);
            ++total;
            in_facet = true;
            vertices = 0;
            ++facets;
        } else if (k == K_VERTEX) {
            if (!in_facet)
                why = Outside_Facet(word);
            else if (vertices == 3)
                why = Not_Three_Vertices(total, 4);
            ++vertices;
        } else if (k == K_ENDFACET) {
            if (!in_facet)
                why = Outside_Facet(word);
            else if (vertices != 3)
                why = Not_Three_Vertices(total, vertices);
            in_facet = false;
        } else if (k == K_ENDSOLID) {
            if (in_facet)
                why = Facet_Not_Ended(total, word);
            else if (static_cast<std::int64_t>(counts.size()) >= STL_MAX_SOLIDS)
                why = Too_Many(STL_TEXT_SOLIDS, STL_MAX_SOLIDS);
            counts.push_back(static_cast<std::int32_t>(facets));
            facets = 0;
        } else if (k == K_SOLID && in_facet) {
            why = Facet_Not_Ended(total, word);
        }
        if (!why.empty()) {
            Stl_Read_Refuse(row, lines.Line(), std::move(why));
            return;
        }
    }
    row = lines.Line();
    // The file ends inside a facet, or facets follow the last "endsolid": it was cut short.
    if (in_facet) {
        Stl_Read_Refuse(row, std::int64_t(row) + 1, Facet_Not_Ended(total, {}));
        return;
    }
    if (facets > 0) {
        Stl_Read_Refuse(row, std::int64_t(row) + 1,
                        Solid_Not_Ended(static_cast<std::int64_t>(counts.size()) + 1));
        return;
    }
    Size_Models(counts, corners);
}

namespace {

// A triangle count of a binary file (of block `block`) that the facets after it do not meet: `left`
// facets follow.
std::string Count_Above_Facets(int block, std::uint32_t count, std::uint64_t left) {
    return STL_Field_Text(
        STL_Text(STL_TEXT_BLOCK, {std::to_string(block)}), STL_Text(STL_TEXT_TRIANGLE_COUNT),
        STL_Text(STL_TEXT_AT_MOST_FOUND, {std::to_string(left)}), std::to_string(count), false);
}

// A triangle count of a binary file that the end of the file cuts: `left` bytes remain.
std::string Count_Cut(int block, std::uint64_t left) {
    return STL_Field_Text(STL_Text(STL_TEXT_BLOCK, {std::to_string(block)}),
                          STL_Text(STL_TEXT_TRIANGLE_COUNT), STL_Text(STL_TEXT_BYTES, {"4"}),
                          STL_Text(STL_TEXT_BYTES, {std::to_string(left)}), false);
}

} // namespace

void STL_Count_Binary(STL_Stream& file, std::int32_t& row, STL_Corners corners) {
    STL_Set_Refusal_Detail({});
    file.Rewind();
    row = 1;
    if (!file.Skip(80)) {
        row = -row;
        return;
    }
    std::vector<std::int32_t> counts;
    counts.reserve(100);
    std::int64_t total = 0;
    while (file.Position() < file.Size()) {
        ++row;
        const int block = static_cast<int>(counts.size()) + 1;
        const std::uint64_t left = file.Size() - file.Position();
        const char* count = file.Take(4);
        if (count == nullptr) {
            Stl_Read_Refuse(row, row, Count_Cut(block, left));
            return;
        }
        const std::uint32_t u = Get_U32(count);
        const auto c = static_cast<std::int32_t>(u);
        // The count must be met by the facets that follow.
        total += c;
        const std::uint64_t facets_left = (left - 4) / 50;
        std::string why;
        if (c < 0 || facets_left < static_cast<std::uint64_t>(c))
            why = Count_Above_Facets(block, u, facets_left);
        else if (total > STL_MAX_FACETS)
            why = Too_Many(STL_TEXT_FACETS, STL_MAX_FACETS);
        else if (static_cast<std::int64_t>(counts.size()) >= STL_MAX_SOLIDS)
            why = Too_Many(STL_TEXT_SOLIDS, STL_MAX_SOLIDS);
        if (!why.empty()) {
            Stl_Read_Refuse(row, row, std::move(why));
            return;
        }
        counts.push_back(c);
        file.Skip(50 * static_cast<std::uint64_t>(c));
        row += 5 * c;
    }
    Size_Models(counts, corners);
}

void STL_Read_Ascii(STL_Stream& file, std::int32_t& row, STL_Corners corners) {
    STL_Set_Refusal_Detail({});
    if (STL.nModel <= 0) return;
    Line_Reader lines(file);
    int m = 1;
    std::int32_t k = 0;
    std::int64_t facet = 0; // the facet being read, from 1 in the file
    int corner = 0;
    double p[9];
    float xyz[9];
    std::uint64_t hash[3];
    std::optional<Model_Filler> model(std::in_place, STL.Model(1), corners);
    STL_Percent percent(STL.Model(1).T3.nFace);
    const char *b, *e, *after;
    bool failed = false;
    while (!failed && lines.Next(b, e)) {
        const std::uint64_t key = Stl_Read_Keyword(b, e, after);
        if (key == K_VERTEX) {
            std::string_view token;
            if (corner == 3) {
                STL_Set_Refusal_Detail(Not_Three_Vertices(facet, 4));
                failed = true;
            } else if (const int axis = Parse_Corner(after, e, p + 3 * corner, token); axis >= 0) {
                STL_Set_Refusal_Detail(
                    STL_Value_Text(facet, corner + 1, axis, STL_TEXT_SINGLE_NUMBER, token));
                failed = true;
            }
            failed = failed || m > STL.nModel;
            ++corner;
        } else if (key == K_FACET) {
            corner = 0;
            ++facet;
        } else if (key == K_ENDFACET) {
            if (corner != 3) STL_Set_Refusal_Detail(Not_Three_Vertices(facet, corner));
            failed = m > STL.nModel || corner != 3 || !model->Has_Room(k);
            if (!failed) {
                for (int i = 0; i < 9; ++i) xyz[i] = static_cast<float>(p[i]);
                model->Look_Ahead(xyz, hash);
                model->Store(k, xyz, p, hash);
                ++k;
                percent.Show(k);
            }
            corner = 0;
        } else if (key == K_ENDSOLID && STL.Join == 0 && m <= STL.nModel) {
            model->Finish(k);
            ++m;
            k = 0;
            if (m <= STL.nModel) {
                model.emplace(STL.Model(m), corners);
                percent = STL_Percent(STL.Model(m).T3.nFace);
            }
        }
    }
    row = lines.Line();
    if (!failed && m <= STL.nModel) {
        // End of the file: normal for joined solids; inside a solid that has facets it was cut short.
        if (STL.Join == 0 && (k > 0 || corner > 0)) {
            failed = true, row = row + 1;
            STL_Set_Refusal_Detail(corner > 0 ? Facet_Not_Ended(facet, {}) : Solid_Not_Ended(m));
        } else {
            model->Finish(k);
        }
    }
    if (failed) {
        row = -row;
        return;
    }
    for (int i = 1; i <= STL.nModel; ++i) STL_Touch(STL.Model(i));
}

void STL_Read_Binary(STL_Stream& file, std::int32_t& row, STL_Corners corners) {
    STL_Set_Refusal_Detail({});
    file.Rewind();
    row = 1;
    if (!file.Skip(80)) {
        row = -row;
        return;
    }
    if (STL.nModel <= 0) return;
    int block = 0;
    std::int32_t k = 0;
    std::int64_t before = 0; // the facets of the blocks before this one
    std::optional<Binary_Filler> model;
    // Facets are taken a run at a time; each run is decoded on the threads, then its points numbered.
    constexpr std::int32_t RUN = 262144;
    while (file.Position() < file.Size()) {
        ++block;
        ++row;
        const int m = STL.Join == 1 ? 1 : block;
        const std::uint64_t left = file.Size() - file.Position();
        const char* count = m > STL.nModel ? nullptr : file.Take(4);
        if (count == nullptr) {
            Stl_Read_Refuse(row, row, m > STL.nModel ? std::string() : Count_Cut(block, left));
            return;
        }
        if (STL.Join == 0 || !model) {
            model.emplace(STL.Model(m), corners, RUN);
            k = 0;
        }
        const std::uint32_t u = Get_U32(count);
        const auto c = static_cast<std::int32_t>(u);
        if (c < 0 || (left - 4) / 50 < static_cast<std::uint64_t>(c) ||
            !(k + std::int64_t(c) <= model->Model().T3.nFace)) {
            Stl_Read_Refuse(row, row, Count_Above_Facets(block, u, (left - 4) / 50));
            return;
        }
        STL_Percent percent(c);
        for (std::int32_t run = 0, n = 0; run < c; run += n) {
            n = std::min(RUN, c - run);
            const std::uint64_t bytes_left = file.Size() - file.Position();
            const char* facets = file.Take(50 * static_cast<std::size_t>(n));
            if (facets == nullptr) {
                const std::int64_t cut = static_cast<std::int64_t>(bytes_left / 50);
                Stl_Read_Refuse(row, row + 5 * (run + cut) + 1,
                                STL_Field_Text(Facet_Item(before + run + cut + 1), STL_Text(STL_TEXT_RECORD),
                                               STL_Text(STL_TEXT_BYTES, {"50"}),
                                               STL_Text(STL_TEXT_BYTES, {std::to_string(bytes_left % 50)}),
                                               false));
                return;
            }
            // The first corner that is not finite, and the first facet that has no room: the one met
            // first is the fault.
            const std::int64_t room = std::max<std::int64_t>(model->Room(k), 0);
            const std::int64_t bad = model->Decode(facets, n, k);
            if (bad >= 0 && (room >= n || bad / 3 <= room)) {
                // The first axis of the corner that is not finite, and its value.
                float v[3];
                for (int q = 0; q < 3; ++q)
                    v[q] = Get_F32(facets + 50 * static_cast<std::size_t>(bad / 3) + 12 + 12 * (bad % 3) +
                                   4 * q);
                const int axis = std::isfinite(v[0]) ? (std::isfinite(v[1]) ? 2 : 1) : 0;
                char value[32];
                std::snprintf(value, sizeof value, "%g", static_cast<double>(v[axis]));
                Stl_Read_Refuse(row, row + 5 * (run + bad / 3) + 2 + bad % 3,
                                STL_Value_Text(before + run + bad / 3 + 1, static_cast<int>(bad % 3) + 1,
                                               axis, STL_TEXT_FINITE_NUMBER, value));
                return;
            }
            if (room < n) {
                row = -(row + 5 * (run + static_cast<std::int32_t>(room)) + 1);
                return;
            }
            k += n;
            const std::int32_t f = run + n;
            percent.Show(f);
        }
        percent.Show(c);
        row += 5 * c;
        before += c;
        if (STL.Join == 0) model->Finish(k);
    }
    if (STL.Join == 1) model->Finish(k);
    for (int i = 1; i <= STL.nModel; ++i) STL_Touch(STL.Model(i));
}

// The forms over bytes in memory.
void STL_Count_Ascii(std::string_view file, std::int32_t& row, STL_Corners corners) {
    STL_Stream s(file);
    STL_Count_Ascii(s, row, corners);
}
void STL_Count_Binary(std::string_view file, std::int32_t& row, STL_Corners corners) {
    STL_Stream s(file);
    STL_Count_Binary(s, row, corners);
}
void STL_Read_Ascii(std::string_view file, std::int32_t& row, STL_Corners corners) {
    STL_Stream s(file);
    STL_Read_Ascii(s, row, corners);
}
void STL_Read_Binary(std::string_view file, std::int32_t& row, STL_Corners corners) {
    STL_Stream s(file);
    STL_Read_Binary(s, row, corners);
}

namespace {

// Gap between |x| and the next larger single-precision number, never below the smallest normal.
float Spacing(float x) {
    x = std::fabs(x);
    const float tiny = std::numeric_limits<float>::min();
    if (!(x > 0.0f)) return tiny;
    if (!std::isfinite(x)) return x;
    return std::max(std::ldexp(1.0f, std::ilogb(x) - 23), tiny);
}

// The sum of the squares of the differences of two points and the distance from it, as
// Vec_Dist_R4 works them out (the same operations in the same order, so the same values).
float Stl_Touch_Square_Sum(const float* a, const float* b) {
    const float x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return x * x + y * y + z * z;
}
float Stl_Touch_Length(float s) { return s > HUGE_R4 ? HUGE_R4 : std::sqrt(s > 0 ? s : 0.0f); }

} // namespace

void STL_Touch(STL_Model& model) {
    const std::int32_t n = model.T3.nFace;
    if (n <= 0) return;
    STL_Range(model);
    const float* r = model.Range;
    const double dx = double(r[1]) - r[0], dy = double(r[3]) - r[2], dz = double(r[5]) - r[4];
    const float d = static_cast<float>(std::min(std::sqrt(dx * dx + dy * dy + dz * dz), double(FLOAT_MAX)));
    const float tol =
        std::max({200.0f * Spacing(std::min({r[0], r[2], r[4]})),
                  200.0f * Spacing(std::min({r[1], r[3], r[5]})), 200.0f * Spacing(d), 2.9802322e-05f});
    const float* xyz = model.V3.XYZ.Data();
    const std::int32_t* face = model.T3.Face.Data();
    // The shortest side per run of triangles, then the shortest of these: the same whatever the runs.
    // A side's length grows with the sum of the squares of its differences, so the shortest side at
    // least tol is the one of the least such sum whose length is at least tol, and a side whose sum
    // is no less than the least one so far needs no root.
    const int runs = Parallel_Run_Count(n, 65536);
    std::vector<float> shortest(static_cast<std::size_t>(runs), 100.0f * tol);
    Parallel_Parts(runs, [&](int r) {
        float least = std::numeric_limits<float>::infinity();
        auto side = [&](const float* a, const float* b) {
            const float s = Stl_Touch_Square_Sum(a, b);
            if (s < least && Stl_Touch_Length(s) >= tol) least = s;
        };
        for (std::int64_t k = Parallel_Run_Begin(n, runs, r), k_end = Parallel_Run_Begin(n, runs, r + 1);
             k < k_end; ++k) {
            const std::int32_t* f = face + 3 * static_cast<std::size_t>(k);
            const float* a = xyz + 3 * static_cast<std::ptrdiff_t>(f[0] - 1);
            const float* b = xyz + 3 * static_cast<std::ptrdiff_t>(f[1] - 1);
            const float* c = xyz + 3 * static_cast<std::ptrdiff_t>(f[2] - 1);
            side(a, b);
            side(b, c);
            side(c, a);
        }
        if (least < std::numeric_limits<float>::infinity())
            shortest[static_cast<std::size_t>(r)] = std::min(100.0f * tol, Stl_Touch_Length(least));
    });
    const float merge = *std::min_element(shortest.begin(), shortest.end());
    model.Tol = merge;
    Log_Write_Values("STL_Touch", {merge, tol});
}
