#include "platform/devices/sound.h"

#include <dirent.h>
#include <unistd.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/paths.h"
#include "platform/base/regularfile.h"
#include "platform/base/strings.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_LEAK_CHECK 1
#endif
#endif
#ifndef ORVANE_LEAK_CHECK
#define ORVANE_LEAK_CHECK 0
#endif
#if ORVANE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace {

uint32_t Le32(const unsigned char* P) {
  return P[0] | P[1] << 8 | P[2] << 16 | uint32_t{P[3]} << 24;
}
uint16_t Le16(const unsigned char* P) { return static_cast<uint16_t>(P[0] | P[1] << 8); }

std::string ProgramDirectory() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  const std::string exe(buf, static_cast<size_t>(n));
  return exe.substr(0, exe.rfind('/'));
}

// A file name with its letters in upper case: the characters that Windows-1252 has are mapped as
// there, every other character and byte stays. (Mapping the UTF-8 bytes themselves would change
// lead and continuation bytes and make different names equal.)
std::string UpperCaseName(std::string_view Name) {
  std::string out;
  for (size_t i = 0; i < Name.size();) {
    char32_t cp = 0;
    const size_t len = DecodeUtf8(Name, i, cp);
    const int byte = len == 0 ? -1 : cp1252_literal::ByteOf(cp);
    if (byte < 0) {
      out.append(Name.substr(i, std::max<size_t>(len, 1)));
    } else {
      out += TextToPath(std::string(1, AnsiUpCase(static_cast<char>(byte))));
    }
    i += std::max<size_t>(len, 1);
  }
  return out;
}

