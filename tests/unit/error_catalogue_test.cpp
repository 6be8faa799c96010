#include "services/error_catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/show_error.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

// Written out here rather than taken from the header, so a typo in either shows up.
const std::string kNote =
    "\n\rThere is a very complete article on how overflow errors occur and how to get rid of "
    "them. Click the help button in the lower left corner for more information. Once you "
    "understand this bit of information you'll never see another one.";

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(ErrorCatalogueTest, WholeMessages) {
  struct Case {
    int code;
    std::string detail;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {1134, "", "Unidentified error -  1134"},
      {1134, "ignored", "Unidentified error -  1134"},
      {0, "", "Unidentified error -  0"},
      {65535, "", "Unidentified error -  65535"},
      {3003, "",
       "3003-Overflow of text on Form 3.0. Category: assets with readily ascertainable value. " +
           kNote},
      {2118, "",
       "2118-Str2Float_P. An error occurred while Tessaly was attempting to convert this text to a "
       "real number: "},
      {1202, "12a", "1202-Unable to convert the text - 12a - to a number. Str2Float_2. "},
      {1202, "", "1202-Unable to convert the text -  - to a number. Str2Float_2. "},
      {1126, "Form 106D", "1126-Error in Delete Form routine - Form 106D"},
      // Fixed texts ignore the detail; trailing blanks belong to the text.
      {1101, "x",
       "1101-You should save client files with the extension tsy. The extension of this file is "
       "being changed to tsy. "},
      {1100, "", "1100-Error messages go here"},
      {1400, "", "1400-Error messages go here. "},
      {2000, "", "2000-Error messages go here. "},
      {1106, "", "1106 -An error occurred while attempting to View a continuation page. "},
      {1105, "",
       "1105-Tessaly was not able to open the Master Creditor database file which is located at: "
       "C:\\Orvane\\Tessaly\\Master\\MastCred.txt"},
      {1501, "",
       "1501-The directory choice is not valid. You'll need to reset the default PVX file location "
       "when the dialog opens. The default path is C:\\Orvane\\Tessaly\\Files\\"},
      {2913, "",
       "2913-Calculation Error. Form 1.0S. Order of Sale. Maximum number of text lines is 13f." +
           kNote},
      {3034, "Savings at First Bank",
       "3034-Overflow of accounts (Savings at First Bank) on Form 5.10A. Note that Form 5.10A has "
       "limited space for asset descriptions. See the form for a better idea of the available "
       "space. " +
           kNote},
      {3036, "",
       "3036-Overflow of real estate  on Form 5.10A. Note that Form 5.10A has limited space for "
       "asset descriptions. See the form for a better idea of the available space. " +
           kNote},
      {2611, "Rent",
       "2611-The Expense Worksheet item described as -- Rent... -- is checked for Form 5.6C, but "
       "is not categorized. Select an appropriate category for this item using the Form 5.6C drop "
       "down list box on the Expense Worksheet. "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorMessage(c.code, c.detail), c.expected) << "code " << c.code;
  }
}

TEST(ErrorCatalogueTest, MessageParts) {
  const std::string eighty(80, 'x');
  const std::string fifty(50, 'x');
  struct Case {
    int code;
    std::string detail;
    std::string begins;
    std::string contains;
    std::string ends;
  };
  const std::vector<Case> cases = {
      {2601, eighty, "2601-The Asset Worksheet item described as -- ",
       "-- " + fifty + "... -- is checked for Form 4.0, but ", "Form 4 drop down list box. "},
      {2609, "Boat", "2609-The Asset Worksheet item described as -- Boat... -- ",
       "on the Asset Worksheet", "Form 13.2 drop down list box.` "},
      {2610, "Car", "2610-", "checked for Exec Fee Computation, but",
       "using the Executor Fee form drop down list box. "},
      {1301, "", "1301-INI File Error.", "by default: \"C:\\Orvane\\Tessaly\\Tessaly.ini.\" ",
       "needs investigation. "},
      {2910, "", "2910-Calculation Error.", "next of kin  is 4 names.", kNote},
      {3033, "", "3033-", "very limited space", "available space. " + kNote},
      {3107, "", "3107-The auto in this estate exceed", "$40,000", "on Form 5.0. "},
  };
  for (const auto& c : cases) {
    const std::string message = ErrorMessage(c.code, c.detail);
    EXPECT_TRUE(StartsWith(message, c.begins)) << c.code << ": " << message;
    EXPECT_NE(message.find(c.contains), std::string::npos) << c.code << ": " << message;
    EXPECT_TRUE(EndsWith(message, c.ends)) << c.code << ": " << message;
  }
}

