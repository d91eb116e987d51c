/*
 * Starts a program, waits for its end and returns its exit code with all that it wrote. Both
 * output streams go to files in a temporary folder, so a child that writes a lot cannot block on a
 * full pipe. `RunProgram` only builds the command line and leaves the rest to `RunCommand`.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>
#include <system_error>
#include <utility>

#include "tests/support/temporary_folder.h"

namespace Testing {

ProcessResult RunCommand(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // The pointers lead into the strings of `command`, which must not change until the child has
  // started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::vector<char*> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string_view(*variable).starts_with("ASAN_OPTIONS=")) environment.push_back(*variable);
  }
  environment.push_back(nullptr);

  const TemporaryFolder folder;
  const auto output = folder / "output";
  const auto errors = folder / "errors";
  posix_spawn_file_actions_t redirections;
  posix_spawn_file_actions_init(&redirections);
  posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&redirections, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&redirections);
  // `posix_spawnp` returns its error number instead of setting `errno`.
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);

  int status = 0;
  waitpid(child, &status, 0);
  // An exit with 3 gives 3, and an end by signal 11 gives -11.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), ReadFile(output), ReadFile(errors)};
}

ProcessResult RunProgram(const std::string& name, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), BUILD_DIR "/bin/" + name);
  // Inserted last so that it comes first, with the program as its argument.
  if (!std::string_view(EMULATOR).empty()) arguments.insert(arguments.begin(), EMULATOR);
  return RunCommand(std::move(arguments));
}

}  // namespace Testing
