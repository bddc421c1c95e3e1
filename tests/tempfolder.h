#pragma once
// Small files in a fresh temporary folder, removed with the fixture.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "txtscroll.XXXXXX").string();
    FDir = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(FDir, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Writes the bytes to a file of that name and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string Path(const std::string& name) const { return (FDir / name).string(); }

 private:
  std::filesystem::path FDir;
};

// Numbered lines of one length ("line 000017\n") up to Bytes, then a hole up to Size (a sparse
// file: nothing is written there, it reads as zeros). "" when the file cannot be made.
inline std::string WriteNumberedLines(const TempFolder& dir, size_t bytes, size_t size) {
  // Written digit by digit: files of many megabytes are made this way, and a formatted print
  // per line took most of a second for each.
  std::string text;
  text.reserve(bytes);
  char line[32] = "line ";
  for (int i = 0; text.size() + 12 <= bytes; ++i) {
    char digits[16];
    int n = 0;
    for (int v = i; v > 0 || n < 6; v /= 10) digits[n++] = char('0' + v % 10);
    size_t at = 5;
    while (n > 0) line[at++] = digits[--n];
    line[at++] = '\n';
    text.append(line, at);
  }
  const std::string name = dir.Write("f.txt", text);
  if (size > text.size() && ::truncate(name.c_str(), off_t(size)) != 0) return "";
  return name;
}