TEST(ErrorCatalogueTest, ItemIsCutAtFiftyCharactersNotBytes) {
  const std::string e = "\xC3\xA9";             // é, two bytes
  const std::string clef = "\xF0\x9D\x84\x9E";  // U+1D11E, four bytes
  std::string sixtyAccents;
  for (int i = 0; i < 60; ++i) sixtyAccents += e;
  std::string fiftyAccents;
  for (int i = 0; i < 50; ++i) fiftyAccents += e;

  struct Case {
    std::string detail;
    std::string item;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"Short", "Short"},
      {std::string(50, 'a'), std::string(50, 'a')},
      {std::string(51, 'a'), std::string(50, 'a')},
      {sixtyAccents, fiftyAccents},
      {std::string(49, 'a') + e + "xyz", std::string(49, 'a') + e},
      {std::string(49, 'a') + clef + "xyz", std::string(49, 'a') + clef},
      {std::string(50, 'a') + clef, std::string(50, 'a')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8Prefix(c.detail, 50), c.item) << c.detail;
    const std::string message = ErrorMessage(2605, c.detail);
    EXPECT_NE(message.find("-- " + c.item + "... -- is checked for Form 6.0"), std::string::npos)
        << message;
  }
}

TEST(ErrorCatalogueTest, CaptionSoundAndHelpTopic) {
  struct Case {
    int code;
    std::string caption;
    bool beep;
    std::string topic;
  };
  const std::string error = "Error Dialog";
  const std::string help = "Help On This Item";
  const std::string overflow = "troubleshooting/overflow_errors";
  const std::vector<Case> cases = {
      {1134, error, true, "default"},      {1105, error, true, "default"},
      {3003, help, false, overflow},       {2999, error, true, "default"},
      {3000, help, false, overflow},       {3055, help, false, overflow},
      {3056, help, false, "default"},      {3054, help, false, overflow},
      {3799, help, false, "default"},      {3800, error, true, "default"},
      {2599, error, true, "default"},      {2600, error, true, "no_category"},
      {2605, error, true, "no_category"},  {2612, error, true, "no_category"},
      {2613, error, true, "default"},      {2899, error, true, "default"},
      {2900, error, true, overflow},       {2939, error, true, overflow},
      {2940, error, true, "default"},      {3099, help, false, "default"},
      {3100, help, false, "form_5_limit"}, {3104, help, false, "form_5_limit"},
      {3107, help, false, "form_5_limit"}, {3108, help, false, "default"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorCaption(c.code), c.caption) << c.code;
    EXPECT_EQ(ErrorBeeps(c.code), c.beep) << c.code;
    EXPECT_EQ(ErrorHelpTopic(c.code), c.topic) << c.code;
    EXPECT_EQ(ErrorHelpUrl(c.code), "https://www.orvane.com/help/tessaly/" + c.topic + ".htm")
        << c.code;
  }
}

TEST(ErrorCatalogueTest, EveryMessageBeginsWithItsOwnCode) {
  const std::vector<int> codes = CatalogueCodes();
  ASSERT_FALSE(codes.empty());
  for (const int code : codes) {
    ASSERT_TRUE(HasCatalogueEntry(code)) << code;
    const std::string message = ErrorMessage(code, "detail");
    const std::string number = std::to_string(code);
    // 1106 is the one entry with a blank between the code and the hyphen.
    const std::string expected = number + (code == 1106 ? " -" : "-");
    EXPECT_TRUE(StartsWith(message, expected)) << message;
    EXPECT_EQ(message.find("<item>"), std::string::npos) << message;
  }
}

TEST(ErrorCatalogueTest, OverflowNoteEndsExactlyTheOverflowMessages) {
  for (const int code : CatalogueCodes()) {
    const std::string message = ErrorMessage(code, "detail");
    const bool overflow = (code > 2900 && code < 3000) || (code > 3000 && code < 3100);
    EXPECT_EQ(EndsWith(message, kNote), overflow) << message;
    EXPECT_EQ(message.find('\n') != std::string::npos, overflow) << message;
  }
}