// The entry of `dir` named `file` without regard to case; the exact name wins.
std::string FindInDirectory(const std::string& Dir, const std::string& File) {
  const std::string exact = Dir + "/" + File;
  if (access(exact.c_str(), R_OK) == 0) return exact;
  DIR* d = opendir(Dir.c_str());
  if (!d) return "";
  const std::string want = UpperCaseName(File);
  std::string found;
  while (const dirent* e = readdir(d)) {
    if (UpperCaseName(e->d_name) == want) {
      found = Dir + "/" + e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

// Reads the header and, when Samples is given, the samples as the file holds them: a data chunk
// that claims more than the file holds gives what is there. False for anything but a wave file
// that can be played.
bool ReadWave(const std::string& Path, TWaveInfo* Info, std::string* Samples) {
  TWaveInfo w;
  uint64_t data_at = 0;
  try {
    TRegularFile file(Path);
    unsigned char head[12];
    if (file.Read(head, sizeof head) < sizeof head) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return false;
    // The chunks' headers are read at their offsets; what lies between them is never read.
    uint64_t at = sizeof head;
    bool have_format = false;
    for (int chunks = 0;; ++chunks) {
      unsigned char ch[8];
      if (chunks == 1000 || file.ReadAt(at, ch, sizeof ch) < sizeof ch) return false;
      const uint32_t size = Le32(ch + 4);
      at += sizeof ch;
      if (std::memcmp(ch, "data", 4) == 0) {
        if (!have_format) return false;
        data_at = at;
        // A file cut short still plays what it holds.
        w.DataBytes = static_cast<uint32_t>(
            std::min<uint64_t>(size, file.Size() - std::min(at, file.Size())));
        break;
      }
      if (std::memcmp(ch, "fmt ", 4) == 0) {
        // The extensible layout names the true sample format at byte 24.
        unsigned char f[26] = {};
        if (size < 16 || file.ReadAt(at, f, std::min<size_t>(size, sizeof f)) < 16) return false;
        w.FormatTag = Le16(f);
        w.Channels = Le16(f + 2);
        w.SampleRate = Le32(f + 4);
        w.BitsPerSample = Le16(f + 14);
        w.FloatSamples =
            w.FormatTag == 3 || (w.FormatTag == 0xFFFE && size >= 26 && Le16(f + 24) == 3);
        if (w.FormatTag == 0xFFFE && size >= 26 && Le16(f + 24) != 1 && Le16(f + 24) != 3) {
          return false;
        }
        have_format = true;
      }
      at += size + (size & 1);
    }
    const bool format_ok = w.FormatTag == 1 || w.FormatTag == 3 || w.FormatTag == 0xFFFE;
    const bool bits_ok = w.FloatSamples ? w.BitsPerSample == 32
                                        : w.BitsPerSample == 8 || w.BitsPerSample == 16 ||
                                              w.BitsPerSample == 24 || w.BitsPerSample == 32;
    if (!format_ok || !bits_ok || w.Channels < 1 || w.Channels > 8 || w.SampleRate < 1000 ||
        w.SampleRate > 192000 || w.DataBytes < w.Channels * w.BitsPerSample / 8u ||
        w.DataBytes > kMaxWaveDataBytes) {
      return false;
    }
    if (Samples) {
      // Whole frames only; a file cut since its size was taken gives what is still there.
      const uint32_t frame = w.Channels * w.BitsPerSample / 8u;
      Samples->resize(w.DataBytes / frame * frame);
      Samples->resize(file.ReadAt(data_at, Samples->data(), Samples->size()) / frame * frame);
      if (Samples->empty()) return false;
      w.DataBytes = static_cast<uint32_t>(Samples->size());
    }
  } catch (const EInOutError&) {
    return false;
  }
  if (Info) *Info = w;
  return true;
}

// The output's layout for the file's samples; 24-bit samples are widened to 32 bits, which
// Samples is changed to.
QAudioFormat OutputFormat(const TWaveInfo& Info, std::string& Samples) {
  QAudioFormat format;
  format.setSampleRate(static_cast<int>(Info.SampleRate));
  format.setChannelCount(Info.Channels);
  switch (Info.BitsPerSample) {
    case 8:
      format.setSampleFormat(QAudioFormat::UInt8);
      break;
    case 16:
      format.setSampleFormat(QAudioFormat::Int16);
      break;
    case 24: {
      std::string wide(Samples.size() / 3 * 4, '\0');
      for (size_t i = 0, o = 0; i + 3 <= Samples.size(); i += 3, o += 4) {
        wide[o + 1] = Samples[i];
        wide[o + 2] = Samples[i + 1];
        wide[o + 3] = Samples[i + 2];
      }
      Samples.swap(wide);
      format.setSampleFormat(QAudioFormat::Int32);
      break;
    }
    default:
      format.setSampleFormat(Info.FloatSamples ? QAudioFormat::Float : QAudioFormat::Int32);
  }
  return format;
}

// The samples of one sound as the output reads them; round and round for a loop. At the end
// of a sound played once the output runs dry and goes idle.
class TSoundSource : public QIODevice {
 public:
  TSoundSource(std::string Samples, bool Loop) : FSamples(std::move(Samples)), FLoop(Loop) {
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override {
    return FLoop ? std::numeric_limits<int32_t>::max()
                 : static_cast<qint64>(FSamples.size() - FAt) + QIODevice::bytesAvailable();
  }

 protected:
  qint64 readData(char* Data, qint64 Max) override {
    size_t n = 0;
    while (n < static_cast<size_t>(Max)) {
      if (FAt == FSamples.size()) {
        if (!FLoop) break;
        FAt = 0;
      }
      const size_t part = std::min(static_cast<size_t>(Max) - n, FSamples.size() - FAt);
      std::memcpy(Data + n, FSamples.data() + FAt, part);
      n += part;
      FAt += part;
    }
    return static_cast<qint64>(n);
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::string FSamples;
  bool FLoop;
  size_t FAt = 0;
};

// The process's one channel: a fresh output stream for every sound, so that a stream the sound
// service has given up on is never played into again.
struct TChannel {
  QAudioSink* Sink = nullptr;
  TSoundSource* Source = nullptr;
} channel;

void StopChannel() {
  TChannel gone = channel;
  channel = {};
  if (gone.Sink) gone.Sink->stop();
  delete gone.Sink;
  delete gone.Source;
}

// The multimedia library's sound-service engine ends in that library's own exit handler, where
// its event thread can still read from the connection being torn down and crash the process
// after main has returned (seen with PulseAudio 16 under Qt 6.4, in about one exit of twenty).
// So a program that played a sound ends here, before that handler: output is flushed, the leak
// check of a sanitizer build runs, and the exit status stays. The channel is not torn down here:
// its stream's teardown races the engine's event thread as well (an assertion in the client
// library, about one exit in fifty on a loaded machine), and ending the process closes the
// connection without either. What is skipped are destructors of objects that live to the end of
// the program; files are written and closed by the time they are saved.
void EndBeforeTheSoundEngine(int Status, void*) {
  std::fflush(nullptr);
#if ORVANE_LEAK_CHECK
  __lsan_do_leak_check();
#endif
  _exit(Status);
}

// Exit handlers run in the reverse order of their registration, and ours must come before the
// multimedia library's. That library sets up its engine as the first stream starts, and parts
// of it as that stream first runs dry, so ours is registered after each, each time coming first.
void EndFirstAtExit(QAudioSink* Sink) {
  static bool registered = false;
  if (registered) return;
  registered = true;
  on_exit(EndBeforeTheSoundEngine, nullptr);
  qAddPostRoutine(StopChannel);  // while the engine is still there, for a program that ends so
  QObject::connect(Sink, &QAudioSink::stateChanged, Sink, [](QAudio::State State) {
    static bool again = false;
    if (again || State == QAudio::ActiveState) return;
    again = true;
    on_exit(EndBeforeTheSoundEngine, nullptr);
  });
}

}  // namespace

std::string FindSoundFile(const std::string& Name) {
  std::string path = Name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  const size_t slash = path.rfind('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  if (file.empty()) return "";
  if (file.find('.') == std::string::npos) file += ".wav";
  std::vector<std::string> dirs;
  if (slash != std::string::npos) {
    dirs.push_back(slash == 0 ? "" : path.substr(0, slash));
  } else {
    dirs.push_back(".");
    dirs.push_back(ProgramDirectory());
  }
  for (const std::string& dir : dirs) {
    const std::string found = FindInDirectory(dir, file);
    if (!found.empty()) return found;
  }
  return "";
}

bool ReadWaveInfo(const std::string& Path, TWaveInfo* Info) {
  return ReadWave(Path, Info, nullptr);
}

bool SndPlaySound(const std::string& Name, uint32_t Flags) {
  if (!QCoreApplication::instance()) return Name.empty();
  StopChannel();
  if (Name.empty()) return true;
  const std::string path = FindSoundFile(Name);
  TWaveInfo info;
  std::string samples;
  if (path.empty() || !ReadWave(path, &info, &samples)) return false;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  const QAudioFormat format = OutputFormat(info, samples);
  if (device.isNull() || !device.isFormatSupported(format)) return false;
  const uint64_t sound_us = uint64_t{info.DataBytes} * 8'000'000 /
                            (uint64_t{info.SampleRate} * info.Channels * info.BitsPerSample);
  const bool loop = (Flags & SND_LOOP) && (Flags & SND_ASYNC);
  channel.Sink = new QAudioSink(device, format);
  channel.Source = new TSoundSource(std::move(samples), loop);
  QAudioSink* sink = channel.Sink;
  sink->start(channel.Source);
  // The stream is up, or the sound service refused it: then nothing plays.
  if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
    StopChannel();
    return false;
  }
  EndFirstAtExit(sink);
  if (Flags & SND_ASYNC) return true;

  // Waits until the output has played the whole sound; a sound that stalls or fails on the way
  // was not played. Another sound started meanwhile (by a timer's handler) cuts this one off.
  QEventLoop wait;
  bool played = false, cut_off = false;
  auto check = [&] {
    cut_off = channel.Sink != sink;
    const bool failed =
        !cut_off && sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError;
    played = !cut_off && !failed && sink->state() != QAudio::ActiveState &&
             static_cast<uint64_t>(sink->processedUSecs()) >= sound_us;
    if (cut_off || failed || played || sink->state() == QAudio::StoppedState) wait.quit();
  };
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &wait, check);
  poll.start(10);
  QTimer::singleShot(static_cast<int>(sound_us / 1000) + 2000, &wait, &QEventLoop::quit);
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  // Stopping the output can run timers: the poll must not see this sound's own stop as another
  // sound cutting it off.
  poll.stop();
  const bool heard = played || cut_off;
  if (channel.Sink == sink) StopChannel();
  return heard;
}
