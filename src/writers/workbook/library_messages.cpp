#include "writers/workbook/library_messages.h"

#include <cstdio>

#if KELDRAN_XLSXWRITER_PRINTS
#include <fcntl.h>
#include <unistd.h>
#endif

namespace keldran::writers::workbook {

#if KELDRAN_XLSXWRITER_PRINTS

// keldran writes its own console through stdout; stderr is the library's.
LibraryMessagesMuted::LibraryMessagesMuted() {
  std::fflush(stderr);
  int null = open("/dev/null", O_WRONLY);
  if (null < 0) return;
  savedStderr_ = dup(STDERR_FILENO);
  if (savedStderr_ >= 0) dup2(null, STDERR_FILENO);
  close(null);
}

LibraryMessagesMuted::~LibraryMessagesMuted() {
  if (savedStderr_ < 0) return;
  std::fflush(stderr);
  dup2(savedStderr_, STDERR_FILENO);
  close(savedStderr_);
}

#else

LibraryMessagesMuted::LibraryMessagesMuted() = default;
LibraryMessagesMuted::~LibraryMessagesMuted() = default;

#endif

}  // namespace keldran::writers::workbook

#if !KELDRAN_XLSXWRITER_PRINTS
// The library's message hook (cmake/xlsxwriter-quiet/R.h). It lives in the
// guard's object file, which every workbook links.
extern "C" void REprintf(const char*, ...) {}
#endif
