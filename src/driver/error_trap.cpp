/*
 * Turns the number of a trapped error into its Spanish message and shows it on the console as one
 * red line. ReportError takes the text from ErrorMessage, which scans a constant table whose
 * closing entry answers for numbers without a message of their own. Neither function keeps state
 * between calls. Run calls ReportError from its catch blocks and then returns the failure status.
 */
#include "driver/error_trap.h"

#include <array>
#include <utility>

#include "printer/line_printer.h"
#include "rules/cp850.h"

namespace keldran::driver {
using printer::EndOfLine;
using printer::LineStatement;
using printer::WriteEmptyLine;
namespace {
using rules::operator""_cp850;

// One row of the table. Message views a string literal, which lives as long as the program, so
// callers of ErrorMessage may keep the view.
struct ErrorMessageEntry {
  int16_t Number;
  std::string_view Message;
};

// Scanned in order; the last entry, number 0, is the message for any number
// the table lacks.
constexpr std::array kErrorMessageTable = {
    ErrorMessageEntry{2, "Error de Sintaxis."},
    ErrorMessageEntry{3, "RETURN sin GOSUB."},
    ErrorMessageEntry{4, "No hay más DATA."_cp850},
    ErrorMessageEntry{5, "Llamada errónea a una función."_cp850},
    ErrorMessageEntry{6, "Cálculo excesivo."_cp850},
    ErrorMessageEntry{7, "Sin memoria."},
    ErrorMessageEntry{9, "Rango de una matriz erróneo."_cp850},
    ErrorMessageEntry{10, "DIM duplicado."},
    ErrorMessageEntry{11, "División por cero."_cp850},
    ErrorMessageEntry{13, "Error en tipos."},
    ErrorMessageEntry{14, "Espacio para cadenas agotado."},
    ErrorMessageEntry{16, "Fórmula demasiado compleja."_cp850},
    ErrorMessageEntry{19, "Rutina de ERROR sin RESUME."},
    ErrorMessageEntry{20, "RESUME sin ERROR."},
    ErrorMessageEntry{24, "Tiempo excedido en periférico."_cp850},
    ErrorMessageEntry{25, "Fallo en periférico."_cp850},
    ErrorMessageEntry{27, "Impresora sin papel."},
    ErrorMessageEntry{30, "BREAK pulsado."},
    ErrorMessageEntry{31, "STOP ejecutado."},
    ErrorMessageEntry{33, "Etiqueta duplicada."},
    ErrorMessageEntry{35, "Subprograma no definido."},
    ErrorMessageEntry{37, "Numero de argumentos erróneo."_cp850},
    ErrorMessageEntry{38, "Matriz no definida."},
    ErrorMessageEntry{39, "CASE ELSE no encontrado."},
    ErrorMessageEntry{50, "Longitud en FIELD excedida."},
    ErrorMessageEntry{51, "Error interno en el programa."},
    ErrorMessageEntry{52, "Número de fichero erróneo."_cp850},
    ErrorMessageEntry{53, "Fichero no encontrado."},
    ErrorMessageEntry{54, "Modo de fichero erróneo."_cp850},
    ErrorMessageEntry{55, "Fichero ya abierto."},
    ErrorMessageEntry{57, "Error de Entrada/Salida."},
    ErrorMessageEntry{58, "Fichero ya existente."},
    ErrorMessageEntry{61, "Disco Lleno."},
    ErrorMessageEntry{62, "Lectura en fichero terminado."},
    ErrorMessageEntry{63, "Número de registro erróneo."_cp850},
    ErrorMessageEntry{64, "Nombre de fichero erróneo."_cp850},
    ErrorMessageEntry{66, "Línea en modo directo."_cp850},
    ErrorMessageEntry{67, "Demasiados ficheros abiertos."},
    ErrorMessageEntry{68, "Dispositivo no disponible."},
    ErrorMessageEntry{69, "Buffer de comunicaciones excedido."},
    ErrorMessageEntry{70, "Disco protegido contra escritura/Permiso denegado."},
    ErrorMessageEntry{71, "Disco no preparado."},
    ErrorMessageEntry{72, "Error en disco."},
    ErrorMessageEntry{73, "Instrucción no existente."_cp850},
    ErrorMessageEntry{74, "Renombrado de fichero erróneo."_cp850},
    ErrorMessageEntry{75, "Acceso a Fichero/Subdirectorio erróneo o FILES insuficiente."_cp850},
    ErrorMessageEntry{76, "Subdirectorio no encontrado."},
    ErrorMessageEntry{0, "Error no definido."},
};

// The number goes into the three-place field and the message into "&", so ReportError must put
// them in that order. For error 53 the line ends in "53 Fichero no encontrado."
constexpr std::string_view kErrorLineTemplate = "Error Nº : ### &"_cp850;

}  // namespace

// Takes the first entry with the number, or entry 0 if the scan gets that far: 53 stops at its own
// row, while 8 passes the others and gets "Error no definido.". A new message must stand before
// entry 0, because the scan does not go past it.
std::string_view ErrorMessage(int16_t number) {
  for (const ErrorMessageEntry& entry : kErrorMessageTable)
    if (entry.Number == number || entry.Number == 0) return entry.Message;
  return kErrorMessageTable.back().Message;
}

void ReportError(int16_t number, platform::Console& console) {
  using platform::Colour;
  WriteEmptyLine(console);
  // Set after the first empty line, which thus keeps the colours in force before the call.
  console.SetColours(Colour::BrightWhite, Colour::Red);
  LineStatement(console)
      .SetTemplate(kErrorLineTemplate)
      .PutInteger(number)
      .PutText(ErrorMessage(number), EndOfLine);
  // The earlier colours are not saved: whatever they were, later output goes on in grey on black.
  console.SetColours(Colour::Grey, Colour::Black);
  WriteEmptyLine(console);
}

}  // namespace keldran::driver
