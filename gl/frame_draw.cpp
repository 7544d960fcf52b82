#include "gl/frame_draw.h"

#include "gl/bitmap_font.h"
#include "gl/parallel_ranges.h"
#include "model/shell/display_state.h"

#include <GL/gl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

Frame_Text_Recorder text_recorder = nullptr;

// Reports a text just drawn at the current raster position to the recorder.
void Record_Text(const std::string& text, int height) {
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    if (mode != GL_RENDER) return;
    Frame_Text_Drawn drawn;
    drawn.Text = text;
    GLfloat at[4] = {};
    GLboolean valid = GL_FALSE;
    glGetFloatv(GL_CURRENT_RASTER_POSITION, at);
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    drawn.X = at[0];
    drawn.Y = at[1];
    drawn.Valid = valid == GL_TRUE;
    drawn.Width = Bitmap_Font_Text_Width(height, text);
    drawn.Height = height;
    text_recorder(drawn);
}

GLenum Mode_Of(Frame_Primitive p) {
    switch (p) {
    case Frame_Primitive::Points:
        return GL_POINTS;
    case Frame_Primitive::Lines:
        return GL_LINES;
    case Frame_Primitive::Line_Strip:
        return GL_LINE_STRIP;
    case Frame_Primitive::Triangles:
        return GL_TRIANGLES;
    }
    return GL_POINTS;
}

GLenum Cap_Of(Frame_Cap c) {
    switch (c) {
    case Frame_Cap::Lighting:
        return GL_LIGHTING;
    case Frame_Cap::Line_Stipple:
        return GL_LINE_STIPPLE;
    case Frame_Cap::Texture_1D:
        return GL_TEXTURE_1D;
    case Frame_Cap::Depth_Test:
        return GL_DEPTH_TEST;
    case Frame_Cap::Blend:
        return GL_BLEND;
    case Frame_Cap::Cull_Face:
        return GL_CULL_FACE;
    case Frame_Cap::Polygon_Offset_Fill:
        return GL_POLYGON_OFFSET_FILL;
    case Frame_Cap::Light_0:
        return GL_LIGHT0;
    case Frame_Cap::Light_1:
        return GL_LIGHT1;
    }
    return GL_LIGHTING;
}

