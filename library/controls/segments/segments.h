#pragma once
// The unit of segment displays: the seven-segment display TDisp7Seg, the thumbwheel digit
// TSpin7Seg and the count-down time switch TCtrlTimer.

#include "library/controls/segments/ctrltimer.h"
#include "library/controls/segments/disp7seg.h"
#include "library/controls/segments/spin7seg.h"
