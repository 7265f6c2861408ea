/*
 * Builds the folders and wiring that a window test runs on, and moves whole files in and out as
 * bytes. The environment points at the prompts and resources beside it in the same struct, so a
 * TestEnvironment must stay where it was built.
 */
#include "uitesting.h"

#include "ui/textconvert.h"

#include <QDir>
#include <QFile>

namespace kelvado::testing {

TestEnvironment::TestEnvironment()
{
    // mkpath makes config as well as the kelvado folder inside it.
    QDir(folder.path()).mkpath(QStringLiteral("config/kelvado"));
    QDir(folder.path()).mkpath(QStringLiteral("photos"));
    environment.prompts = &prompts;
    environment.resources = &resources;
    environment.settingsFolder = ToPath(folder.filePath(QStringLiteral("config/kelvado")));
    environment.photoFolder = photoFolder();
}

QString TestEnvironment::settingsFile() const
{
    return folder.filePath(QStringLiteral("config/kelvado/kelvado.cfg"));
}

QString TestEnvironment::photoFolder() const
{
    return folder.filePath(QStringLiteral("photos"));
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // An existing empty file is not "no file".
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace kelvado::testing
