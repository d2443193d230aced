#include "platform/font_file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Loaders read a table field by field, so reads go through one buffer of the file's bytes.
constexpr unsigned long bufferSize = 16 * 1024;

struct FileStream {
  FT_StreamRec stream{};
  int descriptor = -1;
  std::vector<unsigned char> buffer = std::vector<unsigned char>(bufferSize);
  unsigned long bufferStart = 0;
  unsigned long bufferLength = 0;

  ~FileStream() {
    if (descriptor >= 0) close(descriptor);
  }
};

bool readAt(int descriptor, unsigned long offset, unsigned char* to, unsigned long count) {
  while (count > 0) {
    const ssize_t done = pread(descriptor, to, count, off_t(offset));
    if (done <= 0) return false;
    to += done;
    offset += static_cast<unsigned long>(done);
    count -= static_cast<unsigned long>(done);
  }
  return true;
}

// FreeType's read callback: a count of 0 asks whether the offset can be reached (0 for yes);
// otherwise it returns the number of bytes read.
unsigned long readStream(FT_Stream stream, unsigned long offset, unsigned char* to,
                         unsigned long count) {
  auto& file = *static_cast<FileStream*>(stream->descriptor.pointer);
  if (count == 0) return offset <= stream->size ? 0 : 1;
  if (offset >= stream->size) return 0;
  count = std::min(count, stream->size - offset);
  const bool buffered =
      offset >= file.bufferStart && offset + count <= file.bufferStart + file.bufferLength;
  if (!buffered) {
    if (count > bufferSize) return readAt(file.descriptor, offset, to, count) ? count : 0;
    file.bufferStart = offset;
    file.bufferLength = std::min(bufferSize, stream->size - offset);
    if (!readAt(file.descriptor, offset, file.buffer.data(), file.bufferLength)) {
      file.bufferLength = 0;
      return 0;
    }
  }
  std::memcpy(to, file.buffer.data() + (offset - file.bufferStart), count);
  return count;
}

void closeStream(FT_Stream stream) {
  delete static_cast<FileStream*>(stream->descriptor.pointer);
}

}  // namespace

FT_Error openFaceByReading(FT_Library library, const char* path, int index, FT_Face* face) {
  auto file = std::make_unique<FileStream>();
  file->descriptor = open(path, O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (file->descriptor < 0 || fstat(file->descriptor, &status) != 0) {
    return FT_Err_Cannot_Open_Resource;
  }
  FT_StreamRec& stream = file->stream;
  stream.size = static_cast<unsigned long>(status.st_size);
  stream.descriptor.pointer = file.get();
  stream.read = readStream;
  stream.close = closeStream;
  FT_Open_Args arguments{};
  arguments.flags = FT_OPEN_STREAM;
  arguments.stream = &stream;
  // FreeType closes the stream when the face goes, or at once when opening fails.
  static_cast<void>(file.release());
  return FT_Open_Face(library, &arguments, index, face);
}

}  // namespace platform
