// Test side of opening files and folders on the desktop: a fake xdg-open put first on PATH.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A desktop opener of our own first on PATH in place of xdg-open: it records what it is asked to open
// and fails (exit 3, as xdg-open does when no program is set) while `Fail` holds.
class Fake_Desktop_Opener {
public:
    void Install(const std::filesystem::path& folder) {
        bin_ = folder / "bin";
        std::filesystem::create_directories(bin_);
        std::filesystem::remove(bin_ / "opened");
        std::filesystem::remove(bin_ / "fail");
        {
            std::ofstream script(bin_ / "xdg-open");
            script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (bin_ / "opened").string() << "'\n"
                   << "[ -f '" << (bin_ / "fail").string() << "' ] && exit 3\nexit 0\n";
        }
        std::filesystem::permissions(bin_ / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        path_ = path ? path : "";
        ::setenv("PATH", (bin_.string() + ":" + path_).c_str(), 1);
    }
    void Remove() { ::setenv("PATH", path_.c_str(), 1); }
    void Fail(bool fail) {
        if (fail)
            std::ofstream(bin_ / "fail");
        else
            std::filesystem::remove(bin_ / "fail");
    }
    // What the opener was asked to open, once `expected` requests have come or 3 s have passed; the
    // events of the ended openers are handled before it returns.
    std::vector<QUrl> Seen(std::size_t expected) {
        std::vector<QUrl> urls;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            urls.clear();
            std::ifstream in(bin_ / "opened");
            for (std::string line; std::getline(in, line);)
                urls.push_back(QUrl::fromLocalFile(QString::fromStdString(line)));
        } while (urls.size() < expected && std::chrono::steady_clock::now() < end);
        const auto settle =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(expected ? 200 : 300);
        while (std::chrono::steady_clock::now() < settle)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return urls;
    }

private:
    std::filesystem::path bin_;
    std::string path_;
};
