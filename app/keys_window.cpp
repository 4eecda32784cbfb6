// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keys_window.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/keys_text.h"
#include "drivers/gamepad.h"
#include "drivers/key_names.h"

namespace app {
namespace {

// Shows the key bindings in a table and takes new ones from the keyboard or a game pad. The
// choices are dialog_'s: buttons, double clicks and key presses call it, and refresh() copies its
// rows, status and permitted actions back into the widgets. A key press works the window until
// dialog_ listens; from then on it is the answer, with Esc to back out.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A modifier's own press arrives before the key it goes with: taken as the answer, the Ctrl of
// Ctrl+K would be bound before K is pressed.
bool isModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

}  // namespace

// The callback given to dialog_ runs refresh(), which uses the table, the label and the buttons
// made in the body, so it must not run before they exist.
KeysWindow::KeysWindow(frontend::Rebinding& rebinding, const QString& settingsPath, std::function<void()> kept,
                       QWidget* parent)
    : QWidget(parent, Qt::Window),
      rebinding_(rebinding),
      dialog_(rebinding, "Choose a key, then Change... (or double-click it) and press its new key or pad button.",
              [this] { refresh(); }, std::move(kept)) {
    setWindowTitle(QStringLiteral("Keys"));
    setObjectName("Keys");
    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName("Bindings");
    table_->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Keys"), QStringLiteral("Pad buttons"),
                                       QStringLiteral("What it does")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    status_ = new QLabel(this);
    status_->setObjectName("Status");
    status_->setWordWrap(true);
    change_ = new QPushButton(QStringLiteral("Change..."), this);
    keep_ = new QPushButton(QStringLiteral("Keep"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    auto* defaults = new QPushButton(QStringLiteral("Restore defaults"), this);
    for (QPushButton* b : {change_, keep_, cancel_, defaults}) {
        b->setAutoDefault(false);
        // Keys pressed while one is awaited are the player's answer, not the buttons'.
        b->setFocusPolicy(Qt::NoFocus);
    }
    change_->setObjectName("Change");
    keep_->setObjectName("Keep");
    cancel_->setObjectName("Cancel");
    defaults->setObjectName("RestoreDefaults");
    auto* footer = new QLabel(keysFooter(rebinding_.bindings(), settingsPath), this);
    footer->setObjectName("Footer");
    footer->setWordWrap(true);
    footer->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(change_);
    buttons->addWidget(keep_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    buttons->addWidget(defaults);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    layout->addWidget(footer);

    connect(change_, &QPushButton::clicked, this, [this] { dialog_.listen(); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { dialog_.listen(); });
    connect(keep_, &QPushButton::clicked, this, [this] { dialog_.keep(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { dialog_.cancel(); });
    connect(defaults, &QPushButton::clicked, this, [this] { dialog_.restoreDefaults(); });
    // Qt passes the new row first, and the lambda drops the signal's other arguments. The row is
    // -1 when no cell is current.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        dialog_.choose(row);
        refresh();
    });
    // The table has no rows until this fills it, so it comes before selectRow(0). That call
    // changes the current cell, and the connection above then tells dialog_ that row 0 is chosen.
    refresh();
    table_->selectRow(0);
    table_->resizeColumnsToContents();
    // Every row in sight, as the list it replaces showed them.
    const int rows = table_->horizontalHeader()->height() + table_->verticalHeader()->length() + 2 * table_->frameWidth();
    // The hidden vertical header still measures the rows: a 24-pixel header, 12 rows of 30 and a
    // frame of 1 make 24 + 360 + 2 = 386.
    table_->setMinimumHeight(rows);
    resize(760, sizeHint().height());
}

void KeysWindow::keyPressEvent(QKeyEvent* event) {
    if (!dialog_.listening()) {
        // Return on a row asks for its input, as a double click does.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            dialog_.listen();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        return QWidget::keyPressEvent(event);
    }
    // The Return that began the listening may still be held down; its repeats must not become the
    // answer.
    if (event->isAutoRepeat() || isModifier(event->key())) return;
    // Esc is the menu's own: it cannot be bound, so it cancels.
    if (event->key() == Qt::Key_Escape) {
        dialog_.escape();
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const std::string name = drivers::keyName(event->key());
    // Only Ctrl is recorded with a key: K with Ctrl held gives "Ctrl+K". A key without a name
    // stays an empty string, as a bare "Ctrl+" would look like a name.
    dialog_.answer(frontend::InputSource::Key, name.empty() ? name : (ctrl ? "Ctrl+" : "") + name);
}

// Leaves the check for listening to dialog_, and gives its result back to the caller.
bool KeysWindow::padButton(int button) {
    return dialog_.answer(frontend::InputSource::PadButton, drivers::padButtonName(button));
}

void KeysWindow::refresh() {
    const auto rows = dialog_.rows();
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const frontend::KeysDialog::Row& r = rows[i];
        const QString cells[] = {text(r.name), text(r.keys), text(r.buttons), text(r.what)};
        for (int c = 0; c < 4; ++c) {
            auto* item = table_->item(static_cast<int>(i), c);
            // An item is made only the first time its cell is filled; later calls change its text.
            if (!item) table_->setItem(static_cast<int>(i), c, item = new QTableWidgetItem);
            item->setText(cells[c]);
        }
    }
    // While disabled, the table takes no click or arrow key, so the player cannot move to another
    // row.
    table_->setEnabled(dialog_.canChoose());
    change_->setEnabled(dialog_.canChange());
    cancel_->setEnabled(dialog_.canCancel());
    keep_->setEnabled(dialog_.canKeep());
    status_->setText(QString::fromStdString(dialog_.status()));
}

}  // namespace app
