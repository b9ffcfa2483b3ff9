// Times whole processes side by side. Every round runs each command once, in a
// freshly shuffled order, so that slow drifts of the machine (clock speed, caches,
// other load) fall on all commands alike; the per-round ratios pair each command
// with the reference run in the same round. Prints the median wall time, its
// quartiles, the median CPU time and peak resident memory of each command.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* usageText =
    "usage: run_paired [--rounds N] [--warmup N] [--raw FILE] [--ratio-to NAME]... COMMANDS\n"
    "COMMANDS holds one command a line: NAME<TAB>PROGRAM<TAB>ARGUMENT...";
// A fixed seed gives the same sequence of orders whenever the number of commands is the same.
constexpr unsigned shuffleSeed = 12345;

// The name is only a label for the output and for --ratio-to; argv[0] is the program to start.
struct Command {
  std::string name;
  std::vector<std::string> argv;
};

struct Sample {
  double wallMs = 0;
  double cpuMs = 0;
  double maxRssMiB = 0;
};

struct Settings {
  int rounds = 20;
  int warmup = 1;
  std::string rawFile;
  std::vector<std::string> ratioTo;
  std::string commandsFile;
};

// A type of its own lets main answer wrong usage with the usage text and status 2, and other
// failures with status 1.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Settings parseSettings(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Moves i on to the value, so the loop does not read it again as an argument: with --rounds at
    // 1, the value is taken at 2 and the loop goes on at 3.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError(argument + " needs a value");
      return argv[++i];
    };
    if (argument == "--rounds") {
      settings.rounds = std::stoi(value());
    } else if (argument == "--warmup") {
      settings.warmup = std::stoi(value());
    } else if (argument == "--raw") {
      settings.rawFile = value();
    } else if (argument == "--ratio-to") {
      settings.ratioTo.push_back(value());
    } else if (settings.commandsFile.empty() && !argument.starts_with("--")) {
      settings.commandsFile = argument;
    } else {
      throw UsageError("unexpected argument: " + argument);
    }
  }
  if (settings.commandsFile.empty() || settings.rounds < 1 || settings.warmup < 0) throw UsageError("bad arguments");
  return settings;
}

std::vector<Command> readCommands(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<Command> commands;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    Command command;
    std::getline(fields, command.name, '\t');
    // Two tabs in a row give an empty argument, but a tab at the end of the line adds none.
    for (std::string field; std::getline(fields, field, '\t');) command.argv.push_back(field);
    if (command.argv.empty()) throw std::runtime_error("no program on the line of " + command.name);
    commands.push_back(std::move(command));
  }
  if (commands.empty()) throw std::runtime_error("no commands in " + path);
  return commands;
}

double nowMs() {
  timespec t{};
  // The monotonic clock does not jump when the system time is set, so differences between two
  // readings hold.
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double toMs(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

// Runs one command with its standard streams on /dev/null and waits for it.
Sample runOnce(const Command& command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
  std::vector<char*> argv;
  // The pointers lead into the strings of the command, which outlive the call; the spawn interface
  // wants them without const.
  for (const std::string& argument : command.argv) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The clock starts after the preparations, so the time covers starting the process, its run and
  // the wait for its end.
  const double start = nowMs();
  pid_t pid = 0;
  const int spawnError = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawnError != 0) throw std::runtime_error(command.name + ": cannot start " + std::strerror(spawnError));
  int status = 0;
  rusage usage{};
  // wait4 reports the resources of this one child, where getrusage would give a peak over all
  // children so far. A wait broken by a signal is taken up again.
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::runtime_error(command.name + ": wait failed");
  }
  const double end = nowMs();
  // One failing command ends the whole benchmark through this exception, before a table is
  // printed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(command.name + ": exited with status " + std::to_string(status));
  }
  // Linux gives ru_maxrss in KiB, hence the division.
  return Sample{end - start, toMs(usage.ru_utime) + toMs(usage.ru_stime),
                static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The value below which the given fraction of the values lie, interpolated.
double quantile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  // For 10, 20, 30, 40 and the fraction 0.25 the position is 0.75, which gives 10 + 10 * 0.75 =
  // 17.5. There must be at least one value, or size() - 1 wraps round; parseSettings sees to that
  // by refusing fewer than one round.
  const double position = fraction * static_cast<double>(values.size() - 1);
  const std::size_t below = static_cast<std::size_t>(position);
  // Keeps the upper neighbour inside the list for a single value or the fraction 1.
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (position - static_cast<double>(below));
}

// samples[c][r] is command c in round r.
using SampleTable = std::vector<std::vector<Sample>>;

