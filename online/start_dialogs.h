// The online edition's first windows: the splash, shown for about a second while the frame stays
// hidden, and the start choice, which offers offline work or the service's web site. Both show the
// online edition's logo, 500 x 362 pixels, centred on the screen's free area and above other windows.
#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>
#include <future>
#include <string>

class QPainter;
class QPushButton;
class QRectF;

constexpr int VEQ_LOGO_WIDTH = 500;
constexpr int VEQ_LOGO_HEIGHT = 362;
// The splash closes on the second tick of its timer.
constexpr int VEQ_SPLASH_TICK_MS = 500;

// The service's web site, the setting of area VEQ (VEQ_Module.Settings.VEQ_Web_Site). An empty text
// leaves the start choice's web button disabled.
std::string VEQ_Web_Site();

// Draws the online edition's logo into `area`.
void VEQ_Logo_Paint(QPainter& painter, const QRectF& area);

// The splash: ends by itself with 0 on the second tick.
class VEQ_Splash_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit VEQ_Splash_Dialog(QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int ticks_ = 0;
};

// The start choice: "O&ffline" ends with 0 (so do Esc and the close request), "VEQ &Web" with 1. The
// web button is enabled only when there is a web site and the internet check (run on a thread of its
// own, so the dialog answers at once; the dialog waits for it when it is destroyed) says the
// internet is reachable; without a check the web site alone decides. Enter takes the web button
// while it is enabled, else offline.
class VEQ_Start_Choice_Dialog : public QDialog {
    Q_OBJECT
public:
    enum : int { ID_OFFLINE = 28901, ID_WEB = 28902 };

    VEQ_Start_Choice_Dialog(bool web_site_known, std::function<bool()> internet_check,
                            QWidget* owner = nullptr);
    ~VEQ_Start_Choice_Dialog() override;

    // A command by control number: IDOK 1, IDCANCEL 2, 28901 or 28902.
    void Command(int id);

    QPushButton* Offline_Button() const { return offline_; }
    QPushButton* Web_Button() const { return web_; }
    // True once the internet check has answered (at once without a check).
    bool Check_Done() const { return !check_.valid(); }

public slots:
    void done(int result) override;
    void accept() override { Command(IDOK_COMMAND); }
    void reject() override { Command(IDCANCEL_COMMAND); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int IDOK_COMMAND = 1;
    static constexpr int IDCANCEL_COMMAND = 2;
    void Lay_Out();
    void Poll_Check();

    QPushButton* offline_ = nullptr;
    QPushButton* web_ = nullptr;
    std::future<bool> check_;
    QTimer poll_;
};

// Runs the splash modally over the hidden `owner`.
void VEQ_Splash(QWidget* owner);

// Runs the start choice modally: 0 offline, 1 the web site.
int VEQ_Start_Choice(QWidget* owner, const std::string& web_site, std::function<bool()> internet_check);

// Opens the web site in the user's browser; only an http or https address is opened. False, after a
// message naming the site, when it is no such address or the browser could not be started.
bool VEQ_Open_Web_Site(const std::string& site);
