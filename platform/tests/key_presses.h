#pragma once

// Keys as the host reports them, delivered through the queue as a message loop does.
#include <vector>

#include <windows.h>

#include "platform/hosts/input.h"

// Delivers everything posted so far, translating key presses as a message loop does.
inline void pumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Presses the keys in order and releases them in reverse, each event delivered before the next.
inline void pressKeysOneByOne(const std::vector<BYTE>& keys) {
  for (BYTE key : keys) {
    platform::pressKey(key);
    pumpMessages();
  }
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    platform::releaseKey(*key);
    pumpMessages();
  }
}

// The same presses and releases, all queued before any is delivered.
inline void pressKeysThenDeliver(const std::vector<BYTE>& keys) {
  for (BYTE key : keys) platform::pressKey(key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) platform::releaseKey(*key);
  pumpMessages();
}
