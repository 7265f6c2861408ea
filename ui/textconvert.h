/*
 * Converts UTF-16 text to QString, and file paths to and from it through Qt's file name encoding.
 */
#pragma once

#include <QFile>
#include <QString>

#include <filesystem>
#include <string_view>

namespace kelvado {

inline QString ToQString(std::u16string_view text)
{
    // QString copies the characters, so the viewed text need not outlive the call.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline QString FromPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

inline std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace kelvado
