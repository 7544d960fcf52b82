/*
 * Collects a frame as flat vertex arrays plus an ordered list of items, and lets reserved
 * stretches of those arrays be filled later on several threads. Vertices go to the one item that
 * Begin opened, while state changes and texts close it first, so Items keeps the order of the
 * calls. Vertex, Normal and Color run in step over all vertices; Tex has entries only for items
 * that use it. Late fills write into room already in the arrays, after which Remove_Unused closes
 * the gaps and shifts items and name runs to match. Array storage passes from destroyed lists to
 * new ones through a per-thread store.
 */
#include "gl/frame_list.h"

#include "gl/parallel_ranges.h"

#include <algorithm>
#include <thread>

namespace {

// Vertex storage given back by the lists of this thread that were destroyed: the largest, empty.
struct Vertex_Store {
    // Each array is compared by its own capacity, so the four kept here may come from different
    // lists.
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
    // The stored array is empty, so the swap brings in capacity without elements; the list's
    // smaller array stays in the store in exchange.
    template <class T> void operator()(Frame_Array<T>& mine, Frame_Array<T>& stored) const {
        if (stored.capacity() > mine.capacity()) mine.swap(stored);
    }
};
struct Give_Back {
    template <class T> void operator()(Frame_Array<T>& mine, Frame_Array<T>& stored) const {
        if (mine.capacity() <= stored.capacity()) return;
        // Emptied before the swap because Take hands the array on as it is: elements left in it
        // would appear as vertices of a new list.
        mine.clear();
        mine.swap(stored);
    }
};

} // namespace

template <class Op> void Frame_List::Exchange_Storage(Op op) {
    // Tested before Store() is called, since after the thread's store is destroyed that call would
    // return a reference to a dead object.
    if (!store_alive) return;
    Vertex_Store& s = Store();
    op(Vertex, s.Vertex);
    op(Normal, s.Normal);
    op(Color, s.Color);
    op(Tex, s.Tex);
}

Frame_List::Frame_List() { Exchange_Storage(Take{}); }

Frame_List::~Frame_List() { Exchange_Storage(Give_Back{}); }

// The current color, normal, texture coordinates and font are kept. With open_ at -1, Add_Vertex
// does nothing until the next Begin.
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

// Fills run one after another in the order they were added, so a fill that waits for another, as
// Frame_Copy_Fill does, needs its source added before it.
void Frame_List::Write_Late_Fills() {
    const std::vector<std::shared_ptr<const Frame_Late_Fill>> fills = Take_Late_Fills();
    // A shared piece is taken by every thread, the others each by one.
    const int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    for (const auto& fill : fills) {
        // One entry per call of Write. With 4 threads, a shared piece 0 and an unshared piece 1
        // give 0, 0, 0, 0, 1.
        std::vector<int> entries;
        for (int p = 0; p < fill->Pieces(); ++p)
            entries.insert(entries.end(), fill->Shared(p) ? threads : 1, p);
        const int n = static_cast<int>(entries.size());
        Parallel_Run(n, n, [this, &fill, &entries](int, int b, int e) {
            for (int k = b; k < e; ++k) fill->Write(*this, entries[static_cast<std::size_t>(k)]);
        });
    }
    // Comes after all the writing, because the gaps are computed from where each shared piece
    // finally ended.
    Remove_Unused(fills);
}

