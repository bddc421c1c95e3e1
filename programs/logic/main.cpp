// Pulsaric: the logic analyzer display.

#include "library/foundation/tickservice.h"
#include "platform/forms/forms.h"
#include "platform/graphics/bitmap.h"
#include "programs/logic/loginfo.h"
#include "programs/logic/logmain.h"

int main() {
  Application->Initialize();
  // InitOrvaneUnit runs before the icon and any form are made; ExitOrvaneUnit runs only after Run
  // returns.
  InitOrvaneUnit();
  TBitmap icon;
  Loginfo::DrawProgramIcon(&icon);
  Application->Icon()->Assign(&icon);
  CreateLogicForms();
  Application->Run();
  ExitOrvaneUnit();
  return 0;
}
