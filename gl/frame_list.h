// The frame list: what one frame of a window draws, built on the CPU before anything reaches OpenGL.
// Emitters append vertices with their colour and normal to three parallel arrays (one entry per vertex
// in each), grouped by primitive into draw items, and put state changes and texts between them in the
// order they take effect. Texture coordinates are kept only for the vertices of the draw items sent
// with them (contour bands), in a fourth array of their own. The draw layer (gl/frame_draw.h) sends each draw
// item with one call over client arrays; tests read the arrays and items without a display.
//
// Consecutive vertices of the same primitive with the same optional arrays share one item, except line
// strips, which stay one item per strip. Coordinates are those sent to OpenGL (already taken through
// the window's view matrix by the emitters), held in single precision as OpenGL takes them: a large
// body's frame holds each corner once, in the form that is drawn.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

enum class Frame_Primitive : std::uint8_t { Points, Lines, Line_Strip, Triangles };

class Frame_List;

// Vertices that an emitter of a large body has sized but writes only when the draw layer reaches them,
// so that writing them overlaps the renderer's work on the vertices before them. Piece p covers the
// vertices Piece_Begin(p) .. Piece_Begin(p + 1) - 1 (Piece_Begin(Pieces()) is the end of the last);
// Write(list, p) writes every entry of them (the
// coordinates, the normal, the colour). Pieces lie in increasing order and may be written in any
// order, on any thread, each once. What the pieces read (the body, the view) must stay as it is until
// the list has been drawn or Write_Late_Fills has run.
class Frame_Late_Fill {
public:
    virtual ~Frame_Late_Fill() = default;
    virtual int Pieces() const = 0;
    virtual int Piece_Begin(int p) const = 0;
    virtual void Write(Frame_List& list, int p) const = 0;
    // The colour (red, green, blue, alpha) that Write gives every vertex of piece p, when they all get
    // the same one; nullptr when they may differ. The draw then sends the piece in that colour
    // without reading its colours back.
    virtual const std::uint8_t* One_Color(int) const { return nullptr; }

    // A shared piece is written by every thread that reaches it: each call of Write takes a share of
    // its work until none is left to take (others may still be busy with theirs). Its vertices are
    // written from Piece_Begin(p) on without a gap, Written_End(p) being how far they are so far;
    // once Finished(p), the vertices from Written_End(p) up to the next piece are room it did not
    // use, never to be sent. A piece that is not shared is written whole by one call.
    virtual bool Shared(int) const { return false; }
    virtual bool Finished(int) const { return true; }
    virtual int Written_End(int p) const { return Piece_Begin(p + 1); }
    // Shared pieces: returns once Written_End(p) is past `vertex` or the piece is finished.
    virtual void Wait_Written(int, int) const {}
    // Shared pieces, for a thread that needs vertex `vertex` soon (the drawing thread): takes only the
    // share of the work that leads to it when no other thread has, else nothing.
    virtual void Write_Toward(Frame_List& list, int p, int) const { Write(list, p); }
};

// A late fill whose vertices are counted while the list is drawn, for emitters that cannot count them
// before (the culled edges of a body whose facing flags the frame spreads while it draws the faces):
// one shared piece holding room for the most vertices its parts may keep. Each part is counted (Count_Part) and then
// written (Write_Part) at the count of the parts before it, so that what is written is one run from
// the room's start, as soon as the parts up to it are counted (the drawing thread, reaching the piece
// first, counts and writes the first part itself and starts the renderer on it).
class Frame_Compact_Fill : public Frame_Late_Fill {
public:
    Frame_Compact_Fill() = default;
    Frame_Compact_Fill(const Frame_Compact_Fill&) = delete;
    Frame_Compact_Fill& operator=(const Frame_Compact_Fill&) = delete;

    int Pieces() const override { return parts_ > 0 && room_ > 0 ? 1 : 0; }
    int Piece_Begin(int p) const override { return p == 0 ? first_ : first_ + room_; }
    void Write(Frame_List& list, int p) const override;
    bool Shared(int) const override { return true; }
    bool Finished(int) const override;
    int Written_End(int) const override;
    void Wait_Written(int, int vertex) const override;
    // The first part's count and writing, when no thread has taken them.
    void Write_Toward(Frame_List& list, int p, int vertex) const override;

protected:
    // Room for `room` vertices from `first` on, in `parts` parts.
    void Place_Room(int first, int room, int parts);
    // Before a part is counted, on the thread counting it: what the counts depend on (once; later
    // calls return at once).
    virtual void Before_Count() const {}
    // The vertices part k keeps; then, once every part is counted, Counted() on the thread that
    // counted the last of them.
    virtual int Count_Part(int k) const = 0;
    virtual void Counted() const {}
    // Writes the vertices of part k from vertex `at` on.
    virtual void Write_Part(Frame_List& list, int k, int at) const = 0;

private:
    void Run_Task(Frame_List& list, int task) const;
    // The end of the vertices of part k (placed).
    int Part_End(int k) const;
    static void Wait_For(const std::atomic<int>& value, int at_least);

