// The frame of a property dialog that holds one tab over OK and Cancel (the die-type and press
// dialogs): modal and fixed in size, it opens where the last property dialog was closed, kept on the
// screen, and leaves its own frame there when it ends. OK first commits a table cell still in edit,
// then asks the dialog to take its values; a refusal keeps it open. Cancel, Esc and the close box end
// it with 0. Closing clears the status bar. Its caption, tab and buttons read in English in every
// language but Korean.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTabWidget;

class Tab_Property_Dialog : public QDialog {
    Q_OBJECT
public:
    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* OK_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void accept() override;
    void reject() override;

protected:
    // The buttons stand at the bottom right, `right_margin` from the edge, Cancel `cancel_wider`
    // pixels wider than OK.
    Tab_Property_Dialog(QWidget* owner, const QString& object_name, const QString& title, int right_margin,
                        int cancel_wider);

    // Puts the page on the tab and adds OK and Cancel after it.
    void Add_Page(QWidget* page, const QString& tab);
    // OK: reads and checks the values; true when they are taken and the dialog may end with 1.
    virtual bool Take_Values() = 0;
    // After the dialog has ended, whichever way.
    virtual void Ended() {}
    // Ends the dialog with `result` once: its frame is recorded and the status bar cleared.
    void Close_Frame(int result);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int right_margin_;
    int cancel_wider_;
    QTabWidget* tabs_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool placed_ = false;
    bool closed_ = false;
};
