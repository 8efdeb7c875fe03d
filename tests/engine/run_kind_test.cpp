// Which kind of run settings make where two of their choices meet: Generator mode before a run of
// every variant, every variant before the category, an empty combination before any test.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/run_kind.h"

namespace orbisk {
namespace {

// Checks RunKindOf against a table: each row's function changes a default RunSettings, and the
// kind decided from the result must equal the row's. Where a row sets choices that compete, the
// expected kind shows which one wins. Fields a row leaves alone keep their defaults, so changing a
// default can change what a row tests.
struct KindCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::function<void(RunSettings&)> set;
  RunKind kind;
};

const KindCase kCases[] = {
    {"Pairs", [](RunSettings& s) { s.category = Category::Pairs; }, RunKind::PairSearch},
    {"EveryVariantWhateverTheCategory",
     [](RunSettings& s) {
       s.all_variants = true;
       s.category = Category::Pairs;
     },
     RunKind::EveryVariant},
    {"EveryVariantWithAnEmptyCombination",
     [](RunSettings& s) {
       s.all_variants = true;
       // The combination text stays at its default, empty, yet all_variants still decides.
       s.category = Category::Combination;
     },
     RunKind::EveryVariant},
    {"GeneratorModeBeforeEveryVariant",
     [](RunSettings& s) {
       s.all_variants = true;
       s.mode = Mode::Generator;
       s.category = Category::Mirrors;
     },
     RunKind::Generation},
    {"AnEmptyCombination", [](RunSettings& s) { s.category = Category::Combination; },
     RunKind::EmptyCombination},
    {"AnEmptyCombinationInGeneratorMode",
     [](RunSettings& s) {
       s.mode = Mode::Generator;
       // Generator mode doesn't hide the empty combination: the result is a kind of its own, not
       // plain Generation.
       s.category = Category::Combination;
     },
     RunKind::EmptyCombinationGeneration},
    {"ACombination",
     [](RunSettings& s) {
       s.category = Category::Combination;
       s.combination = "7";
     },
     RunKind::SingleTest},
    {"AClassOfTheRating",
     [](RunSettings& s) {
       s.category = Category::Rating;
       s.variant = 2;
     },
     RunKind::Rating},
    {"ARatingIndexOutsideItsTable",
     [](RunSettings& s) {
       s.category = Category::Rating;
       // With 2 the row above gets Rating; 99 lies outside the table and falls through to
       // SingleTest.
       s.variant = 99;
     },
     RunKind::SingleTest},
    {"TheRatingInGeneratorMode",
     [](RunSettings& s) {
       s.mode = Mode::Generator;
       s.category = Category::Rating;
     },
     RunKind::Generation},
};

class RunKindCases : public ::testing::TestWithParam<KindCase> {};

TEST_P(RunKindCases, AreDecidedFromTheSettings) {
  RunSettings settings;
  GetParam().set(settings);
  EXPECT_EQ(RunKindOf(settings), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Settings, RunKindCases, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orbisk
