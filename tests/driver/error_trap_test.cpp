/*
 * Checks the text shown for a trapped error: ReportError prints the number and its message in
 * colour, and ErrorMessage gives the message alone. The expected texts are code page 850 bytes,
 * and a number outside the table gets the same fallback text.
 */
#include "driver/error_trap.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"

namespace keldran::driver {
namespace {

struct ErrorLineCase {
  int16_t number;
  std::string line;
};

TEST(ErrorTrapTest, PrintsTheRedLineBetweenEmptyLines) {
  // The number is set to the right in four columns after the colon: two spaces before 53, three
  // before 5.
  const ErrorLineCase cases[] = {
      {53, "Error N\xA7 :  53 Fichero no encontrado."},
      {5, "Error N\xA7 :   5 Llamada err\xA2nea a una funci\xA2n."},
      {1, "Error N\xA7 :   1 Error no definido."},
      {9, "Error N\xA7 :   9 Rango de una matriz err\xA2neo."},
      {62, "Error N\xA7 :  62 Lectura en fichero terminado."},
      {70, "Error N\xA7 :  70 Disco protegido contra escritura/Permiso denegado."},
      {0, "Error N\xA7 :   0 Error no definido."},
  };
  for (const ErrorLineCase& c : cases) {
    platform::MemoryConsole console(/*showColours=*/true);
    ReportError(c.number, console);
    // The colours return to 7/0 after the end of the red line, before the empty one.
    EXPECT_EQ(console.Bytes(), "\r\n{15/4}" + c.line + "\r\n{7/0}\r\n") << c.number;
  }
}

// A number passes when its message is not the fallback. 8, a gap in the list, and -1 must give the
// fallback.
TEST(ErrorTrapTest, EveryNumberOfTheTableHasItsOwnMessage) {
  const int16_t numbers[] = {2,  3,  4,  5,  6,  7,  9,  10, 11, 13, 14, 16, 19, 20, 24, 25,
                             27, 30, 31, 33, 35, 37, 38, 39, 50, 51, 52, 53, 54, 55, 57, 58,
                             61, 62, 63, 64, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
  for (int16_t number : numbers) EXPECT_NE(ErrorMessage(number), "Error no definido.") << number;
  EXPECT_EQ(ErrorMessage(8), "Error no definido.");
  EXPECT_EQ(ErrorMessage(-1), "Error no definido.");
  EXPECT_EQ(ErrorMessage(75), "Acceso a Fichero/Subdirectorio err\xA2neo o FILES insuficiente.");
}

}  // namespace
}  // namespace keldran::driver
