/*
 * Turns a finished PDF into a print: it sends it to a CUPS queue through a spool file, writes it
 * to a chosen file, or writes it to a new numbered file in the documents folder, and Deliver picks
 * among these in that order. CUPS is loaded with dlopen on first use by SendToQueue or QueuePage,
 * and both share the bound calls; a load failure is kept and reported only when a job is sent.
 * QueuePage and PdfResolution give the page layout and dots per inch, and FreeFileName names the
 * next free new file without making it. Failures throw EPrinter carrying the system's reason.
 */
#include "platform/forms/stdctrls/printjob.h"

#include <cups/cups.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "platform/base/paths.h"
#include "platform/base/safefile.h"
#include "platform/forms/qtglue.h"
#include "platform/forms/stdctrls/printers.h"

namespace print_internal {

namespace {

// The PDF resolution to start from, and the step by which PdfResolution raises it.
constexpr int kPdfDpi = 300;
// Pages beyond this would take hundreds of megabytes of memory each.
constexpr int kMostPdfDpi = 600;

// Error must be an errno captured before any later call could overwrite it.
[[noreturn]] void Fail(const std::string& What, int Error) {
  throw EPrinter("Printing failed: " + What + ": " + std::strerror(Error));
}

// The CUPS calls, bound when a job or a queue's page first needs them rather than when the
// program starts: loading the library and the twenty it needs, and binding their symbols, would
// cost every start of every program a quarter of its time, printing or not.
struct TCups {
  decltype(&cupsAddOption) AddOption;
  decltype(&cupsFreeOptions) FreeOptions;
  decltype(&cupsPrintFile2) PrintFile2;
  decltype(&cupsLastErrorString) LastErrorString;
  decltype(&cupsGetNamedDest) GetNamedDest;
  decltype(&cupsCopyDestInfo) CopyDestInfo;
  decltype(&cupsFindDestDefault) FindDestDefault;
  decltype(&cupsFreeDestInfo) FreeDestInfo;
  decltype(&cupsFreeDests) FreeDests;
  decltype(&ippGetResolution) GetResolution;
  std::string Error;  // why the calls are missing, when they are
};

// The static is set up once, on first call. Either all ten calls are bound, or all are null and
// Error says why. The library is never closed, so the pointers stay valid for the whole run.
const TCups& Cups() {
  static const TCups kCups = [] {
    TCups cups{};
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* why = dlerror();
      cups.Error = why != nullptr ? why : "libcups.so.2 cannot be loaded";
      return cups;
    }
    bool all = true;
    // Casts each dlsym result to the member's own pointer type; all stays true only if every
    // symbol is found.
    const auto bind = [&](auto& call, const char* name) {
      call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
      all = all && call != nullptr;
    };
    bind(cups.AddOption, "cupsAddOption");
    bind(cups.FreeOptions, "cupsFreeOptions");
    bind(cups.PrintFile2, "cupsPrintFile2");
    bind(cups.LastErrorString, "cupsLastErrorString");
    bind(cups.GetNamedDest, "cupsGetNamedDest");
    bind(cups.CopyDestInfo, "cupsCopyDestInfo");
    bind(cups.FindDestDefault, "cupsFindDestDefault");
    bind(cups.FreeDestInfo, "cupsFreeDestInfo");
    bind(cups.FreeDests, "cupsFreeDests");
    bind(cups.GetResolution, "ippGetResolution");
    if (!all) {
      cups = TCups{};
      cups.Error = "libcups.so.2 lacks a call this program makes";
    }
    return cups;
  }();
  return kCups;
}

// write may take fewer bytes than asked, so it loops, and EINTR retries. A write of zero bytes is
// reported as EIO so that callers always have an errno to show.
bool WriteAll(int Fd, const QByteArray& Data) {
  const char* p = Data.constData();
  qsizetype left = Data.size();
  while (left > 0) {
    const ssize_t n = write(Fd, p, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

// Falls back to the home folder when Qt knows no documents location.
QString DocumentsFolder() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return dir.isEmpty() ? QDir::homePath() : dir;
}

// A name that is one file name: no folders, no control characters.
std::string FileNamePart(const std::string& Name) {
  // An empty name becomes "print"; "a/b" followed by a newline becomes "a_b_".
  std::string part = Name.empty() ? std::string("print") : Name;
  for (char& c : part) {
    if (c == '/' || static_cast<unsigned char>(c) < 32) c = '_';
  }
  return part;
}

std::string NewFilePath(const std::string& Name, int N) {
  return forms_internal::PathFromQt(DocumentsFolder()) + "/" + FileNamePart(Name) + "-" +
         std::to_string(N) + ".pdf";
}

// "<documents>/<name>-<n>.pdf" with the first n that names no file yet, made and written
// exclusively, so that no earlier print is ever replaced.
std::string WriteNewFile(const std::string& Name, const QByteArray& Pdf) {
  const QString folder = DocumentsFolder();
  errno = 0;
  // errno is cleared beforehand so that a name taken by something that is not a folder, which sets
  // no errno, reports ENOTDIR.
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
    Fail("cannot make the folder " + forms_internal::FromQt(folder), errno != 0 ? errno : ENOTDIR);
  }
  // O_EXCL makes the existence check and the creation one step, so a file made meanwhile by anyone
  // gives EEXIST and the next n is tried. With report-1.pdf and report-2.pdf present, report-3.pdf
  // is made.
  for (int n = 1;; ++n) {
    const std::string path = NewFilePath(Name, n);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      Fail("cannot make " + PathToText(path), errno);
    }
    // fsync makes a full disk show now rather than later. A close failure also fails the write,
    // but the first error is the one reported.
    bool ok = WriteAll(fd, Pdf) && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
      ok = false;
      error = errno;
    }
    if (!ok) {
      // The file was new, so removing a partial one replaces no earlier print.
      unlink(path.c_str());
      Fail("cannot write " + PathToText(path), error);
    }
    return path;
  }
}

