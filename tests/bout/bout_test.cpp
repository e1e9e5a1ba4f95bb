#include "bout/bout.h"

#include <cmath>
#include <limits>

#include "test_platform.h"
#include "util/random_source.h"

namespace pugnora {
namespace {

using testing::TestBout;

TEST(Roll, StaysWithinOneToN) {
  TestBout t;
  // The lowest and the highest fractions a generator can give.
  const float highest = 1.0f - 1.0f / 16777216.0f;
  for (float n : {1.0f, 2.0f, 3.0f, 5.0f, 10.0f, 20.0f, 50.0f, 60.0f, 100.0f}) {
    t.platform.fractions = {0.0f, highest, 0.5f};
    EXPECT_EQ(Roll(t.bout, n), 1) << n;
    EXPECT_EQ(Roll(t.bout, n), n) << n;
    EXPECT_EQ(Roll(t.bout, n), std::floor(0.5f * n) + 1) << n;
  }
}

TEST(Roll, RealGeneratorCoversOneToTwoEvenly) {
  RandomGenerator g(12345);
  int ones = 0;
  for (int i = 0; i < 20000; ++i) {
    const float u = g.Fraction();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    if (std::floor(u * 2) + 1 == 1) ++ones;
  }
  EXPECT_NEAR(ones, 10000, 500);
}

// Draws from a generator: named to Roll as the platform's own, or only
// handed out through RandomFraction.
class GeneratorPlatform : public testing::TestPlatform {
 public:
  GeneratorPlatform(const RandomGenerator& start, bool named) : random(start) {
    if (named) generator = &random;
  }
  float RandomFraction() override { return random.Fraction(); }
  RandomGenerator random;
};

// Roll takes the platform's own generator's fractions without its checks;
// it must roll exactly as through RandomFraction, for every n the program
// rolls, from the highest fraction a generator gives on.
TEST(Roll, FromThePlatformsGeneratorAsThroughRandomFraction) {
  const float highest = 1.0f - 1.0f / 16777216.0f;
  RandomGenerator g(1);  // draws its highest fraction after 395951 others
  RandomGenerator beforeHighest = g;
  while (g.Fraction() != highest) beforeHighest = g;
  ASSERT_EQ(RandomGenerator(beforeHighest).Fraction(), highest);
  for (float n : {1.0f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f, 10.0f, 12.0f, 15.0f, 20.0f, 25.0f, 30.0f, 50.0f, 60.0f,
                  100.0f, 16777216.0f}) {
    GeneratorPlatform named(beforeHighest, true);
    GeneratorPlatform handed(beforeHighest, false);
    Bout direct;
    direct.platform = &named;
    Bout through;
    through.platform = &handed;
    for (int k = 0; k < 2000; ++k) ASSERT_EQ(Roll(direct, n), Roll(through, n)) << "n " << n << ", draw " << k;
    EXPECT_TRUE(named.random == handed.random) << n;
  }
}

// The roll of a generator's 24 bits scales them by n / 2^24 in a single
// product: it must be the roll of their fraction, for every fraction. Here
// every 97th fraction for each n the program rolls, and for every n up to
// 1000 the fractions at both ends and at either side of each whole product;
// tests/bench/roll_bench.cpp checks every fraction for every n to 1000.
TEST(Roll, OfTheBitsIsTheRollOfTheirFraction) {
  const auto alike = [](std::uint32_t bits, float n) {
    const float fraction = static_cast<float>(bits) * RandomGenerator::kFractionScale;
    return RollOfBits(bits, n) == RollOfFraction(fraction, n);
  };
  constexpr std::uint32_t kDraws = 1u << 24;
  for (float n : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 10.0f, 12.0f, 15.0f, 20.0f, 25.0f, 30.0f, 50.0f, 60.0f, 100.0f}) {
    std::uint32_t unlike = 0;
    for (std::uint32_t bits = 0; bits < kDraws; bits += 97) unlike += alike(bits, n) ? 0 : 1;
    EXPECT_EQ(unlike, 0u) << "n " << n;
  }
  for (int whole = 1; whole <= 1000; ++whole) {
    const float n = static_cast<float>(whole);
    for (int k = 0; k <= whole; ++k) {
      const auto edge = static_cast<std::uint32_t>(std::uint64_t{kDraws} * static_cast<std::uint64_t>(k) /
                                                   static_cast<std::uint64_t>(whole));
      for (std::uint32_t bits = edge > 2 ? edge - 2 : 0; bits <= edge + 2 && bits < kDraws; ++bits) {
        ASSERT_TRUE(alike(bits, n)) << "n " << n << ", bits " << bits;
      }
    }
  }
}

TEST(PercentOf, RoundsDownAndGoesPastBothEnds) {
  TestBout t;
  Fighter& f = t.bout.fighter[1];
  f.healthMax = 500;
  struct Case {
    float health;
    float percent;
  } cases[] = {{500, 100}, {515, 103}, {-12.5f, -3}, {499.9f, 99}, {0, 0}};
  for (auto c : cases) {
    f.health = c.health;
    EXPECT_EQ(PercentOf(t.bout, 1), c.percent) << c.health;
  }
}

TEST(MaxOf, TakesTheLarger) {
  EXPECT_EQ(MaxOf(7, 7), 7);
  EXPECT_EQ(MaxOf(3, 9), 9);
  EXPECT_EQ(MaxOf(9, 3), 9);
}

TEST(RoundTables, HoldEveryScheduledRoundAndOvertime) {
  TestBout t;
  t.bout.roundCount = 20;
  SizeRoundTables(t.bout);
  RoundPoints(t.bout, 2, 21) = 5;  // the overtime round of a 20-round card
  EXPECT_EQ(RoundPoints(t.bout, 2, 21), 5);
  EXPECT_EQ(Knockdowns(t.bout, 1, 20), 0) << "rounds not fought stay 0";
  EXPECT_EQ(RoundOrdinal(t.bout, 15), "fifteenth");
  EXPECT_EQ(RoundOrdinal(t.bout, 16), "sixteenth");
  EXPECT_EQ(RoundOrdinal(t.bout, 21), "twenty-first");
  auto end = testing::ExpectProgramEnd([&] { RoundPoints(t.bout, 1, 22); });
  EXPECT_EQ(end.status, 1);
  EXPECT_NE(end.cause.find("round"), std::string::npos);
}

TEST(RoundTables, AbsurdRoundCountsAreFailuresNotAllocations) {
  for (float count : {1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    TestBout t;
    t.bout.roundCount = count;
    auto end = testing::ExpectProgramEnd([&] { SizeRoundTables(t.bout); });
    EXPECT_EQ(end.status, 1) << count;
  }
  TestBout t;
  t.bout.roundCount = -4;  // no scheduled round; the overtime round still fits
  SizeRoundTables(t.bout);
  EXPECT_EQ(RoundPoints(t.bout, 1, 1), 0);
}

TEST(OrdinalWord, ContinuesInTheSameStyle) {
  struct Case {
    int n;
    const char* word;
  } cases[] = {{1, "first"},         {2, "second"},      {12, "twelfth"},          {15, "fifteenth"},
               {16, "sixteenth"},    {20, "twentieth"},  {22, "twenty-second"},    {40, "fortieth"},
               {99, "ninety-ninth"}, {100, "one hundredth"}, {101, "one hundred first"},
               {1000, "one thousandth"}, {2342, "two thousand three hundred forty-second"}};
  for (auto c : cases) EXPECT_EQ(OrdinalWord(c.n), c.word) << c.n;
}

TEST(FighterAt, RejectsAnythingButOneAndTwo) {
  TestBout t;
  EXPECT_EQ(&FighterAt(t.bout, 2), &t.bout.fighter[2]);
  EXPECT_EQ(&FighterAt(t.bout, 1.2f), &t.bout.fighter[1]) << "indexes are rounded";
  for (float i : {0.0f, 3.0f, -1.0f, std::nanf("")}) {
    auto end = testing::ExpectProgramEnd([&] { FighterAt(t.bout, i); });
    EXPECT_EQ(end.status, 1) << i;
  }
}

}  // namespace
}  // namespace pugnora
