#pragma once

#include "catalogue/exercise.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace kelvado {

// The file name of the user's own photo for picture: "<PictureNumber>.bmp", so PictureId 100
// is 1.bmp.
QString photoFileName(PictureId picture);

// What stands for a picture on the photo page.
struct Photo {
    enum class Kind {
        Bitmap,  // the user's own photo, read from path
        Drawing, // the built-in drawing
        Failed,  // path could not be read as a picture, or there was nothing to show
    };
    Kind kind = Kind::Failed;
    QImage bitmap;
    QString path;
};

// Looks picture up: the first of folders that holds its photo file wins, and is read; without a
// file in any of them, the built-in drawing stands in. A file that exists but is no readable
// picture fails with its path; so does a picture with neither file nor drawing, with the path
// of its file in the first folder.
Photo findPhoto(const QStringList& folders, PictureId picture);

} // namespace kelvado
