#include "commands/terminal_question.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "commands/batch_frame.h"

namespace payroll {
namespace {

// What the terminal of a child shows while it asks, and what the child got: the answer is
// read, and what was typed is not shown.
TEST(TerminalQuestion, TheAnswerIsReadWithoutEcho) {
  int answer[2];
  ASSERT_EQ(pipe(answer), 0);
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string typed = ask_on_terminal("Κωδικός: ", "no terminal");
    [[maybe_unused]] const ssize_t n = write(answer[1], typed.data(), typed.size());
    _exit(0);
  }
  close(answer[1]);
  std::string shown;
  // What the terminal shows until `until` appears or it has been quiet for a while.
  auto read_shown = [&](std::string_view until) {
    pollfd p{terminal, POLLIN, 0};
    char bytes[256];
    while (shown.find(until) == std::string::npos && poll(&p, 1, 2000) > 0) {
      const ssize_t n = read(terminal, bytes, sizeof bytes);
      if (n <= 0) break;
      shown.append(bytes, static_cast<std::size_t>(n));
    }
  };
  read_shown("Κωδικός: ");
  const std::string typed = "ΒΡΑΧΟΙ\n";
  ASSERT_EQ(write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  int status = 0;
  waitpid(child, &status, 0);
  read_shown("Κωδικός: \r\n");  // the line end written when the answer is in
  std::string got;
  char bytes[64];
  for (ssize_t n; (n = read(answer[0], bytes, sizeof bytes)) > 0;) got.append(bytes, static_cast<std::size_t>(n));
  close(answer[0]);
  close(terminal);
  EXPECT_EQ(got, "ΒΡΑΧΟΙ");
  EXPECT_EQ(shown.find("ΒΡΑΧΟΙ"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Κωδικός: "), std::string::npos) << shown;
}

TEST(TerminalQuestion, NoTerminalIsAFailedJob) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setsid();  // no controlling terminal
    try {
      ask_on_terminal("Κωδικός: ", "no terminal");
    } catch (const CommandFailure& e) {
      _exit(e.message == "no terminal" ? 0 : 2);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace payroll
