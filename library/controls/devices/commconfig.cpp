/*
 * Converts serial line settings between a DCB and the short comma text. Parity and stop-bit codes
 * index straight into kParities and kStops, so the letters follow the DCB code order.
 * ParseCommSettings checks every field before writing any of them.
 */
#include "library/controls/devices/commconfig.h"

#include <cstring>
#include <vector>

#include "platform/base/strings.h"
#include "platform/base/sysutils.h"

namespace {

const char kParities[] = "NOEMS";

std::vector<std::string> Split(const std::string& text, char separator) {
  // Starts with one empty part, so an empty text gives one field and "a,,b" gives three.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

std::string CommSettingsText(const DCB& Dcb) {
  static const char* const kStops[] = {"1", "1.5", "2"};
  const char parity = Dcb.Parity <= SPACEPARITY ? kParities[Dcb.Parity] : '?';
  const char* stop = Dcb.StopBits <= TWOSTOPBITS ? kStops[Dcb.StopBits] : "?";
  return IntToStr(Dcb.BaudRate) + "," + IntToStr(Dcb.ByteSize) + "," + std::string(1, parity) +
         "," + stop + "," + (Dcb.fOutX || Dcb.fInX ? "X" : "-");
}

bool ParseCommSettings(const std::string& Text, DCB& Dcb) {
  const std::vector<std::string> f = Split(Text, ',');
  if (f.size() != 5) return false;
  int32_t baud, bits;
  if (!TryStrToInt(f[0], baud) || !BaudRateTaken(baud) || !TryStrToInt(f[1], bits) || bits < 5 ||
      bits > 8) {
    return false;
  }
  if (f[2].size() != 1) return false;
  const char* parity = std::strchr(kParities, UpCase(f[2][0]));
  // strchr also finds the terminating NUL, so a NUL character is rejected here.
  if (!parity || !*parity) return false;
  uint8_t stop;
  if (f[3] == "1") {
    stop = ONESTOPBIT;
  } else if (f[3] == "1.5") {
    stop = ONE5STOPBITS;
  } else if (f[3] == "2") {
    stop = TWOSTOPBITS;
  } else {
    return false;
  }
  if (f[4] != "X" && f[4] != "-") return false;
  Dcb.BaudRate = static_cast<uint32_t>(baud);
  Dcb.ByteSize = static_cast<uint8_t>(bits);
  // The letter's position is the parity code, so E gives 2; lowercase letters pass through UpCase.
  Dcb.Parity = static_cast<uint8_t>(parity - kParities);
  Dcb.StopBits = stop;
  Dcb.fOutX = Dcb.fInX = f[4] == "X";
  return true;
}
