#include "gl/frame_list.h"

#include "gl/parallel_ranges.h"

namespace {

// Vertex storage given back by the lists of this thread that were destroyed: the largest, empty.
struct Vertex_Store {
    Frame_Array<float> Vertex;
    Frame_Array<float> Normal;
    Frame_Array<std::uint8_t> Color;
    Frame_Array<float> Tex;
    ~Vertex_Store();
};

// False once the thread's store is gone (lists destroyed later, at exit, keep their storage).
thread_local bool store_alive = true;

Vertex_Store::~Vertex_Store() { store_alive = false; }

Vertex_Store& Store() {
    thread_local Vertex_Store store;
    return store;
}

// A new list takes the store's arrays where they are larger; a list destroyed gives its arrays back,
// emptied, where they are larger than the store's.
struct Take {
    template <class T> void operator()(Frame_Array<T>& mine, Frame_Array<T>& stored) const {
        if (stored.capacity() > mine.capacity()) mine.swap(stored);
    }
};
struct Give_Back {
    template <class T> void operator()(Frame_Array<T>& mine, Frame_Array<T>& stored) const {
        if (mine.capacity() <= stored.capacity()) return;
        mine.clear();
        mine.swap(stored);
    }
};

} // namespace

template <class Op> void Frame_List::Exchange_Storage(Op op) {
    if (!store_alive) return;
    Vertex_Store& s = Store();
    op(Vertex, s.Vertex);
    op(Normal, s.Normal);
    op(Color, s.Color);
    op(Tex, s.Tex);
}

Frame_List::Frame_List() { Exchange_Storage(Take{}); }

Frame_List::~Frame_List() { Exchange_Storage(Give_Back{}); }

void Frame_List::Clear() {
    Vertex.clear();
    Normal.clear();
    Color.clear();
    Tex.clear();
    Items.clear();
    Texts.clear();
    Names.clear();
    late_.clear();
    open_ = -1;
}

void Frame_List::Add_Late_Fill(std::shared_ptr<const Frame_Late_Fill> fill) {
    if (fill && fill->Pieces() > 0) late_.push_back(std::move(fill));
}

std::vector<std::shared_ptr<const Frame_Late_Fill>> Frame_List::Take_Late_Fills() {
    std::vector<std::shared_ptr<const Frame_Late_Fill>> fills;
    fills.swap(late_);
    return fills;
}

void Frame_List::Write_Late_Fills() {
    for (const auto& fill : Take_Late_Fills())
        Parallel_Run(fill->Pieces(), fill->Pieces(), [this, &fill](int, int b, int e) {
            for (int p = b; p < e; ++p) fill->Write(*this, p);
        });
}

namespace {

// The run that starts at vertex `first`: runs left beyond it by dropped vertices go, so that the
// runs stay in increasing order.
Frame_Names& Name_Run(std::vector<Frame_Names>& names, int first) {
    while (!names.empty() && names.back().First > first) names.pop_back();
    if (names.empty() || names.back().First != first) names.emplace_back();
    Frame_Names& run = names.back();
    run = Frame_Names{};
    run.First = first;
    return run;
}

} // namespace

void Frame_List::Load_Names(std::uint32_t code, std::uint32_t model, std::uint32_t entity) {
    Frame_Names& run = Name_Run(Names, Vertex_Count());
    run.Count = 3;
    run.Name[0] = code;
    run.Name[1] = model;
    run.Name[2] = entity;
}

void Frame_List::Reset_Names() {
    Frame_Names& run = Name_Run(Names, Vertex_Count());
    run.Count = 1;
}

void Frame_List::Set_Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    color_[0] = red;
    color_[1] = green;
    color_[2] = blue;
    color_[3] = alpha;
}

void Frame_List::Set_Normal(double x, double y, double z) {
    normal_[0] = static_cast<float>(x);
    normal_[1] = static_cast<float>(y);
    normal_[2] = static_cast<float>(z);
}

void Frame_List::Set_Tex(double s, double t) {
    tex_[0] = static_cast<float>(s);
    tex_[1] = static_cast<float>(t);
}

void Frame_List::Select_Font(Frame_Font font, int size) {
    font_ = font;
    font_size_ = size;
}

void Frame_List::Begin(Frame_Primitive primitive, bool normals, bool tex) {
    if (open_ >= 0) End();
    tex = tex || always_tex_;
    if (primitive != Frame_Primitive::Line_Strip && !Items.empty()) {
        const Frame_Item& last = Items.back();
        if (last.What == Frame_Item::Kind::Draw && last.Primitive == primitive && last.Normals == normals &&
            last.Tex == tex) {
            open_ = static_cast<int>(Items.size()) - 1;
            return;
        }
    }
    Frame_Item item;
    item.What = Frame_Item::Kind::Draw;
    item.Primitive = primitive;
    item.Normals = normals;
    item.Tex = tex;
    item.First = Vertex_Count();
    item.Tex_First = static_cast<int>(Tex.size() / 2);
    Items.push_back(item);
    open_ = static_cast<int>(Items.size()) - 1;
}

