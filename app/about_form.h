#pragma once
// The author window: a framed photograph and five captions with their values.
#include <QWidget>

namespace app {

class AboutForm final : public QWidget {
public:
    explicit AboutForm(const QPixmap& photo);
};

}  // namespace app
