/*
 * Calls the three unit initialisers in a fixed order at start and the single exit routine at stop.
 */
#include "programs/demo/startup.h"

#include "library/controls/system/sysinfo.h"
#include "library/foundation/tickservice.h"
#include "programs/demo/magiceyestate.h"

void StartDemoUnits() {
  InitOrvaneUnit();
  MagicEyeDemoInit();
  SysCtrlInit();
}

void StopDemoUnits() { ExitOrvaneUnit(); }
