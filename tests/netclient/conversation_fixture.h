// The frame of the conversation tests: a private settings folder pointed at a test server, a
// temporary tree for input files and downloads, and recording dialogs installed in the library. The
// library shows its English texts; a test names the message it expects by its number with Msg.
#pragma once

#include "netclient/net_texts.h"
#include "netclient/veq_net_dialogs.h"
#include "netclient/veq_net_module.h"
#include "platform/folders.h"
#include "test_server.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Net_Test {

// The library's English text `number`; for 1013 the cause's.
inline std::string Msg(int number, Net_Connect_Failure cause = Net_Connect_Failure::Unreachable) {
    return std::string(Net_Text_In(number, 0, cause));
}

// What the library showed, in order.
struct Shown {
    std::string Event; // make, total, file, add, error, ended, status, notify, box
    std::string Text;  // make: resource and text; file: name; error, box: the message
    std::int64_t Value = 0;
    VisualInterface* Sink = nullptr; // the dialog that showed it (null for the library's boxes)
};

class Recorder {
public:
    void Add(Shown s) {
        std::function<void(const Shown&)> hook;
        {
            std::lock_guard lock(mutex_);
            events_.push_back(s);
            hook = on_event;
        }
        if (hook) hook(s);
        changed_.notify_all();
    }
    std::vector<Shown> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::string> Texts(const std::string& event) const {
        std::vector<std::string> out;
        for (const Shown& s : Events())
            if (s.Event == event) out.push_back(s.Text);
        return out;
    }
    std::vector<std::int64_t> Values(const std::string& event) const {
        std::vector<std::int64_t> out;
        for (const Shown& s : Events())
            if (s.Event == event) out.push_back(s.Value);
        return out;
    }
    // Every message the user was shown: errors in the dialog and the library's own boxes.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const Shown& s : Events())
            if (s.Event == "error" || s.Event == "box") out.push_back(s.Text);
        return out;
    }
    bool Wait_For(const std::string& event, int ms) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            for (const Shown& s : events_)
                if (s.Event == event) return true;
            return false;
        });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

    // Runs on the library's thread after each event is recorded (a test presses Cancel from here).
    std::function<void(const Shown&)> on_event;
    // The owner's answers to completion messages, one per message; 0 once they run out.
    std::vector<std::int32_t> notify_answers;
    mutable std::mutex mutex_;

private:
    std::vector<Shown> events_;
    std::condition_variable changed_;
};

class Recording_Dialog : public VEQ_Progress_Dialog {
public:
    explicit Recording_Dialog(Recorder& r) : r_(r) { ready = 1; }
    void AddTransferred(std::int32_t bytes) override { r_.Add({"add", "", bytes, this}); }
    void JobEnded() override {
        {
            std::lock_guard lock(m_);
            ended_ = true;
        }
        r_.Add({"ended", "", 0});
        cv_.notify_all();
    }
    std::int32_t NotifyCaller(std::int32_t message, const std::string& parameter) override {
        r_.Add({"notify", parameter, message});
        std::lock_guard lock(r_.mutex_);
        if (r_.notify_answers.empty()) return 0;
        const std::int32_t answer = r_.notify_answers.front();
        r_.notify_answers.erase(r_.notify_answers.begin());
        return answer;
    }
    void ShowError(const std::string& text) override { r_.Add({"error", text, 0}); }
    void BeginFile(const std::string& name, std::int64_t size) override {
        r_.Add({"file", name, size, this});
    }
    void SetTotal(std::int64_t size) override { r_.Add({"total", "", size, this}); }
    void SetStatusText(const std::string& a, const std::string& b) override { r_.Add({"status", a + b, 0}); }
    void Run_Modal() override {
        std::unique_lock lock(m_);
        // A worker that never ends its job fails the test instead of hanging it.
        if (!cv_.wait_for(lock, std::chrono::seconds(30), [&] { return ended_; })) r_.Add({"hung", "", 0});
    }
    void Show_Modeless() override {}

private:
    Recorder& r_;
    std::mutex m_;
    std::condition_variable cv_;
    bool ended_ = false;
};

// Folder-sorting settings of a download.
struct Sorting {
    std::string Ext1, Path1, Ext2, Path2, Ext3, Path3;
};

class Conversation_Test : public ::testing::Test {
protected:
    static constexpr const char* PASSWORD = "pw-7Secret"; // never shown, logged or stored
    static constexpr const char* CASE = "press 1";