SampleTable runRounds(const std::vector<Command>& commands, const Settings& settings) {
  SampleTable samples(commands.size());
  std::vector<std::size_t> order(commands.size());
  for (std::size_t c = 0; c < order.size(); ++c) order[c] = c;
  std::mt19937 random(shuffleSeed);
  // Warm-up rounds have negative numbers: with 1 warm-up and 20 rounds, it counts from -1 to 19,
  // and each command runs 21 times with 20 samples kept.
  for (int round = -settings.warmup; round < settings.rounds; ++round) {
    std::shuffle(order.begin(), order.end(), random);
    for (const std::size_t c : order) {
      const Sample sample = runOnce(commands[c]);
      // Storing by command, not by place in the shuffled order, keeps index r the same round for
      // every command, which pairedRatio relies on.
      if (round >= 0) samples[c].push_back(sample);
    }
  }
  return samples;
}

// If two commands share a name, the first one is found.
std::size_t indexOf(const std::vector<Command>& commands, const std::string& name) {
  for (std::size_t c = 0; c < commands.size(); ++c) {
    if (commands[c].name == name) return c;
  }
  throw UsageError("no command named " + name);
}

std::vector<double> column(const std::vector<Sample>& samples, double Sample::*field) {
  std::vector<double> values;
  for (const Sample& sample : samples) values.push_back(sample.*field);
  return values;
}

// The median of the ratios, not the ratio of the medians: times of 10 and 30 against 5 and 10 give
// 2 and 3, so 2.5. Both lists must cover the same rounds.
double pairedRatio(const std::vector<Sample>& samples, const std::vector<Sample>& reference) {
  std::vector<double> ratios;
  for (std::size_t r = 0; r < samples.size(); ++r) ratios.push_back(samples[r].wallMs / reference[r].wallMs);
  return quantile(ratios, 0.5);
}

void printTable(const std::vector<Command>& commands, const SampleTable& samples, const Settings& settings) {
  std::vector<std::size_t> references;
  for (const std::string& name : settings.ratioTo) references.push_back(indexOf(commands, name));
  std::printf("%-24s %10s %9s %9s %9s %8s", "command", "median_ms", "q1_ms", "q3_ms", "cpu_ms", "rss_MiB");
  for (const std::string& name : settings.ratioTo) std::printf("  x_%s", name.c_str());
  std::printf("\n");
  for (std::size_t c = 0; c < commands.size(); ++c) {
    const std::vector<double> wall = column(samples[c], &Sample::wallMs);
    std::printf("%-24s %10.3f %9.3f %9.3f %9.3f %8.1f", commands[c].name.c_str(), quantile(wall, 0.5),
                quantile(wall, 0.25), quantile(wall, 0.75), quantile(column(samples[c], &Sample::cpuMs), 0.5),
                quantile(column(samples[c], &Sample::maxRssMiB), 0.5));
    for (std::size_t i = 0; i < references.size(); ++i) {
      // The heading of this column is two spaces, "x_" and the name, four characters more than the
      // name, so the figures line up under its end.
      const int width = static_cast<int>(settings.ratioTo[i].size()) + 4;
      std::printf("%*.2f", width, pairedRatio(samples[c], samples[references[i]]));
    }
    std::printf("\n");
  }
}

void writeRaw(const std::vector<Command>& commands, const SampleTable& samples, const std::string& path) {
  std::ofstream out(path);
  out << "round\tcommand\twall_ms\tcpu_ms\tmax_rss_mib\n";
  for (std::size_t c = 0; c < commands.size(); ++c) {
    for (std::size_t r = 0; r < samples[c].size(); ++r) {
      const Sample& s = samples[c][r];
      // Rounds are numbered from 1 without the warm-ups. Rows are grouped by command, so they do
      // not show the order of the runs.
      out << r + 1 << '\t' << commands[c].name << '\t' << s.wallMs << '\t' << s.cpuMs << '\t' << s.maxRssMiB << '\n';
    }
  }
  // A failed stream ignores further output and stays failed, so this one check also catches a file
  // that could not be opened.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Settings settings = parseSettings(argc, argv);
    const std::vector<Command> commands = readCommands(settings.commandsFile);
    // The result is not needed here: a wrong --ratio-to name is thus refused before the long
    // measurement instead of after it.
    for (const std::string& name : settings.ratioTo) indexOf(commands, name);
    const SampleTable samples = runRounds(commands, settings);
    // The table comes first, so the results are still shown if the raw file cannot be written.
    printTable(commands, samples, settings);
    if (!settings.rawFile.empty()) writeRaw(commands, samples, settings.rawFile);
    return 0;
  } catch (const UsageError& e) {
    std::cerr << "run_paired: " << e.what() << '\n' << usageText << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "run_paired: " << e.what() << '\n';
    return 1;
  }
}
