// TMeter180: the numbers of its dial.

#include "library/instruments/round/roundmeters.h"

namespace {

// LedShare {3, 4} sizes the LEDs at three quarters of the hub radius. RoundWideSpan rounds the
// aspect-scaled span before WideShare is applied.
constexpr TArcDial kDial{.Sweep = 180,
                         .Back = -150,
                         .LyingTall = -4,
                         .HalfWidth = 1100,
                         .WideSpan = 1050,
                         .WideShare = 0.575,
                         .RoundWideSpan = true,
                         .StandingTall = -7,
                         .Depth = 1250,
                         .HalfHeight = 1050,
                         .DepthExtra = 150,
                         .LyingTurn = 0,
                         .StandingTurn = 90,
                         .ClipToFace = false,
                         .ScaleTurn = -90,
                         .LogMinorRadius = 840,
                         .LabelWidthOnControl = true,
                         .LyingReadout = {{-260, 520}, {260, 330}},
                         .StandingReadout = {{0, -150}, {515, -340}},
                         .StandingCaption = {255, 245},
                         .Hub = true,
                         .PointerHalf = 17,
                         .PeakHalf = 18,
                         .LedShare = {3, 4},
                         .LyingLed = {-1000, 950},
                         .StandingLed = {1000, 950}};

}  // namespace

TMeter180::TMeter180(TComponent* AOwner) : TArcMeter(AOwner, kDial) {
  FCaption = "U/min x100";
  SetWidth(250);
  // At 250×144, Across(144, -4) = 260 still exceeds 250, so the default lying layout takes the
  // HalfWidth 1100 branch rather than the WideSpan one.
  SetHeight(144);
}
