#pragma once
// Replacing a file without ever leaving it half written: the data goes into a temporary file
// beside the target, is flushed to disk, and is renamed over the target in one step.

#include <sys/types.h>

#include <string>

// Writes `data` as the whole content of `path`. An existing file keeps its permission bits, its
// owner and its group (as far as the writer may set them: only root gives a file to another
// account; others keep the group where they belong to it), and a symbolic link keeps pointing at
// the file it names, which is the one replaced. Refuses (False) a
// target that exists but is not a regular writable file. On any failure the old file is untouched
// and no temporary file is left behind. Temporary files that an earlier, killed writer left beside
// the same target are removed first. While it is written the temporary file is open to its owner
// alone (and never to more than the final file will be); it gets the final permission bits, those
// of the old file or for a new file 0666 less the umask, just before the rename.
bool SafeWriteFile(const std::string& Path, const std::string& Data);

// The permission bits a new file gets: 0666 less the umask (0600 when the umask cannot be read).
mode_t NewFileMode();

// Whether this process may make files in Directory: it exists, and may be written and searched.
bool MayCreateFilesIn(const std::string& Directory);
