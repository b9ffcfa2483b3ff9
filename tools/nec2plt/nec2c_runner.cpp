/*
 * Runs the nec2c program on a deck and returns the output file it wrote. Deck, output and messages
 * live in a scratch directory that goes away on return and on a throw alike, so results are read
 * into strings first. The child is started without a shell and waited for; a failed start or a bad
 * end becomes a ConversionError with the best reason that can be found.
 */
#include "tools/nec2plt/nec2c_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/nec2plt/nec_output.h"

extern char** environ;

namespace qz::nec {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, which the error path relies on when the
// program wrote no output.
std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string lastLine(const std::string& text) {
  std::istringstream in(text);
  std::string line, last;
  while (std::getline(in, line)) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    // Blank lines leave the earlier find in place, so trailing ones do not hide the message.
    if (first != std::string::npos) last = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
  }
  return last;
}

// A scratch directory that is removed with everything in it.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "nec2plt-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw ConversionError("cannot make a scratch directory");
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

std::string runNec2c(const std::string& deck, const std::string& program) {
  ScratchDirectory scratch;
  const fs::path input = scratch.path() / "deck.nec";
  const fs::path output = scratch.path() / "deck.out";
  const fs::path messages = scratch.path() / "messages.txt";
  {
    std::ofstream out(input, std::ios::binary);
    out << deck;
    if (!out) throw ConversionError("cannot write the deck for nec2c");
  }
  const std::string inputArgument = "-i" + input.string();
  const std::string outputArgument = "-o" + output.string();
  // These pointers borrow from the strings above, which must live until the spawn.
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(inputArgument.c_str()),
                             const_cast<char*>(outputArgument.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of stdout; the other way round, stderr would go to the caller's
  // stdout.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself and does not report through errno.
  if (spawned == ENOENT) {
    throw ConversionError(program + " is not installed; it comes with the Debian package nec2c (apt-get install nec2c)");
  }
  if (spawned != 0) throw ConversionError("cannot start " + program + ": " + std::strerror(spawned));
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR means trying again.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw ConversionError("lost track of " + program);
  }
  // The exit status has meaning only after a normal exit; death by a signal also counts as
  // failure.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string reason = lastLine(readWhole(output));
    const std::string said = lastLine(readWhole(messages));
    if (!said.empty()) reason = reason.empty() ? said : reason + " (" + said + ")";
    if (reason.empty()) reason = "no reason given";
    throw ConversionError(program + " rejected the deck: " + reason);
  }
  return readWhole(output);
}

}  // namespace qz::nec