void Draw_Text(const Frame_List& list, const Frame_Item& item) {
    const std::string& text = list.Texts[static_cast<std::size_t>(item.Text)];
    Font& font = item.Font == Frame_Font::Print ? Font_Offscreen : Font_Frame;
    const GLuint base = Bitmap_Font_Lists(font, item.Font_Size);
    if (base == 0) return;
    glPushAttrib(GL_LIST_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
    // Raster colour is taken from the current colour when the position is set; lighting would
    // replace it.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_1D);
    glColor3ub(item.Color[0], item.Color[1], item.Color[2]);
    glRasterPos3d(item.Position[0], item.Position[1], item.Position[2]);
    if (text_recorder) Record_Text(text, item.Font_Size);
    Bitmap_Font_Draw(font, item.Font_Size, text);
    glPopAttrib();
}

// Sends the names of a run: the stack emptied (which writes the hit record of what was drawn under
// the previous names), then the run's names pushed.
void Send_Names(const Frame_Names& run) {
    glInitNames();
    for (int k = 0; k < run.Count; ++k) glPushName(run.Name[k]);
}

// A draw item in selection mode: split where name runs begin, each run's names sent when drawing
// reaches its first vertex. `next` is the first run not yet sent; the arrays start at vertex `base`.
void Draw_Named(const Frame_List& list, const Frame_Item& item, int base, std::size_t& next) {
    const GLenum mode = Mode_Of(item.Primitive);
    const int end = item.First + item.Count;
    while (next < list.Names.size() && list.Names[next].First < item.First) ++next;
    int from = item.First;
    while (from < end) {
        if (next < list.Names.size() && list.Names[next].First == from) Send_Names(list.Names[next++]);
        const int to =
            next < list.Names.size() && list.Names[next].First < end ? list.Names[next].First : end;
        if (to > from) glDrawArrays(mode, from - base, to - from);
        from = to;
    }
}

// True when vertices first .. first + count - 1 all have the colour of the first, on the calling
// thread: the draw's own thread, between its calls, where waking the helper threads would cost more
// than the comparison of a few megabytes of colours.
bool One_Color_Here(const Frame_List& list, int first, int count) {
    if (count <= 0) return false;
    const std::uint8_t* c = list.Color.data() + 4 * static_cast<std::size_t>(first);
    std::uint32_t head;
    std::memcpy(&head, c, 4);
    // The draw's own thread feeds the renderer: the colours are compared a block at a time, each
    // block without a branch per vertex (so that the compiler can vectorise it).
    constexpr int BLOCK = 64;
    int i = 0;
    for (; i + BLOCK <= count; i += BLOCK) {
        std::uint32_t differ = 0;
        for (int k = 0; k < BLOCK; ++k) {
            std::uint32_t x;
            std::memcpy(&x, c + 4 * static_cast<std::size_t>(i + k), 4);
            differ |= x ^ head;
        }
        if (differ != 0) return false;
    }
    for (; i < count; ++i) {
        std::uint32_t x;
        std::memcpy(&x, c + 4 * static_cast<std::size_t>(i), 4);
        if (x != head) return false;
    }
    return true;
}

// True when vertices first .. first + count - 1 all have the colour of the first (a body in its one
// colour): they are then sent with that colour as the current colour instead of the colour array,
// which spares the renderer a per-vertex attribute and its interpolation.
bool One_Color(const Frame_List& list, int first, int count) {
    if (count <= 0) return false;
    const std::uint8_t* c = list.Color.data() + 4 * static_cast<std::size_t>(first);
    std::uint32_t head;
    std::memcpy(&head, c, 4);
    std::atomic<bool> same{true};
    Parallel_For(count, [&](int, int b, int e) {
        for (int i = b; i < e; ++i) {
            std::uint32_t x;
            std::memcpy(&x, c + 4 * static_cast<std::size_t>(i), 4);
            if (x != head) {
                same.store(false, std::memory_order_relaxed);
                return;
            }
            if ((i & 4095) == 0 && !same.load(std::memory_order_relaxed)) return;
        }
    });
    return same.load();
}

// Helper threads that write late pieces while the draw runs: a quarter of them, at least one. The
// writers only need to stay ahead of the renderer, whose own threads (the software renderer's, one a
// core) rasterise in the same time: with every helper writing, the two sets of threads took turns on
// the cores and a held-up renderer thread stalled whole scenes (frames of 10^6 triangles going from
// about 41 to about 65 ms in bursts), while three helpers beside the drawing thread keep the writing
// ahead of the draw.
int Late_Helpers() {
    const int helpers = static_cast<int>(std::thread::hardware_concurrency()) - 1;
    return std::max(1, helpers / 4);
}

// The thread that runs the late writers' work beside the drawing thread, kept for the whole run:
// starting a thread for every frame cost the drawing thread about a tenth of a millisecond before its
// first call (the whole frame of a body of 10^4 triangles takes about 3 ms). One writer at a time: a
// writer that finds it busy (a frame drawn on another thread meanwhile) starts a thread of its own.
class Late_Thread {
public:
    static Late_Thread& Get() {
        static Late_Thread thread;
        return thread;
    }

    // Runs `work` on the thread and returns true, or returns false at once when it is busy.
    bool Start(void (*work)(void*), void* context) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (busy_ || stop_) return false;
        busy_ = true;
        work_ = work;
        context_ = context;
        wake_.notify_one();
        return true;
    }
    // Returns once the work started last is done.
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return !busy_; });
    }

    Late_Thread(const Late_Thread&) = delete;
    Late_Thread& operator=(const Late_Thread&) = delete;
    ~Late_Thread() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    Late_Thread() : thread_([this] { Loop(); }) {}

    void Loop() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || work_ != nullptr; });
            if (work_ == nullptr) return;
            void (*work)(void*) = work_;
            work_ = nullptr;
            lock.unlock();
            work(context_);
            lock.lock();
            busy_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    void (*work_)(void*) = nullptr;
    void* context_ = nullptr;
    bool busy_ = false, stop_ = false;
    std::thread thread_;
};

