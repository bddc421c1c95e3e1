#pragma once
// The line settings of one serial port (baud rate, data bits, parity, stop bits, software
// handshake): the rates the port component takes and the settings as a short text. No window
// system: the dialog that edits them (commconfigform.h) builds on this, not the other way.

#include <cstdint>
#include <string>

#include "platform/devices/serial.h"

// The baud rates the port component takes.
constexpr int kMinBaudRate = 75;
constexpr int kMaxBaudRate = 115000;
inline bool BaudRateTaken(int32_t Rate) { return Rate >= kMinBaudRate && Rate <= kMaxBaudRate; }

// The settings in the usual short form: "9600,8,N,2,X" (baud, data bits, parity N/O/E/M/S,
// stop bits 1/1.5/2, then X with software handshake or - without).
std::string CommSettingsText(const DCB& Dcb);
// Reads that form into Dcb; false (Dcb unchanged) when the text does not fit it or the rate lies
// outside the rates the component takes.
bool ParseCommSettings(const std::string& Text, DCB& Dcb);
