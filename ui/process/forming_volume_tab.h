// The "Volume / Mesh" page: volume compensation and the target element count.
// The page shows the working forming record when it is built; Values() hands its fields to the
// dialog's OK (Dialog_Forming_Commit). The element-count slider and its field write the count into
// the working record at once (as a positive number); OK settles its sign.
#pragma once

#include "model/process/forming_commit.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSlider;

class Forming_Volume_Tab : public QWidget {
    Q_OBJECT
public:
    Forming_Volume_Tab(Zaveduv& working, QWidget* parent = nullptr);

    Forming_Volume_Values Values() const;

    // One slider step is this many elements.
    static constexpr int ELEMENTS_PER_STEP = 1000;

    QComboBox* Direction_List() const { return direction_; }
    QLineEdit* Factor_Edit() const { return factor_; }
    QRadioButton* Automatic_Radio() const { return automatic_; }
    QRadioButton* User_Radio() const { return user_; }
    QLineEdit* Elements_Edit() const { return elements_; }
    QSlider* Elements_Slider() const { return slider_; }

private:
    void Load();
    void Show_Automatic();
    void Show_User();
    void Slider_Moved(int position);
    void Elements_Typed(const QString& text);
    void Place_Slider(std::int32_t count);

    Zaveduv& working_;
    QComboBox* direction_ = nullptr;
    QLineEdit* factor_ = nullptr;
    QRadioButton* automatic_ = nullptr;
    QRadioButton* user_ = nullptr;
    QLineEdit* elements_ = nullptr;
    QSlider* slider_ = nullptr;
    bool placing_ = false; // the page itself moves the slider
};
