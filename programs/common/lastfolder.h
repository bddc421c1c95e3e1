#pragma once
// The folder that one kind of file was last chosen in during this run (the working folder before
// any): a file dialog for that kind opens there, whichever dialog chose the file before.

#include <string>

class TOpenDialog;

class TLastFolder {
 public:
  // Makes the dialog open in the folder.
  void Prepare(TOpenDialog& Dialog) const;
  // The chosen file's folder is the one for the next dialog.
  void Remember(const std::string& FileName);

 private:
  std::string FFolder;
};
