// Playback through a real sound server: a PulseAudio of the test's own, with a null sink whose
// monitor is recorded. A program that plays a file and quits must put the file's samples on the
// sink and end cleanly every time. PulseAudio is one of the packages the tests need (CI installs
// it): where it is missing the tests are skipped, saying so, but fail under CI (CI set), and a
// server that cannot be started fails them, with its own words.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/devices/wavewriter.h"

namespace {

constexpr uint32_t kRate = 8000;
const char* const kSink = "orvane_test";

using Clock = std::chrono::steady_clock;

// How long a process or the sound may take before the test takes it for hung. Each wait ends as
// soon as what it waits for has come; a machine loaded with sanitizer runs takes seconds for what
// takes milliseconds alone, so the bound is far from what any step needs.
constexpr int kHangSeconds = 60;

// Starts Args[0] with the environment Env (and nothing else), its output into OutFile (or
// /dev/null). The process id, or -1.
pid_t Spawn(const std::vector<std::string>& Args, const std::vector<std::string>& Env,
            const std::string& OutFile = "/dev/null") {
  std::vector<char*> argv, envp;
  for (const std::string& a : Args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : Env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(OutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int null = open("/dev/null", O_RDONLY);
    if (out < 0 || null < 0) _exit(127);
    dup2(null, 0);
    dup2(out, 1);
    dup2(out, 2);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

// Waits for the process; its wait status, or -1 when it was still running after Seconds (it is
// killed then).
int Finish(pid_t Pid, double Seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(Seconds);
  int status = 0;
  while (waitpid(Pid, &status, WNOHANG) == 0) {
    if (Clock::now() > end) {
      kill(Pid, SIGKILL);
      waitpid(Pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status;
}

bool Connects(const std::string& Socket) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, Socket.c_str(), sizeof addr.sun_path - 1);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

std::vector<int16_t> ReadSamples(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

// A tone that starts at full swing, so its first sample marks where it lies in a recording.
std::vector<int16_t> Tone(double Seconds) {
  std::vector<int16_t> s(static_cast<size_t>(Seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    s[i] = static_cast<int16_t>(std::lround(9000 * std::cos(2 * M_PI * (440 + 400 * t) * t)));
  }
  return s;
}

// How many samples of Sound arrived in Recording unchanged, in one piece and in order, with
// nothing else than silence around them. The output may lose a little at either end of a sound.
size_t SamplesArrived(const std::vector<int16_t>& Recording, const std::vector<int16_t>& Sound) {
  constexpr size_t kProbe = 32;
  size_t first = 0;
  while (first < Recording.size() && Recording[first] == 0) ++first;
  if (first + kProbe > Recording.size()) return 0;
  for (size_t k = 0; k + kProbe <= Sound.size(); ++k) {
    if (!std::equal(Sound.begin() + long(k), Sound.begin() + long(k + kProbe),
                    Recording.begin() + long(first))) {
      continue;
    }
    size_t n = 0;
    while (k + n < Sound.size() && first + n < Recording.size() &&
           Recording[first + n] == Sound[k + n]) {
      ++n;
    }
    const bool silent_after = std::all_of(Recording.begin() + long(first + n), Recording.end(),
                                          [](int16_t v) { return v == 0; });
    return silent_after ? n : 0;
  }
  return 0;
}

// How many samples of Sound arrived in Recording unchanged and in one piece, wherever they lie
// and whatever lies around them (other sounds may come before).
size_t SamplesFound(const std::vector<int16_t>& Recording, const std::vector<int16_t>& Sound) {
  constexpr size_t kProbe = 32;
  if (Sound.size() < kProbe) return 0;
  const size_t mid = (Sound.size() - kProbe) / 2;
  const auto probe = Sound.begin() + long(mid);
  const auto at = std::search(Recording.begin(), Recording.end(), probe, probe + kProbe);
  if (at == Recording.end()) return 0;
  const size_t r = size_t(at - Recording.begin());
  size_t before = 0, after = 0;
  while (before < mid && before < r && Recording[r - before - 1] == Sound[mid - before - 1]) {
    ++before;
  }
  while (mid + after < Sound.size() && r + after < Recording.size() &&
         Recording[r + after] == Sound[mid + after]) {
    ++after;
  }
  return before + after;
}

class RealPlayback : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool :
         {"/usr/bin/pulseaudio", "/usr/bin/parec", "/usr/bin/pactl", "/usr/bin/paplay"}) {
      if (access(tool, X_OK) != 0) {
        if (std::getenv("CI")) FAIL() << "CI installed no " << tool;
        GTEST_SKIP() << "no " << tool << " (packages pulseaudio and pulseaudio-utils): "
                     << "install the packages of .ci/packages.txt to run this test";
      }
    }
    char templ[] = "/tmp/orvane-pulse-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    FDir = templ;
    std::filesystem::create_directory(FDir + "/run");
    std::filesystem::permissions(FDir + "/run", std::filesystem::perms::owner_all);
    FSocket = FDir + "/native";
    // Everything the server keeps lies in the private folder; it ends by itself when idle for
    // longer than any step of a test takes, so that a test that dies leaves nothing running for
    // long.
    FServer = Spawn(
        {"/usr/bin/pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no",
         "--exit-idle-time=" + std::to_string(kHangSeconds), "--disable-shm=yes",
         "--log-target=stderr", "--log-level=error", "-L",
         "module-null-sink sink_name=" + std::string(kSink) + " rate=8000 channels=1 format=s16le",
         "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + FSocket},
        Environment(), FDir + "/server.log");
    ASSERT_GT(FServer, 0);
    const auto end = Clock::now() + std::chrono::seconds(kHangSeconds);
    while (!Connects(FSocket)) {
      int status;
      if (waitpid(FServer, &status, WNOHANG) != 0 || Clock::now() > end) {
        Stop(FServer);
        FServer = -1;
        std::ifstream log(FDir + "/server.log");
        FAIL() << "the sound server did not start; it wrote:\n" << log.rdbuf();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  void TearDown() override {
    if (FRecorder > 0) Stop(FRecorder);
    if (FServer > 0) Stop(FServer);
    if (!FDir.empty()) std::filesystem::remove_all(FDir);
  }

  // What the server and its clients see: the private folders, the server's socket, a C locale.
  // The sanitizers' settings pass through.
  std::vector<std::string> Environment() const {
    std::vector<std::string> env = {
        "HOME=" + FDir, "XDG_RUNTIME_DIR=" + FDir + "/run", "PULSE_SERVER=unix:" + FSocket,
        "LC_ALL=C",     "QT_QPA_PLATFORM=offscreen",        "PATH=/usr/bin:/bin"};
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
      if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    }
    return env;
  }
  // What a program started by the test wrote, by the name of its log.
  std::string Log(const std::string& Name) const {
    std::ifstream in(FDir + "/" + Name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string ProbeLog() const { return Log("probe.log"); }
  // Runs the program that plays File and quits; its wait status.
  int PlayAndQuit(const std::vector<std::string>& Args) {
    std::vector<std::string> command = {SOUNDEXIT_PROBE};
    command.insert(command.end(), Args.begin(), Args.end());
    const pid_t pid = Spawn(command, Environment(), FDir + "/probe.log");
    return Finish(pid, kHangSeconds);
  }
  // Starts recording the sink's monitor into Recording(), a file of its own for each recording
  // (one that an earlier recorder wrote could pass for this one's). A fresh null sink renders only
  // while a stream plays into it, so a moment of silence is played first: from then on the
  // recording follows the clock, and a sound that is not heard shows as silence.
  void StartRecording() {
    FRecording = FDir + "/monitor-" + std::to_string(++FRecordings) + ".raw";
    FRecorder =
        Spawn({"/usr/bin/parec", "-d", std::string(kSink) + ".monitor", "--raw", "--format=s16le",
               "--rate=8000", "--channels=1", "--latency-msec=20", FRecording},
              Environment(), FDir + "/parec.log");
    ASSERT_GT(FRecorder, 0);
    const auto started = Clock::now() + std::chrono::seconds(kHangSeconds);
    while (Command("/usr/bin/pactl list short source-outputs").empty()) {
      ASSERT_TRUE(Clock::now() < started) << "the recorder did not start; it wrote:\n"
                                          << Log("parec.log");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string silence = WriteSound("silence.wav", std::vector<int16_t>(kRate / 10, 0));
    const int status = Finish(
        Spawn({"/usr/bin/paplay", silence}, Environment(), FDir + "/paplay.log"), kHangSeconds);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "paplay: status " << status << "; it wrote:\n"
        << Log("paplay.log");
    // The silence comes through in a moment; without it the sound is recorded all the same.
    const auto running = Clock::now() + std::chrono::seconds(2);
    std::error_code ec;
    while (std::filesystem::file_size(FRecording, ec) < kRate / 5 && Clock::now() < running) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::vector<int16_t> Recording() const { return ReadSamples(FRecording); }
  // Waits until Arrived(recording) reaches Want (the sink may still hold the sound's end for a
  // moment); the last count. Stops the recording.
  size_t AwaitRecorded(size_t Want,
                       const std::function<size_t(const std::vector<int16_t>&)>& Arrived) {
    size_t got = 0;
    const auto end = Clock::now() + std::chrono::seconds(kHangSeconds);
    while ((got = Arrived(Recording())) < Want && Clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop(FRecorder);
    FRecorder = -1;
    return got;
  }
  // The output of a command run against the server in the C locale.
  std::string Command(const std::string& Line) const {
    std::string out;
    const std::string line = "env -i LC_ALL=C PULSE_SERVER=unix:" + FSocket + " HOME=" + FDir +
                             " XDG_RUNTIME_DIR=" + FDir + "/run " + Line + " 2>/dev/null";
    if (FILE* p = popen(line.c_str(), "r")) {
      char buf[512];
      size_t n;
      while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      pclose(p);
    }
    return out;
  }
  static void Stop(pid_t Pid) {
    kill(Pid, SIGTERM);
    if (Finish(Pid, kHangSeconds) == -1) ADD_FAILURE() << "process " << Pid << " did not stop";
  }
  std::string WriteSound(const std::string& Name, const std::vector<int16_t>& Samples) {
    const std::string path = FDir + "/" + Name;
    std::ofstream(path, std::ios::binary) << PcmWave(kRate, Samples);
    return path;
  }

  std::string FDir, FSocket, FRecording;
  int FRecordings = 0;
  pid_t FServer = -1, FRecorder = -1;
};

TEST_F(RealPlayback, TheSinkReceivesTheFilesSamples) {
  const std::vector<int16_t> tone = Tone(0.4);
  const std::string file = WriteSound("tone.wav", tone);
  StartRecording();
  const int status = PlayAndQuit({file});
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "status " << status << "; it wrote:\n"
      << ProbeLog();
  const size_t arrived = AwaitRecorded(
      tone.size() / 2, [&](const std::vector<int16_t>& r) { return SamplesArrived(r, tone); });
  EXPECT_GE(arrived, tone.size() / 2) << "of " << tone.size() << " samples";
}

// A data chunk that claims more than the file holds (a copy cut short, a size field left at its
// maximum): what the file holds is played.
TEST_F(RealPlayback, AFileThatClaimsMoreSamplesThanItHoldsPlaysWhatItHolds) {
  const std::vector<int16_t> tone = Tone(0.4);
  const std::string whole = PcmWave(kRate, tone);
  const size_t header = whole.size() - tone.size() * 2;
  const std::vector<int16_t> first_half(tone.begin(), tone.begin() + long(tone.size() / 2));
  const struct {
    const char* what;
    std::string file;
    std::vector<int16_t> held;
  } cases[] = {
      {"cut copy", whole.substr(0, header + first_half.size() * 2), first_half},
      {"size $FFFFFFF0", std::string(whole).replace(header - 4, 4, "\xF0\xFF\xFF\xFF"), tone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = FDir + "/claims.wav";
    std::ofstream(path, std::ios::binary) << c.file;
    StartRecording();
    const int status = PlayAndQuit({path});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << "; it wrote:\n"
        << ProbeLog();
    const size_t arrived = AwaitRecorded(c.held.size() / 2, [&](const std::vector<int16_t>& r) {
      return SamplesArrived(r, c.held);
    });
    EXPECT_GE(arrived, c.held.size() / 2) << "of " << c.held.size() << " samples";
  }
}

// Every sample layout the player takes is heard: the sink (16-bit) receives the tone, loud.
TEST_F(RealPlayback, EachSampleLayoutIsHeard) {
  const std::vector<int16_t> tone = Tone(0.3);
  const struct {
    const char* what;
    uint16_t tag, bits;
    std::string (*sample)(int16_t);
  } layouts[] = {
      {"8-bit", 1, 8, [](int16_t v) { return std::string(1, static_cast<char>((v >> 8) + 128)); }},
      {"24-bit", 1, 24, [](int16_t v) { return LittleEndian(static_cast<uint32_t>(v) << 8, 3); }},
      {"32-bit", 1, 32, [](int16_t v) { return LittleEndian(static_cast<uint32_t>(v) << 16, 4); }},
      {"float", 3, 32,
       [](int16_t v) {
         const float f = v / 32768.0f;
         uint32_t bits;
         std::memcpy(&bits, &f, 4);
         return LittleEndian(bits, 4);
       }},
  };
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.what);
    std::string data;
    for (int16_t v : tone) data += l.sample(v);
    const std::string path = FDir + "/layout.wav";
    std::ofstream(path, std::ios::binary) << RiffWave(
        RiffChunk("fmt ", WaveFormatBody(l.tag, 1, kRate, l.bits)) + RiffChunk("data", data));
    StartRecording();
    const int status = PlayAndQuit({path});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << "; it wrote:\n"
        << ProbeLog();
    // Loud samples, as many as half the tone has.
    const size_t loud = AwaitRecorded(tone.size() / 4, [](const std::vector<int16_t>& r) {
      return size_t(
          std::count_if(r.begin(), r.end(), [](int16_t v) { return std::abs(v) > 4000; }));
    });
    EXPECT_GE(loud, tone.size() / 4) << "of " << tone.size() << " samples";
  }
}

// A burst of quick plays, each cutting off the one before, leaves the sound working: a play a
// second later is heard, all but its very ends, and says so.
TEST_F(RealPlayback, APlayAfterABurstOfQuickPlaysIsHeard) {
  std::vector<int16_t> click(400);
  for (size_t i = 0; i < click.size(); ++i) click[i] = i % 16 < 8 ? 3000 : -3000;
  const std::string burst = WriteSound("click.wav", click);
  const std::vector<int16_t> tone = Tone(0.4);
  const std::string file = WriteSound("tone.wav", tone);
  StartRecording();
  const int status = PlayAndQuit({"--burst", "50", burst, file});
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "status " << status << "; it wrote:\n"
      << ProbeLog();
  const size_t whole = tone.size() * 7 / 8;
  const size_t found =
      AwaitRecorded(whole, [&](const std::vector<int16_t>& r) { return SamplesFound(r, tone); });
  EXPECT_GE(found, whole) << "of " << tone.size() << " samples";
}

// A synchronous sound whose output stalls (the sound server stops answering while it plays) is
// not reported as played: the program gives up after the sound's length and two seconds more.
TEST_F(RealPlayback, ASoundThatStallsIsNotReportedAsPlayed) {
  const std::vector<int16_t> tone = Tone(1.0);
  const std::string file = WriteSound("tone.wav", tone);
  StartRecording();
  const pid_t probe = Spawn({SOUNDEXIT_PROBE, file}, Environment(), FDir + "/probe.log");
  ASSERT_GT(probe, 0);
  // The server stops once the sound is heard.
  const auto loud = [this] {
    const std::vector<int16_t> r = Recording();
    return size_t(std::count_if(r.begin(), r.end(), [](int16_t v) { return std::abs(v) > 4000; }));
  };
  const auto heard = Clock::now() + std::chrono::seconds(kHangSeconds);
  while (loud() < kRate / 20 && Clock::now() < heard) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const bool started = loud() >= kRate / 20;
  kill(FServer, SIGSTOP);
  const int status = Finish(probe, kHangSeconds);
  kill(FServer, SIGCONT);
  ASSERT_TRUE(started) << "the sound was not heard before the server stopped";
  ASSERT_NE(status, -1) << "the program did not end; it wrote:\n" << ProbeLog();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
      << "status " << status << "; it wrote:\n"
      << ProbeLog();
}

// A synchronous play returns soon after the sound has ended, the first one in a process as well:
// the program is frozen while it waits. When the sound ended is read off the recording as it
// grows; the recorder's own delay only makes the play seem to return sooner. The bound is loose
// for a busy machine and a sanitizer build, and far below the second and more that a wait for the
// wrong thing takes.
TEST_F(RealPlayback, AFirstSynchronousPlayReturnsSoonAfterTheSoundEnds) {
  const std::vector<int16_t> tone = Tone(0.25);
  const std::string file = WriteSound("tone.wav", tone);
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("process " + std::to_string(run));
    StartRecording();
    // When the recording reached how many samples.
    std::vector<std::pair<Clock::time_point, size_t>> growth;
    std::atomic<bool> watching{true};
    std::thread watch([&] {
      while (watching) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(FRecording, ec);
        growth.emplace_back(Clock::now(), ec ? 0 : size / 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    const int status = PlayAndQuit({file});
    const size_t arrived = AwaitRecorded(
        tone.size() / 2, [&](const std::vector<int16_t>& r) { return SamplesArrived(r, tone); });
    watching = false;
    watch.join();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << "; it wrote:\n"
        << ProbeLog();
    ASSERT_GE(arrived, tone.size() / 2) << "of " << tone.size() << " samples";
    const std::vector<int16_t> recording = Recording();
    size_t end = recording.size();
    while (end > 0 && recording[end - 1] == 0) --end;
    const auto ended =
        std::find_if(growth.begin(), growth.end(), [&](const auto& g) { return g.second >= end; });
    ASSERT_NE(ended, growth.end()) << "the recording never reached the sound's end";
    // The program's log may hold the sound library's messages as well.
    const std::string log = ProbeLog();
    const size_t said = log.find("returned ");
    long long returned_ns = 0;
    ASSERT_TRUE(said != std::string::npos &&
                std::sscanf(log.c_str() + said, "returned %lld", &returned_ns) == 1)
        << log;
    const Clock::time_point returned{std::chrono::nanoseconds(returned_ns)};
    const double late = std::chrono::duration<double>(returned - ended->first).count();
    EXPECT_LT(late, 0.5) << "seconds between the sound's end and the play's return";
  }
}

TEST_F(RealPlayback, AProgramThatPlaysAndQuitsEndsCleanlyEveryTime) {
  const std::string file = WriteSound("beep.wav", Tone(0.03));
  for (int run = 0; run < 8; ++run) {
    const int status = PlayAndQuit({file});
    ASSERT_TRUE(WIFEXITED(status))
        << "run " << run << " ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0)
        << "; it wrote:\n"
        << ProbeLog();
    ASSERT_EQ(WEXITSTATUS(status), 0) << "run " << run << ": the sound did not play";
  }
}

// Without a server the program reports that nothing played, and still ends cleanly.
TEST_F(RealPlayback, WithoutAServerNothingPlaysAndTheProgramEndsCleanly) {
  const std::string file = WriteSound("beep.wav", Tone(0.03));
  Stop(FServer);
  FServer = -1;
  const int status = PlayAndQuit({file});
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