std::string WriteChosenFile(const std::string& Path, const QByteArray& Pdf) {
  errno = 0;
  if (!SafeWriteFile(Path, Pdf.toStdString())) {
    // EACCES stands in as the reason when SafeWriteFile fails without setting errno.
    Fail("cannot write " + PathToText(Path), errno != 0 ? errno : EACCES);
  }
  return Path;
}

void SendToQueue(const std::string& Queue, const std::string& Title, const QByteArray& Pdf,
                 int Copies, bool Collate) {
  // The spool file goes in TMPDIR, or /tmp when it is unset or empty; mkostemp replaces the XXXXXX
  // and creates the file exclusively.
  const char* tmpdir = std::getenv("TMPDIR");
  std::string file =
      std::string(tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp") + "/orvane-print-XXXXXX";
  const int fd = mkostemp(file.data(), O_CLOEXEC);
  if (fd < 0) Fail("cannot make a spool file", errno);
  const bool written = WriteAll(fd, Pdf);
  // Saved before close, which may change errno.
  const int error = errno;
  close(fd);
  if (!written) {
    unlink(file.c_str());
    Fail("cannot write the spool file " + PathToText(file), error);
  }
  // CUPS is checked only after spooling, so the spool file has to be removed on this path too.
  const TCups& cups = Cups();
  if (!cups.Error.empty()) {
    unlink(file.c_str());
    throw EPrinter("Printing on " + Queue + " failed: CUPS cannot be used: " + cups.Error);
  }
  cups_option_t* options = nullptr;
  // At least one copy: Copies of 0 sends "1". The collation option is added only when there is
  // more than one copy.
  int count = cups.AddOption("copies", std::to_string(std::max(Copies, 1)).c_str(), 0, &options);
  if (Copies > 1) {
    count = cups.AddOption(
        "multiple-document-handling",
        Collate ? "separate-documents-collated-copies" : "separate-documents-uncollated-copies",
        count, &options);
  }
  // A queue's instance ("queue/instance") prints on the queue itself.
  const std::string name = Queue.substr(0, Queue.find('/'));
  const int job =
      cups.PrintFile2(CUPS_HTTP_DEFAULT, name.c_str(), file.c_str(), Title.c_str(), count, options);
  cups.FreeOptions(count, options);
  unlink(file.c_str());
  // The spool file was removed just above whether or not the job was taken; a job id of 0 means
  // CUPS refused it.
  if (job == 0) {
    throw EPrinter("Printing on " + Queue + " failed: " + cups.LastErrorString());
  }
}

}  // namespace

