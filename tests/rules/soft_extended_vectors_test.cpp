// The checked-in vectors through SoftExtended on whatever machine runs the
// tests: no hardware extended type needed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rules/soft_extended_vector_check.h"
#include "support/file_bytes.h"

namespace keldran::rules::vectors {
namespace {

std::string Vectors() { return testing::FileBytes(KELDRAN_SOFT_EXTENDED_VECTORS); }

TEST(SoftExtendedVectorsTest, EveryResultIsTheHardwares) {
  const std::string text = Vectors();
  ASSERT_FALSE(text.empty()) << KELDRAN_SOFT_EXTENDED_VECTORS;
  const VectorCheck check = CheckVectors(text);
  EXPECT_EQ(check.FaultCount, 0) << FaultLines(check);
  std::printf("%lld results checked\n", static_cast<long long>(check.Checked));
}

// The check fails on a file that is not the tool's: a result that differs,
// a line or header it cannot read, a section left out.
TEST(SoftExtendedVectorsTest, CheckFindsWhatIsWrong) {
  const std::string vectors = Vectors();
  ASSERT_FALSE(vectors.empty());
  // The first vector of the pairs: 0 and 0, then their sum.
  const std::string firstPair = "\n00000000000000000000 00000000000000000000 00000000000000000000";
  ASSERT_NE(vectors.find(firstPair), std::string::npos);
  const std::size_t sum = vectors.find(firstPair) + 1 + 2 * 21;
  const std::size_t fromInt16 = vectors.find("@ from_int16");
  const std::size_t fromInt32 = vectors.find("@ from_int32");
  struct Case {
    const char* what;
    std::string text;
    const char* fault;
  };
  const Case cases[] = {
      {"a sum's last bit", std::string(vectors).replace(sum + 19, 1, "1"),
       "line 5: a+b of 00000000000000000000 00000000000000000000 gave 00000000000000000000, the "
       "hardware 00000000000000000001"},
      {"a short field", std::string(vectors).replace(sum, 1, ""), "line 5: unreadable a+b"},
      {"a field too many", std::string(vectors).insert(sum, "00 "),
       "line 5: 8 fields where pairs has 7"},
      {"a renamed column", std::string(vectors).replace(vectors.find("a+b"), 3, "a+c"),
       "line 4: a header of no known section: @ pairs: a b a+c a-b a*b a/b relations"},
      {"a section left out", std::string(vectors).erase(fromInt16, fromInt32 - fromInt16),
       "no vectors of from_int16"},
  };
  for (const Case& c : cases) {
    const VectorCheck check = CheckVectors(c.text);
    ASSERT_GE(check.FaultCount, 1) << c.what;
    EXPECT_EQ(check.Faults.front(), c.fault) << c.what;
  }
}

}  // namespace
}  // namespace keldran::rules::vectors