    int first_ = 0, room_ = 0, parts_ = 0;
    // Tasks in the order they are taken: count 0, write 0, count 1, write 1, and so on. A part is
    // written once it and every part before it are counted, so that the writing follows the counts
    // closely and the draw gets the first parts soon.
    mutable std::atomic<int> next_{0};
    mutable std::unique_ptr<int[]> count_, at_;         // per part: vertices kept, first vertex (and the end)
    mutable std::atomic<int> placed_{0};                // parts counted from the first on without a gap
    mutable std::unique_ptr<bool[]> counted_, written_; // under mutex_
    mutable std::mutex mutex_;
    mutable int ready_parts_ = 0; // parts written from the first on without a gap (under mutex_)
    mutable std::atomic<int> ready_end_{0}, progress_{0};
    mutable std::atomic<bool> finished_{false};
};

// Vertices that repeat, once it is finished, what the one shared piece of another late fill of the
// same list wrote (coordinates, normals, colours): the ends of edges drawn again as points.
class Frame_Copy_Fill final : public Frame_Compact_Fill {
public:
    // Room for as many vertices as `source` has room for, from `first` on.
    Frame_Copy_Fill(std::shared_ptr<const Frame_Late_Fill> source, int first);
    const std::uint8_t* One_Color(int) const override { return source_->One_Color(0); }

private:
    void Before_Count() const override;
    int Count_Part(int) const override;
    void Write_Part(Frame_List& list, int, int at) const override;

    std::shared_ptr<const Frame_Late_Fill> source_;
};