void Frame_List::Remove_Unused(const std::vector<std::shared_ptr<const Frame_Late_Fill>>& fills) {
    // The unused room, [from, to) each, in increasing order.
    std::vector<std::pair<int, int>> gaps;
    for (const auto& fill : fills)
        for (int p = 0; p < fill->Pieces(); ++p) {
            if (!fill->Shared(p)) continue;
            // A piece with room for vertices 100 to 149 that wrote up to 129 has Written_End 130
            // and a next piece at 150, so the gap is [130, 150). A piece that filled its room adds
            // none.
            const int from = fill->Written_End(p), to = fill->Piece_Begin(p + 1);
            if (from < to) gaps.emplace_back(from, to);
        }
    if (gaps.empty()) return;
    // Fills may have been added in any order of their places, but the move below works only from
    // the lowest gap upward.
    std::sort(gaps.begin(), gaps.end());
    // Vertices before v that are taken out.
    auto removed_before = [&gaps](int v) {
        // Gaps wholly past v give a negative difference, cut to 0, and a gap around v counts only
        // up to v. With gaps [10, 15) and [20, 30), v = 25 gives 5 + 5 = 10.
        int n = 0;
        for (const auto& [from, to] : gaps) n += std::max(0, std::min(to, v) - from);
        return n;
    };
    // The vertices kept are moved down, a run between two gaps at a time.
    int kept_to = gaps.front().first;
    for (std::size_t g = 0; g < gaps.size(); ++g) {
        const int from = gaps[g].second;
        const int to = g + 1 < gaps.size() ? gaps[g + 1].first : Vertex_Count();
        const auto n = static_cast<std::size_t>(std::max(0, to - from));
        const auto at = static_cast<std::size_t>(kept_to), src = static_cast<std::size_t>(from);
        // The target lies below the source, so the forward copy is right even where the two
        // overlap. With gaps [10, 15) and [20, 30) in 40 vertices, 15 to 19 move to 10 and 30 to
        // 39 move to 15, which leaves kept_to at 25.
        std::copy_n(Vertex.begin() + 3 * src, 3 * n, Vertex.begin() + 3 * at);
        std::copy_n(Normal.begin() + 3 * src, 3 * n, Normal.begin() + 3 * at);
        std::copy_n(Color.begin() + 4 * src, 4 * n, Color.begin() + 4 * at);
        kept_to += static_cast<int>(n);
    }
    for (Frame_Item& item : Items) {
        if (item.What != Frame_Item::Kind::Draw) continue;
        // Both ends are mapped from the old First and Count before either changes. With the gaps
        // above, an item of 40 vertices from 0 loses 15 and keeps 25; one of 10 from 30 moves to
        // 15 and keeps its count.
        const int first = removed_before(item.First), end = removed_before(item.First + item.Count);
        item.Count -= end - first;
        item.First -= first;
    }
    for (Frame_Names& run : Names) run.First -= removed_before(run.First);
    const auto vertices = static_cast<std::size_t>(kept_to);
    Vertex.resize(3 * vertices);
    Normal.resize(3 * vertices);
    Color.resize(4 * vertices);
}

// ---------------------------------------------------------------------------------------------------
// Frame_Compact_Fill

void Frame_Compact_Fill::Place_Room(int first, int room, int parts) {
    // Must be done before any thread runs a task, as the arrays are replaced without the lock. The
    // flags start false, and at_ has one entry more than there are parts so that the last part has
    // an end too.
    first_ = first, room_ = std::max(0, room), parts_ = std::max(0, parts);
    const auto n = static_cast<std::size_t>(parts_);
    count_ = std::make_unique<int[]>(n);
    at_ = std::make_unique<int[]>(n + 1);
    written_ = std::make_unique<bool[]>(n);
    counted_ = std::make_unique<bool[]>(n);
    at_[0] = first_;
    ready_end_.store(first_);
}

// Spins briefly, then sleeps until the value differs from the v just read. A change between the
// load and the wait makes the wait return at once, so no wake-up is lost.
void Frame_Compact_Fill::Wait_For(const std::atomic<int>& value, int at_least) {
    for (int spin = 0;; ++spin) {
        const int v = value.load(std::memory_order_acquire);
        if (v >= at_least) return;
        if (spin > 64) value.wait(v, std::memory_order_acquire);
    }
}

int Frame_Compact_Fill::Part_End(int k) const { return at_[static_cast<std::size_t>(k) + 1]; }

