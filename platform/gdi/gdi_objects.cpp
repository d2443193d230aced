/*
 * Keeps brushes and fonts behind GDI handles in one handle table and answers GetStockObject,
 * GetSysColorBrush, CreateSolidBrush and DeleteObject from it. Stock objects and system-colour
 * brushes are made on first request, marked stock and cached in static maps, so each index keeps
 * one handle for the run. Created brushes belong to the table until DeleteObject removes them,
 * which returns FALSE while a device context still has the object selected.
 */
#include "platform/gdi/gdi_objects.h"

#include <memory>
#include <unordered_map>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"
#include "platform/process/handle_table.h"

namespace platform {
namespace {

HandleTable<GdiObject, HGDIOBJ>& table() {
  static HandleTable<GdiObject, HGDIOBJ> objects(0x20010);
  return objects;
}

HGDIOBJ addObject(GdiObject object) {
  // Copies the descriptor into a heap object that the table owns.
  return table().add(std::make_unique<GdiObject>(object));
}

HGDIOBJ stockBrush(COLORREF color, bool hollow = false) {
  return addObject({GdiObject::Kind::brush, color, hollow, true, nullptr});
}

HGDIOBJ stockObject(int index) {
  // Built once on the first call, so all seven stock objects come into being together however few
  // are asked for; an unknown index yields null.
  static const std::unordered_map<int, HGDIOBJ> objects = {
      {WHITE_BRUSH, stockBrush(RGB(255, 255, 255))},
      {LTGRAY_BRUSH, stockBrush(RGB(192, 192, 192))},
      {GRAY_BRUSH, stockBrush(RGB(128, 128, 128))},
      {DKGRAY_BRUSH, stockBrush(RGB(64, 64, 64))},
      {BLACK_BRUSH, stockBrush(RGB(0, 0, 0))},
      {NULL_BRUSH, stockBrush(0, true)},
      {DEFAULT_GUI_FONT,
       addObject({GdiObject::Kind::font, 0, false, true, &FontFace::defaultGuiFace()})},
  };
  const auto found = objects.find(index);
  return found == objects.end() ? nullptr : found->second;
}

HBRUSH sysColorBrush(int index) {
  static std::unordered_map<int, HGDIOBJ> brushes;
  // operator[] inserts a null entry for a new index, filled just below; GetSysColor is read only
  // then, so a later colour change does not reach an existing brush.
  auto& brush = brushes[index];
  if (brush == nullptr) brush = stockBrush(GetSysColor(index));
  return static_cast<HBRUSH>(brush);
}

}  // namespace

GdiObject* findGdiObject(HGDIOBJ handle) {
  return table().find(handle);
}

HFONT defaultGuiFont() {
  return static_cast<HFONT>(stockObject(DEFAULT_GUI_FONT));
}

FontFace& faceOf(HFONT font) {
  const GdiObject* object = findGdiObject(font);
  // Brush handles also fall back to the default face.
  if (object == nullptr || object->kind != GdiObject::Kind::font) {
    return FontFace::defaultGuiFace();
  }
  return *object->face;
}

}  // namespace platform

HGDIOBJ WINAPI GetStockObject(int i) {
  return platform::stockObject(i);
}

HBRUSH WINAPI GetSysColorBrush(int nIndex) {
  if (nIndex < COLOR_SCROLLBAR || nIndex > COLOR_MENUBAR) return nullptr;
  return platform::sysColorBrush(nIndex);
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  // Masks off the top byte of the COLORREF; stock stays false, so DeleteObject can free it.
  return static_cast<HBRUSH>(
      platform::addObject({platform::GdiObject::Kind::brush, color & 0xFFFFFF, false}));
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  platform::GdiObject* object = platform::findGdiObject(ho);
  if (object == nullptr) return FALSE;
  // Deleting a stock object reports success but keeps it.
  if (object->stock) return TRUE;
  if (platform::isSelectedInAnyDeviceContext(ho)) return FALSE;
  platform::table().remove(ho);
  return TRUE;
}
