# Writes OUTPUT, a C++ source that defines embeddedResources() with one entry named NAME holding
# the bytes of INPUT. Run with cmake -DNAME=... -DINPUT=... -DOUTPUT=... -P embed_resource.cmake.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
  message(FATAL_ERROR "${INPUT} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT} at build time; do not edit.
#include \"resources/embedded_resources.h\"

namespace {
const unsigned char kBytes[] = {
${bytes}
};
const EmbeddedResource kResources[] = {{\"${NAME}\", kBytes, sizeof kBytes}};
}  // namespace

std::span<const EmbeddedResource> embeddedResources() { return kResources; }
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