TEST(ErrorCatalogueTest, RaisedCodesWithAndWithoutEntries) {
  const std::vector<int> withEntry = {1101, 1102, 1105, 1107, 1108, 1109, 1110, 1126, 1155, 1301,
                                      1302, 1401, 1402, 1601, 1602, 1603, 1604, 1605, 1606, 2101,
                                      2102, 2103, 2106, 2107, 2118, 2119, 2120, 2121, 3301, 3302};
  for (const int code : withEntry) EXPECT_TRUE(HasCatalogueEntry(code)) << code;
  const std::vector<int> without = {999, 1128, 1134, 1145, 1153, 1154, 1186, 2140};
  for (const int code : without) {
    EXPECT_FALSE(HasCatalogueEntry(code)) << code;
    EXPECT_EQ(ErrorMessage(code, "x"), "Unidentified error -  " + std::to_string(code));
  }
}

TEST(ShowErrorTest, InstalledReporterReceivesTheWholeReport) {
  testing::ErrorRecorder rec;
  ShowError(1202, "12a");
  ShowError(3003);
  ASSERT_EQ(rec.codes(), (std::vector<int>{1202, 3003}));

  const ErrorReport& first = rec.reports[0];
  EXPECT_EQ(first.detail, "12a");
  EXPECT_EQ(first.message, "1202-Unable to convert the text - 12a - to a number. Str2Float_2. ");
  EXPECT_EQ(first.caption, "Error Dialog");
  EXPECT_TRUE(first.beep);
  EXPECT_EQ(first.helpTopic, "default");

  const ErrorReport& second = rec.reports[1];
  EXPECT_EQ(second.detail, "");
  EXPECT_TRUE(EndsWith(second.message, kNote));
  EXPECT_EQ(second.caption, "Help On This Item");
  EXPECT_FALSE(second.beep);
  EXPECT_EQ(second.helpTopic, "troubleshooting/overflow_errors");
}

TEST(ShowErrorTest, ReporterMayRaiseAndReplaceReportersWhileReporting) {
  testing::ErrorRecorder outer;
  std::vector<int> seen;
  {
    const std::string captured = "kept alive while running";
    ScopedErrorReporter scope([&seen, captured](const ErrorReport& report) {
      seen.push_back(report.code);
      if (report.code == 1202) ShowError(1101);
      if (report.code == 1107) {
        // Replacing the running reporter must not destroy it under our feet.
        const ErrorReporter mine = SetErrorReporter({});
        EXPECT_EQ(captured, "kept alive while running");
        SetErrorReporter(mine);
      }
    });
    ShowError(1202, "x");
    ShowError(1107, "y");
  }
  EXPECT_EQ(seen, (std::vector<int>{1202, 1101, 1107}));
  EXPECT_TRUE(outer.empty());
  ShowError(2305);
  EXPECT_EQ(outer.codes(), (std::vector<int>{2305}));
}

TEST(ShowErrorTest, DefaultReporterWritesOneLineToStderr) {
  struct Case {
    int code;
    std::string detail;
    std::string line;
  };
  const std::vector<Case> cases = {
      {1134, "", "error 1134: Unidentified error -  1134\n"},
      {2121, "1.5",
       "error 2121: 2121-Str2Int. An error occurred while Tessaly was attempting to "
       "convert this text to an integer number: 1.5\n"},
      {3001, "",
       "error 3001: 3001-Overflow of persons on Form 2.0 waiver.   There is a very complete "
       "article on how overflow errors occur and how to get rid of them. Click the help button "
       "in the lower left corner for more information. Once you understand this bit of "
       "information you'll never see another one.\n"},
      {1202, "a\r\nb",
       "error 1202: 1202-Unable to convert the text - a  b - to a number. "
       "Str2Float_2. \n"},
  };
  ScopedErrorReporter useDefault{ErrorReporter{}};
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    ShowError(c.code, c.detail);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
  }
}

TEST(ShowErrorTest, FailingReporterFallsBackToStderrAndDoesNotThrow) {
  ScopedErrorReporter failing([](const ErrorReport&) { throw std::runtime_error("no window"); });
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(ShowError(1110));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "error 1110: 1110-Unable to open creditors matrix file. \n");
}

}  // namespace
}  // namespace tessaly
