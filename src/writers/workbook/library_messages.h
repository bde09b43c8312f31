// Keeps libxlsxwriter's messages off the console while it works.
//
// Built from source by this project, the library routes its messages through
// a hook that drops them (library_messages.cpp). Debian's shared build prints
// them to stderr: there, stderr points at /dev/null while a guard lives.
#pragma once

namespace keldran::writers::workbook {

class LibraryMessagesMuted {
 public:
  LibraryMessagesMuted();
  ~LibraryMessagesMuted();
  LibraryMessagesMuted(const LibraryMessagesMuted&) = delete;
  LibraryMessagesMuted& operator=(const LibraryMessagesMuted&) = delete;

 private:
  int savedStderr_ = -1;
};

}  // namespace keldran::writers::workbook
