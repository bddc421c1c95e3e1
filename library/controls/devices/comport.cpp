/*
 * Manages four serial ports by index 1 to 4, with index 0 standing for an unknown name. FStatus is
 * the shared state: a positive value is the open handle, 0 a present but closed port, and kMissing
 * a port not found. RecomputeFlags mirrors it into FAvail and FInUse. The per-port DCBs are
 * applied when a port is opened. A tick-service record calls PollTick at interval 50 to raise each
 * enabled receive event with the queued byte count.
 */
#include "library/controls/devices/comport.h"

#include "library/controls/devices/commconfig.h"
#include "library/controls/devices/commconfigform.h"
#include "library/foundation/store.h"
#include "library/foundation/tickservice.h"
#include "platform/base/strings.h"
#include "platform/forms/forms.h"

namespace {

const char* const kPortNames[5] = {"", "COM1", "Com2", "COM3", "COM4"};

constexpr uint32_t kPurgeAll = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;

bool ValidIndex(int Index) { return Index >= 1 && Index <= 4; }

}  // namespace

TComPort::TComPort(TComponent* AOwner) : TComponent(AOwner) {
  // The DCBs start as 9600 baud, 8 data bits, no parity, 2 stop bits, binary, no handshake.
  ProbePorts();
  FTimerId = TimerRegister([this](TObject*) { PollTick(); });
  TimerSetInterval(FTimerId, 50);
}

TComPort::~TComPort() {
  TimerRemove(FTimerId);
  for (int i = 1; i <= 4; ++i) {
    // Only slots holding a handle are closed.
    if (FStatus[i] > 0) SerialClose(FStatus[i]);
  }
}

int TComPort::PortIndex(const std::string& Name) const {
  for (int i = 1; i <= 4; ++i) {
    if (SameText(Name, kPortNames[i])) return i;
  }
  return 0;
}

int32_t TComPort::PortStatus(int Index) const {
  // Index 0 reads slot 0, which ProbePorts never sets; out-of-range indices get kNotProbed.
  return Index >= 0 && Index <= 4 ? FStatus[Index] : kNotProbed;
}

// An invalid index falls back to the DCB in slot 0.
const DCB& TComPort::PortDCB(int Index) const { return FDCB[ValidIndex(Index) ? Index : 0]; }

void TComPort::ProbePorts() {
  for (int i = 1; i <= 4; ++i) {
    // Open ports keep their handle; only closed or missing ports are probed again, so a newly
    // attached port becomes available on a later call.
    if (FStatus[i] <= 0) FStatus[i] = SerialPortPresent(kPortNames[i]) ? 0 : kMissing;
  }
  RecomputeFlags();
}

void TComPort::RecomputeFlags() {
  for (int i = 1; i <= 4; ++i) {
    FAvail[i] = FStatus[i] >= 0;
    FInUse[i] = FStatus[i] > 0;
  }
}

bool TComPort::PortAvailable(const std::string& Name) const {
  const int i = PortIndex(Name);
  return i != 0 && FStatus[i] >= 0;
}

TSerialHandle TComPort::OpenHandle(const std::string& Name) const {
  const int i = PortIndex(Name);
  return i != 0 && FStatus[i] > 0 ? FStatus[i] : 0;
}

bool TComPort::OpenPort(const std::string& Name) {
  const int i = PortIndex(Name);
  // Only a present, closed port can be opened; an open or missing one returns false.
  if (i == 0 || FStatus[i] != 0) return false;
  const TSerialHandle h = SerialOpen(kPortNames[i]);
  // A port held elsewhere stays closed and available: it can be opened once it is free.
  if (h <= 0) return false;
  // The handle is recorded before the state is set, so ClosePort can release it even when
  // SerialSetState fails.
  FStatus[i] = h;
  RecomputeFlags();
  if (!SerialSetState(h, FDCB[i])) return false;
  // Pending transfers and both buffers are discarded and the error state is read, so the port
  // starts empty.
  SerialPurge(h, kPurgeAll);
  SerialClearError(h, nullptr, nullptr);
  return true;
}

void TComPort::ClosePort(const std::string& Name) {
  const int i = PortIndex(Name);
  if (i != 0 && FStatus[i] > 0) {
    SerialClose(FStatus[i]);
    FStatus[i] = 0;
  }
  RecomputeFlags();
}

