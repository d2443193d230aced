// The process as Windows sees it, mapped onto the host's: the program file's path, the current
// directory and the end of the process. Paths travel in the ANSI code page (GBK) with backslashes,
// as the ANSI functions deliver them; the host's paths are UTF-8 with slashes.
#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include <windows.h>

namespace platform {
namespace {

std::optional<std::string> convert(const char* to, const char* from, std::string_view text) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string result(text.size() * 4 + 4, '\0');
  char* input = const_cast<char*>(text.data());
  char* output = result.data();
  std::size_t inputLeft = text.size();
  std::size_t outputLeft = result.size();
  const bool ok = iconv(converter, &input, &inputLeft, &output, &outputLeft) != std::size_t(-1);
  iconv_close(converter);
  if (!ok) return std::nullopt;
  result.resize(result.size() - outputLeft);
  return result;
}

bool isLeadByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x81 && value <= 0xFE;
}

// Swaps one separator for the other, stepping over double-byte characters, whose second byte
// may have the value of a backslash.
std::string swapSeparators(std::string_view path, char from, char to) {
  std::string result(path);
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (isLeadByte(result[i]) && i + 1 < result.size()) {
      ++i;
    } else if (result[i] == from) {
      result[i] = to;
    }
  }
  return result;
}

std::optional<std::string> programPath() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || std::size_t(length) >= path.size()) return std::nullopt;
  path.resize(std::size_t(length));
  const auto ansi = convert("GBK", "UTF-8", path);
  if (!ansi) return std::nullopt;
  return swapSeparators(*ansi, '/', '\\');
}

}  // namespace

}  // namespace platform

DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  if (hModule != nullptr && hModule != GetModuleHandleA(nullptr)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  const auto path = platform::programPath();
  if (!path || lpFilename == nullptr || nSize == 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  // Like Windows, a path that does not fit is cut and still terminated.
  const std::size_t length = std::min<std::size_t>(path->size(), nSize - 1);
  std::memcpy(lpFilename, path->data(), length);
  lpFilename[length] = '\0';
  if (length < path->size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return nSize;
  }
  return DWORD(length);
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR lpPathName) {
  if (lpPathName == nullptr || *lpPathName == '\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const auto hostPath =
      platform::convert("UTF-8", "GBK", platform::swapSeparators(lpPathName, '\\', '/'));
  if (!hostPath || chdir(hostPath->c_str()) != 0) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

void WINAPI ExitProcess(UINT uExitCode) {
  std::cout.flush();
  std::fflush(nullptr);
  std::exit(int(uExitCode));
}

LPSTR WINAPI CharNextA(LPCSTR lpsz) {
  if (lpsz == nullptr || *lpsz == '\0') return const_cast<LPSTR>(lpsz);
  const int step = platform::isLeadByte(lpsz[0]) && lpsz[1] != '\0' ? 2 : 1;
  return const_cast<LPSTR>(lpsz + step);
}