// Writes the late fills of a list (gl/frame_list.h) on the kept writer thread, with the helper threads
// of the parallel ranges, in vertex order, while the draw sends the vertices already written. Each
// piece is claimed once, by whichever thread reaches it first: the draw, when it is about to send
// vertices of a piece no thread has taken yet, writes that piece itself instead of waiting for a
// helper to be woken and scheduled (the first pieces of a frame, a helper held up on a busy
// machine). Everything is written when the writer is destroyed.
class Late_Writer {
public:
    Late_Writer(Frame_List& list, std::vector<std::shared_ptr<const Frame_Late_Fill>> fills)
        : list_(list), fills_(std::move(fills)) {
        // A piece without vertices (a run of faces none of which is kept) is left out: nothing waits
        // for it, and the pieces left start at distinct vertices, so that the search in Wait finds the
        // piece holding a vertex (an empty piece sorted after the piece starting where it does would
        // hide that piece from the search, and the draw would send its vertices unwritten).
        for (const auto& fill : fills_)
            for (int p = 0; p < fill->Pieces(); ++p) {
                const int begin = fill->Piece_Begin(p), end = fill->Piece_Begin(p + 1);
                if (begin < end) pieces_.push_back({fill.get(), p, begin, end, fill->Shared(p)});
            }
        std::sort(pieces_.begin(), pieces_.end(),
                  [](const Piece& a, const Piece& b) { return a.Begin < b.Begin; });
        state_ = std::make_unique<std::atomic<int>[]>(pieces_.size());
        shared_ = Late_Thread::Get().Start([](void* w) { static_cast<Late_Writer*>(w)->Write_All(); }, this);
        if (!shared_) thread_ = std::thread([this] { Write_All(); });
    }
    Late_Writer(const Late_Writer&) = delete;
    Late_Writer& operator=(const Late_Writer&) = delete;
    ~Late_Writer() {
        if (shared_)
            Late_Thread::Get().Wait();
        else
            thread_.join();
    }

    // Returns once vertices first .. end - 1 are written: the colour they all have when late pieces
    // that are written in one colour each, the same one, cover them all, else nullptr (their colours
    // are then to be read from the list).
    const std::uint8_t* Wait(int first, int end) {
        auto k = std::upper_bound(pieces_.begin(), pieces_.end(), first,
                                  [](int v, const Piece& p) { return v < p.Begin; });
        if (k != pieces_.begin()) --k;
        const std::uint8_t* color = nullptr;
        bool one = true;
        int covered = first;
        for (; k != pieces_.end() && k->Begin < end; ++k) {
            if (k->End <= first) continue;
            const std::uint8_t* c = k->Fill->One_Color(k->Index);
            one = one && c != nullptr && k->Begin <= covered &&
                  (color == nullptr || std::memcmp(color, c, 4) == 0);
            if (color == nullptr) color = c;
            covered = std::max(covered, k->End);
            const int i = static_cast<int>(k - pieces_.begin());
            std::atomic<int>& state = state_[static_cast<std::size_t>(i)];
            if (state.load() == WRITTEN) continue;
            if (k->Shared) {
                // Its vertices up to the last one asked for: the drawing thread takes a share of the
                // work left (the first part, when it gets here first), then waits for the others.
                const int last = std::min(end, k->End) - 1;
                if (k->Fill->Written_End(k->Index) <= last) {
                    k->Fill->Write_Toward(list_, k->Index, last);
                    k->Fill->Wait_Written(k->Index, last);
                }
                if (k->Fill->Finished(k->Index)) Mark_Written(i);
                continue;
            }
            if (Claim(i)) {
                Write(i);
                continue;
            }
            std::unique_lock<std::mutex> lock(mutex_);
            written_.wait(lock, [&state] { return state.load() == WRITTEN; });
        }
        return one && covered >= end ? color : nullptr;
    }