// Task 2k counts part k and task 2k + 1 writes it. Tasks are claimed in increasing order, so when
// a write task waits, every count it depends on is already claimed and under way or done. Claiming
// in another order could leave all threads waiting.
void Frame_Compact_Fill::Run_Task(Frame_List& list, int task) const {
    const int p = parts_;
    const int k = task / 2;
    const auto at = static_cast<std::size_t>(k);
    if (task % 2 == 0) {
        Before_Count();
        count_[at] = Count_Part(k);
        bool last = false;
        {
            // The parts counted from the first on without a gap get their places.
            std::lock_guard<std::mutex> lock(mutex_);
            // With first_ 100 and counts 4 and 3, part 1 counted first places nothing; part 0 then
            // places both, setting at_[1] to 104 and at_[2] to 107.
            counted_[at] = true;
            int placed = placed_.load(std::memory_order_relaxed);
            while (placed < p && counted_[static_cast<std::size_t>(placed)]) {
                at_[static_cast<std::size_t>(placed) + 1] =
                    at_[static_cast<std::size_t>(placed)] + count_[static_cast<std::size_t>(placed)];
                ++placed;
            }
            // Decided under the lock and before the new value is stored, so just one thread sees
            // the change to all parts placed and calls Counted. Write tasks may already be running
            // by then.
            last = placed == p && placed_.load(std::memory_order_relaxed) < p;
            // The release store publishes the at_ entries written above; Wait_For's acquire load
            // lets a write task read them without the lock.
            placed_.store(placed, std::memory_order_release);
        }
        placed_.notify_all();
        if (last) Counted();
        return;
    }
    // Its place: every part before it counted, and its own states.
    Wait_For(placed_, k + 1);
    // Done outside the lock, so parts are written at the same time; their ranges in the list do
    // not overlap.
    Write_Part(list, k, at_[at]);
    std::lock_guard<std::mutex> lock(mutex_);
    written_[at] = true;
    while (ready_parts_ < p && written_[static_cast<std::size_t>(ready_parts_)]) ++ready_parts_;
    // Only the unbroken run of written parts from the first counts as ready. With parts 0 and 2
    // written, the end stays at that of part 0 until part 1 is done.
    if (ready_parts_ > 0) ready_end_.store(Part_End(ready_parts_ - 1), std::memory_order_release);
    if (ready_parts_ == p) finished_.store(true, std::memory_order_release);
    // Raised after ready_end_ and finished_, so a thread woken by it finds their new values.
    progress_.fetch_add(1, std::memory_order_release);
    progress_.notify_all();
}

// Any number of threads may call this and share the tasks. A return means no task is left to
// claim, not that the others have finished theirs; Finished tells that.
void Frame_Compact_Fill::Write(Frame_List& list, int) const {
    const int tasks = 2 * parts_;
    for (int t = next_.fetch_add(1); t < tasks; t = next_.fetch_add(1)) Run_Task(list, t);
}

// Claims at most tasks 0 and 1, the counting and writing of the first part, and leaves the rest to
// callers of Write. A failed exchange reloads t, so the loop ends once others have moved past
// them.
void Frame_Compact_Fill::Write_Toward(Frame_List& list, int, int) const {
    for (int t = next_.load(); t < 2 && t < 2 * parts_;)
        if (next_.compare_exchange_weak(t, t + 1)) Run_Task(list, t++);
}

bool Frame_Compact_Fill::Finished(int) const { return finished_.load(std::memory_order_acquire); }

int Frame_Compact_Fill::Written_End(int) const { return ready_end_.load(std::memory_order_acquire); }

void Frame_Compact_Fill::Wait_Written(int, int vertex) const {
    for (int spin = 0;; ++spin) {
        // Read before the tests: if a part is finished between them and the wait, progress_ no
        // longer equals seen and the wait returns at once.
        const int seen = progress_.load(std::memory_order_acquire);
        if (Finished(0) || Written_End(0) > vertex) return;
        if (spin > 64) progress_.wait(seen, std::memory_order_acquire);
    }
}

