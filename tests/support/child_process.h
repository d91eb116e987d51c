#pragma once

#include <string>
#include <vector>

namespace Testing {

struct ProcessResult {
  /// Negative when a signal ended the process: the signal's number, negated.
  int exitCode;
  std::string output;
  std::string errors;
};

/// Runs a command from the search path to its end, with an empty environment but for the sanitizers' options.
ProcessResult RunCommand(std::vector<std::string> command);

/// The same for one of the programs that this build made, which may need an emulator.
ProcessResult RunProgram(const std::string& name, std::vector<std::string> arguments);

}  // namespace Testing