    // The end of the run of vertices from `first` on, up to `end`, that is written already: late pieces
    // marked written and the vertices no late piece holds.
    int Written_Until(int first, int end) const {
        auto k = std::upper_bound(pieces_.begin(), pieces_.end(), first,
                                  [](int v, const Piece& p) { return v < p.Begin; });
        if (k != pieces_.begin()) --k;
        int at = first;
        for (; k != pieces_.end() && k->Begin < end; ++k) {
            if (k->End <= at) continue;
            const std::size_t i = static_cast<std::size_t>(k - pieces_.begin());
            if (k->Shared) {
                // Written without a gap up to its written end; the room after it is not sent.
                const int written = std::min(end, k->Fill->Written_End(k->Index));
                if (state_[i].load() != WRITTEN || written < k->End) return std::max(at, written);
            } else if (state_[i].load() != WRITTEN) {
                return std::max(at, k->Begin);
            }
            at = k->End;
        }
        return end;
    }

    // `from`, or past the room that finished shared pieces left unused there, up to `end`.
    int Live_From(int from, int end) const {
        auto k = std::upper_bound(pieces_.begin(), pieces_.end(), from,
                                  [](int v, const Piece& p) { return v < p.Begin; });
        if (k != pieces_.begin()) --k;
        for (; k != pieces_.end() && k->Begin <= from && from < end; ++k) {
            if (!k->Shared || k->End <= from) continue;
            const std::size_t i = static_cast<std::size_t>(k - pieces_.begin());
            if (state_[i].load() == WRITTEN && from >= k->Fill->Written_End(k->Index)) from = k->End;
        }
        return std::min(from, end);
    }

    const std::vector<std::shared_ptr<const Frame_Late_Fill>>& Fills() const { return fills_; }

private:
    struct Piece {
        const Frame_Late_Fill* Fill;
        int Index;
        int Begin, End;
        bool Shared;
    };
    static constexpr int FREE = 0, TAKEN = 1, WRITTEN = 2;

    // Every piece no other thread has taken, on the writer's thread and the helpers beside it; a
    // shared piece is taken by each of them.
    void Write_All() {
        const int writers = Late_Helpers() + 1;
        std::vector<int> entries;
        for (std::size_t k = 0; k < pieces_.size(); ++k)
            entries.insert(entries.end(), pieces_[k].Shared ? writers : 1, static_cast<int>(k));
        const int n = static_cast<int>(entries.size());
        Parallel_Run(
            n, n,
            [this, &entries](int, int b, int e) {
                for (int j = b; j < e; ++j) {
                    const int k = entries[static_cast<std::size_t>(j)];
                    const Piece& piece = pieces_[static_cast<std::size_t>(k)];
                    if (piece.Shared) {
                        piece.Fill->Write(list_, piece.Index);
                        if (piece.Fill->Finished(piece.Index)) Mark_Written(k);
                    } else if (Claim(k)) {
                        Write(k);
                    }
                }
            },
            Late_Helpers());
    }

    void Mark_Written(int k) {
        std::lock_guard<std::mutex> lock(mutex_);
        state_[static_cast<std::size_t>(k)].store(WRITTEN);
        written_.notify_all();
    }

    // Whether the calling thread is the first to take piece k.
    bool Claim(int k) {
        int free = FREE;
        return state_[static_cast<std::size_t>(k)].compare_exchange_strong(free, TAKEN);
    }
    void Write(int k) {
        const Piece& piece = pieces_[static_cast<std::size_t>(k)];
        piece.Fill->Write(list_, piece.Index);
        Mark_Written(k);
    }