void Frame_List::Add_Vertex(double x, double y, double z) {
    if (open_ < 0) return;
    Vertex.insert(Vertex.end(), {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    Normal.insert(Normal.end(), normal_, normal_ + 3);
    Color.insert(Color.end(), color_, color_ + 4);
    Frame_Item& item = Items[static_cast<std::size_t>(open_)];
    if (item.Tex) Tex.insert(Tex.end(), tex_, tex_ + 2);
    ++item.Count;
}

float* Frame_List::Tex_Of(std::size_t v) {
    if (open_ < 0) return nullptr;
    const Frame_Item& item = Items[static_cast<std::size_t>(open_)];
    if (!item.Tex) return nullptr;
    return Tex.data() +
           2 * (static_cast<std::size_t>(item.Tex_First) + v - static_cast<std::size_t>(item.First));
}

void Frame_List::Resize_Vertices(const Frame_Item& item, std::size_t vertices) {
    Vertex.resize(vertices * 3);
    Normal.resize(vertices * 3);
    Color.resize(vertices * 4);
    if (item.Tex)
        Tex.resize(
            2 * (static_cast<std::size_t>(item.Tex_First) + vertices - static_cast<std::size_t>(item.First)));
}

void Frame_List::End() {
    if (open_ < 0) return;
    Frame_Item& item = Items[static_cast<std::size_t>(open_)];
    open_ = -1;
    int whole = item.Count;
    if (item.Primitive == Frame_Primitive::Lines) whole -= whole % 2;
    if (item.Primitive == Frame_Primitive::Triangles) whole -= whole % 3;
    if (item.Primitive == Frame_Primitive::Line_Strip && whole < 2) whole = 0;
    if (whole < item.Count) {
        // The dropped vertices are the last ones of the arrays: this item is the last one filled.
        Resize_Vertices(item, static_cast<std::size_t>(item.First + whole));
        item.Count = whole;
    }
    if (item.Count == 0) Items.pop_back();
}

Frame_Item& Frame_List::State_Item(Frame_Item::Kind what) {
    End();
    Frame_Item& item = Items.emplace_back();
    item.What = what;
    return item;
}

void Frame_List::Enable(Frame_Cap cap) { State_Item(Frame_Item::Kind::Enable).Cap = cap; }

void Frame_List::Disable(Frame_Cap cap) { State_Item(Frame_Item::Kind::Disable).Cap = cap; }

void Frame_List::Line_Stipple(int factor, std::uint16_t pattern) {
    Frame_Item& item = State_Item(Frame_Item::Kind::Stipple);
    item.Stipple_Factor = factor;
    item.Stipple_Pattern = pattern;
}

void Frame_List::Shade_Model(bool smooth) { State_Item(Frame_Item::Kind::Shade).Smooth = smooth; }

void Frame_List::Bind_Texture_1D(std::int32_t texture, std::int32_t list) {
    Frame_Item& item = State_Item(Frame_Item::Kind::Texture_1D);
    item.Texture_Name = texture;
    item.Texture_List = list;
}

void Frame_List::Text(std::string_view bytes, const double position[3], const std::uint8_t rgb[3]) {
    End();
    if (bytes.empty()) return;
    Frame_Item item;
    item.What = Frame_Item::Kind::Text;
    item.Font = font_;
    item.Font_Size = font_size_;
    for (int k = 0; k < 3; ++k) {
        item.Position[k] = position[k];
        item.Color[k] = rgb[k];
    }
    item.Text = static_cast<int>(Texts.size());
    Texts.emplace_back(bytes);
    Items.push_back(item);
}

void Frame_List::Depth_Mask(bool write) { State_Item(Frame_Item::Kind::Depth_Mask).Depth_Write = write; }

void Frame_List::Cull_Face(bool front) { State_Item(Frame_Item::Kind::Cull_Side).Cull_Front = front; }

void Frame_List::Line_Width(float width) { State_Item(Frame_Item::Kind::Line_Width).Size = width; }

void Frame_List::Point_Size(float size) { State_Item(Frame_Item::Kind::Point_Size).Size = size; }

int Frame_List::Grow_Vertices(int n) {
    if (open_ < 0 || n < 0) return -1;
    const int first = Vertex_Count();
    Frame_Item& item = Items[static_cast<std::size_t>(open_)];
    Resize_Vertices(item, static_cast<std::size_t>(first + n));
    item.Count += n;
    return first;
}

int Frame_List::Add_Vertices(int n) {
    const int first = Grow_Vertices(n);
    if (first < 0) return -1;
    // One pass over the new entries of all four arrays, on all cores.
    Parallel_For(n, [this, first](int, int begin, int end) {
        const std::size_t at = static_cast<std::size_t>(first + begin);
        float* vertex = Vertex.data() + 3 * at;
        float* normal = Normal.data() + 3 * at;
        std::uint8_t* color = Color.data() + 4 * at;
        float* tex = Tex_Of(at);
        for (int i = begin; i < end; ++i, vertex += 3, normal += 3, color += 4) {
            vertex[0] = vertex[1] = vertex[2] = 0.0f;
            normal[0] = normal_[0], normal[1] = normal_[1], normal[2] = normal_[2];
            color[0] = color_[0], color[1] = color_[1], color[2] = color_[2], color[3] = color_[3];
            if (tex) tex[0] = tex_[0], tex[1] = tex_[1], tex += 2;
        }
    });
    return first;
}

void Frame_List::Drop_Vertices(int n) {
    if (open_ < 0 || n <= 0) return;
    Frame_Item& item = Items[static_cast<std::size_t>(open_)];
    n = n < item.Count ? n : item.Count;
    item.Count -= n;
    Resize_Vertices(item, static_cast<std::size_t>(item.First + item.Count));
}
