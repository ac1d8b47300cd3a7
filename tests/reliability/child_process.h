#pragma once
// Forked child processes for tests that need several processes at once:
// each runs a function and exits with its result; every wait has a limit.
#include <chrono>
#include <functional>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kvaux::test {

class ChildProcess {
 public:
  // Runs `body` in a new process, which exits with what it returns. Returns
  // once the child runs: a fork can take milliseconds (much longer under
  // the sanitizers), and a test that kills at a chosen point of the body
  // must not count that time.
  explicit ChildProcess(const std::function<int()>& body) {
    int running[2];
    if (::pipe(running) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(running[0]);
      const char ready = 1;
      if (::write(running[1], &ready, 1) != 1) ::_exit(127);
      ::close(running[1]);
      ::_exit(body());
    }
    ::close(running[1]);
    pollfd ready{running[0], POLLIN, 0};
    if (pid_ > 0 && ::poll(&ready, 1, 60000) != 1) kill();
    ::close(running[0]);
  }
  ~ChildProcess() {
    if (pid_ > 0 && !reaped_) kill();
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0 && !reaped_; }

  // The exit code, or -1 when the child did not exit normally within
  // `limit` (it is then killed).
  int wait(std::chrono::milliseconds limit = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
      pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) break;
      if (done < 0 || std::chrono::steady_clock::now() > deadline) {
        kill();
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Kills the child at once and reaps it.
  void kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
  }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};

}  // namespace kvaux::test
