#include "os/pending_temporary.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace pugnora {

namespace {

// The signals that end a program unless it catches them, apart from the
// faults of the program itself.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,
                                  SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};
constexpr int kSignalCount = static_cast<int>(sizeof kEndingSignals / sizeof kEndingSignals[0]);

// What the handler needs, set before it is installed: it may only remove
// the file and put the earlier action back.
struct Earlier {
  struct sigaction action {};
  bool replaced = false;
};
Earlier earlier[kSignalCount];
std::atomic<const char*> pendingPath{nullptr};

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  return set;
}

extern "C" void RemovePendingAndRaise(int sig) {
  const int savedErrno = errno;
  if (const char* path = pendingPath.load()) unlink(path);
  for (int k = 0; k < kSignalCount; ++k) {
    if (kEndingSignals[k] == sig) sigaction(sig, &earlier[k].action, nullptr);
  }
  // Held until this handler returns, the signal then meets its earlier
  // action.
  raise(sig);
  errno = savedErrno;
}

}  // namespace

PendingTemporary::PendingTemporary() {
  struct sigaction action {};
  action.sa_handler = RemovePendingAndRaise;
  action.sa_mask = EndingSignals();
  for (int k = 0; k < kSignalCount; ++k) {
    Earlier& e = earlier[k];
    sigaction(kEndingSignals[k], nullptr, &e.action);
    e.replaced = e.action.sa_handler != SIG_IGN;
    if (e.replaced) sigaction(kEndingSignals[k], &action, nullptr);
  }
}

PendingTemporary::~PendingTemporary() {
  pendingPath.store(nullptr);
  for (int k = 0; k < kSignalCount; ++k) {
    if (earlier[k].replaced) sigaction(kEndingSignals[k], &earlier[k].action, nullptr);
  }
}

long ProcessNumber() { return static_cast<long>(getpid()); }

int PendingTemporary::Create(const std::string& path, const std::function<int()>& create) {
  const sigset_t ending = EndingSignals();
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &ending, &before);
  pendingPath.store(nullptr);
  path_ = path;
  const int fd = create();
  const int error = errno;
  if (fd >= 0) pendingPath.store(path_.c_str());
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = error;
  return fd;
}

}  // namespace pugnora
