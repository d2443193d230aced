#pragma once

#include <string>
#include <string_view>

// The state of the window as the script's `dump` prints it: the window, the focus, each radio
// button, edit box and the result label, and the message box; texts as quoted UTF-8.
std::string dumpWindowState();
// A GBK text as UTF-8 in double quotes, with \\, \", \r and \n escaped.
std::string quotedText(std::string_view gbk);
