#include "platform/console.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rules/cp850.h"

#ifdef _WIN32
#include <io.h>
#define KELDRAN_ISATTY _isatty
#define KELDRAN_FILENO _fileno
#else
#include <langinfo.h>
#include <unistd.h>
#define KELDRAN_ISATTY isatty
#define KELDRAN_FILENO fileno
#endif

namespace keldran::platform {
namespace {

bool ColoursWanted() {
  const char* noColor = std::getenv("NO_COLOR");
  if (noColor != nullptr && noColor[0] != '\0') return false;
  return KELDRAN_ISATTY(KELDRAN_FILENO(stdout)) != 0;
}

bool LocaleIsUtf8() {
#ifdef _WIN32
  return false;
#else
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
#endif
}

// The ANSI select-graphic-rendition sequence for a pair of DOS colours.
std::string_view SgrFor(Colour foreground, Colour background) {
  if (foreground == Colour::BrightWhite && background == Colour::Red) return "\x1b[1;97;41m";
  if (foreground == Colour::BrightWhite) return "\x1b[0;1;97;40m";
  return "\x1b[0m";  // grey on black: the terminal's own colours
}

class StandardConsole : public Console {
 public:
  StandardConsole() : colours_(ColoursWanted()), utf8_(LocaleIsUtf8()) {}

  void Write(std::string_view bytes) override {
    if (utf8_) {
      std::string converted;
      rules::AppendCp850AsUtf8(bytes, converted);
      Emit(converted);
    } else {
      Emit(bytes);
    }
  }

  void SetColours(Colour foreground, Colour background) override {
    if (colours_) Emit(SgrFor(foreground, background));
  }

 private:
  // Console output is best effort: a closed standard output ends nothing.
  static void Emit(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
  }

  bool colours_;
  bool utf8_;
};

}  // namespace

std::unique_ptr<Console> MakeStandardConsole() { return std::make_unique<StandardConsole>(); }

void MemoryConsole::SetColours(Colour foreground, Colour background) {
  if (!showColours_) return;
  bytes_.append("{").append(std::to_string(static_cast<int>(foreground)));
  bytes_.append("/").append(std::to_string(static_cast<int>(background))).append("}");
}

}  // namespace keldran::platform
