#include "app/about_form.h"

#include <QFrame>
#include <QLabel>

#include "app/splash_form.h"

namespace app {
namespace {

struct Pair {
    const char* captionName;
    const char* caption;
    QRect captionPlace;
    const char* valueName;
    const char* value;
    QRect valuePlace;
};

const Pair kPairs[] = {
    {"La_Name1", "My real name:", {13, 104, 67, 14}, "La_Name2", "Kestrune Team", {152, 104, 109, 14}},
    {"La_Place1", "My birthplace:", {13, 128, 81, 14}, "La_Place2", "A small workshop", {160, 128, 101, 14}},
    {"La_Date1", "My birth date:", {13, 152, 89, 14}, "La_Date2", "December 2026", {160, 152, 101, 14}},
    {"La_Occupation1", "My current occupation:", {13, 176, 120, 14}, "La_Occupation2", "Making simulators", {136, 176, 125, 14}},
    {"La_Hobby1", "My hobby:", {13, 200, 50, 14}, "La_Hobby2", "Pocket games", {168, 200, 93, 14}},
};

QLabel* text(QWidget* parent, const char* name, const char* s, QRect place, bool bold, const QColor& colour,
             Qt::Alignment align) {
    auto* l = new QLabel(QString::fromUtf8(s), parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(windowFont(11, bold));
    l->setAlignment(align | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

}  // namespace

AboutForm::AboutForm(const QPixmap& photo)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("AboutForm");
    setWindowTitle(QStringLiteral("About the author..."));
    setFixedSize(275, 224);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    move(0, 0);

    auto* foto = new QLabel(this);
    foto->setObjectName("Im_Foto");
    foto->setGeometry(9, 9, 252, 84);
    foto->setPixmap(photo);
    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel_Foto");
    bevel->setGeometry(9, 9, 256, 84);
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    bevel->setLineWidth(1);
    bevel->setMidLineWidth(1);

    for (const Pair& pair : kPairs) {
        text(this, pair.captionName, pair.caption, pair.captionPlace, false, QColor(0xC0, 0xC0, 0xC0), Qt::AlignLeft);
        text(this, pair.valueName, pair.value, pair.valuePlace, true, Qt::white, Qt::AlignRight);
    }
}

}  // namespace app
