#pragma once

struct NativeControl;

// The group boxes: native BS_GROUPBOX buttons that parent the controls inside them. Takes over
// the box's messages: its children's notifications and colour queries are routed like the
// window's, and its inside is filled with button face before it paints.
void attachGroupBox(NativeControl& box);
