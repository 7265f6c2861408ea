#pragma once

#include "catalogue/exercise.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

namespace kelvado {

// The line drawings of the exercises that the program carries: picture p is drawn by the row
// PictureNumber(p) of the drawings' table, whose first column holds that number. Drawings are
// SVG files, rendered for the size they are shown at so that they stay sharp at any scale; a few
// are bitmaps, scaled. Only the user interface thread may use it.
class Illustrations {
public:
    // The drawings of a resource folder holding pictures.tsv and the files it names.
    explicit Illustrations(const QString& folder);

    // The drawings compiled into the program, read at first use.
    static Illustrations& builtIn();

    bool has(PictureId picture) const;

    // The drawing for picture on white, as large as fits into maximum (pixels) with its aspect
    // ratio kept; a null image when there is no drawing or maximum is empty. Rendered drawings
    // are kept per picture and size, as they never change.
    QImage render(PictureId picture, const QSize& maximum);

private:
    QString m_folder;
    QHash<int, QString> m_files; // drawing number → file name
    QCache<quint64, QImage> m_rendered; // by picture and size
};

} // namespace kelvado
