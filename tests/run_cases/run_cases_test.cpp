// Runs that every way in must give alike: each case through RunSearch, orbisk-cli and the window.
#include <gtest/gtest.h>

#include "tests/support/run_case.h"

namespace orbisk {
namespace {

using testing::RunCase;

// Windows-1251 bytes of UTF-8 text, so that lists read here as a user sees them.
std::string Cp1251(std::string_view utf8) {
  return Cp1251FromUtf8(utf8).value();
}

const RunCase kRunCases[] = {
    // Both line ends, a lone CR, short and empty lines, a duplicate, a line without ";" and text
    // behind a Ctrl+Z: lines are written as read.
    {.name = "mirrors_on_a_messy_list",
     .list = Cp1251("12321;a\r\n12345;b\n55555\r\n1234\n\n12\r321;t\r\n12a21;аб\n12321;a\r\n"
                    "99999;z\u001A11111\n"),
     .last_text = "Найдено 6 номеров",
     .rows = {"12321", "55555", "12321", "12a21", "12321", "99999"},
     .good = Cp1251("12321;a\r\n55555\r\n12321;t\r\n12a21;аб\r\n12321;a\r\n99999;z\r\n"),
     .bad = "12345;b\r\n"},
    {.name = "no_accepted_line",
     .list = "1234\n\n;55555\n",
     .last_text = "Найдено 0 номеров",
     .good = "",
     .bad = ""},
    {.name = "missing_list_file",
     .end = RunEnd::NoSuchFile,
     .exit_status = 3,
     .last_text = "Ошибка открытия файла"},
    // "Best only" converts the first half of a mirror to digits.
    {.name = "conversion_error",
     .list = "11311\n1a2a1;x\n77777\n",
     .variant = 1,
     .end = RunEnd::Failed,
     .error = RunError::Conversion,
     .exit_status = 4,
     .last_text = "'a' is not a valid integer value"},
    {.name = "empty_combination",
     .list = "77123\n",
     .category = Category::Combination,
     .end = RunEnd::EmptyCombination,
     .last_text = "Загружено 1 номеров"},
    {.name = "combination_in_the_number_part",
     .list = Cp1251("12ая3;a\nая000\n70707;ая\n12а3я\n"),
     .category = Category::Combination,
     .typed = Cp1251("ая"),
     .last_text = "Найдено 2 номеров",
     .rows = {Cp1251("12ая3"), Cp1251("ая000")},
     .good = Cp1251("12ая3;a\r\nая000\r\n"),
     .bad = Cp1251("70707;ая\r\n12а3я\r\n")},
    {.name = "pairs_Classic_three_rows_each",
     .list = "123456\n123457;x\n123458\n",
     .category = Category::Pairs,
     .last_text = "Найдено 3 пар",
     .rows = {"123456", "123457", "", "123456", "123458", "", "123457", "123458", ""}},
    {.name = "pairs_Expert",
     .list = "123456;a\n123465\n223456\n153426\n",
     .category = Category::Pairs,
     .variant = 2,
     .last_text = "Найдено 2 пар",
     .rows = {"123456", "123465", "", "123456", "153426", ""}},
    // A Latin x and a Cyrillic х are one letter, whose places take any byte, digit or not.
    {.name = "mask_with_a_dash",
     .list = Cp1251("12355;a\r\n12356;b\n12399\n123555;c\n123аа;а\n"),
     .category = Category::Mask,
     .typed = Cp1251("123-xх"),
     .last_text = "Найдено 3 номеров",
     .rows = {"12355", "12399", Cp1251("123аа")},
     .good = Cp1251("12355;a\r\n12399\r\n123аа;а\r\n"),
     .bad = "12356;b\r\n123555;c\r\n"},
    {.name = "mask_with_a_space_and_a_leading_letter",
     .list = Cp1251("51235;a\n51236\n71237;х\r\n"),
     .category = Category::Mask,
     .typed = Cp1251("x12 3-х"),
     .last_text = "Найдено 2 номеров",
     .rows = {"51235", "71237"},
     .good = Cp1251("51235;a\r\n71237;х\r\n"),
     .bad = "51236\r\n"},
    // Best first: the higher score, then the shorter number, then list order; any byte but a
    // digit makes a plain number, never an error. bad.txt is empty: "Все" keeps every number.
    {.name = "rating_every_number_best_first",
     .list = "513847296;a\r\n123457788;b\n777777777;c\r\n12a45;d\n52839\n513847777;e\n"
             "777777777;dup\n77777\n",
     .category = Category::Rating,
     .variant = 5,
     .last_text = "Найдено 8 номеров: Эксклюзив 3, Золото 1, Серебро 2, Обычный 2",
     .rows = {"77777\tЭксклюзив\t143.9\tвсе цифры одинаковые, зеркало с повтором, повтор блока "
              "во весь номер, до пяти цифр",
              "777777777\tЭксклюзив\t103.9\tвсе цифры одинаковые, зеркало с повтором, повтор "
              "блока во весь номер",
              "777777777\tЭксклюзив\t103.9\tвсе цифры одинаковые, зеркало с повтором, повтор "
              "блока во весь номер",
              "513847777\tЗолото\t72.0\tчетыре одинаковые в конце",
              "123457788\tСеребро\t59.9\tв конце xxyy, лесенка из пяти цифр",
              "52839\tСеребро\t40.0\tдо пяти цифр", "12a45\tОбычный\t0.0\tне только цифры",
              "513847296\tОбычный\t0.0\tбез узора"},
     .good = "77777\r\n777777777;c\r\n777777777;dup\r\n513847777;e\r\n123457788;b\r\n"
             "52839\r\n12a45;d\r\n513847296;a\r\n",
     .bad = ""},
    // "Золото" keeps gold and better; the others stay in bad.txt in list order.
    {.name = "rating_gold_and_better",
     .list = "513847296;a\n123457788;b\n513840000;c\n12a45;d\n123456789;e\n",
     .category = Category::Rating,
     .variant = 2,
     .last_text = "Найдено 2 номеров: Платина 1, Золото 1",
     .rows = {"123456789\tПлатина\t86.0\tлесенка во весь номер",
              "513840000\tЗолото\t76.0\tчетыре нуля в конце"},
     .good = "123456789;e\r\n513840000;c\r\n",
     .bad = "513847296;a\r\n123457788;b\r\n12a45;d\r\n"},
    // Numbers too long for a key of their own are still put shorter first.
    {.name = "rating_long_numbers",
     .list = std::string(448, '5') + ";long\n" + std::string(40, '5') + "\n55555\n",
     .category = Category::Rating,
     .variant = 0,
     .last_text = "Найдено 3 номеров: Эксклюзив 3",
     .rows = {"55555\tЭксклюзив\t143.9\tвсе цифры одинаковые, зеркало с повтором, повтор блока "
              "во весь номер, до пяти цифр",
              std::string(40, '5') + "\tЭксклюзив\t103.9\tвсе цифры одинаковые, зеркало с "
                                     "повтором, повтор блока во весь номер",
              std::string(448, '5') + "\tЭксклюзив\t103.9\tвсе цифры одинаковые, зеркало с "
                                      "повтором, повтор блока во весь номер"},
     .good = "55555\r\n" + std::string(40, '5') + "\r\n" + std::string(448, '5') + ";long\r\n",
     .bad = ""},
};

class RunCaseTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunCaseTest, EveryWayInGivesTheSame) {
  testing::ExpectRunCase(GetParam(), ORBISK_CLI);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunCaseTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace orbisk
