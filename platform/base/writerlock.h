#pragma once
// Writers of one file, in this process or others, taking turns: each holds a lock on a lock file
// beside the file, "." + name + ".lock", for as long as it reads the file and saves its new
// version (SafeWriteFile), so no writer replaces the file with a copy that lacks another's change.
// Readers need no turn: the safe save replaces the file whole.
//
// Writers take the turn in the order they came. One waits as long as the writers before it keep
// taking turns; it gives up only when no turn at all has been taken for the patience (the writer
// that has the turn is stopped or hung). A writer that stops while it waits (a program stopped from
// its terminal) is passed once the turn has lain free for a second; one that ends, however it
// ends, holds up no one.
//
// Only those who may write the file may open its lock file, so no one else can hold up its
// writers: the lock file grants read and write to each class (owner, group, others) that may write
// the file and nothing to the rest, and belongs to the file's owner and group as far as the writer
// may set them. A lock file that grants more (left by an older version) is tightened or replaced;
// one that has another name as well (a hard link) is replaced, never changed. Anything but a
// regular file at the lock name, or a lock file the writer cannot even read, fails the turn at
// once. A writer reaching the file through a symbolic link locks beside the file itself.

#include <chrono>
#include <string>

class TWriterLock {
 public:
  static constexpr std::chrono::milliseconds kPatience{10000};

  // Waits for the turn to write Path; Held() tells whether it came.
  explicit TWriterLock(const std::string& Path, std::chrono::milliseconds Patience = kPatience);
  // Ends the turn.
  ~TWriterLock();
  TWriterLock(const TWriterLock&) = delete;
  TWriterLock& operator=(const TWriterLock&) = delete;

  bool Held() const { return FHeld; }

 private:
  int FFd = -1;
  bool FHeld = false;
  bool FCounted = false;  // the turn is counted in the lock file
};
