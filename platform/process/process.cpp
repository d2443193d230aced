// The process as Windows sees it, mapped onto the host's: the program file's path, the current
// directory and the end of the process. Paths travel in the ANSI code page (GBK) with backslashes,
// as the ANSI functions deliver them; the host's paths are UTF-8 with slashes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include <windows.h>

#include "charset/gbk_text.h"

namespace platform {
namespace {

// Swaps one separator for the other, stepping over double-byte characters, whose second byte
// may have the value of a backslash.
std::string swapSeparators(std::string_view path, char from, char to) {
  std::string result(path);
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (charset::isGbkLeadByte(static_cast<unsigned char>(result[i])) && i + 1 < result.size()) {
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
  const auto ansi = charset::utf8ToGbk(path, charset::kRefuseBadText);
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
      charset::gbkToUtf8(platform::swapSeparators(lpPathName, '\\', '/'), charset::kRefuseBadText);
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
  const int step =
      charset::isGbkLeadByte(static_cast<unsigned char>(lpsz[0])) && lpsz[1] != '\0' ? 2 : 1;
  return const_cast<LPSTR>(lpsz + step);
}
