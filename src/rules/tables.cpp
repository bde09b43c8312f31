/*
 * Keeps the names, traits and tax factors of native races and governments as compile-time tables
 * and looks them up by index. Each text is padded to its field width during compilation, so a
 * lookup only hands out views into constants that last as long as the program. An index from 1 to
 * 9 picks a row, and any other gets blank fields of the same widths. TrimTrailingBlanks takes the
 * padding off again.
 */
#include "rules/tables.h"

#include <array>
#include <cstddef>

#include "rules/cp850.h"

namespace keldran::rules {
namespace {

constexpr std::size_t kRaceNameWidth = 12;
constexpr std::size_t kTraitWidth = 30;
constexpr std::size_t kGovernmentNameWidth = 14;

// A text in its fixed-length field, padded with blanks.
template <std::size_t Width>
struct FixedText {
  // The view spans the full width with no terminating NUL, and it points into this object, so it
  // must not outlive it.
  std::array<char, Width> bytes{};
  constexpr std::string_view view() const { return {bytes.data(), Width}; }
};

// Not constexpr: reached in a consteval call, it is a compile error.
void TextLongerThanItsField() {}

// A text longer than its field is a compile error, never a cut name.
template <std::size_t Width>
consteval FixedText<Width> Padded(std::string_view text) {
  // The size counts bytes, not letters, so a letter encoded in two bytes would take two places of
  // the field. A text that fills the field exactly is accepted.
  if (text.size() > Width) TextLongerThanItsField();
  FixedText<Width> field;
  // The test on i keeps the read inside the text: "Avian" supplies bytes 0 to 4, and blanks fill 5
  // to 11.
  for (std::size_t i = 0; i < Width; ++i) field.bytes[i] = i < text.size() ? text[i] : ' ';
  return field;
}

struct NativeRaceRow {
  FixedText<kRaceNameWidth> Name;
  FixedText<kTraitWidth> Trait;
};

struct GovernmentRow {
  FixedText<kGovernmentNameWidth> Name;
  float TaxFactor;
};

// Entries 1 to 9 at indices 0 to 8.
constexpr std::array<NativeRaceRow, 9> NativeRaceTable = {{
    {Padded<kRaceNameWidth>("Humanoides"), Padded<kTraitWidth>("Starbase con Naves 10")},
    {Padded<kRaceNameWidth>("Bovinoides"), Padded<kTraitWidth>("Se obtienen suministros")},
    {Padded<kRaceNameWidth>("Reptiloides"), Padded<kTraitWidth>("Extracción de mineral x 2"_cp850)},
    {Padded<kRaceNameWidth>("Avian"), Padded<kTraitWidth>("Admiten sobretasas")},
    {Padded<kRaceNameWidth>("Amorfos"), Padded<kTraitWidth>("Se comen colonos y no dan MCs")},
    {Padded<kRaceNameWidth>("Insectoides"), Padded<kTraitWidth>("MegaCréditos x 2"_cp850)},
    {Padded<kRaceNameWidth>("Anfibios"), Padded<kTraitWidth>("Starbase con Lasers 10")},
    {Padded<kRaceNameWidth>("Guipsoldales"), Padded<kTraitWidth>("Starbase con Motores 10")},
    {Padded<kRaceNameWidth>("Siliconoides"), Padded<kTraitWidth>("Starbase con Torpedos 10")},
}};

// Each tax factor is the single nearest to the government's index / 5.
constexpr std::array<GovernmentRow, 9> GovernmentTable = {{
    {Padded<kGovernmentNameWidth>("Anarquía"_cp850), 0.2f},
    {Padded<kGovernmentNameWidth>("Pre-Tribal"), 0.4f},
    {Padded<kGovernmentNameWidth>("Casi-Tribal"), 0.6f},
    {Padded<kGovernmentNameWidth>("Tribal"), 0.8f},
    {Padded<kGovernmentNameWidth>("Feudal"), 1.0f},
    {Padded<kGovernmentNameWidth>("Monarquía"_cp850), 1.2f},
    {Padded<kGovernmentNameWidth>("Represent."), 1.4f},
    {Padded<kGovernmentNameWidth>("Participat."), 1.6f},
    {Padded<kGovernmentNameWidth>("Unidad"), 1.8f},
}};

// Held at namespace scope because the lookups return views of them, which would dangle if the
// fields were locals.
constexpr FixedText<kRaceNameWidth> kBlankRaceName = Padded<kRaceNameWidth>("");
constexpr FixedText<kTraitWidth> kBlankTrait = Padded<kTraitWidth>("");
constexpr FixedText<kGovernmentNameWidth> kBlankGovernmentName = Padded<kGovernmentNameWidth>("");

static_assert(NativeRaceTable[0].Name.view().size() == 12);
static_assert(NativeRaceTable[0].Trait.view().size() == 30);
static_assert(GovernmentTable[0].Name.view().size() == 14);
// A name that fills all 12 places, then one that needs seven blanks.
static_assert(NativeRaceTable[7].Name.view() == "Guipsoldales");
static_assert(NativeRaceTable[3].Name.view() == "Avian       ");

// The upper bound repeats the tables' length, so the two must change together. The test has to
// precede the index arithmetic, where 0 or a negative number would turn into a huge unsigned
// index.
constexpr bool InTable(int16_t index) { return index >= 1 && index <= 9; }

}  // namespace

NativeRaceEntry LookupNativeRace(int16_t race) {
  if (!InTable(race)) return {kBlankRaceName.view(), kBlankTrait.view()};
  // Index 4 reads row 3, "Avian".
  const NativeRaceRow& row = NativeRaceTable[static_cast<std::size_t>(race - 1)];
  return {row.Name.view(), row.Trait.view()};
}

GovernmentEntry LookupGovernment(int16_t government) {
  if (!InTable(government)) return {kBlankGovernmentName.view(), 0.0f};
  const GovernmentRow& row = GovernmentTable[static_cast<std::size_t>(government - 1)];
  return {row.Name.view(), row.TaxFactor};
}

// A factor of 1.0 gives 100, and the 0 of an unknown government stays 0.
float TaxSharePercent(float taxFactor) { return taxFactor * 100.0f; }

// Shortens the view without copying, so the result still refers to the caller's characters. Inner
// blanks stay, and a text of blanks alone becomes empty.
std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace keldran::rules
