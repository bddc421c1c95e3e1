#pragma once
// The logic program's about box: its names, a help text shown on request, OK and Info. Its
// unit's name keeps it apart from the component demo's about box of the same name.

#include "platform/graphics/bitmap.h"
#include "programs/common/infobox.h"

namespace Loginfo {

class TAboutBox : public TInfoBox {
 public:
  explicit TAboutBox(TComponent* AOwner);

  TBitBtn* BitBtn1;  // the Info button
};

extern TAboutBox* AboutBox;

// The program's icon, which the window manager shows for its windows: logic channels with the
// pointer and the marker, as the display shows them.
void DrawProgramIcon(TBitmap* Bitmap);

}  // namespace Loginfo
