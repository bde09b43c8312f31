#include "platform/console.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/windows_api.h"
#include "rules/cp850.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <langinfo.h>
#include <unistd.h>
#endif

namespace keldran::platform {
namespace {

bool NoColorAsked() {
  const char* noColor = std::getenv("NO_COLOR");
  return noColor != nullptr && noColor[0] != '\0';
}

// Console output is best effort: a closed standard output ends nothing.
// A line shows as soon as it ends; the progress dots within a line show at
// least every tenth of a second, without a system call for each dot.
void Emit(std::string_view bytes) {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point lastFlush;
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  Clock::time_point now = Clock::now();
  if (bytes.find('\n') == std::string_view::npos &&
      now - lastFlush < std::chrono::milliseconds(100))
    return;
  std::fflush(stdout);
  lastFlush = now;
}

#ifdef _WIN32

constexpr UINT kCodePage850 = 850;

// A Windows console shows the bytes in its output code page: a UTF-8 console
// gets them converted, any other is switched to code page 850 for the run
// (and back at the end) so that they show as they are. Colours are the
// console's text attributes, whose numbers are the DOS ones. Output that is
// not a console (a pipe, a file) gets the bytes unchanged and no colours.
class StandardConsole : public Console {
 public:
  StandardConsole() {
    // The line printer writes CR LF itself: no text-mode translation.
    _setmode(_fileno(stdout), _O_BINARY);
    handle_ = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle_ == INVALID_HANDLE_VALUE || GetConsoleMode(handle_, &mode) == 0) return;
    console_ = true;
    ChooseCodePage();
    CONSOLE_SCREEN_BUFFER_INFO info;
    colours_ = !NoColorAsked() && GetConsoleScreenBufferInfo(handle_, &info) != 0;
    if (colours_) originalAttributes_ = info.wAttributes;
  }

  ~StandardConsole() override {
    if (colours_) SetConsoleTextAttribute(handle_, originalAttributes_);
    if (originalCodePage_ != 0) SetConsoleOutputCP(originalCodePage_);
  }

  StandardConsole(const StandardConsole&) = delete;
  StandardConsole& operator=(const StandardConsole&) = delete;

  void Write(std::string_view bytes) override {
    if (!console_) return Emit(bytes);
    if (!utf8_) return EmitToConsole(bytes);
    std::string converted;
    rules::AppendCp850AsUtf8(bytes, converted);
    EmitToConsole(converted);
  }

  void SetColours(Colour foreground, Colour background) override {
    if (!colours_) return;
    std::fflush(stdout);
    SetConsoleTextAttribute(handle_, AttributeFor(foreground, background));
  }

 private:
  // In one piece: the C library writes an unbuffered console byte by byte,
  // which would cut a UTF-8 character in two.
  void EmitToConsole(std::string_view bytes) {
    std::fflush(stdout);
    while (!bytes.empty()) {
      DWORD written = 0;
      DWORD size = static_cast<DWORD>(bytes.size());  // console texts are short
      if (WriteFile(handle_, bytes.data(), size, &written, nullptr) == 0 || written == 0) return;
      bytes.remove_prefix(written);
    }
  }

  void ChooseCodePage() {
    UINT current = GetConsoleOutputCP();
    utf8_ = current == CP_UTF8;
    if (utf8_ || current == kCodePage850) return;
    if (SetConsoleOutputCP(kCodePage850) != 0) originalCodePage_ = current;
  }

  // Grey on black is the console's own colours, as on a terminal.
  WORD AttributeFor(Colour foreground, Colour background) const {
    if (foreground == Colour::Grey && background == Colour::Black) return originalAttributes_;
    return static_cast<WORD>(static_cast<unsigned>(foreground) |
                             (static_cast<unsigned>(background) << 4));
  }

  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool console_ = false;
  bool colours_ = false;
  bool utf8_ = false;
  WORD originalAttributes_ = 0;
  UINT originalCodePage_ = 0;
};

#else

bool ColoursWanted() { return !NoColorAsked() && isatty(fileno(stdout)) != 0; }

bool LocaleIsUtf8() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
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
    if (!utf8_) return Emit(bytes);
    std::string converted;
    rules::AppendCp850AsUtf8(bytes, converted);
    Emit(converted);
  }

  void SetColours(Colour foreground, Colour background) override {
    if (colours_) Emit(SgrFor(foreground, background));
  }

 private:
  bool colours_;
  bool utf8_;
};

#endif

}  // namespace

std::unique_ptr<Console> MakeStandardConsole() { return std::make_unique<StandardConsole>(); }

void MemoryConsole::SetColours(Colour foreground, Colour background) {
  if (!showColours_) return;
  bytes_.append("{").append(std::to_string(static_cast<int>(foreground)));
  bytes_.append("/").append(std::to_string(static_cast<int>(background))).append("}");
}

}  // namespace keldran::platform
