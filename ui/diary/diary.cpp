#include "diary/diary.h"

#include <QDir>
#include <QFileInfo>

namespace kelvado {

namespace {

// A name counts as taken when anything is there, a dangling link included, or when the journal
// files of a diary by that name are: renaming a diary onto another's journal would join the two.
bool taken(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
        const QFileInfo info(path + QLatin1String(suffix));
        if (info.exists() || info.isSymLink())
            return true;
    }
    return false;
}

} // namespace

QString damagedDiaryName(const QString& file, const QDate& day)
{
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged-")
                                             + day.toString(Qt::ISODate));
    QString name = stem + suffix;
    for (int number = 2; taken(name); ++number)
        name = stem + u'-' + QString::number(number) + suffix;
    return name;
}

} // namespace kelvado
