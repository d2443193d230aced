#include "tools/calc/calculator_cli.h"

#include <optional>
#include <string>

#include "charset/gbk_text.h"
#include "charset/message_text.h"
#include "logic/concentration_check.h"
#include "logic/memory_window_model.h"
#include "logic/text_to_float.h"
#include "tools/calc/contraction_line.h"

namespace {
constexpr char kProgram[] = "alcohol75-calc";

constexpr char kHelp[] =
    "Usage: alcohol75-calc [--method 1|2] [--volume TEXT] [--strength TEXT] [--contraction]\n"
    "\n"
    "Works out how to mix 75-degree alcohol with the window's own calculation.\n"
    "  --method 1      make a volume of 75-degree alcohol: how much strong alcohol (default)\n"
    "  --method 2      dilute a volume of strong alcohol: how much 75-degree alcohol and water\n"
    "  --volume TEXT   the method's volume in ml\n"
    "  --strength TEXT the strong alcohol's strength in degrees (75 to 100)\n"
    "  --contraction   add the water that really gives 75 % (see below)\n"
    "  --help          show this text\n"
    "\n"
    "The method is chosen first, then the volume box gets its TEXT, then the strength box.\n"
    "Each TEXT is used as given: it is put into its box whole, in one change, and the result\n"
    "is worked out from it. Nothing is typed key by key, so the result can differ from what\n"
    "the window shows after the same characters are typed there:\n"
    "  - the window's boxes take only digits, '-' and '.' from the keyboard (\"1e3\" or\n"
    "    full-width digits can only be pasted); here every character counts;\n"
    "  - the window's strength box holds at most 4 characters, typed or pasted (\"100.5\"\n"
    "    becomes \"100.\", and 750 ml); here the whole text counts, and 100.5 is too strong;\n"
    "  - the window works out a result after every key, so a too-strong beginning (the\n"
    "    \"150\" of \"150.5\") is replaced by 95 before the rest is typed; here only the\n"
    "    whole text is checked.\n"
    "\n"
    "Prints the result line. A strength above 100 also prints the error box on standard\n"
    "error and is replaced by 95, as in the window.\n"
    "\n"
    "Ethanol and water shrink when mixed, so the window's \"the rest is water\" falls short:\n"
    "its 133.33 ml of water for 500 ml of 95 % make about 620 ml of 76.6 %.\n"
    "--contraction adds a line with the water worked out from the densities of the\n"
    "mixtures, in ml and in g, and the volume obtained, at 20 degrees Celsius (none for a\n"
    "refused strength): 147.34 ml (147.08 g) of water for the 500 ml make 633.33 ml of 75 %.\n"
    "Exit status: 0 strength accepted, 1 strength refused, 2 usage error, 3 the output could\n"
    "not be written.\n";

struct Request {
  int method = 1;
  std::optional<Text> volume;
  std::optional<Text> strength;
  bool help = false;
  bool contraction = false;
};

struct UsageError {
  std::string message;
};

// Splits "--name=value" or takes the value from the next argument. An option after the name
// means its value was left out ("--volume --method 2"); a value that starts with "--" can still
// be given as "--volume=--5".
std::optional<std::string_view> takeValue(std::span<const std::string_view> args, std::size_t& i,
                                          std::string_view inlineValue, bool hasInline) {
  if (hasInline) return inlineValue;
  if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return std::nullopt;
  return args[++i];
}

std::optional<UsageError> parse(std::span<const std::string_view> args, Request& request) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const bool hasInline = equals != std::string_view::npos;
    if (name == "--help" || name == "-h") {
      if (hasInline) return UsageError{std::string(name) + " takes no value"};
      request.help = true;
      continue;
    }
    if (name == "--contraction") {
      if (hasInline) return UsageError{"--contraction takes no value"};
      request.contraction = true;
      continue;
    }
    if (name != "--method" && name != "--volume" && name != "--strength") {
      return UsageError{"unknown argument " + charset::quotedForMessage(name) + " (try --help)"};
    }
    const auto value = takeValue(args, i, hasInline ? arg.substr(equals + 1) : "", hasInline);
    if (!value) return UsageError{std::string(name) + " needs a value"};
    if (name == "--method") {
      if (*value != "1" && *value != "2") return UsageError{"--method must be 1 or 2"};
      request.method = *value == "1" ? 1 : 2;
      continue;
    }
    std::optional<Text> gbk = charset::utf8ToGbk(*value, charset::kRefuseBadText);
    if (!gbk) return UsageError{std::string(name) + " is not UTF-8 text that GBK can write"};
    (name == "--volume" ? request.volume : request.strength) = std::move(gbk);
  }
  return std::nullopt;
}

// A result that could not be written (a full disk, a closed output) is a failure, not a success.
int checkWritten(std::ostream& out, std::ostream& err, int status) {
  if (out.flush()) return status;
  err << kProgram << ": cannot write to standard output\n";
  return kOutputError;
}

UnitNumber volumeBox(int method) {
  return method == 1 ? unit_numbers::编辑框_体积2 : unit_numbers::编辑框_体积1;
}

bool wasRefused(const MemoryWindowModel& model, std::size_t boxesBefore) {
  return model.messageBoxes().size() > boxesBefore ||
         model.control(unit_numbers::标签_计算结果)->text == CONCENTRATION_ERROR_TEXT;
}
}  // namespace

int runCalculatorCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  Request request;
  if (const auto error = parse(args, request)) {
    err << kProgram << ": " << error->message << '\n';
    return kUsageError;
  }
  if (request.help) {
    out << kHelp;
    return checkWritten(out, err, kStrengthAccepted);
  }
  MemoryWindowModel model;
  model.create();
  if (request.method == 2) model.click(unit_numbers::单选框2);
  if (request.volume) {
    model.edit(volumeBox(request.method), *request.volume);
  }
  bool refused = false;
  if (request.strength) {
    const std::size_t boxesBefore = model.messageBoxes().size();
    model.edit(unit_numbers::编辑框_浓度1, *request.strength);
    refused = wasRefused(model, boxesBefore);
  }
  out << charset::gbkToUtf8(model.getText(unit_numbers::标签_计算结果),
                            charset::kReplaceWithReplacementCharacter)
      << '\n';
  // Worked out from the numbers the window used, as its boxes hold them now.
  if (request.contraction && !refused) {
    out << contractionLine(request.method, textToFloat(model.getText(volumeBox(request.method))),
                           textToFloat(model.getText(unit_numbers::编辑框_浓度1)))
        << '\n';
  }
  for (const MessageBoxRequest& box : model.messageBoxes()) {
    err << charset::gbkToUtf8(box.title, charset::kReplaceWithReplacementCharacter) << ' '
        << charset::gbkToUtf8(box.text, charset::kReplaceWithReplacementCharacter) << '\n';
  }
  return checkWritten(out, err, refused ? kStrengthRefused : kStrengthAccepted);
}
