// While child programs run, the signals that end a program from outside
// (endingSignals) and SIGPIPE (a reader of the caller's progress lines gone)
// are caught instead: each is passed on to every child registered, and when the
// last guard goes (after what was declared below it, a scratch directory say,
// is gone) the program ends as the signal would have ended it. Guards may be
// held at once by several threads, each with a child of its own, and one held
// around them all keeps the program from ending until they have finished. A
// signal that was ignored when the program started (as under nohup) stays
// ignored. SIGCHLD has its default action meanwhile, since an inherited
// "ignore" would let the kernel reap a child before it is waited for.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <optional>

#include "platform/processes/ending_signals.h"

namespace qz {

class SignalForwarding {
 public:
  SignalForwarding();
  // The last guard restores the actions there were; then, if a signal came,
  // ends the program by it with its default action.
  ~SignalForwarding();
  SignalForwarding(const SignalForwarding&) = delete;
  SignalForwarding& operator=(const SignalForwarding&) = delete;

  // Signals now go on to child too; one that came before goes on at once.
  void forwardTo(pid_t child);
  // The child has ended (it is waited for, but not yet reaped).
  void stopForwarding();
  bool caught() const;

  static constexpr std::array<int, endingSignals.size() + 1> forwarded = {endingSignals[0], endingSignals[1],
                                                                          endingSignals[2], SIGPIPE};

 private:
  std::optional<std::size_t> slot_;  // of the child, among those signals go on to
};

}  // namespace qz
