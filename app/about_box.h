// Help, About: a modal box with the product's picture, name and notices, one per edition.
#pragma once

#include <string>

class QWidget;

// Size of the box when it opens, centred over the frame.
constexpr int ABOUT_WIDTH = 450;
constexpr int ABOUT_HEIGHT = 200;

// The box's text in the current language: the caption of the edition and its notices, lines ended
// by CR LF.
std::string About_Text(bool online_edition);

// Runs the box of the offline or the online edition over `owner` (the frame); About_Box
// (app/shell.h) picks the edition the program was built as.
void About_Box_Offline(QWidget* owner);
void About_Box_Online(QWidget* owner);
