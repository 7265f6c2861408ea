/*
 * Turns a picture into something to show by trying the user's folders in order and then the
 * built-in drawings, going to the disk anew on each call.
 */
#include "details/photos.h"

#include "details/illustrations.h"

#include <QDir>
#include <QFileInfo>

namespace kelvado {

QString photoFileName(PictureId picture)
{
    return QString::number(PictureNumber(picture)) + QStringLiteral(".bmp");
}

Photo findPhoto(const QStringList& folders, PictureId picture)
{
    const QString name = photoFileName(picture);
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        // Only a missing file moves the search on; one that exists but does not load ends it as
        // Failed.
        if (!QFileInfo::exists(path))
            continue;
        Photo photo{Photo::Kind::Bitmap, QImage(), path};
        if (!photo.bitmap.load(path))
            photo.kind = Photo::Kind::Failed;
        return photo;
    }
    if (Illustrations::builtIn().has(picture))
        return {Photo::Kind::Drawing, QImage(), QString()};
    return {Photo::Kind::Failed, QImage(), folders.isEmpty() ? name : QDir(folders.first()).filePath(name)};
}

} // namespace kelvado
