// What a person checks on a row of picture buttons (one per choice): every button shows a picture,
// drawn rather than blank, and no two pictures alike.
#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <string>
#include <vector>

// An empty text when every picture is drawn and unlike the others, else what is wrong, by position
// (from 1) in `buttons`.
inline std::string Button_Pictures_Faults(const std::vector<const QAbstractButton*>& buttons) {
    std::string faults;
    std::vector<QImage> shown;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const QImage picture = buttons[k]->icon().pixmap(buttons[k]->iconSize()).toImage();
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) inked += qAlpha(picture.pixel(x, y)) > 128;
        if (picture.isNull() || inked < picture.width() * picture.height() / 10)
            faults += "picture " + std::to_string(k + 1) + " blank; ";
        for (std::size_t j = 0; j < shown.size(); ++j)
            if (picture == shown[j])
                faults += "picture " + std::to_string(k + 1) + " like " + std::to_string(j + 1) + "; ";
        shown.push_back(picture);
    }
    return faults;
}
