// The process-wide odds and ends of the API: the last error and the module handle.
#include <windows.h>

namespace {
DWORD& lastError() {
  static DWORD error = ERROR_SUCCESS;
  return error;
}
}  // namespace

DWORD WINAPI GetLastError(void) {
  return lastError();
}

void WINAPI SetLastError(DWORD dwErrCode) {
  lastError() = dwErrCode;
}

// There is one module, the program itself; its handle is only ever compared and passed back.
HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
  if (lpModuleName != nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HMODULE>(ULONG_PTR(0x400000));
}
