// SPDX-License-Identifier: GPL-3.0-or-later
// The manual program: started by the simulator's menu from the same folder,
// or on its own.
#include <QApplication>

#include "view/picture_set.h"
#include "art/item_pictures.h"
#include "drivers/come_forward.h"
#include "manual/manual_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrune-manual"));
    view::PictureSet pictures;
    pictures.load();
    // The pictures are drawn at the screen's pixel ratio, and the details enlarged.
    pictures.setRenderer(art::drawItemPictures);
    QApplication::setWindowIcon(pictures.named("icon"));
    manual::ManualWindow window(pictures);
    window.show();
    // The simulator's menu asks the manual it started to come forward instead of starting another.
    const drivers::ComeForwardListener listener([&window] { manual::bringToFront(window); });
    return application.exec();
}