// The allocator of the per-vertex arrays: entries added by resize are left unset instead of zeroed,
// so that the emitters of large bodies, which write every entry in place, do not first clear hundreds
// of megabytes on one thread. Everything else (values given, copies) works as std::allocator does.
template <class T> struct Frame_Allocator : std::allocator<T> {
    using value_type = T;
    template <class U> struct rebind { using other = Frame_Allocator<U>; };
    Frame_Allocator() noexcept = default;
    template <class U> Frame_Allocator(const Frame_Allocator<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A per-vertex array of the frame list: a std::vector with the allocator above.
template <class T> using Frame_Array = std::vector<T, Frame_Allocator<T>>;

// Switches of the fixed-function state that the emitters turn on and off.
enum class Frame_Cap : std::uint8_t {
    Lighting,
    Line_Stipple,
    Depth_Test,
    Texture_1D,
    Blend,
    Cull_Face,
    Polygon_Offset_Fill,
    Light_0, // the two lights of the default state, switched one by one (banded section caps)
    Light_1
};

// The two bitmap fonts: the screen's and the one of off-screen pictures and prints.
enum class Frame_Font : std::uint8_t { Screen, Print };

struct Frame_Item {
    enum class Kind : std::uint8_t {
        Draw,
        Enable,
        Disable,
        Stipple,
        Text,
        Shade,
        Texture_1D,
        Depth_Mask,
        Cull_Side,
        Line_Width,
        Point_Size
    };
    Kind What = Kind::Draw;
    // Draw: vertices First .. First + Count - 1 as Primitive; Normals and Tex say whether the normal
    // and texture-coordinate arrays are sent with them (vertex and colour arrays always are). With Tex,
    // the item's texture coordinates are the Count pairs of the list's Tex from pair Tex_First on.
    Frame_Primitive Primitive = Frame_Primitive::Points;
    bool Normals = false;
    bool Tex = false;
    int First = 0;
    int Count = 0;
    int Tex_First = 0;
    // Enable, Disable.
    Frame_Cap Cap = Frame_Cap::Lighting;
    // Stipple: repeat factor and 16-bit pattern.
    int Stipple_Factor = 1;
    std::uint16_t Stipple_Pattern = 0xFFFF;
    // Shade: smooth (colours interpolated over a primitive) or flat (the last vertex's colour).
    bool Smooth = false;
    // Texture_1D: binds the 1-D texture name Texture_Name, then calls display list Texture_List (when not
    // 0), which loads its image and parameters (the contour textures, gl/color_textures.h).
    std::int32_t Texture_Name = 0;
    std::int32_t Texture_List = 0;
    // Text: the bytes Texts[Text] through the font's display lists of height Font_Size at the raster
    // position Position, in Color.
    Frame_Font Font = Frame_Font::Screen;
    int Font_Size = 0;
    double Position[3] = {};
    std::uint8_t Color[3] = {};
    int Text = 0;
    // Depth_Mask: whether depth writes are on. Cull_Side: front faces culled when Cull_Front, else back
    // faces. Line_Width, Point_Size: the width or size in pixels.
    bool Depth_Write = true;
    bool Cull_Front = false;
    float Size = 1.0f;
};

// Pick names of a selection pass. The vertices from First on, up to the First of the next run, are
// drawn under the Count names Name[0 .. Count-1]: a pickable entity carries three, its object code
// (model/records/pick_buffer.h), its model number and its entity number; a run of one name 0 is the state a
// selection pass starts with.
struct Frame_Names {
    int First = 0;
    int Count = 0;
    std::uint32_t Name[3] = {};
};

class Frame_List {
public:
    Frame_Array<float> Vertex;       // x, y, z per vertex
    Frame_Array<float> Normal;       // 3 per vertex
    Frame_Array<std::uint8_t> Color; // red, green, blue, alpha per vertex
    Frame_Array<float> Tex;          // s, t per vertex of the draw items with Tex, in their order
    std::vector<Frame_Item> Items;   // in drawing order
    std::vector<std::string> Texts;  // the texts of the Text items
    std::vector<Frame_Names> Names;  // name runs, First increasing; empty outside selection passes

    // A new list takes over the vertex storage a list of an earlier frame on this thread gave back
    // when it was destroyed, so that large bodies do not allocate (and fault in) hundreds of
    // megabytes on every paint; the storage is empty, only its capacity is kept.
    Frame_List();
    ~Frame_List();
    Frame_List(const Frame_List&) = default;
    Frame_List(Frame_List&&) noexcept = default;
    Frame_List& operator=(const Frame_List&) = default;
    Frame_List& operator=(Frame_List&&) noexcept = default;

    // Empties the arrays and items (late fills dropped); the current colour, normal, texture
    // coordinate, font and the permission of late fills stay.
    void Clear();

    // Late fills (Frame_Late_Fill above) are taken only by a list whose owner allows them, which draws
    // it with Frame_Draw right after it is built: Frame_Draw writes the pieces as it reaches them. Any
    // other list gets its vertices written at once, as emitters that never defer do.
    void Allow_Late_Fills(bool on) { late_allowed_ = on; }
    bool Late_Fills_Allowed() const { return late_allowed_; }
    // Registers a fill of vertices this list already holds (its pieces not yet written).
    void Add_Late_Fill(std::shared_ptr<const Frame_Late_Fill> fill);
    // The fills not yet written, in the order they were added; Take_Late_Fills hands them over to
    // the caller, which then writes them.
    bool Has_Late_Fills() const { return !late_.empty(); }
    // The fill added last, nullptr when none is pending.
    std::shared_ptr<const Frame_Late_Fill> Last_Late_Fill() const {
        return late_.empty() ? nullptr : late_.back();
    }
    std::vector<std::shared_ptr<const Frame_Late_Fill>> Take_Late_Fills();
    // Writes every piece of the pending fills (on all cores); none is left pending, and the room the
    // shared pieces did not use is taken out (Remove_Unused).
    void Write_Late_Fills();
    // Takes out the vertices that the written fills' shared pieces left unused, moving the vertices
    // after them down and the items, names and counts with them.
    void Remove_Unused(const std::vector<std::shared_ptr<const Frame_Late_Fill>>& fills);

    // Current values that the next vertices take.
    void Set_Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255);
    void Set_Normal(double x, double y, double z);
    void Set_Tex(double s, double t);
    // Font of the next texts: which font and its height in pixels (its size index).
    void Select_Font(Frame_Font font, int size);

    // Starts vertices of a primitive; `normals` and `tex` ask for the optional arrays. Joins the last
    // item when that is a draw item of the same kind and arrays (never for line strips).
    void Begin(Frame_Primitive primitive, bool normals = false, bool tex = false);
    // While on, every primitive begun is sent with texture coordinates, also where its emitter does not
    // ask for them (glyphs coloured by a contour texture).
    void Always_Tex(bool on) { always_tex_ = on; }
    void Add_Vertex(double x, double y, double z);
    // Ends the primitive: vertices of an unfinished pair or triangle are dropped, an item left
    // without vertices is removed.
    void End();

    void Enable(Frame_Cap cap);
    void Disable(Frame_Cap cap);
    void Line_Stipple(int factor, std::uint16_t pattern);
    // The shade model of the primitives that follow.
    void Shade_Model(bool smooth);
    // Selects a 1-D texture for the primitives that follow (texturing itself is switched with
    // Frame_Cap::Texture_1D).
    void Bind_Texture_1D(std::int32_t texture, std::int32_t list);
    // Depth writes on or off; which side of the faces culling removes; line width and point size.
    void Depth_Mask(bool write);
    void Cull_Face(bool front);
    void Line_Width(float width);
    void Point_Size(float size);
    // Bulk form of Add_Vertex for the emitters of large bodies: appends n vertices to the open item
    // with zero coordinates and the current normal, colour and texture coordinate, and returns the
    // index of the first (-1 outside Begin .. End), so that the caller writes the arrays in place.
    // Drop_Vertices gives back the last n vertices of the open item that were not used.
    int Add_Vertices(int n);
    // As Add_Vertices, but the n vertices are left unset in all arrays: the caller writes every entry
    // of each (coordinates, normal, colour, and the texture coordinate where Tex_Of gives one) before
    // the list is read.
    int Grow_Vertices(int n);
    void Drop_Vertices(int n);
    // One text at a raster position in the given colour, through the selected font.
    void Text(std::string_view bytes, const double position[3], const std::uint8_t rgb[3]);
    // Pick names of the vertices that follow: object code, model number, entity number. Call between
    // whole primitives (line strips: before a strip). Reset_Names goes back to the single name 0 of a
    // selection pass's start. A run that got no vertices is replaced by the next one. The draw layer
    // sends the names in selection mode only; in render mode they cost nothing.
    void Load_Names(std::uint32_t code, std::uint32_t model, std::uint32_t entity);
    void Reset_Names();

    int Vertex_Count() const { return static_cast<int>(Vertex.size() / 3); }
    // The texture coordinate of vertex v of the open item in Tex, for emitters that write in place;
    // null when the open item is sent without texture coordinates (or none is open).
    float* Tex_Of(std::size_t v);
    // The colour the next vertices take (red, green, blue, alpha).
    const std::uint8_t* Current_Color() const { return color_; }
    // The normal (3) and texture coordinate (2) the next vertices take.
    const float* Current_Normal() const { return normal_; }
    const float* Current_Tex() const { return tex_; }

private:
    // Ends the open batch and appends a state change of the kind, to be filled in by the caller.
    Frame_Item& State_Item(Frame_Item::Kind what);
    // Applies op(array, stored array) to each vertex array and the thread's stored one.
    template <class Op> void Exchange_Storage(Op op);

    std::uint8_t color_[4] = {255, 255, 255, 255};
    float normal_[3] = {0, 0, 1};
    float tex_[2] = {0, 0};
    Frame_Font font_ = Frame_Font::Screen;
    int font_size_ = 13;
    int open_ = -1; // the draw item being filled, -1 outside Begin .. End
    bool always_tex_ = false;
    bool late_allowed_ = false;
    std::vector<std::shared_ptr<const Frame_Late_Fill>> late_;

    // Sizes the arrays to `vertices` vertices, the last of them in `item` (the open one, the last
    // filled), and Tex to what the items with texture coordinates hold.
    void Resize_Vertices(const Frame_Item& item, std::size_t vertices);
};

// Writes vertices whole in place from vertex `first` on, for the callers of Grow_Vertices: the
// coordinates, the normal, the colour and, where the open item is sent with them, the texture
// coordinate. The list's current
// normal, colour and texture coordinate are taken when the writer is made. Writers of disjoint vertex
// ranges may run on different threads.
class Frame_Vertex_Writer {
public:
    Frame_Vertex_Writer(Frame_List& list, std::size_t first)
        : vertex_(list.Vertex.data() + 3 * first), normal_(list.Normal.data() + 3 * first),
          color_(list.Color.data() + 4 * first), tex_(list.Tex_Of(first)) {
        for (int k = 0; k < 3; ++k) n_[k] = list.Current_Normal()[k];
        for (int k = 0; k < 4; ++k) c_[k] = list.Current_Color()[k];
        for (int k = 0; k < 2; ++k) t_[k] = list.Current_Tex()[k];
    }
    // The next vertex at p with the current normal and colour.
    void Put(const double p[3]) { Put(p, n_, c_); }
    // The next vertex at p with normal n and red, green, blue rgb (the current alpha).
    void Put(const double p[3], const float n[3], const std::uint8_t rgb[3]) {
        vertex_[0] = static_cast<float>(p[0]), vertex_[1] = static_cast<float>(p[1]);
        vertex_[2] = static_cast<float>(p[2]);
        normal_[0] = n[0], normal_[1] = n[1], normal_[2] = n[2];
        color_[0] = rgb[0], color_[1] = rgb[1], color_[2] = rgb[2], color_[3] = c_[3];
        if (tex_) tex_[0] = t_[0], tex_[1] = t_[1], tex_ += 2;
        vertex_ += 3, normal_ += 3, color_ += 4;
    }
    // The current colour (red, green, blue, alpha).
    const std::uint8_t* Color() const { return c_; }

private:
    float* vertex_;
    float* normal_;
    std::uint8_t* color_;
    float* tex_;
    float n_[3];
    std::uint8_t c_[4];
    float t_[2];
};
