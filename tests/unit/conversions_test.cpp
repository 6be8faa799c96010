/*
 * Tests the text and number conversion helpers. CleanNumber strips punctuation before Str2Float_2,
 * Str2Float_0, Str2Float_P and Str2Int parse a value, and each of these returns 0 on failure and
 * reports its own code (2120, 2119, 2118, 2121) with the cleaned text as detail. Amount2Str and
 * FormatFixed write numbers back, rounding half away from zero from 18 significant digits of the
 * double. The rest cover the strict ParseDecimal, long date text, tab-line splitting, line-break
 * packing, quotes, paths and IsAmountText. Most tests are case tables, with an ErrorRecorder
 * catching the reports.
 */
#include "calc/conversions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;

// Dollar signs, commas, blanks, percent signs and parentheses are removed. Any "-" anywhere, or a
// "(", makes the result one leading minus, so "12-34" gives "-1234". Letters, tabs, points, "+"
// and other bytes are kept, so the later parse can still fail on them.
TEST(ConversionsCleanNumber, RemovesPunctuationAndMarksNegatives) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"$1,234.56", "1234.56"},
      {"(1,234.56)", "-1234.56"},
      {"1,234.56-", "-1234.56"},
      {"12 %", "12"},
      {"1 000", "1000"},
      {"12-34", "-1234"},
      {"--5", "-5"},
      {"(5", "-5"},
      {"-", "-"},
      {"$", ""},
      {"   ", ""},
      {"+1e3", "+1e3"},
      {"a\tb.c", "a\tb.c"},
      {"\xC3\xA9 5",
       "\xC3\xA9"
       "5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CleanNumber(c.text), c.expected) << "text: [" << c.text << "]";
  }
}

// Each case carries the converter as a pointer and its name for the trace, so one checker serves
// all three float converters.
struct AmountCase {
  const char* function;
  double (*convert)(std::string_view);
  std::string text;
  double expected;
  int errorCode;  // 0: no error expected
  // The detail is the cleaned text, not the typed text: "$" reports "" and "1e-400" reports
  // "-1e400".
  std::string detail;
};

void CheckAmountCases(const std::vector<AmountCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.function) + "(\"" + c.text.substr(0, 40) + "\")");
    ErrorRecorder rec;
    double value = c.convert(c.text);
    // Equality is exact, so the rounding must yield the same double as the literal, such as 2.68
    // for "2.675".
    EXPECT_EQ(value, c.expected);
    // Values such as "-0.004" round to zero, and that zero must be a plus zero.
    if (value == 0.0) {
      EXPECT_FALSE(std::signbit(value)) << "zero carries a minus sign";
    }
    if (c.errorCode == 0) {
      EXPECT_TRUE(rec.empty());
    } else {
      ASSERT_EQ(rec.codes(), std::vector<int>{c.errorCode});
      EXPECT_EQ(rec.reports[0].detail, c.detail);
    }
  }
}

