// The "Step" page of the process-control dialog: the first and last solution step of the next run
// (IS, LS) and the continuation code IC, chosen with five radio buttons in three groups. The page
// only shows the working record's values; the dialog reads them back with Values() on OK. The
// "Special Case" choice (IC = +2) is disabled: a record that already holds it shows it checked and
// keeps it, but the user can't choose it.
#pragma once

#include "model/process/process_page_values.h"

#include <QWidget>

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class Step_Range_Page : public QWidget {
    Q_OBJECT
public:
    // Texts in the language (Language_Index values: Korean for 5, English otherwise); the tooltips
    // are English in every language. The page is the same for both dimensions.
    Step_Range_Page(const Process& work, bool two_d, int language, QWidget* parent = nullptr);

    // The typed step texts and the checked choice (empty when none is checked).
    Step_Page_Values Values() const;

    QLineEdit* First_Step_Edit() const { return first_edit_; }
    QLineEdit* Last_Step_Edit() const { return last_edit_; }
    // The radio button of a continuation code (0, 1, -1, 2 or -3); nullptr for any other value.
    QRadioButton* Stage_Radio(std::int32_t ic) const;
    QGroupBox* Special_Group() const { return special_group_; }

protected:
    // Shows the long tooltips wrapped to a fixed width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* first_edit_ = nullptr;
    QLineEdit* last_edit_ = nullptr;
    QGroupBox* special_group_ = nullptr;
    // In the order the dialog reads them back: IC 0, +1, -1, +2, -3.
    QRadioButton* radios_[5] = {};
};

// The tooltip text broken into lines no wider than `width` pixels in `font`; words are kept whole
// and blanks inside a line stay as they are.
QString Step_Tip_Wrapped(const QString& text, const QFont& font, int width);