// Returns the first multiple of kPdfDpi below kMostPdfDpi whose printable area covers every screen
// in device pixels, on both its long and short sides, else kMostPdfDpi, so the result is 300 or
// 600. A 1920x1080 screen against an A4 area below 2480x3508 gets 300; a 3840x2160 screen gets
// 600. With no screens, 300.
int PdfResolution(const QPageLayout& Layout) {
  int longest = 0, shortest = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    longest = std::max(longest, std::max(size.width(), size.height()));
    shortest = std::max(shortest, std::min(size.width(), size.height()));
  }
  int dpi = kPdfDpi;
  for (; dpi < kMostPdfDpi; dpi += kPdfDpi) {
    const QRect area = Layout.paintRectPixels(dpi);
    if (std::max(area.width(), area.height()) >= longest &&
        std::min(area.width(), area.height()) >= shortest) {
      break;
    }
  }
  return dpi;
}

// Empty when the desktop has no default printer.
std::string DefaultQueue() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  return info.isNull() ? std::string() : info.printerName().toStdString();
}

bool QueueExists(const std::string& Queue) {
  // An empty name never counts as an existing queue.
  return !Queue.empty() && !QPrinterInfo::printerInfo(QString::fromStdString(Queue)).isNull();
}

// The layout comes from Qt's printer for the queue with the orientation applied; the resolution is
// CUPS's default printer-resolution for the queue.
TQueuePage QueuePage(const std::string& Queue, QPageLayout::Orientation Orientation) {
  QPrinter probe(QPrinter::HighResolution);
  probe.setPrinterName(QString::fromStdString(Queue));
  TQueuePage page;
  page.Layout = probe.pageLayout();
  page.Layout.setOrientation(Orientation);
  // Qt's printer reports a resolution of its own; the queue's is among its attributes. Without
  // CUPS the job fails later with the reason; the page keeps the resolution it has.
  const TCups& cups = Cups();
  if (!cups.Error.empty()) return page;
  const std::string name = Queue.substr(0, Queue.find('/'));
  cups_dest_t* dest = cups.GetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
  cups_dinfo_t* info = dest != nullptr ? cups.CopyDestInfo(CUPS_HTTP_DEFAULT, dest) : nullptr;
  ipp_attribute_t* resolution =
      info != nullptr ? cups.FindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")
                      : nullptr;
  if (resolution != nullptr) {
    int ydpi = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    // Only the across resolution is used. Dots per centimetre are rounded to dots per inch: 118
    // gives (29972 + 50) / 100 = 300. Values under 72 leave the page's resolution as it was.
    int dpi = cups.GetResolution(resolution, 0, &ydpi, &units);
    if (units == IPP_RES_PER_CM) dpi = (dpi * 254 + 50) / 100;
    if (dpi >= 72) page.Dpi = dpi;
  }
  cups.FreeDestInfo(info);
  if (dest != nullptr) cups.FreeDests(1, dest);
  return page;
}

std::string FreeFileName(const std::string& Name) {
  for (int n = 1;; ++n) {
    const std::string path = NewFilePath(Name, n);
    struct stat st {};
    // lstat makes even a dangling link count as taken. The name is free only at this moment;
    // WriteNewFile's exclusive open is what keeps a later write from replacing anything.
    if (lstat(path.c_str(), &st) != 0) return path;
  }
}

// Returns the file written, or an empty string when the job went to a queue.
std::string Deliver(const TPrintTarget& Target, const std::string& Name, const std::string& Title,
                    const QByteArray& Pdf, int Copies, bool Collate) {
  if (!Target.Queue.empty()) {
    SendToQueue(Target.Queue, Title, Pdf, Copies, Collate);
    return std::string();
  }
  if (!Target.File.empty()) return WriteChosenFile(Target.File, Pdf);
  return WriteNewFile(Name, Pdf);
}

}  // namespace print_internal
