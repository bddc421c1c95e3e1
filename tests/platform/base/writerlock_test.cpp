#include "platform/base/writerlock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/tempfolder.h"

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

class WriterLock : public ::testing::Test {
 protected:
  // Runs Body in a child process, which ends with Body's result; started at once, or once the
  // parent closes its end of the pipe Go.
  static pid_t Start(const std::function<int()>& Body, const int* Go = nullptr) {
    const pid_t pid = fork();
    if (pid == 0) {
      alarm(60);  // a bound for a hang
      if (Go) {
        close(Go[1]);
        char c;
        (void)!read(Go[0], &c, 1);
      }
      _exit(Body());
    }
    EXPECT_GT(pid, 0);
    return pid;
  }
  static int Finish(pid_t Pid) {
    int status = 0;
    waitpid(Pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // Whether the process has the lock file open, so that it queues or is about to.
  bool Opened(pid_t Pid) const {
    std::error_code ec;
    const auto lock = std::filesystem::canonical(FDir.Path(".shared.ini.lock"), ec);
    for (const auto& e :
         std::filesystem::directory_iterator("/proc/" + std::to_string(Pid) + "/fd", ec)) {
      if (std::filesystem::read_symlink(e.path(), ec) == lock) return true;
    }
    return false;
  }
  // Waits until the process has opened the lock file, and a while more for it to queue.
  void AwaitQueued(pid_t Pid) const {
    const auto end = TClock::now() + 20s;
    while (!Opened(Pid) && TClock::now() < end) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(Opened(Pid)) << "the writer never opened the lock file";
    std::this_thread::sleep_for(300ms);
  }

  TempFolder FDir;
  const std::string FFile = FDir.Path("shared.ini");
};

// Many writers, each taking its turn again and again: every turn comes, no two writers have it
// at once, and the turns go round in the order the writers came, although the queue takes longer
// to go round than a writer's patience. A writer that asks again right after its turn is passed
// by each of the others once: by 23, where polling for a free turn let some wait through a
// hundred turns and more. (The first turns are left out: the writers come all at once, some
// slowly.)
TEST_F(WriterLock, TurnsGoRoundInTheOrderWritersCame) {
  constexpr int kWriters = 24, kTurns = 4;
  constexpr auto kHold = 100ms, kPatience = 2000ms;
  static_assert(kWriters * kHold > kPatience);
  const std::string count_file = FDir.Path("turns"), inside = FDir.Path("inside");
  // Replaced whole, so that a look from outside the turn never finds it half written.
  auto count_turn = [&](int Turns) {
    std::ofstream(count_file + ".new") << Turns;
    std::filesystem::rename(count_file + ".new", count_file);
  };
  auto turns_so_far = [&] {
    int n = 0;
    std::ifstream(count_file) >> n;
    return n;
  };
  count_turn(0);
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.push_back(Start(
        [&] {
          int most_passed = 0;
          for (int t = 0; t < kTurns; ++t) {
            const int asked = turns_so_far();
            TWriterLock turn(FFile, kPatience);
            if (!turn.Held()) return 201;
            const int fd = open(inside.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
            if (fd < 0) return 202;
            close(fd);
            const int now = turns_so_far();
            if (t > 0) most_passed = std::max(most_passed, now - asked);
            count_turn(now + 1);
            std::this_thread::sleep_for(kHold);
            std::filesystem::remove(inside);
          }
          return most_passed;
        },
        go));
  }
  close(go[0]);
  close(go[1]);  // all start now
  for (const pid_t pid : writers) {
    const int result = Finish(pid);
    EXPECT_NE(result, 201) << "a turn did not come";
    EXPECT_NE(result, 202) << "two writers had the turn at once";
    // The others once each, with a margin for a writer that the machine holds up between asking
    // and queueing.
    EXPECT_LE(result, kWriters * 3 / 2) << "turns taken by others while a writer waited";
  }
  EXPECT_EQ(turns_so_far(), kWriters * kTurns);
}

// What a writer meets when another writer ahead of it stops or ends: a writer that stops while it
// has the turn makes those after it give up once their patience is over; one that ends, however
// it ends, or that stops while it waits, holds up no one.
TEST_F(WriterLock, AWriterThatStopsOrEndsHoldsUpOthersOnlyWhileItHasTheTurn) {
  constexpr auto kPatience = 2000ms;
  enum TWho { kWriting, kWaiting };
  const struct {
    const char* name;
    TWho who;
    int signal;
    bool turn_comes;
  } cases[] = {
      {"the writer that has the turn stops", kWriting, SIGSTOP, false},
      {"the writer that has the turn is killed", kWriting, SIGKILL, true},
      {"a writer waiting ahead stops", kWaiting, SIGSTOP, true},
      {"a writer waiting ahead is killed", kWaiting, SIGKILL, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The writer that has the turn keeps it for a second and a half (for ever where it stops or
    // is killed while writing); it tells when it has it.
    int has[2];
    ASSERT_EQ(pipe(has), 0);
    const pid_t writing = Start([&] {
      TWriterLock turn(FFile);
      (void)!write(has[1], "y", 1);
      std::this_thread::sleep_for(c.who == kWriting ? 3600s : 1500ms);
      return turn.Held() ? 0 : 1;
    });
    close(has[1]);
    char c_had;
    ASSERT_EQ(read(has[0], &c_had, 1), 1);
    close(has[0]);
    pid_t waiting = -1;
    if (c.who == kWaiting) {
      waiting = Start([&] { return TWriterLock(FFile).Held() ? 0 : 1; });
      AwaitQueued(waiting);
      kill(waiting, c.signal);
    } else {
      kill(writing, c.signal);
    }
    const auto asked = TClock::now();
    const bool had = TWriterLock(FFile, kPatience).Held();
    const auto waited = TClock::now() - asked;
    EXPECT_EQ(had, c.turn_comes);
    if (!c.turn_comes) {
      EXPECT_GE(waited, kPatience);
    }
    if (c.who == kWaiting && c.signal == SIGSTOP) {
      // Passed while it was stopped, it has its turn once it goes on.
      kill(waiting, SIGCONT);
      EXPECT_EQ(Finish(waiting), 0) << "the stopped writer's turn never came";
    } else if (waiting > 0) {
      Finish(waiting);
    }
    if (c.who == kWriting && c.signal == SIGSTOP) {
      kill(writing, SIGKILL);
      kill(writing, SIGCONT);
    }
    Finish(writing);
  }
}

}  // namespace
