// The suite on our layer: its input is the calls a host makes when the user acts.
#include "suite_host.h"

#include "platform/hosts/input.h"

bool runningOnWine() {
  return false;
}

void pressKey(BYTE virtualKey) {
  platform::pressKey(virtualKey);
}

void releaseKey(BYTE virtualKey) {
  platform::releaseKey(virtualKey);
}

void pressMouseButton(POINT screen) {
  platform::pressMouseButton(screen);
}

void releaseMouseButton(POINT screen) {
  platform::releaseMouseButton(screen);
}
