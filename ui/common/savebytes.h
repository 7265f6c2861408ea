#pragma once

#include "plan/fileio.h"

#include <QByteArray>

#include <filesystem>
#include <span>

namespace kelvado {

// Replaces the content of path with bytes in one step, as WriteFileAtomically does. Throws
// FileError.
inline void saveBytes(const std::filesystem::path& path, const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    WriteFileAtomically(path, std::span(data, static_cast<std::size_t>(bytes.size())),
                        WhenUnwritable::Throw);
}

} // namespace kelvado
