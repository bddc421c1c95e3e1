#pragma once
// After a print: where the document became a new PDF file because there is no printer, a
// message in the program's language (EnglishTexts) names that file, which nobody chose and the
// user would not find otherwise. Nothing for a printer or a file the user chose.

void ReportNewPrintFile();
