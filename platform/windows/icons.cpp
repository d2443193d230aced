// Icons: loaded by name from the program's embedded resources, scaled to the asked size when
// first drawn or shown, and drawn with their alpha channel.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/hosts/host.h"
#include "platform/process/handle_table.h"
#include "platform/windows/window_class.h"
#include "platform/windows/window_tree.h"
#include "resources/embedded_resources.h"
#include "resources/icon_image.h"

namespace platform {
namespace {

struct Icon {
  int width = 0;
  int height = 0;
  // Where the pixels come from until they are made; scaling the program's large image takes a
  // few milliseconds that the window's first picture need not wait for.
  const EmbeddedResource* source = nullptr;
  std::vector<std::uint32_t> pixels;  // Straight-alpha 0xAARRGGBB, top row first.
  bool shared = false;
};

const std::vector<std::uint32_t>& pixelsOf(Icon& icon) {
  if (const EmbeddedResource* source = std::exchange(icon.source, nullptr)) {
    decodeIconImage(source->bytes, source->size, icon.width, icon.height, icon.pixels);
  }
  return icon.pixels;
}

HandleTable<Icon, HICON>& table() {
  static HandleTable<Icon, HICON> icons(0x40010);
  return icons;
}

HICON addIcon(std::unique_ptr<Icon> icon) {
  return table().add(std::move(icon));
}

Icon* findIcon(HICON handle) {
  return table().find(handle);
}

const EmbeddedResource* findResource(LPCSTR name) {
  if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
  for (const EmbeddedResource& resource : embeddedResources()) {
    if (std::strcmp(resource.name, name) == 0) return &resource;
  }
  return nullptr;
}

// The size of the icon file's first image, for a request of size 0 without LR_DEFAULTSIZE.
int firstImageSide(const EmbeddedResource& resource, int offset) {
  if (resource.size < 8) return 0;
  const int side = resource.bytes[6 + offset];
  return side == 0 ? 256 : side;
}

int requestedSide(int asked, UINT flags, int metric, const EmbeddedResource& resource, int offset) {
  if (asked != 0) return asked;
  return (flags & LR_DEFAULTSIZE) ? GetSystemMetrics(metric) : firstImageSide(resource, offset);
}

}  // namespace

std::optional<IconPicture> windowIconPicture(HWND topLevel) {
  const Window* window = findWindow(topLevel);
  if (window == nullptr) return std::nullopt;
  const HICON handle = window->bigIcon != nullptr ? window->bigIcon : window->windowClass->icon;
  Icon* icon = findIcon(handle);
  if (icon == nullptr || pixelsOf(*icon).empty()) return std::nullopt;
  return IconPicture{icon->width, icon->height, icon->pixels};
}

}  // namespace platform

HANDLE WINAPI LoadImageA(HINSTANCE, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad) {
  using namespace platform;
  const EmbeddedResource* resource = type == IMAGE_ICON ? findResource(name) : nullptr;
  if (resource == nullptr || cx < 0 || cy < 0) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  auto icon = std::make_unique<Icon>();
  icon->width = requestedSide(cx, fuLoad, SM_CXICON, *resource, 0);
  icon->height = requestedSide(cy, fuLoad, SM_CYICON, *resource, 1);
  icon->shared = (fuLoad & LR_SHARED) != 0;
  if (!canDecodeIconImage(resource->bytes, resource->size, icon->width, icon->height)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  icon->source = resource;
  return addIcon(std::move(icon));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
  // Pointer shapes are the host's business; the system arrow is a shared, empty image.
  static const HCURSOR arrow = [] {
    auto cursor = std::make_unique<platform::Icon>();
    cursor->shared = true;
    return platform::addIcon(std::move(cursor));
  }();
  if (hInstance != nullptr || lpCursorName != IDC_ARROW) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return arrow;
}

BOOL WINAPI DestroyIcon(HICON hIcon) {
  const platform::Icon* icon = platform::findIcon(hIcon);
  if (icon == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!icon->shared) platform::table().remove(hIcon);
  return TRUE;
}

BOOL WINAPI DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth, UINT,
                       HBRUSH, UINT diFlags) {
  platform::Icon* icon = platform::findIcon(hIcon);
  const platform::DeviceContext* dc = platform::findDeviceContext(hdc);
  if (icon == nullptr || dc == nullptr) return FALSE;
  const bool sizeMatches =
      (cxWidth == 0 || cxWidth == icon->width) && (cyWidth == 0 || cyWidth == icon->height);
  if (!sizeMatches || (diFlags & DI_IMAGE) == 0 || dc->surface == nullptr) return sizeMatches;
  const std::vector<std::uint32_t>& pixels = platform::pixelsOf(*icon);
  if (pixels.empty()) return TRUE;
  dc->surface->drawImage(dc->clip, dc->origin.x + xLeft, dc->origin.y + yTop, icon->width,
                         icon->height, pixels.data());
  return TRUE;
}
