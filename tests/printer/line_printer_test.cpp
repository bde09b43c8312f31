/*
 * Checks the bytes a LineStatement writes to a MemoryOutput, with and without a template. The
 * helpers wrap each value in an Item, and Put passes it to the writing method of its type, so that
 * tables of cases can mix types. Later tests follow the walk through a template: literals, fields,
 * the restart for further items and the stop at an unfilled field. The last ones cover line ends
 * and the errors thrown for a mismatched item or an unusable template.
 */
#include "printer/line_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/trapped_error.h"
#include "platform/text_output.h"
#include "rules/cp850.h"

namespace keldran::printer {
namespace {
using base::TrappedError;
namespace error_number = base::error_number;

using rules::operator""_cp850;

// One item of a statement, with the type the caller states.
struct Item {
  // The type is kept apart from the value because the same number prints differently by type:
  // 12345678 in "###" ends in E+06 as a single but in D+06 as a double.
  enum class Type { Text, Integer, Long, Single, Double } type;
  // A double holds each int16_t, int32_t and float exactly, so the casts back in Put lose nothing.
  double number = 0;
  // A view only, so the characters must outlive the item; the cases here pass literals.
  std::string_view text;
};

Item Text(std::string_view text) { return {Item::Type::Text, 0, text}; }
Item Integer(int16_t value) { return {Item::Type::Integer, static_cast<double>(value), {}}; }
Item Long(int32_t value) { return {Item::Type::Long, static_cast<double>(value), {}}; }
Item Single(float value) { return {Item::Type::Single, value, {}}; }
Item Double(double value) { return {Item::Type::Double, value, {}}; }

// The separator defaults to Adjacent, which leaves the line open, so the expected texts built
// through this helper carry no line end.
void Put(LineStatement& statement, const Item& item, Separator separator = Adjacent) {
  switch (item.type) {
    case Item::Type::Text:
      statement.PutText(item.text, separator);
      break;
    case Item::Type::Integer:
      statement.PutInteger(static_cast<int16_t>(item.number), separator);
      break;
    case Item::Type::Long:
      statement.PutLong(static_cast<int32_t>(item.number), separator);
      break;
    case Item::Type::Single:
      statement.PutSingle(static_cast<float>(item.number), separator);
      break;
    case Item::Type::Double:
      statement.PutDouble(item.number, separator);
      break;
  }
}

// The output is declared before the statement and so outlives it. The bytes are taken while the
// statement still exists, so they show what it has written by then and nothing that depends on its
// destruction.
std::string Through(std::string_view templateText, const Item& item) {
  platform::MemoryOutput output;
  LineStatement statement(output);
  statement.SetTemplate(templateText);
  Put(statement, item);
  return output.Bytes();
}

// Without SetTemplate the statement uses the plain number form, with its sign position and
// trailing blank.
std::string Plain(const Item& item) {
  platform::MemoryOutput output;
  LineStatement statement(output);
  Put(statement, item);
  return output.Bytes();
}

struct FieldCase {
  std::string_view templateText;
  Item item;
  std::string_view expected;
};

TEST(LineTemplateFieldTest, FormatsEachTypeIntoItsField) {
  // A leading "%" marks a number wider than its field. When it is too wide even for that, the
  // field's positions hold a sign and the leading digits: 12345678 in "###" keeps a blank and 12,
  // followed by E+06. Rounding can carry there too, so 99999999 becomes 10E+07 and not 100E+06.
  const FieldCase cases[] = {
      // Grouping and overflow.
      {"###,###", Long(0), "      0"},
      {"###,###", Long(12345), " 12,345"},
      {"###,###", Long(1234567), "%1,234,567"},
      {"##,###", Long(123456), "%123,456"},
      {"##,###", Integer(-32768), "%-32,768"},
      {"###,###", Single(999999.5f), "%1,000,000"},
      // Signs and the "0" of an empty integer part.
      {"###", Integer(-45), "-45"},
      {"###", Integer(-123), "%-123"},
      {"###", Integer(0), "  0"},
      {"+##,###", Integer(5), "     +5"},
      {"+##,###", Integer(-12), "    -12"},
      {"+##,###", Long(0), "     +0"},
      {"+##,###", Long(123456), "%+123,456"},
      // Reals: 16 digits, then halves away from zero at the field's last digit.
      {"##.##", Single(3.456f), " 3.46"},
      {"##.##", Single(0.125f), " 0.13"},
      {"##.##", Single(-0.001f), "-0.00"},
      {"##.##", Integer(100), "%100.00"},
      {"##.##", Single(0.5f), " 0.50"},
      {"##.##", Single(-0.5f), "-0.50"},
      {"##.##", Single(1.005f), " 1.00"},  // the single holds 1.00499999523...
      {"##.##", Double(1.005), " 1.01"},   // 1.00499999999999989 has 16 digits 1.005
      {"##.##", Double(99.996), "%100.00"},
      {"#.##", Single(-0.5f), "-.50"},
      {".##", Single(0.5f), ".50"},
      {"###", Single(2.5f), "  3"},
      {"###", Single(-2.5f), " -3"},
      {"###", Single(999.5f), "%1000"},
      {"###", Long(123456), "%123456"},    // 3 positions too wide
      {"###", Long(1234567), "%1234567"},  // 4: the widest before the exponential form
      {"###", Single(60.0000038f), " 60"},
      // Far too wide: exponential form, "E" for singles and integers, "D" for doubles.
      {"###", Long(12345678), "% 12E+06"},
      {"###", Single(12345678.0f), "% 12E+06"},
      {"###", Double(12345678.0), "% 12D+06"},
      {"###", Long(99999999), "% 10E+07"},
      {"###,###", Long(-2147483647 - 1), "%-214748E+04"},
      {"+##,###", Long(123456789), "%+123457E+03"},
      {"#.##", Long(123456789), "% .12E+09"},
      {"#", Long(123456), "% 1E+05"},
      {"###", Double(1e300), "% 10D+299"},
      // Texts.
      {"&", Text("Amorfos"), "Amorfos"},
      {"&", Text(""), ""},
      {"\\     \\", Text(""), "       "},
      {"\\     \\", Text("abcdefghij"), "abcdefg"},
      {"\\     \\", Text("abc"), "abc    "},
      {"\\\\", Text("abc"), "ab"},
  };
  for (const FieldCase& c : cases)
    EXPECT_EQ(Through(c.templateText, c.item), c.expected)
        << c.templateText << " with " << c.item.number << c.item.text;
}

struct PlainCase {
  Item item;
  std::string_view expected;
};

TEST(LinePlainNumberTest, WritesNumbersWithSignPositionAndBlank) {
  // A single shows up to 7 digits and a double up to 16. 1234567 is written out, but 12345670
  // needs eight places before the point and turns to 1.234567E+07, although its last digit is 0.
  // On the small side 1e-7 still fits as .0000001 and 1e-8 does not. A text gets neither the sign
  // position nor the blank.
  const PlainCase cases[] = {
      {Integer(25), " 25 "},
      {Long(-3), "-3 "},
      {Integer(0), " 0 "},
      {Integer(-32768), "-32768 "},
      {Long(-2147483647 - 1), "-2147483648 "},
      {Single(0.05f), " .05 "},
      {Single(12345678.0f), " 1.234568E+07 "},
      {Single(75.0f), " 75 "},
      {Single(1.5f), " 1.5 "},
      {Single(60.0000038f), " 60 "},
      {Single(0.0f), " 0 "},
      {Single(-123.456f), "-123.456 "},
      {Single(1234567.0f), " 1234567 "},
      {Single(12345670.0f), " 1.234567E+07 "},
      {Single(1.0f / 3.0f), " .3333333 "},
      {Single(1e-7f), " .0000001 "},
      {Single(1e-8f), " 1E-08 "},
      {Single(0.000123f), " .000123 "},
      {Double(0.1), " .1 "},
      {Double(1.0 / 3.0), " .3333333333333333 "},
      {Double(1234567890123456.0), " 1234567890123456 "},
      {Double(12345678901234567.0), " 1.234567890123457D+16 "},
      {Double(1e16), " 1D+16 "},
      {Double(-2.5e100), "-2.5D+100 "},
      {Double(1e-300), " 1D-300 "},
      {Text("Hecho"), "Hecho"},
  };
  for (const PlainCase& c : cases)
    EXPECT_EQ(Plain(c.item), c.expected) << c.item.number << c.item.text;
}

// Feeds several items to one statement, so the position in the template carries over from one item
// to the next.
std::string Statement(std::string_view templateText, std::initializer_list<Item> items) {
  platform::MemoryOutput output;
  LineStatement statement(output);
  statement.SetTemplate(templateText);
  for (const Item& item : items) Put(statement, item);
  return output.Bytes();
}

TEST(LineTemplateWalkTest, WritesLiteralsUpToTheNextField) {
  // Template and expected text both go through _cp850, since the comparison is by bytes and the
  // accented letters must have the same encoding on both sides.
  EXPECT_EQ(Statement("Turno en el que se agotará el mineral con ### y ### minas"_cp850,
                      {Integer(12), Integer(999)}),
            "Turno en el que se agotará el mineral con  12 y 999 minas"_cp850);
  EXPECT_EQ(
      Statement("Minas, Factorías y Defensas ...................: ###/### ###/### ###/###"_cp850,
                {Integer(12), Integer(150), Integer(7), Integer(120), Integer(0), Integer(80)}),
      "Minas, Factorías y Defensas ...................:  12/150   7/120   0/ 80"_cp850);
  EXPECT_EQ(Statement("Planeta : ### & ###°  FC &"_cp850,
                      {Integer(42), Text("Vulcano"), Integer(-12), Text("abc")}),
            "Planeta :  42 Vulcano -12°  FC abc"_cp850);
  // The "%" that opens this template is a literal and is copied as it stands; it is not the mark
  // of an overflowing number.
  EXPECT_EQ(
      Statement("% Impuestos, Felicidad, MCs y Fel. s. turno ...:     ###    #### ##,###   ####",
                {Integer(5), Integer(100), Long(1234), Integer(-3)}),
      "% Impuestos, Felicidad, MCs y Fel. s. turno ...:       5     100  1,234     -3");
  // The backslash field is 7 characters wide, counting both backslashes, so "Disruptor" is cut to
  // "Disrupt". The points before the colon belong to no field and stay literals.
  EXPECT_EQ(
      Statement("Nº Lásers, tipo, nº cazas, nº bahías ..........: ###,### \\     \\ ### ###"_cp850,
                {Integer(10), Text("Disruptor"), Integer(3), Integer(4)}),
      "Nº Lásers, tipo, nº cazas, nº bahías ..........:      10 Disrupt   3   4"_cp850);
}

TEST(LineTemplateWalkTest, StopsAtTheFirstUnfilledField) {
  // After an item the literals that follow it are written as far as the next field. Here " B "
  // appears, but neither blanks for the second field nor the " C" behind it.
  EXPECT_EQ(Statement("A ### B ### C", {Integer(5)}), "A   5 B ");
  EXPECT_EQ(
      Statement("Supplies en el siguiente turno, nuevas.........: ###,###  ##,###", {Long(1500)}),
      "Supplies en el siguiente turno, nuevas.........:   1,500  ");
}

TEST(LineTemplateWalkTest, RestartsAtTheFirstCharacterForFurtherItems) {
  // The closing "]" is written with each item, while the opening "[" waits for another one. That
  // is why the output does not end in a stray "[" after the third number.
  EXPECT_EQ(Statement("[##]", {Integer(1), Integer(2), Integer(3)}), "[ 1][ 2][ 3]");
  EXPECT_EQ(Statement("<### &>", {Integer(1), Text("a"), Integer(2)}), "<  1 a><  2 ");
}

TEST(LineTemplateWalkTest, KeepsItsOwnCopyOfTheTemplate) {
  platform::MemoryOutput output;
  LineStatement statement(output);
  std::string built = "Clanes: ###";
  statement.SetTemplate(built);
  // The second item walks the template again from its start, after the caller's string has
  // changed. A statement that kept only a view would read the new text, or freed memory if the
  // longer assignment moved the buffer.
  built = "Otro texto sin campos, bastante largo";
  statement.PutInteger(7).PutInteger(8);
  EXPECT_EQ(output.Bytes(), "Clanes:   7Clanes:   8");
}

TEST(LineTemplateWalkTest, TakesUnmatchedMarksAsLiterals) {
  // Two backslashes form a text field only with nothing but blanks between them. Each pair here
  // encloses other characters, so the single ### is the only field.
  EXPECT_EQ(Statement("a\\b ### \\ x\\", {Integer(5)}), "a\\b   5 \\ x\\");
  // A "+" followed by a blank, a comma before the first "#" and a comma after the last one all
  // stay outside the fields. The widths are therefore 3, 2, 3 and 1.
  EXPECT_EQ(Statement("+ ### ,## ###, #", {Integer(5), Integer(6), Integer(7), Integer(8)}),
            "+   5 , 6   7, 8");
  EXPECT_EQ(Statement("x.: ##.## y.", {Single(1.5f)}), "x.:  1.50 y.");
}

TEST(LineStatementTest, EndOfLineWritesCarriageReturnAndLineFeed) {
  // EndOfLine on the last item adds the carriage return and line feed after the text. The template
  // is set first because it governs the items put after it.
  platform::MemoryOutput output;
  LineStatement(output)
      .SetTemplate("Error Nº : ### &"_cp850)
      .PutInteger(62)
      .PutText("Lectura en fichero terminado.", EndOfLine);
  WriteEmptyLine(output);
  WriteLine(output, "Hecho");
  EXPECT_EQ(output.Bytes(), "Error Nº :  62 Lectura en fichero terminado.\r\n\r\nHecho\r\n"_cp850);
}

TEST(LineStatementTest, AdjacentEndLeavesTheLineOpenForTheNextStatement) {
  platform::MemoryOutput output;
  LineStatement(output).PutText("Leyendo PLANET.NM ");
  LineStatement(output).PutText("Hecho", EndOfLine);
  LineStatement(output).PutText("Turno :").PutInteger(25).PutText(" - Partida : ");
  // The blank after the field is written before the line end, giving "  3 " and then the line
  // break. The 2.5 becomes 3 because halves go away from zero.
  LineStatement(output).SetTemplate("### ").PutSingle(2.5f, EndOfLine);
  EXPECT_EQ(output.Bytes(), "Leyendo PLANET.NM Hecho\r\nTurno : 25  - Partida :   3 \r\n");
}

TEST(LineStatementTest, TypeMismatchIsTrappedBeforeAnythingIsWritten) {
  // The expected bytes are empty although three of the templates begin with literals: the item is
  // checked against the field before the text ahead of it goes out. The cases cover a text in a
  // number field and numbers in both kinds of text field.
  const FieldCase cases[] = {
      {"Planeta : ###", Text("Vulcano"), ""},
      {"Raza : &", Integer(3), ""},
      {"Tipo \\  \\", Single(1.0f), ""},
      {"&", Double(1.0), ""},
  };
  for (const FieldCase& c : cases) {
    platform::MemoryOutput output;
    LineStatement statement(output);
    statement.SetTemplate(c.templateText);
    try {
      Put(statement, c.item);
      // ADD_FAILURE records the missing error without leaving the test, so the output check and
      // the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.templateText;
    } catch (const TrappedError& error) {
      EXPECT_EQ(error.Number(), error_number::kTypeMismatch) << c.templateText;
    }
    EXPECT_EQ(output.Bytes(), c.expected);
  }
}

TEST(LineStatementTest, TemplateWithoutFieldOrTooWideFieldIsIllegal) {
  const std::string templates[] = {
      "",
      "Planetas nuevos",
      "Nombre ..........: ",
      "a \\ b",
      std::string(25, '#'),
      std::string(20, '#') + ".####",
      "+" + std::string(24, '#'),
  };
  for (const std::string& text : templates) {
    platform::MemoryOutput output;
    try {
      // The error must come from SetTemplate itself, since no item is ever put.
      LineStatement(output).SetTemplate(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const TrappedError& error) {
      EXPECT_EQ(error.Number(), error_number::kIllegalFunctionCall) << text;
    }
  }
  // The widest field still accepted has 24 positions, one less than the refused ones above.
  EXPECT_EQ(Through(std::string(24, '#'), Integer(1)), std::string(23, ' ') + "1");
}

}  // namespace
}  // namespace keldran::printer
