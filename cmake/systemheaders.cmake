# Run by the build (cmake -P) over the files of one target of the library or the programs: only the
# platform talks to the operating system, so none of them may include the system's own headers
# for it. LIST names the files, one a line; STAMP is written once all of them pass.
set(forbidden "sys/[^>\"]*|signal\\.h|unistd\\.h|fcntl\\.h")
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"](${forbidden})[>\"]")
file(STRINGS "${LIST}" files)
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "${include_line}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[<\"](${forbidden})[>\"]" header "${line}")
    string(APPEND faults "${file}: includes ${header}: only platform/ talks to the operating system; "
                         "use or add an interface there\n")
  endforeach()
endforeach()
if(faults)
  # Unwrapped, a line a fault, so that editors find the files.
  message(NOTICE "${faults}")
  message(FATAL_ERROR "system headers included above the platform")
endif()
file(TOUCH "${STAMP}")
