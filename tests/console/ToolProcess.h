#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace prowler::console::test {

// The built `prowler` tool, run as a user runs it: from tests that check what reaches each
// stream, the exit status, and a terminal.
inline const std::string kTool = PROWLER_TOOL;
// How long a test waits for the tool to answer before it gives up on it (the tool normally
// answers at once; this only keeps a broken build from hanging the suite).
inline constexpr int kAnswerTimeoutMs = 20000;

namespace detail {
inline std::vector<char*> Argv(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return argv;
}
}  // namespace detail

struct ToolRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs the tool with these arguments and standard input, collecting both output streams.
inline ToolRun RunTool(std::vector<std::string> args, std::string_view input = {}) {
  args.insert(args.begin(), kTool);
  // Everything the child needs is made before the fork: it only duplicates descriptors and execs.
  std::vector<char*> argv = detail::Argv(args);
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  signal(SIGPIPE, SIG_IGN);
  if (!input.empty()) (void)!write(in[1], input.data(), input.size());
  close(in[1]);
  ToolRun run;
  std::array<pollfd, 2> fds{pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0}};
  std::array<std::string*, 2> sinks{&run.out, &run.err};
  int open = 2;
  while (open > 0 && poll(fds.data(), fds.size(), kAnswerTimeoutMs) > 0) {
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  if (open > 0) kill(pid, SIGKILL);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  return run;
}

// The tool on a pseudo-terminal, as a user at a terminal sees it: what is typed goes in as keys,
// and everything the tool writes (its prompt, echo and answers) comes back in one stream.
class TerminalSession {
 public:
  explicit TerminalSession(std::vector<std::string> args) {
    args.insert(args.begin(), kTool);
    // A plain terminal type the line editor knows, whatever the suite runs under.
    std::vector<std::string> environment{"TERM=vt100"};
    for (char** entry = environ; *entry; ++entry)
      if (!std::string_view(*entry).starts_with("TERM=")) environment.emplace_back(*entry);
    std::vector<char*> argv = detail::Argv(args);
    std::vector<char*> envp = detail::Argv(environment);
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
  }
  ~TerminalSession() {
    if (master_ >= 0) close(master_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  [[nodiscard]] bool started() const { return pid_ > 0 && master_ >= 0; }

  void Type(std::string_view keys) { (void)!write(master_, keys.data(), keys.size()); }

  // Reads until the output after what the last call found holds `text`; false when it never
  // came. Everything read stays in `transcript()`.
  bool WaitFor(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    std::size_t found;
    while ((found = transcript_.find(text, cursor_)) == std::string::npos) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd fd{master_, POLLIN, 0};
      if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) return false;
      char buffer[4096];
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      transcript_.append(buffer, static_cast<std::size_t>(n));
    }
    cursor_ = found + text.size();
    return true;
  }
  [[nodiscard]] const std::string& transcript() const { return transcript_; }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  std::string transcript_;
  std::size_t cursor_ = 0;
};

}  // namespace prowler::console::test