TEST(ConversionsStr2Float, RoundsTypedAmountsToCents) {
  // A 1 followed by 399 zeros is beyond the double range once parsed.
  const std::string big400 = "1" + std::string(399, '0');
  // The text is trimmed of blanks, tabs and line ends first, so blank text is 0 without a report;
  // "$" cleans to nothing and is reported. Cents round half away from zero on the typed digits:
  // "1,234.565" gives 1234.57, "-0.005" gives -0.01 and "-0.004" gives 0.
  CheckAmountCases({
      {"Str2Float_2", Str2Float_2, "", 0.0, 0, ""},
      {"Str2Float_2", Str2Float_2, "   ", 0.0, 0, ""},
      {"Str2Float_2", Str2Float_2, "\t 12.5 \r\n", 12.5, 0, ""},
      {"Str2Float_2", Str2Float_2, "(1,234.567)", -1234.57, 0, ""},
      {"Str2Float_2", Str2Float_2, "1,234.565", 1234.57, 0, ""},
      {"Str2Float_2", Str2Float_2, "2.675", 2.68, 0, ""},
      {"Str2Float_2", Str2Float_2, "1.005", 1.01, 0, ""},
      {"Str2Float_2", Str2Float_2, "-1.005", -1.01, 0, ""},
      {"Str2Float_2", Str2Float_2, "0.125", 0.13, 0, ""},
      {"Str2Float_2", Str2Float_2, "$1,234.50", 1234.5, 0, ""},
      {"Str2Float_2", Str2Float_2, "1,234.56-", -1234.56, 0, ""},
      {"Str2Float_2", Str2Float_2, "-0.004", 0.0, 0, ""},
      {"Str2Float_2", Str2Float_2, "-0.005", -0.01, 0, ""},
      {"Str2Float_2", Str2Float_2, "999.995", 1000.0, 0, ""},
      {"Str2Float_2", Str2Float_2, "1e3", 1000.0, 0, ""},
      {"Str2Float_2", Str2Float_2, "+7.1", 7.1, 0, ""},
      {"Str2Float_2", Str2Float_2, ".5", 0.5, 0, ""},
      // Rounding starts from 18 significant digits: 18 nines stay below the tie, 19 round
      // up to 1.00500000000000000 first.
      {"Str2Float_2", Str2Float_2, "1.00499999999999999", 1.0, 0, ""},
      {"Str2Float_2", Str2Float_2, "1.004999999999999999", 1.01, 0, ""},
      {"Str2Float_2", Str2Float_2, "abc", 0.0, 2120, "abc"},
      {"Str2Float_2", Str2Float_2, "1.2.3", 0.0, 2120, "1.2.3"},
      {"Str2Float_2", Str2Float_2, "-", 0.0, 2120, "-"},
      {"Str2Float_2", Str2Float_2, "$", 0.0, 2120, ""},
      {"Str2Float_2", Str2Float_2, "12a", 0.0, 2120, "12a"},
      {"Str2Float_2", Str2Float_2, "1\t2", 0.0, 2120, "1\t2"},
      // Out of the double range: an error, not infinity.
      {"Str2Float_2", Str2Float_2, "1e400", 0.0, 2120, "1e400"},
      {"Str2Float_2", Str2Float_2, "1e99999999999999999999", 0.0, 2120, "1e99999999999999999999"},
      {"Str2Float_2", Str2Float_2, big400, 0.0, 2120, big400},
      // The exponent's "-" is cleaned away like any other and makes the amount negative.
      {"Str2Float_2", Str2Float_2, "1e-400", 0.0, 2120, "-1e400"},
      {"Str2Float_2", Str2Float_2, "0." + std::string(400, '0') + "1", 0.0, 0, ""},
      {"Str2Float_2", Str2Float_2, std::string(300, '9'), 1e300, 0, ""},
  });
}

// Whole units round half away from zero, so "-2.5" gives -3. Only the empty string is exempt: "
// " cleans to "" and is reported, and "\t5" keeps its tab and fails.
TEST(ConversionsStr2Float, RoundsToWholeUnitsWithoutTrimming) {
  CheckAmountCases({
      {"Str2Float_0", Str2Float_0, "2.5", 3.0, 0, ""},
      {"Str2Float_0", Str2Float_0, "-2.5", -3.0, 0, ""},
      {"Str2Float_0", Str2Float_0, "1,999.49", 1999.0, 0, ""},
      {"Str2Float_0", Str2Float_0, "0.5", 1.0, 0, ""},
      {"Str2Float_0", Str2Float_0, "-0.4", 0.0, 0, ""},
      {"Str2Float_0", Str2Float_0, "$ 12 ", 12.0, 0, ""},
      {"Str2Float_0", Str2Float_0, "", 0.0, 0, ""},
      {"Str2Float_0", Str2Float_0, "   ", 0.0, 2119, ""},
      {"Str2Float_0", Str2Float_0, "\t5", 0.0, 2119, "\t5"},
      {"Str2Float_0", Str2Float_0, "abc", 0.0, 2119, "abc"},
      {"Str2Float_0", Str2Float_0, "1e400", 0.0, 2119, "1e400"},
  });
}