    void SetUp() override {
        work = env.Root() + "work/";
        down = env.Root() + "down/";
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(down);
        VEQ_Net_Dialogs d;
        d.Make = [this](int resource, void*, bool modal, const std::string& text) {
            auto dialog = std::make_unique<Recording_Dialog>(recorder);
            recorder.Add({"make", std::to_string(resource) + (modal ? " modal " : " modeless ") + text, 0,
                          dialog.get()});
            return std::unique_ptr<VEQ_Progress_Dialog>(std::move(dialog));
        };
        d.Message_Box = [this](void*, const std::string& text) { recorder.Add({"box", text, 0}); };
        d.Language = [] { return 0; }; // English
        VEQ_Net_Set_Dialogs(d);
    }
    void TearDown() override {
        VEQ_Net_Set_Dialogs({});
        for (const Shown& s : recorder.Events()) EXPECT_NE(s.Event, "hung") << "a job never ended";
    }

    // Points the library at `port` and writes the download sorting.
    void Point_At(std::uint16_t port, const Sorting& sorting = {}) {
        ASSERT_TRUE(Write_Server_Info(Settings_Folder(), port));
        Write_Sorting(sorting);
    }
    void Write_Sorting(const Sorting& s) {
        std::ofstream ini(Settings_Folder() + "downloadfileinfo.ini", std::ios::binary | std::ios::trunc);
        ini << "[DOWNLOADFILEINFO]\r\nFILE_EXT=" << s.Ext1 << "\r\nFILE_EXT2=" << s.Ext2
            << "\r\nFILE_EXT3=" << s.Ext3 << "\r\nFILE_PATH=" << s.Path1 << "\r\nFILE_PATH2=" << s.Path2
            << "\r\nFILE_PATH3=" << s.Path3
            << "\r\n"
            // Short time-outs keep the stalling servers' tests quick; no wait for a dialog.
            << "[CONNECTION]\r\nCONNECT_TIMEOUT=1000\r\nSEND_TIMEOUT=1000\r\nRECEIVE_TIMEOUT=1000\r\nREADY_"
               "WAIT=0\r\n";
        ::chmod((Settings_Folder() + "downloadfileinfo.ini").c_str(), 0600);
    }

    std::string Make_File(const std::string& name, const std::string& content) {
        const std::string path = work + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Records the library is given; the texts live in the fixture.
    Text_Entry Entry(const std::string& s) {
        texts_.push_back(std::make_unique<std::string>(s));
        return {std::int32_t(s.size() + 1), texts_.back()->data()};
    }
    DllUserInfo User() { return {Entry("kim01"), Entry("Kim Minsu"), Entry(PASSWORD)}; }
    DllCaseInfo Case_Info(std::int32_t id, const std::string& name) {
        DllCaseInfo c{};
        c.CaseID = id;
        c.CaseName = Entry(name);
        return c;
    }
    // A start request of the given input and picture paths.
    struct Run_Info {
        std::vector<Text_Entry> inputs, pictures;
        DllRunSolverInfo info{};
    };
    std::unique_ptr<Run_Info> Run(const std::vector<std::string>& inputs,
                                  const std::vector<std::string>& pictures) {
        auto r = std::make_unique<Run_Info>();
        for (const std::string& p : inputs) r->inputs.push_back(Entry(p));
        for (const std::string& p : pictures) r->pictures.push_back(Entry(p));
        r->info.User = User();
        r->info.CaseKind = 106;
        r->info.CaseName = Entry(CASE);
        r->info.CaseOption = 1;
        r->info.InputFiles = {r->inputs.data(), std::int32_t(r->inputs.size()),
                              std::int32_t(r->inputs.size()), 0};
        r->info.PictureFiles = {r->pictures.data(), std::int32_t(r->pictures.size()),
                                std::int32_t(r->pictures.size()), 0};
        return r;
    }

    // Every regular file and folder under the temporary root, relative to it, with its size
    // (folders -1); the settings folder is left out.
    std::map<std::string, std::int64_t> Tree() const {
        std::map<std::string, std::int64_t> out;
        const std::filesystem::path root = env.Root();
        for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::end(it);
             ++it) {
            const std::string rel = std::filesystem::relative(it->path(), root).string();
            if (rel.rfind("config", 0) == 0) continue;
            out[rel] = it->is_directory() ? -1 : std::int64_t(it->file_size());
        }
        return out;
    }
    static std::string Read(const std::string& path) { return Scoped_Settings_Env::Read(path); }

    Scoped_Settings_Env env;
    std::string work, down;
    Recorder recorder;

private:
    std::vector<std::unique_ptr<std::string>> texts_;
};

} // namespace Net_Test
