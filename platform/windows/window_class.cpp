/*
 * Keeps a process-wide registry of window classes as owned records in a static vector, and
 * implements RegisterClassExA, UnregisterClassA and GetClassInfoExA on top of it. Every lookup
 * goes through findWindowClass, which matches an atom passed as MAKEINTRESOURCEA or a name
 * compared without ASCII case. Atoms count up from 0xC000, one per successful registration. The
 * EDIT and BUTTON classes are registered lazily by registerSystemClasses, which GetClassInfoExA
 * also calls so those classes can be queried before any window exists.
 */
#include "platform/windows/window_class.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// A function-local static is built on first use, so the registry never depends on static
// initialisation order. The unique_ptr elements keep each record at a fixed address as the vector
// grows, and Window::windowClass relies on that address.
std::vector<std::unique_ptr<WindowClass>>& classes() {
  static std::vector<std::unique_ptr<WindowClass>> registered;
  return registered;
}

// The lengths are compared first so the loop can index both strings up to length. The unsigned
// char casts keep tolower defined for bytes above 127. For example, "Edit" matches "EDIT", while
// "EDIT" and "EDITS" fail on length.
bool sameName(const std::string& a, LPCSTR b) {
  const std::size_t length = std::char_traits<char>::length(b);
  if (a.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Each call returns the current value and then increments it, so the first registration gets
// 0xC000 and the second gets 0xC001.
ATOM nextAtom() {
  static ATOM atom = 0xC000;
  return atom++;
}

}  // namespace

const WindowClass* findWindowClass(LPCSTR nameOrAtom) {
  if (nameOrAtom == nullptr) return nullptr;
  for (const auto& windowClass : classes()) {
    // An integer-resource argument can match only by atom and a string pointer only by name, so a
    // name is never read as an atom.
    const bool byAtom =
        IS_INTRESOURCE(nameOrAtom) && windowClass->atom == static_cast<ATOM>(ULONG_PTR(nameOrAtom));
    if (byAtom || (!IS_INTRESOURCE(nameOrAtom) && sameName(windowClass->name, nameOrAtom))) {
      return windowClass.get();
    }
  }
  return nullptr;
}

void registerSystemClasses() {
  static bool registered = false;
  // Later calls return at once, so the two registrations run at most once per process.
  if (registered) return;
  registered = true;
  WNDCLASSEXA edit{sizeof(WNDCLASSEXA),
                   CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS,
                   editWindowProc,
                   0,
                   0,
                   nullptr,
                   nullptr,
                   nullptr,
                   nullptr,
                   nullptr,
                   "EDIT",
                   nullptr};
  WNDCLASSEXA button{sizeof(WNDCLASSEXA),
                     CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS,
                     buttonWindowProc,
                     0,
                     0,
                     nullptr,
                     nullptr,
                     nullptr,
                     nullptr,
                     nullptr,
                     "BUTTON",
                     nullptr};
  // The results are ignored. If the program already registered EDIT or BUTTON in any letter case,
  // its class stays and the built-in one is refused with ERROR_CLASS_ALREADY_EXISTS.
  RegisterClassExA(&edit);
  RegisterClassExA(&button);
}

}  // namespace platform

using platform::findWindowClass;

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpwcx) {
  // Integer-resource class names are rejected because each record needs a string name that
  // findWindowClass can match.
  if (lpwcx == nullptr || lpwcx->cbSize != sizeof(WNDCLASSEXA) || lpwcx->lpfnWndProc == nullptr ||
      lpwcx->lpszClassName == nullptr || IS_INTRESOURCE(lpwcx->lpszClassName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Duplicates are found case-insensitively, so a registered "button" blocks a later "BUTTON".
  if (findWindowClass(lpwcx->lpszClassName) != nullptr) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto windowClass = std::make_unique<platform::WindowClass>();
  // The name is copied into the std::string, so the caller's buffer need not outlive the call.
  windowClass->name = lpwcx->lpszClassName;
  windowClass->style = lpwcx->style;
  windowClass->procedure = lpwcx->lpfnWndProc;
  windowClass->instance = lpwcx->hInstance;
  windowClass->icon = lpwcx->hIcon;
  windowClass->smallIcon = lpwcx->hIconSm;
  windowClass->cursor = lpwcx->hCursor;
  windowClass->background = lpwcx->hbrBackground;
  // The atom is read into a local before the move, because windowClass is empty afterwards.
  windowClass->atom = platform::nextAtom();
  const ATOM atom = windowClass->atom;
  platform::classes().push_back(std::move(windowClass));
  return atom;
}

BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE) {
  auto& registered = platform::classes();
  const platform::WindowClass* found = findWindowClass(lpClassName);
  if (found == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return FALSE;
  }
  // A class is refused while any live window still refers to it; classInUse scans the window
  // table.
  if (platform::classInUse(*found)) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  // Erasing destroys the record, so pointers to it, including names handed out by GetClassInfoExA,
  // dangle afterwards.
  std::erase_if(registered, [&](const auto& windowClass) { return windowClass.get() == found; });
  return TRUE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR lpszClass, WNDCLASSEXA* lpwcx) {
  // The built-in classes are registered first, so EDIT and BUTTON can be queried before any
  // CreateWindowExA call.
  platform::registerSystemClasses();
  const platform::WindowClass* found = findWindowClass(lpszClass);
  // A null output pointer is reported with the same error as an unknown class.
  if (found == nullptr || lpwcx == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return FALSE;
  }
  *lpwcx = {sizeof(WNDCLASSEXA),
            found->style,
            found->procedure,
            0,
            0,
            found->instance,
            found->icon,
            found->cursor,
            found->background,
            nullptr,
            found->name.c_str(),
            found->smallIcon};
  // lpszClassName points into the registry record, so it stays valid only while the class stays
  // registered.
  return TRUE;
}
