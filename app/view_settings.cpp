// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/view_settings.h"

#include "app/ini_entry.h"
#include "frontend/zoom.h"

namespace app {
namespace {
// Reads the zoom from one settings entry and hands out a callback that writes later choices to the
// same entry.
const QString kGroup = QStringLiteral("View");
const QString kZoom = QStringLiteral("Zoom");
}  // namespace

int readZoom(Settings& settings) {
    const QString key = kGroup + '/' + kZoom;
    int zoom = settings.integer(key, frontend::kNoZoom, frontend::kZoomSteps.front(), frontend::kZoomSteps.back());
    // The bounds above limit just the ends; a value between two steps, such as 120, is caught
    // here.
    if (!frontend::isZoomStep(zoom)) {
        settings.badEntry(key, "not one of 100, 150, 200, 250, 300, 400");
        zoom = frontend::kNoZoom;
    }
    settings.writeDefault(key, frontend::kNoZoom);
    return zoom;
}

std::function<void(int percent)> zoomKeeper(const Settings& settings, Settings::Report report) {
    // An empty function means nothing is kept, so test it before calling.
    if (!settings.readWhole() && !settings.created()) return {};
    return [path = settings.path(), report = std::move(report)](int percent) {
        std::string error;
        if (!writeIniEntry(path, kGroup, kZoom, QString::number(percent), error))
            report("settings: the zoom is not kept: " + error);
    };
}

}  // namespace app
