#pragma once
// A system call made to fail once, on every system.
#include <cerrno>
#include <functional>
#include <memory>

namespace pugnora::testing {

// The next call of `call` fails with `error`; every later one is the real one.
template <typename R, typename... Args>
void FailOnce(std::function<R(Args...)>& call, int error) {
  auto failed = std::make_shared<bool>(false);
  call = [real = call, failed, error](Args... args) -> R {
    if (*failed) return real(args...);
    *failed = true;
    errno = error;
    return -1;
  };
}

}  // namespace pugnora::testing
