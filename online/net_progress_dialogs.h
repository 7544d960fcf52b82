// The network library's progress dialogs in Qt, which the program installs at start through the
// library's dialog hook (netclient/veq_net_dialogs.h): 1000 data transfer (a case's upload), 1001
// case information (list, delete, cancel; a status text and no button), 1002 data download and 1003
// connecting (a status text, a moving bar and Cancel, while a server is slow to answer).
//
// Threads. The library makes each dialog on the user-interface thread, then its worker thread
// reports through the dialog's sink, and no widget is touched off that thread. The progress (a file
// begun, bytes moved) never holds the worker nor wakes the user-interface thread: the sink keeps
// the latest of it, and a dialog that shows progress fetches it on its own clock while it is up
// (Progress_Interval_Ms), one update however many reports came meanwhile, and once more as the job
// ends, so that it closes on the whole transfer. The other reports reach the dialog after the
// progress reported before them, and the worker waits until they have been shown; SetTotal also
// waits until the dialog is up, and the dialog's showing wakes a worker waiting for it. The end of
// the job (JobEnded) closes the dialog without waiting, also one that is not up yet (Run_Modal then
// returns at once); nothing else does: Enter, Escape and close requests are refused, and Cancel
// only clears the sink's running flag. The library may free a sink on either thread; its dialog
// goes with it on the user-interface thread.
//
// The owner window the library hands over is the QWidget* the online client gave it; it parents the
// dialog and receives the modeless download's completion message through the completion sink below.
#pragma once

#include "netclient/veq_net_dialogs.h"
#include "online/net_skin.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
struct VEQ_Dialog_Link;

// The completion messages of the modeless download, with the download folder (the job's folder
// followed by the case name).
constexpr std::int32_t VEQ_MESSAGE_DOWNLOAD_DONE = 29692;
constexpr std::int32_t VEQ_MESSAGE_DOWNLOAD_FAILED = 29693;

// The owner's side of the modeless download's end: the online pane registers the function that
// answers the completion message VEQ_MESSAGE_DOWNLOAD_DONE or _FAILED for the window `owner` it gave
// the download, `folder` the download folder. It runs on the user-interface thread while the
// library's worker waits. The answer 0 lets the library free the job; any other answer makes it ask
// again 3 seconds later. Without a function every message is answered 0.
using VEQ_Download_Completion_Sink =
    std::function<std::int32_t(QWidget* owner, std::int32_t message, const std::string& folder)>;
void VEQ_Set_Download_Completion_Sink(VEQ_Download_Completion_Sink sink);

// The dialogs, the library's message boxes (through the program's message-box hook, captioned with
// the library's name) and its texts in the user's language, as the program installs them.
VEQ_Net_Dialogs VEQ_Qt_Net_Dialogs();
// Installs VEQ_Qt_Net_Dialogs in the library; the program does so once at start.
void VEQ_Net_Dialogs_Install();

// The caption of the library's own message boxes.
inline constexpr const char* VEQ_LIBRARY_NAME = "VEQNetModule_DozadiVEZ";

// ---- The dialogs (user-interface thread only)

// The latest progress of a job as its sink keeps it: the bytes moved since the job began and since
// its current file began (Reported once bytes were reported at all), and that file (File_Serial counts
// the files begun).
struct VEQ_Progress_State {
    bool Reported = false;
    std::int64_t Moved = 0;
    std::int64_t File_Moved = 0;
    std::uint64_t File_Serial = 0;
    std::string File_Name;
    std::int64_t File_Size = 0;
};

// What the three dialogs have in common: the link to their sink, and the reports the sink hands on.
class VEQ_Visual_Dialog : public CExDialog {
    Q_OBJECT
public:
    VEQ_Visual_Dialog(QWidget* parent, bool grey, std::shared_ptr<VEQ_Dialog_Link> link);
    ~VEQ_Visual_Dialog() override;

    virtual void Show_Progress(const VEQ_Progress_State&) {}
    virtual void Set_Total(std::int64_t) {}
    virtual void Set_Status_Text(const QString&) {}
    // The job is over: the last progress is shown, then a modal dialog ends its modal loop, a
    // modeless one destroys itself.
    void End_Job(bool modal);
    // Shows the sink's latest progress when it changed since it was last shown.
    void Fetch_Progress();

    // How often a dialog that shows progress fetches it while it is up: the bars move smoothly to
    // the eye, the window's thread stays idle between, and the worker is never woken for it.
    static constexpr int Progress_Interval_Ms = 40;

protected:
    void showEvent(QShowEvent* event) override;
    // The dialog is up: the animation starts, the sink becomes ready.
    virtual void Initialised() {}
    // Cancel: the worker stops after its current chunk; the dialog stays.
    void Cancel_Pressed();
    // Starts or stops fetching the progress on the dialog's clock.
    void Follow_Progress(bool on);

private:
    std::shared_ptr<VEQ_Dialog_Link> link_;
    bool initialised_ = false;
    QTimer* progress_clock_ = nullptr;
    std::uint64_t shown_version_ = 0; // of the progress shown
};

// Dialog 1000, data transfer; with the layout of 1002 it is the data download dialog.
class CVisualDataInfo : public VEQ_Visual_Dialog {
    Q_OBJECT
public:
    struct Layout;
    CVisualDataInfo(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link);

    void Show_Progress(const VEQ_Progress_State& progress) override;
    void Set_Total(std::int64_t size) override;
    void Set_Status_Text(const QString& text) override;

    CImageProgressCtrl* Total_Bar() const { return total_bar_; }
    CImageProgressCtrl* File_Bar() const { return file_bar_; }

protected:
    CVisualDataInfo(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link, const Layout& layout);
    void Initialised() override;
    void hideEvent(QHideEvent* event) override;

    const Layout& layout_;
    QLabel *file_label_ = nullptr, *name_ = nullptr, *moved_label_ = nullptr, *moved_ = nullptr,
           *of_ = nullptr, *total_ = nullptr, *picture_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CImageProgressCtrl *total_bar_ = nullptr, *file_bar_ = nullptr;

private:
    std::int64_t total_size_ = 0, file_size_ = 0;
    std::uint64_t file_serial_ = 0; // of the file shown
    void Place_Row();
};

// Dialog 1002, data download: dialog 1000's reports, the save path above them, and a status text
// that takes the whole row of the file name.
class CVisualFilesDownDlg : public CVisualDataInfo {
    Q_OBJECT
public:
    CVisualFilesDownDlg(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link, const QString& save_path);

    void Set_Status_Text(const QString& text) override;

private:
    QLineEdit* save_path_ = nullptr;
};

// Dialog 1001, case information: one centred status text, no button, the system's colours.
class CVisualCaseDataUpdateDlg : public VEQ_Visual_Dialog {
    Q_OBJECT
public:
    CVisualCaseDataUpdateDlg(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link, const QString& status);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* status_ = nullptr;
};

// Dialog 1003, connecting: the status text, a bar that moves while the library waits for the server,
// and Cancel, which ends the wait.
class CVisualConnectDlg : public VEQ_Visual_Dialog {
    Q_OBJECT
public:
    CVisualConnectDlg(QWidget* parent, std::shared_ptr<VEQ_Dialog_Link> link, const QString& status);
};
