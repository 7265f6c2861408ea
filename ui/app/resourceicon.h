#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

namespace kelvado {

// An icon of PNG files, one per square size, that reads a file only when a picture of the icon
// is first asked for: a window system that never shows it (the desktop file names the icon on
// Wayland) costs the start no decoding. Naming the format keeps Qt from loading every image
// plugin to recognise the files.
QIcon resourceIcon(const QString& pattern, const QList<int>& sizes);

} // namespace kelvado