    Frame_List& list_;
    std::vector<std::shared_ptr<const Frame_Late_Fill>> fills_;
    std::vector<Piece> pieces_;
    std::unique_ptr<std::atomic<int>[]> state_;
    std::mutex mutex_;
    std::condition_variable written_;
    bool shared_ = false; // written on the kept thread (Late_Thread), else on thread_
    std::thread thread_;
};

// Before vertices are sent: waits for those still being written, when the list has late fills; the
// colour of them all when the late pieces say they share one (Late_Writer::Wait).
const std::uint8_t* Ready(Late_Writer* writer, int first, int count) {
    return writer != nullptr ? writer->Wait(first, first + count) : nullptr;
}

// Sends vertices from..from + count - 1 of the list (the arrays start at vertex `base`), in the
// item's one colour where it has one.
void Send(const Frame_List& list, GLenum mode, int from, int count, int base, Late_Writer* writer) {
    const std::uint8_t* one = Ready(writer, from, count);
    if (one == nullptr && One_Color_Here(list, from, count))
        one = list.Color.data() + 4 * static_cast<std::size_t>(from);
    if (one != nullptr) {
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4ubv(one);
    } else {
        glEnableClientState(GL_COLOR_ARRAY);
    }
    glDrawArrays(mode, from - base, count);
}

// One draw item outside selection mode; the arrays start at vertex `base`. A written item goes out in
// one call, as the bare draw of the same vertices would. While late pieces are being written, each
// call sends every vertex written so far from where the last call ended (the renderer's vertex work
// starts while the helpers write the rest), and the draw waits only when it has caught up with the
// writers, for the piece it is about to send (writing it itself when no helper has taken it). The
// writers soon run ahead of the renderer, so that a frame of 10^6 triangles goes out in a handful of
// calls: every call has its own set-up in the renderer (a dozen calls a frame cost about 1 % of it).
// The calls are not flushed: the software renderer ends a scene of its own when its bins are full, as
// it does for one large call, and every scene ended early is one whose end all of its threads wait
// for. The calls draw the same pixels as one: they end on whole primitives and the depth test orders
// them alike.
void Draw_Pieces(const Frame_List& list, const Frame_Item& item, int base, Late_Writer* writer) {
    const GLenum mode = Mode_Of(item.Primitive);
    if (writer == nullptr || item.Primitive == Frame_Primitive::Line_Strip) {
        Send(list, mode, item.First, item.Count, base, writer);
        return;
    }
    const int end = item.First + item.Count;
    const int per = item.Primitive == Frame_Primitive::Triangles ? 3
                    : item.Primitive == Frame_Primitive::Lines   ? 2
                                                                 : 1;
    for (int from = writer->Live_From(item.First, end); from < end; from = writer->Live_From(from, end)) {
        int to = from + (writer->Written_Until(from, end) - from) / per * per;
        if (to == from) {
            // Caught up with the writers: the pieces holding the next primitive, written here when no
            // helper has taken them yet.
            writer->Wait(from, std::min(from + per, end));
            // A shared piece may have ended there, leaving its room unused.
            from = writer->Live_From(from, end);
            if (from >= end) break;
            const int written = writer->Written_Until(from, end);
            to = from + (written - from) / per * per;
            if (to == from) to = written > from ? written : end; // not whole primitives: the rest at once
        }
        Send(list, mode, from, to - from, base, writer);
        from = to;
    }
}

// Points the vertex, colour and normal arrays at vertex `base`, which goes out as vertex 0.
void Point_Arrays(const Frame_List& list, int base) {
    const std::size_t at = static_cast<std::size_t>(base);
    glVertexPointer(3, GL_FLOAT, 0, list.Vertex.data() + 3 * at);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, list.Color.data() + 4 * at);
    glNormalPointer(GL_FLOAT, 0, list.Normal.data() + 3 * at);
}

} // namespace