// No rounding is applied, so "1.005" stays the nearest double to 1.005. The blank rule is the same
// as Str2Float_0's.
TEST(ConversionsStr2Float, KeepsPlainAmountsAsTyped) {
  CheckAmountCases({
      {"Str2Float_P", Str2Float_P, "12.3456", 12.3456, 0, ""},
      {"Str2Float_P", Str2Float_P, "1,234.5678", 1234.5678, 0, ""},
      {"Str2Float_P", Str2Float_P, "(0.125)", -0.125, 0, ""},
      {"Str2Float_P", Str2Float_P, "1.005", 1.005, 0, ""},
      {"Str2Float_P", Str2Float_P, "", 0.0, 0, ""},
      {"Str2Float_P", Str2Float_P, "   ", 0.0, 2118, ""},
      {"Str2Float_P", Str2Float_P, "x1", 0.0, 2118, "x1"},
      {"Str2Float_P", Str2Float_P, "1e400", 0.0, 2118, "1e400"},
  });
}

// Each million-digit input must fail with its own code in call order within five seconds, which
// keeps the parse from doing work that grows badly with length.
TEST(ConversionsStr2Float, HugeInputsFailQuickly) {
  const std::string million(1'000'000, '7');
  ErrorRecorder rec;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Str2Float_2(million), 0.0);
  EXPECT_EQ(Str2Float_0("1e" + million), 0.0);
  EXPECT_EQ(Str2Float_P(million + "." + million), 0.0);
  EXPECT_EQ(Str2Int(million), 0);
  EXPECT_EQ(rec.codes(), (std::vector<int>{2120, 2119, 2118, 2121}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// The text is cleaned like an amount, so "(3)" gives -3 and "1,000" gives 1000. After cleaning,
// the text must be an optional sign and digits that fit 32 bits, so "2.0", "1e3" and "-+5" fail
// with 2121.
TEST(ConversionsStr2Int, ReadsSigned32BitIntegers) {
  struct Case {
    std::string text;
    int32_t expected;
    bool fails;
    std::string detail;
  };
  const std::vector<Case> cases = {
      {"", 0, false, ""},
      {"(3)", -3, false, ""},
      {"42", 42, false, ""},
      {"+7", 7, false, ""},
      {"1,000", 1000, false, ""},
      {"007", 7, false, ""},
      {"2147483647", 2147483647, false, ""},
      {"-2147483648", std::numeric_limits<int32_t>::min(), false, ""},
      {"2.0", 0, true, "2.0"},
      {"   ", 0, true, ""},
      {"2147483648", 0, true, "2147483648"},
      {"-2147483649", 0, true, "-2147483649"},
      {"99999999999999999999999", 0, true, "99999999999999999999999"},
      {"12a", 0, true, "12a"},
      {"1e3", 0, true, "1e3"},
      {"\t5", 0, true, "\t5"},
      {"-", 0, true, "-"},
      {"+", 0, true, "+"},
      {"-+5", 0, true, "-+5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("Str2Int(\"" + c.text + "\")");
    ErrorRecorder rec;
    EXPECT_EQ(Str2Int(c.text), c.expected);
    if (c.fails) {
      ASSERT_EQ(rec.codes(), std::vector<int>{2121});
      EXPECT_EQ(rec.reports[0].detail, c.detail);
    } else {
      EXPECT_TRUE(rec.empty());
    }
  }
}

// Amounts get two decimals and comma groups of three, and any value that rounds to zero prints as
// "0.00" without a sign. Digits come from the double at 18 significant places: 0.1 + 0.2 holds
// 0.300000000000000044, which gives "0.30".
TEST(ConversionsFormat, WritesAmountsWithCentsAndSeparators) {
  struct Case {
    double value;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0.0, "0.00"},
      {-0.0, "0.00"},
      {0.125, "0.13"},
      {1000000.0, "1,000,000.00"},
      {-0.004, "0.00"},
      {-0.005, "-0.01"},
      {1234.5, "1,234.50"},
      {-1234567.891, "-1,234,567.89"},
      {100.0, "100.00"},
      {123456.0, "123,456.00"},
      {0.1 + 0.2, "0.30"},
      // These doubles lie just below the typed value, and 18 digits keep that.
      {1.005, "1.00"},
      {2.675, "2.67"},
      // Just above: 999.995000000000005 at 18 digits.
      {999.995, "1,000.00"},
      {1e20, "100,000,000,000,000,000,000.00"},
      {1e-300, "0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Amount2Str(c.value), c.expected) << "value " << c.value;
  }
}

// The decimals are padded with zeros after 18 significant digits. The double 0.1 gives
// 0.100000000000000006, so 20 decimals print "0.10000000000000000600", and 1e300 prints 18 digits
// and then 283 zeros. Negative decimals act as 0, and infinities and NaN print as "inf", "-inf"
// and "nan" even with separators.
TEST(ConversionsFormat, FormatsFixedDecimals) {
  struct Case {
    double value;
    int decimals;
    bool separators;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {2.5, 0, false, "3"},
      {-2.5, 0, false, "-3"},
      {0.5, 0, false, "1"},
      {-0.4, 0, false, "0"},
      {1999.49, 0, true, "1,999"},
      {1234.5, 2, false, "1234.50"},
      {-1234567.891, 2, false, "-1234567.89"},
      {999.5, 0, true, "1,000"},
      {12.3456, 4, false, "12.3456"},
      {0.1, 17, false, "0.10000000000000001"},
      {0.1, 20, false, "0.10000000000000000600"},
      {7.0, -1, false, "7"},
      {1e300, 0, false, "100000000000000005" + std::string(283, '0')},
      {std::numeric_limits<double>::infinity(), 2, true, "inf"},
      {-std::numeric_limits<double>::infinity(), 2, true, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), 2, true, "nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.separators), c.expected)
        << "value " << c.value << ", " << c.decimals << " decimals";
  }
}

TEST(ConversionsFormat, WrittenAmountsReadBackToTheSameValue) {
  // For each value, the text Amount2Str writes must read back without a report and format to the
  // same text, and the unseparated two-decimal form must read to the same double.
  for (double value : {0.0, 0.125, -1234567.891, 1.005, 999.995, 1e15 + 0.25, -0.004, 42.42}) {
    ErrorRecorder rec;
    std::string text = Amount2Str(value);
    double back = Str2Float_2(text);
    EXPECT_TRUE(rec.empty()) << text;
    EXPECT_EQ(Amount2Str(back), text);
    EXPECT_EQ(back, Str2Float_2(FormatFixed(value, 2, false))) << text;
  }
}

// Allowed are blanks around the number, an optional sign, digits with at most one point and an
// optional signed exponent; commas, tabs, "$", hex, inf and nan are refused. Overflow fails, while
// underflow gives a zero that keeps its sign. A long mantissa with a balancing exponent, such as
// 500 zeros and "1e501", is exactly 1.
TEST(ConversionsParseDecimal, AcceptsExactlyPlainDecimalNumbers) {
  struct Case {
    std::string text;
    bool ok;
    double expected;
  };
  const double max = std::numeric_limits<double>::max();
  const std::vector<Case> cases = {
      {"12.5", true, 12.5},
      {"  12.5  ", true, 12.5},
      {"+1", true, 1.0},
      {"-1.5e2", true, -150.0},
      {"1E+3", true, 1000.0},
      {"2.5e-1", true, 0.25},
      {".5", true, 0.5},
      {"5.", true, 5.0},
      {"007", true, 7.0},
      {"0e999999999999", true, 0.0},
      {"1.7976931348623157e308", true, max},
      {"4.9406564584124654e-324", true, std::numeric_limits<double>::denorm_min()},
      {"1e-400", true, 0.0},
      {"-1e-400", true, -0.0},
      {"1e-99999999999999999999", true, 0.0},
      {"0." + std::string(500, '0') + "1e501", true, 1.0},
      {"1" + std::string(1000, '0') + "e-1000", true, 1.0},
      {"", false, 0.0},
      {"   ", false, 0.0},
      {".", false, 0.0},
      {"+", false, 0.0},
      {"e5", false, 0.0},
      {"1e", false, 0.0},
      {"1e+", false, 0.0},
      {"1.2.3", false, 0.0},
      {"--1", false, 0.0},
      {"1-", false, 0.0},
      {"1,000", false, 0.0},
      {"$5", false, 0.0},
      {"1 2", false, 0.0},
      {"\t1", false, 0.0},
      {"0x10", false, 0.0},
      {"inf", false, 0.0},
      {"nan", false, 0.0},
      {"1.8e308", false, 0.0},
      {"1e400", false, 0.0},
      {"1e99999999999999999999", false, 0.0},
      {"1" + std::string(400, '0'), false, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("ParseDecimal(\"" + c.text.substr(0, 40) + "\")");
    // 99 is a sentinel: a failed parse must leave it unchanged.
    double out = 99.0;
    EXPECT_EQ(ParseDecimal(c.text, out), c.ok);
    if (c.ok) {
      EXPECT_EQ(out, c.expected);
      // The sign is checked apart from the value because -0.0 == 0.0, and "-1e-400" must give -0.
      EXPECT_EQ(std::signbit(out), std::signbit(c.expected));
    } else {
      EXPECT_EQ(out, 99.0) << "failure changed the output";
    }
  }
}

// Valid month/day/year text, trimmed as a whole, becomes the month name, the day without a leading
// zero and a four-digit year. One- and two-digit years map as shown ("24" to 2024, "99" to 1999),
// while "024" is taken as 0024. Anything else comes back unchanged, including February 29 of 1900
// or 2023, year 0000, five-digit years and inner blanks.
TEST(ConversionsLongDateText, WritesValidDatesOut) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"12/31/2023", "December 31, 2023"},
      {"1/5/2024", "January 5, 2024"},
      {"01/05/2024", "January 5, 2024"},
      {" 7/4/1976 ", "July 4, 1976"},
      {"2/29/2024", "February 29, 2024"},
      {"2/29/2000", "February 29, 2000"},
      {"1/5/24", "January 5, 2024"},
      {"3/1/99", "March 1, 1999"},
      {"3/1/0", "March 1, 2000"},
      {"3/1/024", "March 1, 0024"},
      {"abc", "abc"},
      {"2/30/2023", "2/30/2023"},
      {"2/29/2023", "2/29/2023"},
      {"2/29/1900", "2/29/1900"},
      {"4/31/2024", "4/31/2024"},
      {"13/1/2024", "13/1/2024"},
      {"0/1/2024", "0/1/2024"},
      {"1/0/2024", "1/0/2024"},
      {"1/32/2024", "1/32/2024"},
      {"1/5/0000", "1/5/0000"},
      {"1/5/12345", "1/5/12345"},
      {"123/5/2024", "123/5/2024"},
      {"1-5-2024", "1-5-2024"},
      {"1/5", "1/5"},
      {"1/5/2024/", "1/5/2024/"},
      {"1 /5/2024", "1 /5/2024"},
      {"1/5/2024x", "1/5/2024x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LongDateText(c.text), c.expected) << "text: [" << c.text << "]";
  }
}

// The last tab-separated piece always goes to slot 6, and earlier pieces fill slots 0 to 5. Text
// after the sixth tab stays whole with its tabs, so "a\tb" puts "b" in slot 6, and seven tabs
// leave "\t" there.
TEST(ConversionsSplitTabLine, FillsSixFieldsThenTheRest) {
  struct Case {
    std::string line;
    std::array<std::string, 7> expected;
  };
  const std::vector<Case> cases = {
      {"", {"", "", "", "", "", "", ""}},
      {"whole line", {"", "", "", "", "", "", "whole line"}},
      {"1\t2\t3\t4\t5\t6\t7\t8", {"1", "2", "3", "4", "5", "6", "7\t8"}},
      {"1\t2\t3\t4\t5\t6\t7", {"1", "2", "3", "4", "5", "6", "7"}},
      {"1\t2\t3\t4\t5\t6", {"1", "2", "3", "4", "5", "", "6"}},
      {"a\tb", {"a", "", "", "", "", "", "b"}},
      {"\t\t\t\t\t\t", {"", "", "", "", "", "", ""}},
      {"\t\t\t\t\t\t\t", {"", "", "", "", "", "", "\t"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitTabLine(c.line), c.expected) << "line: [" << c.line << "]";
  }
}

TEST(ConversionsLineBreaks, PacksAndUnpacksCrLf) {
  struct Case {
    std::string unpacked;
    std::string packed;
  };
  // Pairs that convert both ways.
  const std::vector<Case> roundTrips = {
      {"", ""},
      {"a\r\nb", "a | b"},
      {"a\r\n\r\nb", "a |  | b"},
      {"\r\nx\r\n", " | x | "},
      {"one line", "one line"},
  };
  for (const auto& c : roundTrips) {
    EXPECT_EQ(PackLineBreaks(c.unpacked), c.packed);
    EXPECT_EQ(UnpackLineBreaks(c.packed), c.unpacked);
  }
  // Lone CR or LF stay; a CR before a pair stays in front of its replacement.
  const std::vector<Case> packOnly = {
      {"a\rb", "a\rb"}, {"a\nb", "a\nb"}, {"\r\r\n\n", "\r | \n"}, {"a\n\rb", "a\n\rb"}};
  for (const auto& c : packOnly) EXPECT_EQ(PackLineBreaks(c.unpacked), c.packed);
  // A typed " | " becomes a line break as well; bars without blanks stay.
  const std::vector<Case> unpackOnly = {
      {"a\r\nb", "a | b"}, {"a||b", "a||b"}, {"a |b", "a |b"}, {"\r\n| ", " | | "}};
  for (const auto& c : unpackOnly) EXPECT_EQ(UnpackLineBreaks(c.packed), c.unpacked);
}

// Every double quote is removed, even inside a word, and single quotes stay.
TEST(ConversionsText, RemovesQuotes) {
  EXPECT_EQ(RemoveQuotes(""), "");
  EXPECT_EQ(RemoveQuotes("\"Acme, Inc.\""), "Acme, Inc.");
  EXPECT_EQ(RemoveQuotes("a\"\"b'c"), "ab'c");
}

#ifndef _WIN32
// A "/" is appended only when the path does not already end in one, and the empty path becomes
// "/".
TEST(ConversionsPaths, AddsTheDelimiterOnce) {
  EXPECT_EQ(AddPathDelimiter(""), "/");
  EXPECT_EQ(AddPathDelimiter("/home/user"), "/home/user/");
  EXPECT_EQ(AddPathDelimiter("/home/user/"), "/home/user/");
  EXPECT_EQ(AddPathDelimiter("/"), "/");
}

// Everything from the last dot of the final path part is cut, so "client." gives "client" and
// ".tsy" gives "".
TEST(ConversionsPaths, StripsTheLastExtension) {
  struct Case {
    std::string name;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"client.tsy", "client"},
      {"a.b.tsy", "a.b"},
      {"client", "client"},
      {"", ""},
      {"client.", "client"},
      {".tsy", ""},
      {"/cases/client.tsy", "/cases/client"},
      // A dot in a folder name is no extension of the file.
      {"/cases.d/client", "/cases.d/client"},
      {"/cases.d/client.tsy", "/cases.d/client"},
  };
  for (const auto& c : cases) EXPECT_EQ(StripExtension(c.name), c.expected) << c.name;
}
#endif

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Only text in exactly the shape Amount2Str writes is accepted: comma groups of three with no
// leading zero group, exactly two decimals, no blanks or "$", and at most 15 integer digits.
// "-0.00" is refused because Amount2Str never writes a signed zero.
TEST(ConversionsAmountText, RecognisesExactlyWhatAmount2StrWrites) {
  struct Case {
    const char* text;
    bool amount;
  } cases[] = {{"0.00", true},
               {"1,234.50", true},
               {"-7.00", true},
               {"999.99", true},
               {"1,000,000.00", true},
               {"-0.00", false},
               {"1234.50", false},
               {"01.00", false},
               {"1,23.00", false},
               {"1.5", false},
               {"1.500", false},
               {"$1.00", false},
               {" 1.00", false},
               {"", false},
               {"0,000.00", false},
               {"12,345,678,901,234.56", false} /* 16 digits */,
               {"1,234,567,890,123.45", true},
               {"123,456,789,012.34", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsAmountText(c.text), c.amount) << c.text;
    if (c.amount) {
      // Each accepted text must also survive reading and writing back unchanged.
      EXPECT_EQ(Amount2Str(Str2Float_2(c.text)), c.text) << c.text;
    }
  }
}

}  // namespace
}  // namespace tessaly
