// Pulsaric: the logic analyzer display.

#include "library/foundation/tickservice.h"
#include "platform/forms/forms.h"
#include "programs/logic/logmain.h"

int main() {
  Application->Initialize();
  InitOrvaneUnit();
  CreateLogicForms();
  Application->Run();
  ExitOrvaneUnit();
  return 0;
}
