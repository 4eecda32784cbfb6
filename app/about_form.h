#pragma once
// The author window: a framed photograph and five captions with their values.
// It is made once; closing it only hides it, and About shows the same window.
#include <QWidget>

namespace app {

class AboutForm final : public QWidget {
public:
    explicit AboutForm(const QPixmap& photo);
};

}  // namespace app
