#include "plan/fileerror.h"

#include <cerrno>
#include <string>

namespace kelvado {

namespace {

std::string CauseMessage(FileError::Cause cause, const std::filesystem::path& path)
{
    const std::string name = path.string();
    switch (cause) {
    case FileError::Cause::NotFound:
        return name + ": file not found";
    case FileError::Cause::AccessDenied:
        return name + ": access denied";
    case FileError::Cause::DiskFull:
        return name + ": disk full";
    case FileError::Cause::NotRegularFile:
        return name + ": not a regular file";
    case FileError::Cause::Other:
        break;
    }
    return name + ": file could not be accessed";
}

std::string ReasonMessage(PlanFileRejected::Reason reason, const std::filesystem::path& path)
{
    // Bytes that came from no file give, for example, "plan: too short for a training plan".
    const std::string name = path.empty() ? std::string("plan") : path.string();
    if (reason == PlanFileRejected::Reason::TooShort)
        return name + ": too short for a training plan";
    return name + ": names an exercise the catalogue does not hold";
}

} // namespace

// The base class is initialised before the members, so the message is complete before path is
// moved from.
FileError::FileError(Cause cause, std::filesystem::path path)
    : std::runtime_error(CauseMessage(cause, path)), m_cause(cause), m_path(std::move(path))
{
}

FileError::Cause FileError::CauseOf(int error)
{
    switch (error) {
    case ENOENT:
        return Cause::NotFound;
    case EACCES:
    case EPERM:
        return Cause::AccessDenied;
    // Where EDQUOT equals ENOSPC, a second label of the same value would not compile.
    case ENOSPC:
#if defined(EDQUOT) && EDQUOT != ENOSPC
    case EDQUOT:
#endif
        return Cause::DiskFull;
    // NotRegularFile never comes from here; even EISDIR becomes Other.
    default:
        return Cause::Other;
    }
}

FileError FileError::FromErrno(int error, std::filesystem::path path)
{
    return FileError(CauseOf(error), std::move(path));
}

PlanFileRejected::PlanFileRejected(Reason reason, std::filesystem::path path)
    : std::runtime_error(ReasonMessage(reason, path)), m_reason(reason), m_path(std::move(path))
{
}

} // namespace kelvado