bool TComPort::SendChar(const std::string& Name, char Ch) {
  const TSerialHandle h = OpenHandle(Name);
  if (h == 0) return false;
  uint32_t before = 0, after = 0;
  if (!SerialStatus(h, &before, nullptr)) return false;
  const bool written = SerialWriteByte(h, static_cast<uint8_t>(Ch));
  if (!SerialStatus(h, &after, nullptr)) return false;
  // A write counts only if it newly set no error bit: before 0x1 and after 0x3 leave 0x2, giving
  // false.
  return written && (after & ~before) == 0;
}

bool TComPort::ReadChar(const std::string& Name, char& Ch) {
  const TSerialHandle h = OpenHandle(Name);
  // Reading only when bytes are queued makes an empty port return false at once.
  if (h == 0 || RxCount(Name) <= 0) return false;
  uint8_t byte;
  if (!SerialReadByte(h, &byte)) return false;
  Ch = static_cast<char>(byte);
  return true;
}

int TComPort::RxCount(const std::string& Name) {
  const TSerialHandle h = OpenHandle(Name);
  COMSTAT stat;
  if (h == 0 || !SerialStatus(h, nullptr, &stat)) return 0;
  return static_cast<int>(stat.cbInQue);
}

int TComPort::PortError(const std::string& Name, COMSTAT* StatusRecord) {
  const TSerialHandle h = OpenHandle(Name);
  uint32_t errors = 0;
  // -1 marks an unknown, closed or failed port; otherwise the error bits read by SerialClearError
  // are returned.
  if (h == 0 || !SerialClearError(h, &errors, StatusRecord)) return -1;
  return static_cast<int>(errors);
}

bool TComPort::SetPortDTR(const std::string& Name, bool On) {
  const TSerialHandle h = OpenHandle(Name);
  return h != 0 && SerialEscape(h, On ? SETDTR : CLRDTR);
}

bool TComPort::SetPortRTS(const std::string& Name, bool On) {
  const TSerialHandle h = OpenHandle(Name);
  return h != 0 && SerialEscape(h, On ? SETRTS : CLRRTS);
}

void TComPort::SetBaudRate(int Index, int Value) {
  // Rates the component does not take are ignored; Index is used as given.
  if (!BaudRateTaken(Value)) return;
  FDCB[Index].BaudRate = static_cast<uint32_t>(Value);
}

void TComPort::SetXOnOff(int Index, bool Value) {
  FDCB[Index].fOutX = Value;
  FDCB[Index].fInX = Value;
}

void TComPort::SetBufferLen(int Value) {
  // Clamped to 255..16000; a value of 1000 sets XonLim 800 and XoffLim 900 in the DCBs of ports 1
  // to 4.
  if (Value < 255) Value = 255;
  if (Value > 16000) Value = 16000;
  if (!StoreChanged(FBufferLen, Value)) return;
  for (int i = 1; i <= 4; ++i) {
    FDCB[i].XonLim = static_cast<uint16_t>(Value * 8 / 10);
    FDCB[i].XoffLim = static_cast<uint16_t>(Value * 9 / 10);
  }
}

void TComPort::SetComDialog(int Index, bool Value) {
  // Only a true value opens the dialog, and never for a missing port.
  if (!Value || FStatus[Index] < 0) return;
  DCB dcb = FDCB[Index];
  HWND parent = 0;
  if (auto* control = dynamic_cast<TWinControl*>(Owner())) parent = control->Handle();
  // FDialog marks the port while the modal dialog runs. The dialog edits a copy and leaves it
  // unchanged on cancel, so writing the copy back then keeps the old settings.
  FDialog[Index] = true;
  CommConfigDialog(kPortNames[Index], parent, dcb);
  FDialog[Index] = false;
  FDCB[Index] = dcb;
}

void TComPort::PollTick() {
  // Both arrays are indexed like the port slots; slot 0 is a placeholder.
  const TComRxEvent* events[5] = {nullptr, &OnCom1Rx, &OnCom2Rx, &OnCom3Rx, &OnCom4Rx};
  const bool enabled[5] = {false, Event1Ena, Event2Ena, Event3Ena, Event4Ena};
  for (int i = 1; i <= 4; ++i) {
    if (!*events[i] || !FInUse[i] || !enabled[i]) continue;
    const int count = RxCount(kPortNames[i]);
    if (count > 0) (*events[i])(this, count);
  }
}
