#pragma once

#include <cstdint>

namespace kelvado::testsupport {

// While it lives, the calling thread's file accesses obey permission bits even for the
// super-user: the capabilities that override them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH,
// CAP_FOWNER) leave the thread's effective set and come back when the guard ends. So a test of a
// read-only folder also runs as root, as in CI. Other users need nothing dropped.
class PermissionChecks {
public:
    PermissionChecks();
    ~PermissionChecks();
    PermissionChecks(const PermissionChecks&) = delete;
    PermissionChecks& operator=(const PermissionChecks&) = delete;

    // Whether permission bits now hold for this thread; false when the capabilities could not be
    // dropped.
    bool enforced() const { return m_enforced; }

private:
    bool m_enforced = false;
    bool m_dropped = false;
    std::uint32_t m_previousEffective[2] = {};
};

} // namespace kelvado::testsupport
