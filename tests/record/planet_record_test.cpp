/*
 * Checks the byte layout of planet and starbase records and the values derived from them. One
 * table lists each numeric field with its offset, width and a test value; FieldFixture writes a
 * record from it, and the decoding test reads it back through the same table. Encoding is then
 * tested as the inverse of decoding, on that record and on random bytes.
 */
#include "record/planet_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace keldran::record {
namespace {

// Each field of the planet record at its offset, with a value whose bytes
// all differ, so that a field read at a wrong offset or width, or in the
// wrong byte order, shows.
struct FieldCase {
  const char* name;
  std::size_t offset;
  std::size_t width;
  // Wide enough for both field widths with their sign, so one comparison serves them all.
  int64_t value;
  int64_t (*read)(const PlanetRecord&);
};

// The name is used twice, as text for the failure message and as the member to read. The lambda
// captures nothing, so it converts to the plain function pointer in FieldCase.
#define FIELD(name, offset, width, value)                                                \
  {                                                                                      \
#name, offset, width, value, [](const PlanetRecord& p) -> int64_t { return p.name; } \
  }

// The entries follow one another without gap or overlap from byte 0 to byte 84, except for bytes 4
// to 6, which hold the friendly code. A new or moved entry has to keep that.
const FieldCase kFields[] = {
    FIELD(Owner, 0, 2, 11),
    FIELD(PlanetId, 2, 2, 0x01F4),
    FIELD(Mines, 7, 2, 0x0123),
    FIELD(Factories, 9, 2, -2),
    FIELD(Defenses, 11, 2, 0x7FFE),
    FIELD(SurfaceNeutronium, 13, 4, 0x01020304),
    FIELD(SurfaceTritanium, 17, 4, 0x05060708),
    FIELD(SurfaceDuranium, 21, 4, 0x090A0B0C),
    FIELD(SurfaceMolybdenum, 25, 4, 0x0D0E0F10),
    FIELD(ColonistClans, 29, 4, -100000),
    FIELD(Supplies, 33, 4, 0x11121314),
    FIELD(Megacredits, 37, 4, 0x15161718),
    FIELD(GroundNeutronium, 41, 4, 0x191A1B1C),
    FIELD(GroundTritanium, 45, 4, 0x1D1E1F20),
    FIELD(GroundDuranium, 49, 4, 0x21222324),
    FIELD(GroundMolybdenum, 53, 4, INT32_MIN),
    FIELD(DensityNeutronium, 57, 2, 0x2526),
    FIELD(DensityTritanium, 59, 2, 0x2728),
    FIELD(DensityDuranium, 61, 2, 0x292A),
    FIELD(DensityMolybdenum, 63, 2, 0x2B2C),
    FIELD(ColonistTax, 65, 2, 0x2D2E),
    FIELD(NativeTax, 67, 2, 0x2F30),
    FIELD(ColonistHappiness, 69, 2, -32768),
    FIELD(NativeHappiness, 71, 2, 0x3132),
    FIELD(NativeGovernment, 73, 2, 0x3334),
    FIELD(NativeClans, 75, 4, 0x35363738),
    FIELD(NativeRace, 79, 2, 0x393A),
    FIELD(TemperatureCode, 81, 2, 0x3B3C),
    FIELD(BaseFlag, 83, 2, 0x3D3E),
};
#undef FIELD

std::array<std::byte, kPlanetRecordSize> FieldFixture() {
  std::array<std::byte, kPlanetRecordSize> bytes{};
  // The three characters are not numbers and so are set by hand. 0xA4 lies above 0x7F and shows
  // whether such a byte survives the decoding.
  bytes[4] = std::byte{'x'};
  bytes[5] = std::byte{'y'};
  bytes[6] = std::byte{0xA4};
  for (const FieldCase& field : kFields) {
    uint64_t bits = static_cast<uint64_t>(field.value);
    // Writes the low byte first: 0x01F4 becomes F4 01. A negative value is cut to its width in
    // two's complement, so -2 in two bytes becomes FE FF and must be sign-extended when read back.
    for (std::size_t i = 0; i < field.width; ++i)
      bytes[field.offset + i] = static_cast<std::byte>(bits >> (8 * i) & 0xFF);
  }
  return bytes;
}

TEST(PlanetRecordTest, DecodesEveryFieldAtItsOffset) {
  PlanetRecord planet = DecodePlanetRecord(FieldFixture());
  for (const FieldCase& field : kFields) EXPECT_EQ(field.read(planet), field.value) << field.name;
  EXPECT_EQ(planet.FriendlyCode, (std::array<char, 3>{'x', 'y', '\xA4'}));
}

TEST(PlanetRecordTest, EncodingIsTheInverseOfDecoding) {
  EXPECT_EQ(EncodePlanetRecord(DecodePlanetRecord(FieldFixture())), FieldFixture());
  // The fixed seed makes each run use the same 20 records. Random bytes hold values outside any
  // sensible range, and the round trip must keep those unchanged as well.
  std::mt19937 random(85);
  for (int round = 0; round < 20; ++round) {
    std::array<std::byte, kPlanetRecordSize> bytes{};
    for (std::byte& b : bytes) b = static_cast<std::byte>(random() & 0xFF);
    EXPECT_EQ(EncodePlanetRecord(DecodePlanetRecord(bytes)), bytes);
  }
}

TEST(PlanetRecordTest, StarbaseRecordGivesOnlyTheFirstWord) {
  std::array<std::byte, kStarbaseRecordSize> bytes{};
  // Filling the rest with 0xFF exposes a read beyond the first two bytes; 0x2C and 0x01 give 44 +
  // 256 = 300.
  bytes.fill(std::byte{0xFF});
  bytes[0] = std::byte{0x2C};
  bytes[1] = std::byte{0x01};
  EXPECT_EQ(DecodeStarbaseRecord(bytes).BaseId, 300);
}

TEST(PlanetRecordTest, DerivedValues) {
  struct TemperatureCase {
    int16_t code;
    int16_t temperature;
  };
  // The temperature is 100 minus the code. For -32768 that is 32868, which wraps to 32868 - 65536
  // = -32668.
  const TemperatureCase temperatures[] = {
      {30, 70}, {100, 0}, {0, 100}, {101, -1}, {-32768, -32668},  // 16-bit wrap
  };
  for (const TemperatureCase& c : temperatures) {
    PlanetRecord planet;
    planet.TemperatureCode = c.code;
    EXPECT_EQ(Temperature(planet), c.temperature) << c.code;
  }
  PlanetRecord planet;
  planet.ColonistClans = 2500;
  planet.NativeClans = 31;
  // A clan stands for 100 people, for colonists and natives alike.
  EXPECT_EQ(Colonists(planet), 250000);
  EXPECT_EQ(Natives(planet), 3100);
  planet.ColonistClans = 30000000;  // 3,000,000,000 wraps in 32 bits
  EXPECT_EQ(Colonists(planet), -1294967296);
}

}  // namespace
}  // namespace keldran::record
