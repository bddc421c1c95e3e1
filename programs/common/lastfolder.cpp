#include "programs/common/lastfolder.h"

#include <filesystem>

#include "platform/forms/stdctrls/dialogs.h"

void TLastFolder::Prepare(TOpenDialog& Dialog) const {
  Dialog.SetInitialDir(FFolder);
  // A file name with another folder would open the dialog there instead.
  namespace fs = std::filesystem;
  if (fs::path(Dialog.FileName()).parent_path() != fs::path(FFolder)) Dialog.SetFileName("");
}

void TLastFolder::Remember(const std::string& FileName) {
  FFolder = std::filesystem::path(FileName).parent_path().string();
}
