#include "necdata/nec2c_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "necdata/nec2c_progress.h"
#include "platform/files/file_output.h"
#include "platform/processes/signal_forwarding.h"

extern char** environ;

namespace qz::nec {
namespace {

namespace fs = std::filesystem;

// How often a long run says that it is still running, and how often the wait
// looks whether nec2c has ended.
constexpr std::chrono::seconds progressInterval{5};
constexpr std::chrono::milliseconds pollInterval{10};
constexpr std::chrono::milliseconds watchInterval{100};
constexpr std::streamoff reasonTailBytes = 64 * 1024;

// The end of a file that nec2c wrote, where its reason for stopping is.
std::string tailOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  in.seekg(std::max<std::streamoff>(0, size - reasonTailBytes));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string lastLine(const std::string& text) {
  std::istringstream in(text);
  std::string line, last;
  while (std::getline(in, line)) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos) last = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
  }
  return last;
}

// Where scratch folders go: the folder of TMPDIR (or of TMP, TEMP, TEMPDIR), else /tmp.
fs::path scratchBase() {
  for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return value;
  }
  return "/tmp";
}

// A scratch directory that is removed with everything in it.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& caller) {
    const fs::path base = scratchBase();
    std::string pattern = (base / (caller + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw ConversionError("cannot make a scratch folder in " + base.string() + ": " + std::strerror(errno));
    }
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

// The three files of a run, all in the scratch directory.
struct RunFiles {
  fs::path deck;
  fs::path output;
  fs::path messages;
};

void writeDeck(const RunFiles& files, const std::string& deck) {
  const int fd = ::open(files.deck.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  int error = fd < 0 ? errno : writeAll(fd, deck.data(), deck.size());
  if (fd >= 0 && ::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    throw ConversionError("cannot write the deck into the scratch folder " + files.deck.parent_path().string() + ": " +
                          std::strerror(error));
  }
}

pid_t startNec2c(const std::string& program, const RunFiles& files) {
  const std::string inputArgument = "-i" + files.deck.string();
  const std::string outputArgument = "-o" + files.output.string();
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(inputArgument.c_str()),
                             const_cast<char*>(outputArgument.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, files.messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // A process group of its own: a signal to the caller's group (Ctrl-C in a
  // terminal) reaches nec2c only as the caller passes it on, so that one the
  // caller ignores (as under nohup) leaves nec2c running too, whatever
  // handlers nec2c installs itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == ENOENT) {
    throw ConversionError(program +
                          " is not installed; it comes with the Debian package nec2c (apt-get install nec2c)");
  }
  if (spawned != 0) throw ConversionError("cannot start " + program + ": " + std::strerror(spawned));
  return pid;
}

// nec2c prints NaN where a deck leaves nothing to compute with; it then runs
// without end, or writes patterns of no numbers.
ConversionError notANumber(const std::string& program, const std::string& line) {
  return ConversionError(program + " computed NaN (not a number) and was stopped: " + line);
}

// nec2c while it runs: left on a failure of the wait itself, it is killed and
// reaped, so that nothing goes on writing into a removed scratch directory.
class RunningChild {
 public:
  explicit RunningChild(pid_t pid) : pid_(pid) {}
  ~RunningChild() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
  }
  RunningChild(const RunningChild&) = delete;
  RunningChild& operator=(const RunningChild&) = delete;
  pid_t pid() const { return pid_; }
  void reaped() { pid_ = 0; }

 private:
  pid_t pid_;
};

void pause(std::chrono::nanoseconds length) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(length);
  const timespec request{static_cast<std::time_t>(seconds.count()), static_cast<long>((length - seconds).count())};
  ::nanosleep(&request, nullptr);  // a signal cuts it short, which is as good
}

// Waits until nec2c has ended, saying every progressInterval that it still runs.
// It is waited for without reaping, so that no signal goes to a reused process
// number; then forwarding stops and the status is taken. Without signals (one
// run of several), the caller watches for them.
int waitForNec2c(RunningChild& child, const RunFiles& files, const Nec2cRun& run, SignalForwarding* signals) {
  const auto stopForwarding = [signals] {
    if (signals != nullptr) signals->stopForwarding();
  };
  const pid_t pid = child.pid();
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point nextLook = start + watchInterval;
  Clock::time_point nextReport = start + progressInterval;
  Nec2cProgress progress(files.output);
  for (;;) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 && errno != EINTR) {
      throw ConversionError("lost track of " + run.program);
    }
    if (info.si_pid == pid) break;
    const Clock::time_point now = Clock::now();
    if (now >= nextLook) {
      progress.look();
      nextLook = now + watchInterval;
      if (progress.notANumber()) {
        stopForwarding();
        throw notANumber(run.program, *progress.notANumber());
      }
    }
    if (run.watch) {
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
      if (!run.watch(progress, static_cast<long>(elapsed))) throw RunCancelled();
    } else if (now >= nextReport) {
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - start).count();
      (run.progress ? *run.progress : std::cerr)
          << run.caller << ": " << progressLine(seconds, progress, run.frequencyCount) << std::endl;
      nextReport = now + progressInterval;
    }
    pause(pollInterval);
  }
  stopForwarding();
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw ConversionError("lost track of " + run.program);
  }
  child.reaped();
  // What came after the last look, as the run ended.
  progress.look();
  if (progress.notANumber() && !(signals != nullptr && signals->caught()))
    throw notANumber(run.program, *progress.notANumber());
  return status;
}

