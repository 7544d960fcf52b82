// What the end-to-end tests of the running frame read off it: the title of a document's window, and a
// picture of the frame saved into the folder QUELM_SCREENSHOTS names (nothing when it is unset).
#pragma once

#include "app/document_windows.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace frame_shots {

inline std::string Document_Title(std::int32_t doc) {
    Document_Window* w = Document_Window_Of(doc);
    return w ? w->windowTitle().toStdString() : std::string();
}

inline void Save_Frame_Shot(QWidget& frame, const char* name) {
    const QByteArray out = qgetenv("QUELM_SCREENSHOTS");
    if (out.isEmpty()) return;
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(QDir(QString::fromLocal8Bit(out)).filePath(name)));
}

} // namespace frame_shots
