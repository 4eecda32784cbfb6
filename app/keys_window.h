// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Options menu's "Keys...": every action the player may bind with what
// works it now; choose one, press a key or a pad button, see at once why it
// cannot have it, keep it or cancel; or restore the defaults. The menu's own
// keys are listed as they always are, and where the changes are kept.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <functional>

#include "frontend/keys_dialog.h"
#include "frontend/rebinding.h"

namespace app {

class KeysWindow final : public QWidget {
public:
    // `kept`: after each change, for the program to use and write it.
    KeysWindow(frontend::Rebinding& rebinding, const QString& settingsPath, std::function<void()> kept,
               QWidget* parent = nullptr);

    // A pad's button went down; taken while an input is awaited.
    bool padButton(int button);
    bool listening() const { return dialog_.listening(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    frontend::Rebinding& rebinding_;
    frontend::KeysDialog dialog_;
    QTableWidget* table_;
    QLabel* status_;
    QPushButton* change_;
    QPushButton* keep_;
    QPushButton* cancel_;
};

}  // namespace app