namespace {

// The run that starts at vertex `first`: runs left beyond it by dropped vertices go, so that the
// runs stay in increasing order.
Frame_Names& Name_Run(std::vector<Frame_Names>& names, int first) {
    while (!names.empty() && names.back().First > first) names.pop_back();
    // A second call with no vertex added in between reuses the run at that vertex, so the later
    // names replace the earlier ones.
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
    // Closing first trims the open item to whole primitives, so vertices appended to it by a merge
    // below start a new primitive.
    if (open_ >= 0) End();
    tex = tex || always_tex_;
    // An item of the same kind is reopened instead of adding another draw. Line strips are left
    // out because joining two would draw a line between them. A state change or text in between is
    // the last item itself and so prevents the merge.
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
    // Stored even when the item does not use normals, so that one vertex index fits Vertex, Normal
    // and Color alike.
    Normal.insert(Normal.end(), normal_, normal_ + 3);
    Color.insert(Color.end(), color_, color_ + 4);
    Frame_Item& item = Items[static_cast<std::size_t>(open_)];
    if (item.Tex) Tex.insert(Tex.end(), tex_, tex_ + 2);
    ++item.Count;
}

// Tex skips items without texture coordinates, so the index is taken relative to the item. With
// First 100 and Tex_First 40, vertex 103 has pair 43, at float 86.
float* Frame_List::Tex_Of(std::size_t v) {
    if (open_ < 0) return nullptr;
    const Frame_Item& item = Items[static_cast<std::size_t>(open_)];
    if (!item.Tex) return nullptr;
    return Tex.data() +
           2 * (static_cast<std::size_t>(item.Tex_First) + v - static_cast<std::size_t>(item.First));
}

// The number is the total for the whole list, not the item's count. The item has to be the last
// one with vertices, since everything past the total is cut off.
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
    // Seven vertices of Triangles become 6, five of Lines become 4, and a strip of a single vertex
    // becomes 0, which removes the item.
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

// The returned reference points into Items and is good only until the next item is added.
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
    // Runs even for an empty text, which therefore still closes the open item.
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

// Makes room without giving the entries the current color, normal or texture coordinates, which is
// left to the caller. Returns the first new vertex, or -1 when no item is open or n is negative.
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
    // Limited to the open item, so earlier items keep their vertices. If Begin reopened an item,
    // its vertices from before that Begin can be dropped too.
    n = n < item.Count ? n : item.Count;
    item.Count -= n;
    Resize_Vertices(item, static_cast<std::size_t>(item.First + item.Count));
}

// ---------------------------------------------------------------------------------------------------
// Frame_Copy_Fill

Frame_Copy_Fill::Frame_Copy_Fill(std::shared_ptr<const Frame_Late_Fill> source, int first)
    : source_(std::move(source)) {
    // The source's final count is not known yet, so the copy reserves as much as the source's
    // whole first piece. Uses source_ because the parameter has been moved from; it must not be
    // null.
    Place_Room(first, source_->Piece_Begin(1) - source_->Piece_Begin(0), 1);
}

// Until the source is finished: no vertex of it lies at or past its room's end.
void Frame_Copy_Fill::Before_Count() const { source_->Wait_Written(0, source_->Piece_Begin(1)); }

// Final only because Before_Count has waited for the source; Write_Part relies on getting the same
// number again.
int Frame_Copy_Fill::Count_Part(int) const { return source_->Written_End(0) - source_->Piece_Begin(0); }

void Frame_Copy_Fill::Write_Part(Frame_List& list, int, int at) const {
    const auto from = static_cast<std::size_t>(source_->Piece_Begin(0)), to = static_cast<std::size_t>(at);
    const auto n = static_cast<std::size_t>(Count_Part(0));
    std::copy_n(list.Vertex.begin() + 3 * from, 3 * n, list.Vertex.begin() + 3 * to);
    std::copy_n(list.Normal.begin() + 3 * from, 3 * n, list.Normal.begin() + 3 * to);
    std::copy_n(list.Color.begin() + 4 * from, 4 * n, list.Color.begin() + 4 * to);
}
