// A user at the program's file dialog: the toolkit's own dialog that the program opens (no runner
// installed), answered with the keyboard and the mouse as a person does it. The user picks a file
// type in the dialog's type list, types a name into its name field and presses Save (or Open);
// what the dialog showed and what it held when it was accepted are kept for the test.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct File_Dialog_Seen {
    bool Shown = false;
    std::string Title;
    std::vector<std::string> Types; // the type list as shown
    int Preselected = 0;            // 1-based type shown first
    std::string Proposed_Name;      // the name field when the dialog came up
    std::string Chosen_Filter;      // the toolkit's selectedNameFilter() when accepted
};

struct File_Dialog_Answer_By_User {
    int Type = 0;            // 1-based type to pick from the list; 0 leaves the one shown
    std::string Name;        // typed over the proposal; empty keeps the proposal
    bool Name_First = false; // types the name before picking the type
    // Runs while the dialog is up, after the answer has been entered and before it is accepted (to
    // look at the dialog or keep its picture).
    std::function<void(QFileDialog&)> Before_Accept;
};

// Picks the `type`-th entry (1-based) of the dialog's type list with the keyboard: Home, then Down.
inline void File_Dialog_Pick_Type(QFileDialog& dialog, int type) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_LE(type, types->count());
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    for (int i = 1; i < type; ++i) QTest::keyClick(types, Qt::Key_Down);
    EXPECT_EQ(types->currentIndex(), type - 1);
}

// Types `name` over the name field's text: Latin characters key by key, every other one committed by
// the input method, as a user of a Chinese, Japanese or Korean keyboard enters it.
inline void File_Dialog_Type_Name(QFileDialog& dialog, const std::string& name) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    // The dialog follows a typed path in its list only while the field has the keyboard focus.
    for (int tries = 0; !edit->hasFocus() && tries < 100; ++tries) {
        dialog.activateWindow();
        edit->setFocus();
        QTest::qWait(20);
    }
    ASSERT_TRUE(edit->hasFocus()) << "the name field has no keyboard focus";
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : QString::fromStdString(name)) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(edit, &commit);
        }
    }
    EXPECT_EQ(edit->text().toStdString(), name);
}

// Runs `open`, which shows a file dialog, and answers that dialog as `user` says. Fails the test when
// no file dialog comes up within 10 s.
inline File_Dialog_Seen Answer_File_Dialog(const std::function<void()>& open,
                                           const File_Dialog_Answer_By_User& user) {
    File_Dialog_Seen seen;
    QTimer poll;
    poll.setInterval(20);
    int waited = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (++waited > 500) poll.stop();
            return;
        }
        poll.stop();
        seen.Shown = true;
        // The user works in the dialog's window.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) ADD_FAILURE() << "the dialog's window is not active";
        seen.Title = dialog->windowTitle().toStdString();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (types) {
            for (int i = 0; i < types->count(); ++i) seen.Types.push_back(types->itemText(i).toStdString());
            seen.Preselected = types->currentIndex() + 1;
        }
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            seen.Proposed_Name = edit->text().toStdString();
        if (user.Name_First && !user.Name.empty()) File_Dialog_Type_Name(*dialog, user.Name);
        if (user.Type > 0) File_Dialog_Pick_Type(*dialog, user.Type);
        if (!user.Name_First && !user.Name.empty()) File_Dialog_Type_Name(*dialog, user.Name);
        if (user.Before_Accept) user.Before_Accept(*dialog);
        seen.Chosen_Filter = dialog->selectedNameFilter().toStdString();
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* accept = buttons ? buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave
                                                            ? QDialogButtonBox::Save
                                                            : QDialogButtonBox::Open)
                                      : nullptr;
        if (!accept || !accept->isEnabled()) {
            ADD_FAILURE() << "the dialog's accept button cannot be pressed, with "
                          << dialog->selectedFiles().join(", ").toStdString() << " chosen";
            dialog->reject();
            return;
        }
        // The name field's completion list may lie over the button: the button's own click.
        accept->click();
        // An answer the dialog refused leaves it up: close it, the test has failed.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog did not take " << dialog->selectedFiles().join(", ").toStdString();
            dialog->reject();
        }
    });
    poll.start();
    open();
    poll.stop();
    EXPECT_TRUE(seen.Shown) << "no file dialog came up";
    return seen;
}
