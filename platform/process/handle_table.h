#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <windows.h>

namespace platform {

// The objects of one kind that the process reaches through handles: windows, device contexts,
// GDI objects, icons. Each kind numbers its handles from a base of its own in steps of four, so
// that a handle of one kind never names an object of another, and never reuses one, so that a
// stale handle finds nothing.
template <typename Object, typename Handle>
class HandleTable {
 public:
  explicit HandleTable(UINT_PTR firstHandle) : next_(firstHandle) {}

  // Keeps the object under the next handle.
  Handle add(std::unique_ptr<Object> object) {
    const UINT_PTR handle = next_;
    next_ += 4;
    objects_.emplace(handle, std::move(object));
    return reinterpret_cast<Handle>(handle);
  }

  // The object behind a handle, or null.
  Object* find(Handle handle) const {
    const auto found = objects_.find(reinterpret_cast<UINT_PTR>(handle));
    return found == objects_.end() ? nullptr : found->second.get();
  }

  void remove(Handle handle) { objects_.erase(reinterpret_cast<UINT_PTR>(handle)); }

  template <typename Predicate>
  bool any(Predicate predicate) const {
    return std::any_of(objects_.begin(), objects_.end(),
                       [&](const auto& entry) { return predicate(*entry.second); });
  }

 private:
  std::unordered_map<UINT_PTR, std::unique_ptr<Object>> objects_;
  UINT_PTR next_;
};

}  // namespace platform