namespace {

void Draw_List(const Frame_List& list, Late_Writer* writer) {
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    // The arrays start at vertex 0, or at the first vertex of an item with texture coordinates, whose
    // coordinates then start at its own.
    int base = 0;
    if (list.Vertex_Count() > 0) Point_Arrays(list, base);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Pick names go out in selection mode only; after the list the stack is back to the single name 0.
    GLint render_mode = GL_RENDER;
    if (!list.Names.empty()) glGetIntegerv(GL_RENDER_MODE, &render_mode);
    const bool named = render_mode == GL_SELECT;
    std::size_t next_names = 0;
    for (const Frame_Item& item : list.Items) {
        switch (item.What) {
        case Frame_Item::Kind::Draw:
            if (item.Tex || base != 0) {
                base = item.Tex ? item.First : 0;
                Point_Arrays(list, base);
            }
            if (item.Tex)
                glTexCoordPointer(2, GL_FLOAT, 0,
                                  list.Tex.data() + 2 * static_cast<std::size_t>(item.Tex_First));
            if (item.Normals)
                glEnableClientState(GL_NORMAL_ARRAY);
            else
                glDisableClientState(GL_NORMAL_ARRAY);
            if (item.Tex)
                glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            else
                glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            if (named) {
                if (One_Color(list, item.First, item.Count)) {
                    glDisableClientState(GL_COLOR_ARRAY);
                    glColor4ubv(list.Color.data() + 4 * static_cast<std::size_t>(item.First));
                } else {
                    glEnableClientState(GL_COLOR_ARRAY);
                }
                Draw_Named(list, item, base, next_names);
            } else {
                Draw_Pieces(list, item, base, writer);
            }
            break;
        case Frame_Item::Kind::Enable:
            glEnable(Cap_Of(item.Cap));
            break;
        case Frame_Item::Kind::Disable:
            glDisable(Cap_Of(item.Cap));
            break;
        case Frame_Item::Kind::Stipple:
            glLineStipple(item.Stipple_Factor, item.Stipple_Pattern);
            break;
        case Frame_Item::Kind::Text:
            Draw_Text(list, item);
            break;
        case Frame_Item::Kind::Shade:
            glShadeModel(item.Smooth ? GL_SMOOTH : GL_FLAT);
            break;
        case Frame_Item::Kind::Texture_1D:
            glBindTexture(GL_TEXTURE_1D, static_cast<GLuint>(item.Texture_Name));
            if (item.Texture_List != 0) glCallList(static_cast<GLuint>(item.Texture_List));
            break;
        case Frame_Item::Kind::Depth_Mask:
            glDepthMask(item.Depth_Write ? GL_TRUE : GL_FALSE);
            break;
        case Frame_Item::Kind::Cull_Side:
            glCullFace(item.Cull_Front ? GL_FRONT : GL_BACK);
            break;
        case Frame_Item::Kind::Line_Width:
            glLineWidth(item.Size);
            break;
        case Frame_Item::Kind::Point_Size:
            glPointSize(item.Size);
            break;
        }
    }
    if (named) {
        glInitNames();
        glPushName(0);
    }
    glPopClientAttrib();
}

} // namespace

void Frame_Set_Text_Recorder(Frame_Text_Recorder recorder) { text_recorder = recorder; }

void Frame_Draw(const Frame_List& list) {
    if (list.Items.empty()) return;
    Draw_List(list, nullptr);
}

void Frame_Draw(Frame_List& list) {
    if (list.Items.empty()) return;
    if (!list.Has_Late_Fills()) {
        Draw_List(list, nullptr);
        return;
    }
    // Selection mode splits items by their names: everything is written first.
    GLint render_mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &render_mode);
    if (render_mode == GL_SELECT) {
        list.Write_Late_Fills();
        Draw_List(list, nullptr);
        return;
    }
    std::vector<std::shared_ptr<const Frame_Late_Fill>> fills;
    {
        Late_Writer writer(list, list.Take_Late_Fills());
        Draw_List(list, &writer);
        fills = writer.Fills();
    }
    // Whole afterwards, as a list written at once: the room the shared pieces left unused goes.
    list.Remove_Unused(fills);
}
