/*
 * Extends the in-memory window model so that each overridden write records a line before deferring
 * to the base, and an event observer records each raised event. Because the base raises
 * textChanged from inside setText, an event's line follows the setText line that caused it and
 * precedes any writes its handler makes. Tests compare journal against expected sequences.
 */
#pragma once

#include <string>
#include <vector>

#include "charset/gbk_literal.h"
#include "logic/memory_window_model.h"

// The in-memory window that also writes down, in order, every event and every change the
// handlers make, so tests can see how the nested events interleave.
class JournalingModel : public MemoryWindowModel {
 public:
  JournalingModel() {
    setEventObserver([this](UnitNumber source, EventKind event) {
      // Indexed by the enum's integer value, so this order has to match EventKind's: created,
      // clicked, textChanged.
      static constexpr const char* kNames[] = {"created", "clicked", "textChanged"};
      journal.push_back(std::string("event ") + kNames[static_cast<int>(event)] + " " +
                        nameOf(source));
    });
  }

  void setText(UnitNumber control, TextView text) override {
    // Recorded before the base call, so the setText line comes ahead of the textChanged event the
    // base raises.
    journal.push_back("setText " + nameOf(control) + " \"" + std::string(text) + "\"");
    MemoryWindowModel::setText(control, text);
  }
  void setDisabled(UnitNumber control, bool disabled) override {
    journal.push_back("setDisabled " + nameOf(control) + (disabled ? " true" : " false"));
    MemoryWindowModel::setDisabled(control, disabled);
  }
  void setSelectionLength(UnitNumber editBox, std::size_t count) override {
    journal.push_back("setSelectionLength " + nameOf(editBox) + " " + std::to_string(count));
    MemoryWindowModel::setSelectionLength(editBox, count);
  }
  int showMessageBox(TextView text, unsigned style, TextView title, UnitNumber owner) override {
    // Also records the label's text at the moment the box appears, so a test can tell whether the
    // label was set before or after the box was shown.
    journal.push_back("showMessageBox \"" + std::string(text) + "\" " + std::to_string(style) +
                      " \"" + std::string(title) + "\" " + nameOf(owner) + " while label \"" +
                      getText(unit_numbers::标签_计算结果) + "\"");
    return MemoryWindowModel::showMessageBox(text, style, title, owner);
  }

  static std::string nameOf(UnitNumber unit) {
    switch (unit) {
      case unit_numbers::MainWindow:
        return "MainWindow";
      case unit_numbers::单选框1:
        return gbkText<"单选框1">;
      case unit_numbers::单选框2:
        return gbkText<"单选框2">;
      case unit_numbers::编辑框_浓度1:
        return gbkText<"编辑框_浓度1">;
      case unit_numbers::编辑框_体积1:
        return gbkText<"编辑框_体积1">;
      case unit_numbers::编辑框_体积2:
        return gbkText<"编辑框_体积2">;
      case unit_numbers::标签_计算结果:
        return gbkText<"标签_计算结果">;
      default:
        // A unit without a name appears as its number.
        return std::to_string(unit);
    }
  }

  std::vector<std::string> journal;
};