// nec2c catches the signals of a fault itself, says so on its standard output
// ("nec2c: segmentation fault") and exits with the signal's number.
bool crashSignal(int number) {
  return number == SIGSEGV || number == SIGFPE || number == SIGABRT || number == SIGBUS || number == SIGILL;
}

void checkStatus(int status, const std::string& program, const RunFiles& files) {
  if (WIFSIGNALED(status)) {
    const int signalNumber = WTERMSIG(status);
    const char* name = sigabbrev_np(signalNumber);
    const std::string signalName = name ? "SIG" + std::string(name) : std::to_string(signalNumber);
    throw ConversionError(program + " was killed by signal " + signalName + " (" + strsignal(signalNumber) + ")");
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  const std::string said = lastLine(tailOf(files.messages));
  if (WIFEXITED(status) && crashSignal(WEXITSTATUS(status)) && !said.empty()) {
    // Its words after its name: "segmentation fault".
    const std::size_t nameEnd = said.find(": ");
    const bool named = nameEnd != std::string::npos && said.find(' ') > nameEnd;
    throw ConversionError(program + " crashed (" + (named ? said.substr(nameEnd + 2) : said) + ")");
  }
  std::string reason = lastLine(tailOf(files.output));
  if (!said.empty()) reason = reason.empty() ? said : reason + " (" + said + ")";
  if (reason.empty()) reason = "no reason given";
  throw ConversionError(program + " rejected the deck: " + reason);
}

// Why nec2c's output stops short, where the scratch folder tells: a file system
// without room (for blocks or files), or a file size limit that the output has
// reached; empty when neither.
std::string cutShortCause(const RunFiles& files) {
  constexpr unsigned long long nearlyFullBytes = 64 * 1024;
  struct statvfs room {};
  if (::statvfs(files.output.parent_path().c_str(), &room) == 0) {
    const unsigned long long freeBlocks = ::geteuid() == 0 ? room.f_bfree : room.f_bavail;
    const unsigned long long freeFiles = ::geteuid() == 0 ? room.f_ffree : room.f_favail;
    if (freeBlocks * room.f_frsize < nearlyFullBytes || (room.f_files > 0 && freeFiles == 0)) {
      return std::strerror(ENOSPC);
    }
  }
  struct rlimit limit {};
  std::error_code error;
  const std::uintmax_t size = fs::file_size(files.output, error);
  if (!error && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      size + nearlyFullBytes > limit.rlim_cur) {
    return std::strerror(EFBIG);
  }
  return {};
}

// An output that ends before nec2c's closing line is no result, whatever nec2c's
// status: its last table may be cut anywhere.
void checkComplete(const NecOutput& output, const std::string& program, const RunFiles& files) {
  if (output.complete) return;
  if (const std::string cause = cutShortCause(files); !cause.empty()) {
    throw ConversionError("the output of " + program + " was cut short: " + cause + " in the scratch folder " +
                          files.output.parent_path().string());
  }
  std::string reason = "the output of " + program + " ends before its closing line (TOTAL RUN TIME)";
  if (const std::string said = lastLine(tailOf(files.messages)); !said.empty()) reason += " (" + said + ")";
  throw ConversionError(reason);
}

// The run, its signals forwarded to nec2c when given.
NecOutput runInScratch(const std::string& deck, const Nec2cRun& run, SignalForwarding* signals) {
  ScratchDirectory scratch(run.caller);
  const RunFiles files{scratch.path() / "deck.nec", scratch.path() / "deck.out", scratch.path() / "messages.txt"};
  writeDeck(files, deck);
  const auto interrupted = [signals] { return signals != nullptr && signals->caught(); };
  if (interrupted()) throw ConversionError("interrupted");
  RunningChild child(startNec2c(run.program, files));
  if (signals != nullptr) signals->forwardTo(child.pid());
  const int status = waitForNec2c(child, files, run, signals);
  if (interrupted()) throw ConversionError("interrupted");
  checkStatus(status, run.program, files);
  NecOutput output = readNecOutputFile(files.output.string(), "the output of " + run.program);
  checkComplete(output, run.program, files);
  return output;
}

}  // namespace

NecOutput runNec2c(const std::string& deck, const Nec2cRun& run) {
  // Declared first, so that it ends the program by a caught signal only after
  // the scratch directory has been removed.
  SignalForwarding signals;
  return runInScratch(deck, run, &signals);
}

NecOutput runNec2cOfSeveral(const std::string& deck, const Nec2cRun& run) { return runInScratch(deck, run, nullptr); }

}  // namespace qz::nec
