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

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString joined(const std::vector<std::string>& names) { return QString::fromStdString(frontend::iniListText(names)); }

bool isModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

}  // namespace

KeysWindow::KeysWindow(frontend::Rebinding& rebinding, const QString& settingsPath, std::function<void()> kept,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), rebinding_(rebinding), kept_(std::move(kept)) {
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

    connect(change_, &QPushButton::clicked, this, &KeysWindow::listen);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &KeysWindow::listen);
    connect(keep_, &QPushButton::clicked, this, &KeysWindow::keep);
    connect(cancel_, &QPushButton::clicked, this, &KeysWindow::cancel);
    connect(defaults, &QPushButton::clicked, this, &KeysWindow::restoreDefaults);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!listening_) refresh();
    });
    refresh();
    table_->selectRow(0);
    table_->resizeColumnsToContents();
    // Every row in sight, as the list it replaces showed them.
    const int rows = table_->horizontalHeader()->height() + table_->verticalHeader()->length() + 2 * table_->frameWidth();
    table_->setMinimumHeight(rows);
    resize(760, sizeHint().height());
}

const frontend::Action* KeysWindow::chosen() const {
    const auto actions = rebinding_.actions();
    const int row = table_->currentRow();
    return row >= 0 && row < static_cast<int>(actions.size()) ? actions[static_cast<std::size_t>(row)] : nullptr;
}

void KeysWindow::listen() {
    const frontend::Action* action = chosen();
    if (!action) return;
    listening_ = std::string(action->name);
    pressed_.reset();
    refresh();
}

void KeysWindow::keyPressEvent(QKeyEvent* event) {
    if (!listening_) {
        // Return on a row asks for its input, as a double click does.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return listen();
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        return QWidget::keyPressEvent(event);
    }
    if (event->isAutoRepeat() || isModifier(event->key())) return;
    // Esc is the menu's own: it cannot be bound, so it cancels.
    if (event->key() == Qt::Key_Escape) return cancel();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    pressed(frontend::InputSource::Key, (ctrl ? "Ctrl+" : "") + drivers::keyName(event->key()));
}

bool KeysWindow::padButton(int button) {
    if (!listening_) return false;
    pressed(frontend::InputSource::PadButton, drivers::padButtonName(button));
    return true;
}

void KeysWindow::pressed(frontend::InputSource source, std::string name) {
    pressed_ = Pressed{source, name, rebinding_.whyNot(*listening_, source, name)};
    refresh();
}

void KeysWindow::keep() {
    if (!listening_ || !pressed_ || !pressed_->why.empty()) return;
    rebinding_.keep(*listening_, pressed_->source, pressed_->name);
    listening_.reset();
    pressed_.reset();
    refresh();
    kept_();
}

void KeysWindow::cancel() {
    listening_.reset();
    pressed_.reset();
    refresh();
}

void KeysWindow::restoreDefaults() {
    cancel();
    rebinding_.restoreDefaults();
    refresh();
    kept_();
}

void KeysWindow::refresh() {
    const auto actions = rebinding_.actions();
    table_->setRowCount(static_cast<int>(actions.size()));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const frontend::Action& a = *actions[i];
        const QString cells[] = {text(a.name), joined(rebinding_.bindings().names(a.name, frontend::InputSource::Key)),
                                 joined(rebinding_.bindings().names(a.name, frontend::InputSource::PadButton)), text(a.what)};
        for (int c = 0; c < 4; ++c) {
            auto* item = table_->item(static_cast<int>(i), c);
            if (!item) table_->setItem(static_cast<int>(i), c, item = new QTableWidgetItem);
            item->setText(cells[c]);
        }
    }
    table_->setEnabled(!listening_);
    change_->setEnabled(!listening_ && chosen());
    cancel_->setEnabled(listening_.has_value());
    keep_->setEnabled(pressed_ && pressed_->why.empty());
    if (!listening_) {
        status_->setText(QStringLiteral("Choose a key, then Change... (or double-click it) and press its new key or pad button."));
    } else {
        status_->setText(QString::fromStdString(frontend::Rebinding::awaiting(
            *listening_, pressed_ ? pressed_->name : std::string(), pressed_ ? pressed_->why : std::string())));
    }
}

}  // namespace app
