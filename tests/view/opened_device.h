// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device after PLAY, its case opened, and its menu wired as the program
// wires it; keys sent at a typist's times.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include "app/about_form.h"
#include "app/device_menu.h"
#include "lcd/tables.h"
#include "support/form1_rig.h"
#include "support/recording_opener.h"

namespace testing_support {

struct OpenedDevice : Form1Rig {
    RecordingOpener opener;
    app::AboutForm about{QPixmap()};
    app::DeviceMenu menu{*form, about, opener};

    OpenedDevice() {
        form->centreOnScreen();
        menu.escapeFirst = [this] {
            if (!form->fullScreen()) return false;
            form->setFullScreen(false);
            return true;
        };
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        click(lcd::Item::Im_Front);
    }
    // The middle of an item where the window shows it now.
    QPoint at(lcd::Item item) const { return view::logicalRect(form->viewGeometry(), lcd::info(item).rect).center(); }
    void click(lcd::Item item) { QTest::mouseClick(form.get(), Qt::LeftButton, {}, at(item)); }
    // A key event at the keyboard's time, a tenth of a second after the last
    // one, as a person types: its time, not the program's, tells it from a
    // repeat, however busy the machine.
    void send(QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers m, bool repeat = false) {
        QKeyEvent e(type, k, m, QString(), repeat);
        e.setTimestamp(keyboardTime += 100);
        QApplication::sendEvent(form.get(), &e);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        send(QEvent::KeyPress, k, m);
        send(QEvent::KeyRelease, k, m);
    }
    void wheel(int delta, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QWheelEvent e(QPointF(10, 10), form->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, delta), Qt::NoButton, m,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.get(), &e);
    }
    unsigned long keyboardTime = 1000;
    const lcd::Screen& screen() const { return form->deviceWindow().screen(); }
};

}  // namespace testing_support
