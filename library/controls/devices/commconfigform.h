#pragma once
// The port configuration dialog: baud rate, data bits, parity, stop bits and software handshake
// of one serial port, edited in a modal form with one choice per line setting, OK and Cancel.

#include <string>

#include "platform/devices/serial.h"
#include "platform/forms/forms.h"
#include "platform/forms/messages.h"

class TButton;
class TComboBox;
class TLabel;

class TCommConfigForm : public TForm {
 public:
  // Titled with the port's name.
  TCommConfigForm(TComponent* AOwner, const std::string& PortName);

  // Shows the settings of Dcb in the choices.
  void ShowSettings(const DCB& Dcb);
  // Puts the chosen settings into Dcb. False (Dcb unchanged) when the typed rate is no number
  // the port component takes (75..115000).
  bool TakeSettings(DCB& Dcb) const;

  TComboBox* BaudBox = nullptr;
  TComboBox* DataBitsBox = nullptr;
  TComboBox* ParityBox = nullptr;
  TComboBox* StopBitsBox = nullptr;
  TComboBox* FlowBox = nullptr;
  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;
};

// Edits Dcb in the dialog, titled with the port's name. True when the user confirmed it; Dcb then
// holds the new settings, else it is unchanged. Answered through the dialog hook when one is set
// (request kind "TCommConfigDialog", the settings as text both ways, see CommSettingsText).
bool CommConfigDialog(const std::string& Name, HWND Parent, DCB& Dcb);
