// Gives the application its font back when a test that changed it ends, however it ends.
#pragma once

#include <QApplication>
#include <QFont>

class Application_Font_Back {
public:
    Application_Font_Back() : font_(QApplication::font()) {}
    ~Application_Font_Back() { QApplication::setFont(font_); }
    Application_Font_Back(const Application_Font_Back&) = delete;
    Application_Font_Back& operator=(const Application_Font_Back&) = delete;
    const QFont& Font() const { return font_; }

private:
    QFont font_;
};
