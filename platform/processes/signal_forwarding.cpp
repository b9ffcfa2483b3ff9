#include "platform/processes/signal_forwarding.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace qz {
namespace {

// Shared with the handler, which may only touch lock-free atomic objects.
volatile sig_atomic_t caughtSignal = 0;

// The children that signals go on to: a slot each, 0 when free. More than the
// processors of any machine QZVIEW runs its children on at once.
constexpr std::size_t childSlots = 1024;
std::array<std::atomic<pid_t>, childSlots> children{};
static_assert(std::atomic<pid_t>::is_always_lock_free);

extern "C" void forwardSignal(int signalNumber) {
  caughtSignal = signalNumber;
  for (const std::atomic<pid_t>& slot : children) {
    const pid_t child = slot.load();
    if (child > 0) ::kill(child, signalNumber);
  }
}

// The actions in force before the first guard, restored by the last.
struct InstalledActions {
  std::mutex mutex;
  int guards = 0;
  std::array<struct sigaction, SignalForwarding::forwarded.size()> previous{};
  std::array<bool, SignalForwarding::forwarded.size()> installed{};
  struct sigaction previousChild {};
  bool childActionSet = false;

  void install() {
    caughtSignal = 0;
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : SignalForwarding::forwarded) sigaddset(&action.sa_mask, signalNumber);
    action.sa_flags = SA_RESTART;
    struct sigaction childDefault {};
    childDefault.sa_handler = SIG_DFL;
    sigemptyset(&childDefault.sa_mask);
    childActionSet = ::sigaction(SIGCHLD, &childDefault, &previousChild) == 0;
    for (std::size_t i = 0; i < SignalForwarding::forwarded.size(); ++i) {
      installed[i] = false;
      const int signalNumber = SignalForwarding::forwarded[i];
      if (::sigaction(signalNumber, nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN) continue;
      installed[i] = ::sigaction(signalNumber, &action, nullptr) == 0;
    }
  }

  void restore() {
    for (std::size_t i = 0; i < SignalForwarding::forwarded.size(); ++i) {
      if (installed[i]) ::sigaction(SignalForwarding::forwarded[i], &previous[i], nullptr);
    }
    if (childActionSet) ::sigaction(SIGCHLD, &previousChild, nullptr);
  }
};

InstalledActions& installedActions() {
  static InstalledActions actions;
  return actions;
}

}  // namespace

SignalForwarding::SignalForwarding() {
  InstalledActions& actions = installedActions();
  const std::lock_guard<std::mutex> lock(actions.mutex);
  if (actions.guards++ == 0) actions.install();
}

SignalForwarding::~SignalForwarding() {
  stopForwarding();
  InstalledActions& actions = installedActions();
  const std::lock_guard<std::mutex> lock(actions.mutex);
  if (--actions.guards > 0) return;
  actions.restore();
  if (caughtSignal != 0) endBySignal(caughtSignal);
}

void SignalForwarding::forwardTo(pid_t child) {
  stopForwarding();
  for (std::size_t i = 0; i < childSlots; ++i) {
    pid_t free = 0;
    if (!children[i].compare_exchange_strong(free, child)) continue;
    slot_ = i;
    const int early = caughtSignal;
    if (early != 0) ::kill(child, early);
    return;
  }
  throw std::runtime_error("more child programs at once than signals can be passed on to");
}

void SignalForwarding::stopForwarding() {
  if (!slot_) return;
  children[*slot_].store(0);
  slot_.reset();
}

bool SignalForwarding::caught() const { return caughtSignal != 0; }

}  // namespace qz
