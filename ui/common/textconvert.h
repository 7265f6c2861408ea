/*
 * Converts the core's texts and file paths to and from Qt's strings; paths go through QFile's file
 * name encoding in both directions.
 */
#pragma once

#include <QFile>
#include <QString>
#include <QStringView>

#include <filesystem>
#include <string_view>

namespace kelvado {

// The core's UTF-16 texts as Qt's.
inline QString toQString(std::u16string_view text)
{
    return QStringView(text).toString();
}

inline QString fromPath(const std::filesystem::path& path)
{
    // Relies on native() being a byte string, as on POSIX systems.
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

inline std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace kelvado
