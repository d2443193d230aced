#pragma once

#include <windows.h>

struct NativeControl;

// The radio buttons: native BS_AUTORADIOBUTTON controls, which check themselves and uncheck
// their siblings when clicked. A click becomes the clicked event, and so does moving among them
// with the arrow keys.

// Takes over the button's focus changes, during which a click it reports raises nothing.
void attachRadioButton(NativeControl& button);
// A notification of the button routed from its parent: BN_CLICKED raises clicked, except while
// the button is taking or losing the focus.
void radioButtonNotified(const NativeControl& button, WORD code);
// An arrow key on the focused button: the button `step` places after (1) or before (-1) it
// among the focusable radio buttons of its parent, wrapping around, is checked, its clicked
// event runs to completion, and then it takes the focus. Always consumes the key.
bool moveAmongRadioButtons(const NativeControl& focused, int step);
