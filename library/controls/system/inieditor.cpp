/*
 * Stores typed values in an INI file through the profile functions. Each typed reader and writer
 * converts to or from text and ends in ReadStr or WriteStr; InitEntry and InitSection call
 * ProfileWrite directly. Every path is resolved through FullFileName. The directory is fixed when
 * SetFileLocation is called, and texts are cut to kMaxText characters. An empty section or file
 * name makes writes do nothing and reads return the default.
 */
#include "library/controls/system/inieditor.h"

#include "platform/base/numbers.h"
#include "platform/base/safefile.h"
#include "platform/base/strings.h"
#include "platform/base/sysutils.h"
#include "platform/devices/config.h"
#include "platform/devices/profile.h"
#include "platform/forms/application.h"

namespace {

// The profile functions of the original took fixed 256-byte buffers.
constexpr size_t kMaxText = 255;

std::string Cut(const std::string& text) { return text.substr(0, kMaxText); }

std::string WindowsDirectory() { return ConfigDirectory() + "/"; }

}  // namespace

std::string ApplicationIniDirectory(const std::string& ExeName) {
  const size_t slash = ExeName.find_last_of("/\\");
  // An executable name with no separator gives an empty directory, so the file name is used as it
  // stands.
  if (slash == std::string::npos) return "";
  std::string dir = ExeName.substr(0, slash + 1);
  // When files cannot be created beside the executable, the configuration directory is used
  // instead.
  if (!MayCreateFilesIn(dir)) return WindowsDirectory();
  return dir;
}

TIniEditor::TIniEditor(TComponent* AOwner) : TComponent(AOwner) {}

void TIniEditor::SetFileName(const std::string& Value) { FFileName = Value; }

void TIniEditor::SetFileLocation(TFileLocation Value) {
  FFileLocation = Value;
  switch (Value) {
    case TFileLocation::ApplicationPath:
      FDirectory = ApplicationIniDirectory(Application->ExeName());
      break;
    case TFileLocation::WindowsPath:
      FDirectory = WindowsDirectory();
      break;
    case TFileLocation::PathInFileName:
      FDirectory.clear();
      break;
  }
}

std::string TIniEditor::FullFileName() const {
  std::string full;
  // A path counts as absolute when it has a drive letter such as "C:" or starts with '/'; an
  // absolute path ignores the stored directory.
  const bool absolute =
      (FFileName.size() >= 2 && FFileName[1] == ':') || (!FFileName.empty() && FFileName[0] == '/');
  if (FDirectory.empty() || absolute) {
    full = FFileName;
  } else if (!FFileName.empty() && FFileName[0] == '\\') {
    // A leading backslash is dropped, so FDirectory, which ends in a separator, is not doubled.
    full = FDirectory + FFileName.substr(1);
  } else {
    full = FDirectory + FFileName;
  }
  // Only the file's own name counts: folders such as ~/.config hold dots too.
  const size_t name = full.find_last_of("/\\");
  // Example: "setup" becomes directory + "setup.INI", while "app.cfg" is kept as it is.
  if (full.find('.', name == std::string::npos ? 0 : name + 1) == std::string::npos) {
    full += ".INI";
  }
  return full;
}

void TIniEditor::WriteBool(const std::string& Section, const std::string& Key, bool Value) {
  WriteStr(Section, Key, Value ? "True" : "False");
}

void TIniEditor::WriteChar(const std::string& Section, const std::string& Key, char Value) {
  WriteStr(Section, Key, std::string(1, Value));
}

void TIniEditor::WriteInt(const std::string& Section, const std::string& Key, int32_t Value) {
  WriteStr(Section, Key, IntToStr(Value));
}

void TIniEditor::WriteReal(const std::string& Section, const std::string& Key, double Value) {
  WriteStr(Section, Key, FloatToStr(Value));
}

void TIniEditor::WriteStr(const std::string& Section, const std::string& Key,
                          const std::string& Value) {
  if (Section.empty() || FFileName.empty()) return;
  const std::string file = FullFileName();
  // An empty value with an empty key erases the whole section; an empty value alone erases the
  // entry. EraseSection and EraseEntry rely on this.
  if (Value.empty() && Key.empty()) {
    ProfileEraseSection(Cut(Section), file);
  } else if (Value.empty()) {
    ProfileEraseEntry(Cut(Section), Cut(Key), file);
  } else {
    ProfileWrite(Cut(Section), Cut(Key), Cut(Value), file);
  }
}

bool TIniEditor::ReadBool(const std::string& Section, const std::string& Key, bool Default) {
  const std::string text = ReadStr(Section, Key, Default ? "True" : "False");
  const std::string upper = UpperCase(text);
  // "true" and "yes" match in any case, and "1" also reads as true; any other text reads as false.
  return upper == "TRUE" || upper == "YES" || text == "1";
}

char TIniEditor::ReadChar(const std::string& Section, const std::string& Key, char Default) {
  // A #0 default is an empty text to the profile functions.
  const std::string text = ReadStr(Section, Key, Default ? std::string(1, Default) : "");
  return text.empty() ? Default : text[0];
}

int32_t TIniEditor::ReadInt(const std::string& Section, const std::string& Key, int32_t Default) {
  double value;
  // Only values whose whole part fits an int32_t are taken; a text such as "12.7" is truncated to
  // 12.
  if (TryStrToFloat(ReadStr(Section, Key, FloatToStr(Default)), value) && value > -2147483649.0 &&
      value < 2147483648.0) {
    return static_cast<int32_t>(Trunc(value));
  }
  int32_t integer;
  // Reading again with "x" as the default makes a missing key fail to parse, so Default is
  // returned.
  if (TryStrToInt(ReadStr(Section, Key, "x"), integer)) return integer;
  return Default;
}

double TIniEditor::ReadReal(const std::string& Section, const std::string& Key, double Default) {
  double value;
  if (TryStrToFloat(ReadStr(Section, Key, FloatToStr(Default)), value)) return value;
  return Default;
}

std::string TIniEditor::ReadStr(const std::string& Section, const std::string& Key,
                                const std::string& Default) {
  if (Section.empty() || Key.empty() || FFileName.empty()) return Default;
  return Cut(ProfileRead(Cut(Section), Cut(Key), Cut(Default), FullFileName()));
}

void TIniEditor::InitEntry(const std::string& Section, const std::string& Key) {
  if (Section.empty() || Key.empty() || FFileName.empty()) return;
  // Writes an empty value directly, because WriteStr would erase the entry for an empty value.
  ProfileWrite(Cut(Section), Cut(Key), "", FullFileName());
}

void TIniEditor::InitSection(const std::string& Section) {
  if (Section.empty() || FFileName.empty()) return;
  // A placeholder entry "@" = "~" makes the section exist in the file.
  ProfileWrite(Cut(Section), "@", "~", FullFileName());
}

void TIniEditor::EraseSection(const std::string& Section) { WriteStr(Section, "", ""); }

void TIniEditor::EraseEntry(const std::string& Section, const std::string& Key) {
  WriteStr(Section, Key, "");
}
