# Writes OUTPUT, a C++ source holding the bytes of INPUT as SYMBOL() in NAMESPACE.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.
#include <cstddef>
#include <span>

namespace ${NAMESPACE} {
namespace {
constexpr unsigned char kBytes[${byteCount} + 1] = {
${bytes}0x00};
}

std::span<const unsigned char> ${SYMBOL}()
{
    return {kBytes, ${byteCount}};
}
}
")
