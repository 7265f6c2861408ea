#include "support/permissionchecks.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kelvado::testsupport {

namespace {

// The raw system calls act on the calling thread alone, which is what the guard wants.
bool GetCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

constexpr std::uint32_t Bit(int capability)
{
    return std::uint32_t{1} << capability;
}

} // namespace

PermissionChecks::PermissionChecks()
{
    if (::geteuid() != 0) {
        m_enforced = true;
        return;
    }
    __user_cap_data_struct data[2] = {};
    if (!GetCapabilities(data))
        return;
    m_previousEffective[0] = data[0].effective;
    m_previousEffective[1] = data[1].effective;
    // All three capabilities are below 32, so they live in the first word.
    data[0].effective &= ~(Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH) | Bit(CAP_FOWNER));
    m_dropped = SetCapabilities(data);
    m_enforced = m_dropped;
}

PermissionChecks::~PermissionChecks()
{
    if (!m_dropped)
        return;
    __user_cap_data_struct data[2] = {};
    if (!GetCapabilities(data))
        return;
    data[0].effective = m_previousEffective[0];
    data[1].effective = m_previousEffective[1];
    SetCapabilities(data);
}

} // namespace kelvado::testsupport
