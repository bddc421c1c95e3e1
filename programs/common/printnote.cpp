/*
 * Checks the printer state after a print and, where the output went to a newly made file, shows an
 * information box that names that file, in German or English depending on EnglishTexts.
 */
#include "programs/common/printnote.h"

#include <string>

#include "library/foundation/tickservice.h"
#include "platform/base/paths.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/stdctrls/printers.h"

void ReportNewPrintFile() {
  const TPrinter* printer = Printer();
  // Nothing is shown unless the output is a new file that has a name.
  if (!printer->OutputIsNewFile() || printer->OutputFileName().empty()) return;
  const std::string file = PathToText(printer->OutputFileName());
  MessageDlg((EnglishTexts ? "No printer is set up.\rThe print was saved as\r"
                           : "Kein Drucker eingerichtet.\rDer Ausdruck wurde gespeichert als\r") +
                 file,
             mtInformation, {mbOK}, 0);
}
