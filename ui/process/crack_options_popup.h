// The crack settings popup ("Advanced Crack Options..."): how the solver treats the cracked section
// (bonding and smoothing on or off, the part that remains, the bonding mode, the two angles). It
// edits only the crack-settings exchange fields of the working forming record; the crack page fills
// them before and copies them back only when the popup ends with OK (result 1).
#pragma once

#include "model/records/project_conditions.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class Crack_Options_Popup : public QDialog {
    Q_OBJECT
public:
    Crack_Options_Popup(Zaveduv& working, QWidget* parent = nullptr);

    QComboBox* Bonding_List() const { return bonding_; }
    QComboBox* Remaining_List() const { return remaining_; }
    QComboBox* Mode_List() const { return mode_; }
    QLineEdit* Bonding_Angle_Edit() const { return bonding_angle_; }
    QLineEdit* Smoothing_Angle_Edit() const { return smoothing_angle_; }
    QComboBox* Bonding_Unit_List() const { return bonding_unit_; }
    QComboBox* Smoothing_Unit_List() const { return smoothing_unit_; }
    QPushButton* Ok_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    // OK: refuses an empty angle field with a message and stays open; else stores every choice in
    // the exchange fields and ends with 1. An angle whose text is as the popup showed it keeps its
    // stored value exactly.
    void accept() override;

private:
    void Fill();
    void Bonding_Changed(int row);

    Zaveduv& working_;
    QComboBox* bonding_ = nullptr;
    QGroupBox* group_ = nullptr;
    QComboBox* remaining_ = nullptr;
    QComboBox* mode_ = nullptr;
    QLineEdit* bonding_angle_ = nullptr;
    QLineEdit* smoothing_angle_ = nullptr;
    QString bonding_shown_; // the angle texts as filled
    QString smoothing_shown_;
    QComboBox* bonding_unit_ = nullptr;
    QComboBox* smoothing_unit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
