// What the end-to-end tests of the running frame read off it: the title of a document's window, and the
// frame checked as a person looks at its picture, which is kept when QUELM_SCREENSHOTS names a folder.
#pragma once

#include "tests/shots.h"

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

inline void Save_Frame_Shot(QWidget& frame, const char* name) { shots::Expect_Drawn(frame, name); }

} // namespace frame_shots
