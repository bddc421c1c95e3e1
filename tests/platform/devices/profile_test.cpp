#include "platform/devices/profile.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/base/writerlock.h"
#include "platform/devices/config.h"
#include "tests/bounded_child.h"
#include "tests/platform/devices/devices_fixture.h"

namespace {

class Profile : public DevicesTest {
 protected:
  std::string Path(const std::string& name) const { return FRoot + "/" + name; }
};

TEST_F(Profile, BareNamesLiveInTheConfigurationFolder) {
  EXPECT_EQ(ConfigDirectory(), ConfigDir());
  EXPECT_EQ(ProfilePath("Orvane.ini"), ConfigDir() + "/Orvane.ini");
  EXPECT_EQ(ProfilePath("/x/y.ini"), "/x/y.ini");
  EXPECT_EQ(ProfilePath("sub\\y.ini"), "sub/y.ini");
  ASSERT_TRUE(ProfileWrite("S", "k", "v", "bare.ini"));
  EXPECT_EQ(ReadFile(ConfigDir() + "/bare.ini"), "[S]\r\nk=v\r\n");
}

TEST_F(Profile, ReadsHandWrittenFilesWithTheProfileRules) {
  const std::string file = Path("hand.ini");
  WriteFile(file,
            "orphan=before any section\n"
            "; a comment\n"
            "# another comment\n"
            "[ Alpha ]\n"
            "  Key One  =  spaced value  \r\n"
            "k=1\n"
            "empty=\n"
            "dq=\"  quoted  \"\n"
            "sq='single'\n"
            "half=\"open\n"
            "mixed=\"a'\n"
            "bare line\n"
            "k=second k is ignored\n"
            "eq=a=b\n"
            "tab\t=\tx\t\n"
            "\xE4rger=umlaut\n"
            "\n"
            "[alpha]\n"
            "later=the first section wins\n"
            "[B]\n"
            "x=y");
  const struct {
    const char *section, *key, *want;
  } cases[] = {
      {"Alpha", "Key One", "spaced value"},
      {"ALPHA", "key one", "spaced value"},
      {" alpha ", " KEY ONE ", "spaced value"},
      {"Alpha", "k", "1"},
      {"Alpha", "K", "1"},
      {"Alpha", "empty", ""},
      {"Alpha", "dq", "  quoted  "},
      {"Alpha", "sq", "single"},
      {"Alpha", "half", "\"open"},
      {"Alpha", "mixed", "\"a'"},
      {"Alpha", "bare line", ""},
      {"Alpha", "eq", "a=b"},
      {"Alpha", "tab", "x"},
      {"Alpha", "\xC4RGER", "umlaut"},
      {"Alpha", "later", "<default>"},
      {"Alpha", "orphan", "<default>"},
      {"Alpha", "; a comment", "<default>"},
      {"B", "x", "y"},
      {"C", "x", "<default>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileRead(c.section, c.key, "<default>", file), c.want)
        << c.section << "/" << c.key;
  }
  EXPECT_EQ(ProfileRead("Alpha", "missing", "def  ", file), "def");
  EXPECT_EQ(ProfileRead("Alpha", "k", "def", Path("missing.ini")), "def");
}

TEST_F(Profile, WritesChangeOnlyTheirLine) {
  const std::string file = Path("w.ini");
  WriteFile(file,
            "; header comment\n"
            "[A]\n"
            "a=1\n"
            "; inside A\n"
            "b = 2\n"
            "\n"
            "[B]\n"
            "c=3\n");
  ASSERT_TRUE(ProfileWrite("a", "B", "two", file));       // in place, new spelling of the key
  ASSERT_TRUE(ProfileWrite("A", "new", "n", file));       // after the last entry of A
  ASSERT_TRUE(ProfileWrite("C", "", "empty key", file));  // a new section at the end
  ASSERT_TRUE(ProfileWrite("B", "d", "", file));          // an empty value is written
  EXPECT_EQ(ReadFile(file),
            "; header comment\n[A]\na=1\n; inside A\nB=two\nnew=n\r\n\n"
            "[B]\nc=3\nd=\r\n[C]\r\n=empty key\r\n");
  EXPECT_EQ(ProfileRead("C", "", "x", file), "empty key");

  ASSERT_TRUE(ProfileEraseEntry("A", "A", file));
  ASSERT_TRUE(ProfileEraseSection("b", file));
  ASSERT_TRUE(ProfileEraseEntry("A", "nothing", file));
  ASSERT_TRUE(ProfileEraseSection("nothing", file));
  EXPECT_EQ(ReadFile(file),
            "; header comment\n[A]\n; inside A\nB=two\nnew=n\r\n\n"
            "[C]\r\n=empty key\r\n");
  ASSERT_TRUE(ProfileEraseSection("C", file));
  ASSERT_TRUE(ProfileEraseSection("A", file));
  EXPECT_EQ(ReadFile(file), "; header comment\n");
}

// Files with other line ends, read and changed step by step; after each step the whole file is
// what it must be: lines end at CRLF, LF or a lone CR, every line a change does not touch keeps
// its bytes and its end, new lines end in CRLF, and a new section gets no blank line before it.
TEST_F(Profile, LineEndsOfEveryKindAreReadAndKeptThroughChanges) {
  enum class Op { kRead, kWrite, kEraseEntry, kEraseSection };
  struct Step {
    Op op;
    const char *section, *key;
    const char* value;  // written, or the read's result
    const char* file;   // the whole file afterwards; nullptr: unchanged
  };
  const struct {
    const char* name;
    const char* before;
    std::vector<Step> steps;
  } files[] = {
      {"lone CRs",
       "[section1]\rname1=val1\rname2=\"val2\"\r\r[section2]\rk2=v2\r",
       {
           {Op::kRead, "section1", "name1", "val1", nullptr},
           {Op::kRead, "section1", "name2", "val2", nullptr},
           {Op::kRead, "section2", "k2", "v2", nullptr},
           {Op::kWrite, "section1", "name1", "new",
            "[section1]\rname1=new\rname2=\"val2\"\r\r[section2]\rk2=v2\r"},
           {Op::kWrite, "section1", "name3", "x",
            "[section1]\rname1=new\rname2=\"val2\"\rname3=x\r\n\r[section2]\rk2=v2\r"},
           {Op::kWrite, "SECTION2", "k2", "w",
            "[section1]\rname1=new\rname2=\"val2\"\rname3=x\r\n\r[section2]\rk2=w\r"},
           {Op::kWrite, "section3", "a", "b",
            "[section1]\rname1=new\rname2=\"val2\"\rname3=x\r\n\r[section2]\rk2=w\r"
            "[section3]\r\na=b\r\n"},
           {Op::kEraseEntry, "section1", "name1", nullptr,
            "[section1]\rname2=\"val2\"\rname3=x\r\n\r[section2]\rk2=w\r[section3]\r\na=b\r\n"},
           {Op::kEraseSection, "section1", nullptr, nullptr,
            "[section2]\rk2=w\r[section3]\r\na=b\r\n"},
           {Op::kEraseSection, "section3", nullptr, nullptr, "[section2]\rk2=w\r"},
           {Op::kRead, "section2", "k2", "w", nullptr},
       }},
      {"mixed ends, none after the last line",
       "; top\r\n[A]\nk=1\r\n\r[B]\rb=2",
       {
           {Op::kRead, "A", "k", "1", nullptr},
           {Op::kRead, "B", "b", "2", nullptr},
           {Op::kWrite, "B", "c", "3", "; top\r\n[A]\nk=1\r\n\r[B]\rb=2\r\nc=3\r\n"},
           {Op::kWrite, "A", "j", "0", "; top\r\n[A]\nk=1\r\nj=0\r\n\r[B]\rb=2\r\nc=3\r\n"},
           {Op::kEraseSection, "A", nullptr, nullptr, "; top\r\n[B]\rb=2\r\nc=3\r\n"},
           {Op::kEraseEntry, "B", "b", nullptr, "; top\r\n[B]\rc=3\r\n"},
       }},
      {"a stray CR before CRLF",
       "[S]\r\nk=True\r\r\nx=1\r\r\n",
       {
           {Op::kRead, "S", "k", "True", nullptr},
           {Op::kRead, "S", "x", "1", nullptr},
           {Op::kWrite, "S", "k", "False", "[S]\r\nk=False\r\r\nx=1\r\r\n"},
           {Op::kWrite, "T", "n", "1", "[S]\r\nk=False\r\r\nx=1\r\r\n[T]\r\nn=1\r\n"},
           {Op::kEraseEntry, "S", "k", nullptr, "[S]\r\nx=1\r\r\n[T]\r\nn=1\r\n"},
       }},
      {"an empty file",
       "",
       {
           {Op::kWrite, "App1", "key1", "string1", "[App1]\r\nkey1=string1\r\n"},
           {Op::kWrite, "App2", "key4", "string4",
            "[App1]\r\nkey1=string1\r\n[App2]\r\nkey4=string4\r\n"},
           {Op::kEraseSection, "App1", nullptr, nullptr, "[App2]\r\nkey4=string4\r\n"},
       }},
  };
  const std::string file = Path("ends.ini");
  for (const auto& f : files) {
    WriteFile(file, f.before);
    std::string want = f.before;
    for (size_t i = 0; i < f.steps.size(); ++i) {
      const Step& s = f.steps[i];
      SCOPED_TRACE(std::string(f.name) + ", step " + std::to_string(i + 1));
      switch (s.op) {
        case Op::kRead:
          EXPECT_EQ(ProfileRead(s.section, s.key, "<default>", file), s.value);
          break;
        case Op::kWrite:
          EXPECT_TRUE(ProfileWrite(s.section, s.key, s.value, file));
          break;
        case Op::kEraseEntry:
          EXPECT_TRUE(ProfileEraseEntry(s.section, s.key, file));
          break;
        case Op::kEraseSection:
          EXPECT_TRUE(ProfileEraseSection(s.section, file));
          break;
      }
      if (s.file) want = s.file;
      EXPECT_EQ(ReadFile(file), want);
    }
  }
}

TEST_F(Profile, TextsThatWouldNotReadBackAreRefusedAndNothingIsWritten) {
  const std::string file = Path("checked.ini");
  const std::string before = "[S]\r\nk=v\r\n";
  const struct {
    const char *section, *key, *value;
  } refused[] = {
      {"S", "k", "v\r\n[Evil]\r\nx=1"},  // the value would add a section
      {"S", "k", "v\nx=1"},
      {"S", "k", "v\r"},
      {"S", "[x", "v"},  // the line would read as a section header
      {"S", "  [x", "v"},
      {"S", ";x", "v"},  // ... or as a comment
      {"S", "#x", "v"},
      {"S", "a=b", "v"},  // the key would end at the first '='
      {"S", "a\nb", "v"},
      {"T]x", "k", "v"},  // the header would end at the first ']'
      {"T\r\n[U", "k", "v"},
  };
  for (const auto& c : refused) {
    WriteFile(file, before);
    EXPECT_FALSE(ProfileWrite(c.section, c.key, c.value, file)) << c.section << "/" << c.key;
    EXPECT_EQ(ReadFile(file), before) << c.section << "/" << c.key;
  }
  // Look-alikes that read back as written are taken.
  const struct {
    const char *section, *key, *value;
  } taken[] = {
      {"S", "x[", "v"}, {"S", "n", "[Evil]"}, {"S", "n", "a=b;c#d"},
      {"[T", "k", "v"}, {"S", "", "v"},
  };
  for (const auto& c : taken) {
    WriteFile(file, before);
    ASSERT_TRUE(ProfileWrite(c.section, c.key, c.value, file)) << c.section << "/" << c.key;
    EXPECT_EQ(ProfileRead(c.section, c.key, "missing", file), c.value) << c.section << "/" << c.key;
    EXPECT_EQ(ProfileRead("S", "k", "missing", file), "v");
  }
}

TEST_F(Profile, ErasingInAMissingFileCreatesNothing) {
  EXPECT_TRUE(ProfileEraseEntry("A", "a", Path("none.ini")));
  EXPECT_TRUE(ProfileEraseSection("A", Path("none.ini")));
  EXPECT_FALSE(std::filesystem::exists(Path("none.ini")));
}

TEST_F(Profile, UnwritablePlacesReportFailureAndKeepTheFile) {
  WriteFile(Path("plain"), "not a directory");
  mkdir(Path("dir.ini").c_str(), 0777);
  mkfifo(Path("fifo.ini").c_str(), 0600);  // nobody writes into it: a read would wait for ever
  const std::string targets[] = {Path("missing/x.ini"), Path("plain/x.ini"), Path("dir.ini"),
                                 Path("fifo.ini")};
  for (const std::string& t : targets) {
    EXPECT_FALSE(ProfileWrite("S", "k", "v", t)) << t;
    EXPECT_EQ(ProfileRead("S", "k", "def", t), "def") << t;
  }
  EXPECT_FALSE(ProfileEraseSection("S", Path("dir.ini")));
  EXPECT_FALSE(ProfileEraseEntry("S", "k", Path("fifo.ini")));
  EXPECT_EQ(ReadFile(Path("plain")), "not a directory");
  // No temporary files are left behind.
  for (const auto& e : std::filesystem::recursive_directory_iterator(FRoot)) {
    EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  }
}

TEST_F(Profile, KeepsTheModeOfAnExistingFile) {
  const std::string file = Path("mode.ini");
  WriteFile(file, "[S]\nk=v\n");
  chmod(file.c_str(), 0640);
  ASSERT_TRUE(ProfileWrite("S", "k", "w", file));
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Reads go through the file a piece at a time: entries are found wherever they fall, across the
// seams between the pieces (a line end split in two included) and after lines longer than one.
TEST_F(Profile, EntriesAreFoundWhereverTheyFallInALargeFile) {
  const std::string file = Path("seams.ini");
  std::vector<size_t> pads = {3 * 65536 + 7, 300000};
  for (size_t pad = 65510; pad < 65532; ++pad) pads.push_back(pad);
  for (const size_t pad : pads) {
    WriteFile(file, "[S]\r\n;" + std::string(pad, 'p') +
                        "\r\nkey=value\r\n[T]\r\nk=" + std::string(pad, 'v') + "\r\n[U]\r\nu=1");
    EXPECT_EQ(ProfileRead("S", "key", "", file), "value") << pad;
    EXPECT_EQ(ProfileRead("T", "k", "", file), std::string(pad, 'v')) << pad;
    EXPECT_EQ(ProfileRead("U", "u", "", file), "1") << pad;
  }
}

// A file larger than any settings file (64 MiB) is refused at once: a read gives the default, a
// write or an erasure fails and leaves it as it is. Sparse, such files cost the test nothing.
TEST_F(Profile, FilesBeyondTheLimitAreRefusedAtOnce) {
  constexpr off_t kLimit = off_t{64} << 20;
  const std::string file = Path("huge.ini");
  const struct {
    const char* name;
    off_t size;
    bool taken;
  } sizes[] = {
      {"at the limit", kLimit, true},
      {"a byte beyond it", kLimit + 1, false},
      {"4 GiB", off_t{4} << 30, false},
  };
  for (const auto& c : sizes) {
    WriteFile(file, "[S]\r\nk=v\r\n");
    ASSERT_EQ(truncate(file.c_str(), c.size), 0);
    const bounded_child::TEnd end = bounded_child::Run([&] {
      if (ProfileRead("S", "k", "def", file) != (c.taken ? "v" : "def")) return 1;
      if (c.taken) return 0;
      const bool refused = !ProfileWrite("S", "k", "w", file) &&
                           !ProfileEraseEntry("S", "k", file) && !ProfileEraseSection("S", file);
      return refused ? 0 : 2;
    });
    EXPECT_TRUE(end.Exited && end.Code == 0) << c.name << ": " << bounded_child::Describe(end);
    EXPECT_EQ(std::filesystem::file_size(file), static_cast<uintmax_t>(c.size)) << c.name;
  }
}

// Reading and changing one entry of a large file of short lines holds little more than the file,
// twice at most while it is rewritten.
TEST_F(Profile, LargeFilesTakeMemoryInProportionToTheirSize) {
  constexpr long kFileMb = 32;
  const std::string file = Path("large.ini");
  {
    std::string lines;
    for (int i = 0; i < 4096; ++i) lines += "x=1\n";
    std::ofstream out(file, std::ios::binary);
    out << "[S]\n";
    for (long i = 0; i < (kFileMb << 20) / static_cast<long>(lines.size()); ++i) out << lines;
    out << "key=found\n";
  }
  const bounded_child::TEnd end = bounded_child::Run(
      [&] {
        if (ProfileRead("S", "key", "", file) != "found") return 1;
        if (!ProfileWrite("S", "new", "v", file)) return 2;
        return ProfileRead("S", "new", "", file) == "v" ? 0 : 3;
      },
      120, 3 * kFileMb);
  EXPECT_TRUE(end.Exited && end.Code == 0) << bounded_child::Describe(end);
}

// Two processes start writing 200 entries each into one file at the same time (each first
// running Become, which may change its account) while this one reads it. Whether every write
// succeeded, every entry is there at the end, and no read ever found the file without its first
// entry.
void WriteAtOnceWhileReading(const std::string& file, const std::function<bool()>& become) {
  ASSERT_TRUE(ProfileWrite("Keep", "marker", "yes", file));
  constexpr int kWriters = 2, kEntries = 200;
  auto key = [](int writer, int i) {
    return "w" + std::to_string(writer) + "k" + std::to_string(i);
  };
  auto section = [](int i) { return i % 2 ? "Odd" : "Even"; };
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = fork();
    if (pid == 0) {
      close(start[1]);
      char c;
      (void)!read(start[0], &c, 1);  // returns once the parent closes its end
      bool ok = become();
      for (int i = 0; i < kEntries && ok; ++i) {
        ok = ProfileWrite(section(i), key(w, i), std::to_string(i), file) && ok;
      }
      _exit(ok ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    writers.push_back(pid);
  }
  close(start[0]);
  close(start[1]);  // both start now
  int reads = 0, missed = 0;
  for (pid_t& pid : writers) {
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      ++reads;
      if (ProfileRead("Keep", "marker", "", file) != "yes") ++missed;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
  }
  EXPECT_EQ(missed, 0) << "of " << reads << " reads";
  int found = 0;
  for (int w = 0; w < kWriters; ++w) {
    for (int i = 0; i < kEntries; ++i) {
      found += ProfileRead(section(i), key(w, i), "", file) == std::to_string(i);
    }
  }
  EXPECT_EQ(found, kWriters * kEntries);
}

TEST_F(Profile, WritersInSeveralProcessesLoseNothing) {
  WriteAtOnceWhileReading(Path("shared.ini"), [] { return true; });
}

// Writers take turns in the order they came and wait as long as the turns go round: many programs
// writing into one large file at once lose nothing, in run after run, however long the queue.
TEST_F(Profile, ManyWritersAtOnceOnALargeFileLoseNothing) {
  constexpr int kWriters = 24, kEntries = 8, kRuns = 3;
  const std::string file = Path("large-shared.ini");
  // The writers' sections come first, so that reading an entry back stops early; 256 KB of other
  // entries follow (some hundred times a usual settings file, and small enough that the test's
  // turns go round in seconds on a busy machine).
  std::string base;
  for (int w = 0; w < kWriters; ++w) base += "[W" + std::to_string(w) + "]\r\nfirst=1\r\n";
  base += "[Padding]\r\n";
  const std::string line = "padding=" + std::string(90, 'p') + "\r\n";
  while (base.size() < (size_t{256} << 10)) base += line;
  for (int run = 0; run < kRuns; ++run) {
    WriteFile(file, base);
    const std::string value = "run" + std::to_string(run);
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
      const pid_t pid = fork();
      if (pid == 0) {
        close(go[1]);
        char c;
        (void)!read(go[0], &c, 1);  // returns once the parent closes its end
        int failed = 0;
        for (int i = 0; i < kEntries; ++i) {
          failed += !ProfileWrite("W" + std::to_string(w), "k" + std::to_string(i), value, file);
        }
        _exit(failed);
      }
      ASSERT_GT(pid, 0);
      writers.push_back(pid);
    }
    close(go[0]);
    close(go[1]);  // all start now
    int failed = 0;
    for (const pid_t pid : writers) {
      int status = 0;
      waitpid(pid, &status, 0);
      failed += WIFEXITED(status) ? WEXITSTATUS(status) : kEntries;
    }
    EXPECT_EQ(failed, 0) << "writes that returned False in run " << run;
    int found = 0;
    for (int w = 0; w < kWriters; ++w) {
      for (int i = 0; i < kEntries; ++i) {
        found += ProfileRead("W" + std::to_string(w), "k" + std::to_string(i), "", file) == value;
      }
    }
    EXPECT_EQ(found, kWriters * kEntries) << "entries there after run " << run;
  }
}

// A writer that stops while it has the turn (a program stopped in its debugger) holds up the others
// no longer than ten seconds: their writes fail then and leave the file as it was.
TEST_F(Profile, AWriterStoppedWhileWritingMakesOthersFailAfterTenSeconds) {
  const std::string file = Path("stopped.ini");
  WriteFile(file, "[S]\r\nk=v\r\n");
  int has[2];
  ASSERT_EQ(pipe(has), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    TWriterLock turn(file);
    (void)!write(has[1], turn.Held() ? "y" : "n", 1);
    raise(SIGSTOP);
    _exit(0);
  }
  ASSERT_GT(holder, 0);
  close(has[1]);
  char had = 0;
  ASSERT_EQ(read(has[0], &had, 1), 1);
  close(has[0]);
  ASSERT_EQ(had, 'y');
  const auto asked = std::chrono::steady_clock::now();
  const bounded_child::TEnd end =
      bounded_child::Run([&] { return ProfileWrite("S", "k", "w", file) ? 1 : 0; }, 60);
  const auto waited = std::chrono::steady_clock::now() - asked;
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(end.Exited && end.Code == 0) << bounded_child::Describe(end);
  EXPECT_GE(waited, std::chrono::seconds(10));
  EXPECT_EQ(ReadFile(file), "[S]\r\nk=v\r\n");
}

// --- The writers' lock file -----------------------------------------------------------------

// A FIFO at the lock name would hold the opening for ever; nothing but a regular file is taken
// there: the write fails within the lock's own time limit and the file keeps what it had.
TEST_F(Profile, AnythingButAFileAtTheLockNameFailsTheWriteAtOnce) {
  const std::string file = Path("locked.ini"), lock = Path(".locked.ini.lock");
  const std::string elsewhere = Path("elsewhere");
  WriteFile(elsewhere, "x");
  const struct {
    const char* name;
    std::function<int()> make;
  } kinds[] = {
      {"a FIFO", [&] { return mkfifo(lock.c_str(), 0666); }},
      {"a folder", [&] { return mkdir(lock.c_str(), 0777); }},
      {"a symbolic link", [&] { return symlink(elsewhere.c_str(), lock.c_str()); }},
  };
  for (const auto& k : kinds) {
    WriteFile(file, "[S]\r\nk=v\r\n");
    std::filesystem::remove(lock);
    ASSERT_EQ(k.make(), 0) << k.name;
    const bounded_child::TEnd end =
        bounded_child::Run([&] { return ProfileWrite("S", "k", "w", file) ? 1 : 0; }, 10);
    EXPECT_TRUE(end.Exited && end.Code == 0) << k.name << ": " << bounded_child::Describe(end);
    EXPECT_EQ(ReadFile(file), "[S]\r\nk=v\r\n") << k.name;
    EXPECT_EQ(ReadFile(elsewhere), "x") << k.name;
  }
}

// Whether the process has the file open; Gone: the file it has open under that name has been
// removed or replaced meanwhile.
bool HasOpen(pid_t pid, const std::string& path, bool gone) {
  const std::string want = path + (gone ? " (deleted)" : "");
  std::error_code ec;
  for (const auto& e :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
    if (std::filesystem::read_symlink(e.path(), ec) == want) return true;
  }
  return false;
}

// A writer that waits on a lock file which another writer replaces meanwhile (as writers do
// with lock files that grant too much) finds, once it has the turn, that it holds the old file,
// and waits for the turn in the new one instead of writing beside the writer that holds it.
TEST_F(Profile, AWriterWaitingOnAReplacedLockFileWaitsForItsSuccessor) {
  const std::string file = Path("turns.ini");
  WriteFile(file, "[S]\r\nk=v\r\n");
  char* real = realpath(FRoot.c_str(), nullptr);
  ASSERT_NE(real, nullptr);
  const std::string lock = std::string(real) + "/.turns.ini.lock";
  const std::string next = std::string(real) + "/.next.ini.lock";
  std::free(real);
  // The writer starts once the turn is had here; forked before, it shares no lock of this
  // process.
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    close(go[1]);
    char c;
    (void)!read(go[0], &c, 1);  // returns once the parent closes its end
    alarm(20);
    _exit(ProfileWrite("S", "k", "w", file) ? 0 : 1);
  }
  ASSERT_GT(writer, 0);
  close(go[0]);
  std::optional<TWriterLock> old_turn(std::in_place, file);
  ASSERT_TRUE(old_turn->Held());
  close(go[1]);
  int status = 0;
  auto running = [&] { return waitpid(writer, &status, WNOHANG) == 0; };
  while (running() && !HasOpen(writer, lock, false)) std::this_thread::yield();
  // Another writer replaces the lock file and has the turn in the new one; the old one is let go.
  std::optional<TWriterLock> new_turn(std::in_place, Path("next.ini"));
  ASSERT_TRUE(new_turn->Held());
  ASSERT_EQ(rename(next.c_str(), lock.c_str()), 0);
  old_turn.reset();
  while (running() && !(HasOpen(writer, lock, false) && !HasOpen(writer, lock, true)))
    std::this_thread::yield();
  EXPECT_TRUE(running()) << "wrote while another writer had the turn";
  EXPECT_EQ(ReadFile(file), "[S]\r\nk=v\r\n");
  new_turn.reset();
  if (running()) waitpid(writer, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadFile(file), "[S]\r\nk=w\r\n");
}

// Files of other accounts: the tests run as root here, which may make them and act as them.
class ProfileAccounts : public Profile {
 protected:
  static constexpr uid_t kUser = 65534, kStranger = 65533;

  void SetUp() override {
    Profile::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "acting as other accounts needs root";
    // The user's own folder, which others may look into.
    ASSERT_EQ(chmod(FRoot.c_str(), 0755), 0);
    FHome = Path("home");
    ASSERT_EQ(mkdir(FHome.c_str(), 0755), 0);
    ASSERT_EQ(chown(FHome.c_str(), kUser, kUser), 0);
  }

  // A file of the user's with that mode.
  std::string UserFile(const std::string& name, const std::string& text, mode_t mode) const {
    const std::string file = FHome + "/" + name;
    WriteFile(file, text);
    EXPECT_EQ(chown(file.c_str(), kUser, kUser), 0);
    EXPECT_EQ(chmod(file.c_str(), mode), 0);
    return file;
  }

  static bool Become(uid_t uid) {
    return setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0;
  }

  // Whether Body, run as that account in a child process, returned true there in time.
  static bool As(uid_t uid, const std::function<bool()>& body) {
    const bounded_child::TEnd end =
        bounded_child::Run([&] { return Become(uid) && body() ? 0 : 1; }, 20);
    EXPECT_TRUE(end.Exited) << bounded_child::Describe(end);
    return end.Exited && end.Code == 0;
  }
  static bool WritesAs(uid_t uid, const std::string& file, const std::string& value) {
    return As(uid, [&] { return ProfileWrite("S", "k", value, file); });
  }

  static struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st;
  }

  std::string FHome;
};

// Whoever can open the lock file can hold it and so stop every writer. Another account that may
// read the user's file but not write it tries to take the lock and keep it; the user's write
// still goes through.
TEST_F(ProfileAccounts, AnAccountThatMayNotWriteTheFileCannotHoldItsLock) {
  const std::string file = UserFile("own.ini", "[S]\r\nk=v\r\n", 0644);
  ASSERT_TRUE(WritesAs(kUser, file, "1"));  // makes the lock file
  const std::string lock = FHome + "/.own.ini.lock";
  int got[2], done[2];
  ASSERT_EQ(pipe(got), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    close(done[1]);
    int fd = -1;
    if (Become(kStranger)) {
      fd = open(lock.c_str(), O_RDWR | O_NONBLOCK);
      if (fd < 0) fd = open(lock.c_str(), O_RDONLY | O_NONBLOCK);
    }
    // Writers take turns with locks on the lock file's bytes; a read lock on all of them
    // would keep every writer out as well.
    struct flock all {};
    all.l_type = F_RDLCK;
    char held = fd >= 0 && (flock(fd, LOCK_EX | LOCK_NB) == 0 || fcntl(fd, F_OFD_SETLK, &all) == 0)
                    ? 'y'
                    : 'n';
    (void)!write(got[1], &held, 1);
    (void)!read(done[0], &held, 1);  // keeps the lock until the parent closes its end
    _exit(0);
  }
  ASSERT_GT(holder, 0);
  close(got[1]);
  close(done[0]);
  char held = '?';
  ASSERT_EQ(read(got[0], &held, 1), 1);
  EXPECT_EQ(held, 'n') << "another account holds the lock";
  EXPECT_TRUE(WritesAs(kUser, file, "2"));
  close(done[1]);
  waitpid(holder, nullptr, 0);
  close(got[0]);
  EXPECT_EQ(ProfileRead("S", "k", "", file), "2");
  // Nor does such an account leave a lock file of its own beside the file.
  const std::string other = UserFile("other.ini", "[S]\r\nk=v\r\n", 0644);
  EXPECT_FALSE(WritesAs(kStranger, other, "x"));
  EXPECT_FALSE(As(kStranger, [&] { return ProfileEraseEntry("S", "k", other); }));
  // Erasing what is not there needs no change, and succeeds as before.
  EXPECT_TRUE(As(kStranger, [&] { return ProfileEraseEntry("S", "missing", other); }));
  EXPECT_TRUE(As(kStranger, [&] { return ProfileEraseSection("Missing", other); }));
  EXPECT_FALSE(std::filesystem::exists(FHome + "/.other.ini.lock"));
  EXPECT_EQ(ReadFile(other), "[S]\r\nk=v\r\n");
}

// The lock file grants read and write to each class that may write the INI file, and nothing
// else, whatever an older version left there; it is the INI file's owner's.
TEST_F(ProfileAccounts, LockFileLetsInExactlyThoseWhoMayWriteTheFile) {
  const struct {
    const char* name;
    mode_t file;
    uid_t old_owner;  // of a lock file already there
    mode_t old_mode;  // 0: none there
    mode_t lock;      // the lock file's mode after the user's write
  } cases[] = {
      {"private", 0644, 0, 0, 0600},
      {"owner only", 0600, 0, 0, 0600},
      {"group writes", 0664, 0, 0, 0660},
      {"group writes, others read", 0624, 0, 0, 0660},
      {"everyone writes", 0666, 0, 0, 0666},
      {"the user's own, loose", 0644, kUser, 0666, 0600},
      {"root's, by an older version", 0644, 0, 0644, 0600},
      {"root's, shared file", 0664, 0, 0644, 0660},
      {"a stranger's, writable", 0644, kStranger, 0666, 0600},
  };
  const std::string lock = FHome + "/.modes.ini.lock";
  for (const auto& c : cases) {
    const std::string file = UserFile("modes.ini", "[S]\r\nk=v\r\n", c.file);
    std::filesystem::remove(lock);
    if (c.old_mode) {
      WriteFile(lock, "");
      ASSERT_EQ(chown(lock.c_str(), c.old_owner, c.old_owner), 0);
      ASSERT_EQ(chmod(lock.c_str(), c.old_mode), 0);
    }
    EXPECT_TRUE(WritesAs(kUser, file, "new")) << c.name;
    EXPECT_EQ(ProfileRead("S", "k", "", file), "new") << c.name;
    const struct stat st = Stat(lock);
    EXPECT_EQ(st.st_mode & 07777, c.lock) << c.name;
    EXPECT_EQ(st.st_uid, kUser) << c.name;
    EXPECT_EQ(st.st_gid, kUser) << c.name;
  }
}

// A write as root leaves the user's file and its lock file the user's, so the user's own next
// write goes through as before.
TEST_F(ProfileAccounts, RootWritingAUsersFileLeavesItTheUsers) {
  const std::string file = UserFile("mine.ini", "[S]\r\nk=v\r\n", 0640);
  ASSERT_TRUE(ProfileWrite("S", "k", "by root", file));
  EXPECT_EQ(Stat(file).st_uid, kUser);
  EXPECT_EQ(Stat(file).st_gid, kUser);
  EXPECT_EQ(Stat(file).st_mode & 07777, 0640u);
  EXPECT_EQ(Stat(FHome + "/.mine.ini.lock").st_uid, kUser);
  EXPECT_TRUE(WritesAs(kUser, file, "by the user"));
  EXPECT_EQ(ProfileRead("S", "k", "", file), "by the user");
}

// A lock name that is another name of some other file (a hard link put there) leaves that file
// as it was: root does not hand it to the INI file's owner, no writer changes its mode, and the
// write goes through with a lock file of its own.
TEST_F(ProfileAccounts, ALockNameThatAlsoNamesAnotherFileLeavesThatFileAlone) {
  const struct {
    const char* name;
    uid_t writer;  // 0: root
    uid_t other_owner;
  } cases[] = {
      {"root, a stranger's file", 0, kStranger},
      {"the user, the user's own file", kUser, kUser},
  };
  const std::string lock = FHome + "/.linked.ini.lock", other = FHome + "/other.txt";
  for (const auto& c : cases) {
    const std::string file = UserFile("linked.ini", "[S]\r\nk=v\r\n", 0644);
    std::filesystem::remove(lock);
    WriteFile(other, "other");
    ASSERT_EQ(chown(other.c_str(), c.other_owner, c.other_owner), 0);
    ASSERT_EQ(chmod(other.c_str(), 0664), 0);
    ASSERT_EQ(link(other.c_str(), lock.c_str()), 0);
    EXPECT_TRUE(c.writer == 0 ? ProfileWrite("S", "k", "new", file)
                              : WritesAs(c.writer, file, "new"))
        << c.name;
    EXPECT_EQ(ProfileRead("S", "k", "", file), "new") << c.name;
    const struct stat st = Stat(other);
    EXPECT_EQ(st.st_uid, c.other_owner) << c.name;
    EXPECT_EQ(st.st_mode & 07777, 0664u) << c.name;
    EXPECT_EQ(st.st_nlink, 1u) << c.name;
    EXPECT_EQ(ReadFile(other), "other") << c.name;
    EXPECT_EQ(Stat(lock).st_uid, kUser) << c.name;
  }
}

// Writers that find a lock file an older version left under root replace it; one waiting on the
// old file meanwhile starts again on the new one, so neither loses the other's entries.
TEST_F(ProfileAccounts, WritersReplacingAnOldLockFileLoseNothing) {
  const std::string file = UserFile("shared.ini", "", 0644);
  const std::string lock = FHome + "/.shared.ini.lock";
  WriteFile(lock, "");
  ASSERT_EQ(chmod(lock.c_str(), 0644), 0);
  WriteAtOnceWhileReading(file, [] { return Become(kUser); });
  EXPECT_EQ(Stat(lock).st_uid, kUser);
}

// --- Interchange with Python's configparser -------------------------------------------------

std::string Python() {
  for (const char* p : {"/usr/bin/python3", "/usr/local/bin/python3"}) {
    if (access(p, X_OK) == 0) return p;
  }
  return "";
}

// Every section, key and value configparser sees in the file, one "section|key|value" line each.
std::string ConfigParserDump(const std::string& python, const std::string& file) {
  const std::string script =
      "import configparser,sys\n"
      "c=configparser.ConfigParser(interpolation=None,strict=False)\n"
      "c.optionxform=str\n"
      "c.read(sys.argv[1],encoding='latin-1')\n"
      "for s in c.sections():\n"
      "  for k,v in c.items(s,raw=True): print(s+'|'+k+'|'+v)\n";
  return RunCommand(python + " -c \"" + script + "\" '" + file + "'");
}

TEST_F(Profile, ConfigParserReadsWhatWeWrite) {
  const std::string python = Python();
  if (python.empty()) GTEST_SKIP() << "no python3";
  const std::string file = Path("ours.ini");
  WriteFile(file, "; written by hand first\n[Keep]\nold=1\n");
  const struct {
    const char *section, *key, *value;
  } entries[] = {
      {"Main", "Name", "Orvane demo"},
      {"Main", "x", "1"},
      {"Main", "Path", "C:\\data\\x.ini"},
      {"Main", "Percent", "100% sure"},
      {"Main", "Blank", ""},
      {"Second section", "Real", "3.25"},
      {"Second section", "Flag", "True"},
      {"S", "k", "v"},
  };
  for (const auto& e : entries) ASSERT_TRUE(ProfileWrite(e.section, e.key, e.value, file));
  ASSERT_TRUE(ProfileWrite("main", "x", "2", file));  // replaced in place
  EXPECT_EQ(ConfigParserDump(python, file),
            "Keep|old|1\n"
            "Main|Name|Orvane demo\nMain|x|2\nMain|Path|C:\\data\\x.ini\nMain|Percent|100% sure\n"
            "Main|Blank|\n"
            "Second section|Real|3.25\nSecond section|Flag|True\n"
            "S|k|v\n");
}

TEST_F(Profile, WeReadWhatConfigParserWrites) {
  const std::string python = Python();
  if (python.empty()) GTEST_SKIP() << "no python3";
  const std::string file = Path("theirs.ini");
  const std::string script =
      "import configparser,sys\n"
      "c=configparser.ConfigParser(interpolation=None)\n"
      "c.optionxform=str\n"
      "c['Window']={'Left':'10','Caption':'Demo  window','e':'','Q':'\\'x\\''}\n"
      "c['a']={'b':'c'}\n"
      "f=open(sys.argv[1],'w')\n"
      "f.write('# made by configparser\\n')\n"
      "c.write(f)\n";
  RunCommand(python + " -c \"" + script + "\" '" + file + "'");
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(ProfileRead("window", "left", "", file), "10");
  EXPECT_EQ(ProfileRead("Window", "Caption", "", file), "Demo  window");
  EXPECT_EQ(ProfileRead("Window", "e", "def", file), "");
  EXPECT_EQ(ProfileRead("Window", "Q", "", file), "x");
  EXPECT_EQ(ProfileRead("A", "B", "", file), "c");
  // And a write in between keeps the file readable for configparser.
  ASSERT_TRUE(ProfileWrite("a", "b", "d", file));
  EXPECT_EQ(ConfigParserDump(python, file),
            "Window|Left|10\nWindow|Caption|Demo  window\nWindow|e|\nWindow|Q|'x'\na|b|d\n");
}

}  // namespace
