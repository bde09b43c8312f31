/*
 * Joins the arguments with single blanks into one command text; Run's result becomes the exit
 * status.
 */
#include <string>

#include "driver/run.h"
#include "platform/console.h"

int main(int argc, char** argv) {
  std::string commandText;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandText += ' ';
    commandText += argv[i];
  }
  auto console = keldran::platform::MakeStandardConsole();
  return keldran::driver::Run(commandText, *console);
}
