/*
 * Ranks the window's controls for the keyboard focus from their current style and enabled state,
 * each time it is asked, and steps through a ranked list with wrap-around. Only edit boxes and
 * radio buttons that have a layout entry and a tab stop are considered.
 */
#include "frontend/focus_order.h"

#include <algorithm>

namespace {

bool canTakeFocus(ControlKind kind) {
  return kind == ControlKind::editBox || kind == ControlKind::radioButton;
}

// The control's own visible flag counts, so the order is the same before the window is shown.
bool isFocusEligible(const NativeControl& control) {
  const FormUnit* unit = control.unit;
  const bool visible = (GetWindowLongA(control.handle, GWL_STYLE) & WS_VISIBLE) != 0;
  return unit != nullptr && unit->tabStop && canTakeFocus(unit->kind) && visible &&
         IsWindowEnabled(control.handle);
}

bool ranksBefore(const NativeControl* left, const NativeControl* right) {
  if (left->unit->tabOrder != right->unit->tabOrder) {
    return left->unit->tabOrder < right->unit->tabOrder;
  }
  // The unit is never null here, because only eligible controls reach the sort.
  return unitOrder(*left->unit) > unitOrder(*right->unit);
}

}  // namespace

std::vector<NativeControl*> rankedFocusOrder() {
  std::vector<NativeControl*> order;
  for (NativeControl& control : nativeControls().controls) {
    if (isFocusEligible(control)) order.push_back(&control);
  }
  // The classic algorithms: the C++ library of the WebAssembly build has no ranges algorithms.
  std::stable_sort(order.begin(), order.end(), ranksBefore);
  return order;
}

NativeControl* firstInFocusOrder() {
  const std::vector<NativeControl*> order = rankedFocusOrder();
  return order.empty() ? nullptr : order.front();
}

NativeControl* stepInFocusOrder(const std::vector<NativeControl*>& order, HWND from, int step) {
  const auto found = std::find_if(order.begin(), order.end(), [from](const NativeControl* control) {
    return control->handle == from;
  });
  if (found == order.end()) return nullptr;
  const auto count = std::ssize(order);
  // For example, with 4 controls, the found one at 0 and step -1: (0 + (-1 % 4) + 4) % 4 = 3, the
  // last. Taking step % count keeps steps beyond ±count in range. Count is at least 1, since
  // `from` was found.
  const auto position = ((found - order.begin()) + step % count + count) % count;
  return order[std::size_t(position)];
}
