/*
 * Checks the error catalogue from four sides. First, how ErrorMessage builds a message from an
 * entry's text, kind and tail plus a detail. Second, how caption, beep and help topic follow from
 * ranges of codes. Third, that every code the program raises has exactly one entry. Fourth, how
 * ShowError builds an ErrorReport and hands it to the installed reporter, or writes one stderr
 * line when there is none or it throws. ErrorRecorder and ScopedErrorReporter replace the
 * process-wide reporter for their scope, and the earlier one receives reports again once they end.
 */
#include "services/error_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// compare(0, n, ...) on a shorter text compares only what exists and reports a mismatch, so no
// size check is needed here.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The size check comes first because compare with a start past the end would throw.
bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A code no list or catalogue holds.
constexpr int kUnknownCode = 1999;

// Linear search over the catalogue. It throws for a missing code, so a case fails loudly instead
// of holding a reference to nothing.
const CatalogueEntry& EntryOf(int code) {
  for (const CatalogueEntry& entry : Catalogue())
    if (entry.code == code) return entry;
  throw std::out_of_range("no catalogue entry " + std::to_string(code));
}

// The edge cases of the catalogue's rules; every other text is read from the table.
TEST(ErrorCatalogueTest, EdgeCaseMessages) {
  // The unknown-code cases only test something if this code truly has no entry.
  ASSERT_FALSE(HasCatalogueEntry(kUnknownCode));
  struct Case {
    int code;
    std::string detail;
    std::string expected;
  };
  // An unknown code gives "Unidentified error -  " (two blanks) and its number, and ignores any
  // detail. 0 and 65535 probe the ends of the range. 1202 puts the detail between " - " markers,
  // so an empty detail leaves both blanks. 3003 is its text followed by the overflow note.
  const std::vector<Case> cases = {
      {kUnknownCode, "", "Unidentified error -  1999"},
      {kUnknownCode, "ignored", "Unidentified error -  1999"},
      {0, "", "Unidentified error -  0"},
      {65535, "", "Unidentified error -  65535"},
      {3003, "", std::string(EntryOf(3003).text) + kNote},
      {1202, "12a", "1202-Unable to convert the text - 12a - to a number. Str2Float_2. "},
      {1202, "", "1202-Unable to convert the text -  - to a number. Str2Float_2. "},
      {1126, "Form 106D", "1126-Error in Delete Form routine - Form 106D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorMessage(c.code, c.detail), c.expected) << "code " << c.code;
  }
  // With no detail, 2118 still ends with its own tail.
  EXPECT_TRUE(EndsWith(ErrorMessage(2118), "to a real number: ")) << ErrorMessage(2118);
  // An item of 80 characters is cut to its first 50.
  const std::string message = ErrorMessage(2601, std::string(80, 'x'));
  // An item-kind entry cuts an 80-character detail to 50 and follows it with "...".
  EXPECT_TRUE(StartsWith(message, "2601-The Asset Worksheet item described as -- ")) << message;
  EXPECT_NE(message.find("-- " + std::string(50, 'x') + "... -- is checked for Form 4.0, but "),
            std::string::npos)
      << message;
}

// Whether the detail shows, and how much of it, follows from each entry's kind.
TEST(ErrorCatalogueTest, EveryEntryShowsTheDetailItsKindTakes) {
  // 80 characters exceeds the item cut, so the three kinds show different counts: 0, all 80, or
  // kItemDetailLength.
  const std::string detail(80, 'd');
  for (const CatalogueEntry& entry : Catalogue()) {
    const std::string message = ErrorMessage(entry.code, detail);
    const ErrorReport report = BuildErrorReport(entry.code, detail);
    EXPECT_EQ(report.message, message);
    size_t shown = 0;
    // Counts the run of 'd's that starts where the first three of them appear. A message with no
    // such run counts 0.
    if (const size_t at = message.find(detail.substr(0, 3)); at != std::string::npos) {
      while (at + shown < message.size() && message[at + shown] == 'd') ++shown;
    }
    switch (entry.kind) {
      case MessageKind::kFixed:
      case MessageKind::kOverflow:
        EXPECT_EQ(shown, 0u) << message;
        EXPECT_FALSE(report.detailInMessage) << entry.code;
        // A fixed-kind message must not change at all when a detail is given.
        EXPECT_EQ(message, ErrorMessage(entry.code)) << "a fixed text ignores the detail";
        break;
      case MessageKind::kDetail:
        EXPECT_EQ(shown, detail.size()) << message;
        EXPECT_TRUE(report.detailInMessage) << entry.code;
        break;
      case MessageKind::kItem:
      case MessageKind::kItemOverflow:
        EXPECT_EQ(shown, kItemDetailLength) << message;
        EXPECT_TRUE(report.detailInMessage) << entry.code;
        break;
    }
    EXPECT_TRUE(StartsWith(message, std::string(entry.text))) << message;
    // Only the two overflow kinds carry the note after their tail.
    const bool noted =
        entry.kind == MessageKind::kOverflow || entry.kind == MessageKind::kItemOverflow;
    EXPECT_TRUE(EndsWith(message, std::string(entry.tail) + (noted ? kNote : ""))) << message;
  }
}

// Utf8Prefix counts characters, not bytes. Sixty two-byte letters are cut to fifty (100 bytes). A
// multi-byte character that is the 50th is kept whole, and one that would be the 51st is dropped
// whole.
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
    // 2605 is an item-kind entry, so the same cut shows inside the message.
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
  // Pairs sit on both sides of each boundary. 3000 to 3799 take the help caption and no beep, with
  // 3800 back to the error caption. The overflow topic covers 2900 to 2939 and 3000 to 3055.
  // no_category covers 2600 to 2612, and form_5_limit covers 3100 to 3107.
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
    // The help address is a fixed prefix, the topic and ".htm", so it changes only with the topic.
    EXPECT_EQ(ErrorHelpUrl(c.code), "https://www.orvane.com/help/tessaly/" + c.topic + ".htm")
        << c.code;
  }
}

// Applies to every catalogue code. The message must start with the code and a hyphen, and no
// "<item>" placeholder may survive the detail being filled in.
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
    // The bounds are exclusive: 2901 to 2999 and 3001 to 3099. A line break appears only in
    // overflow messages, and it comes from the note.
    const bool overflow = (code > 2900 && code < 3000) || (code > 3000 && code < 3100);
    EXPECT_EQ(EndsWith(message, kNote), overflow) << message;
    EXPECT_EQ(message.find('\n') != std::string::npos, overflow) << message;
  }
}

// The program's list of codes against the catalogue: one entry each and no code twice. Of the
// help-item range (another caption, no beep) the program raises only the two refusals of a
// client file that the file format has always reported there.
TEST(ErrorListTest, EveryRaisedCodeIsUniqueAndHasAnEntry) {
  std::vector<int> codes;
  for (const ErrorCode code : kRaisedErrorCodes) codes.push_back(CodeNumber(code));
  ASSERT_FALSE(codes.empty());
  // Sorting puts equal codes next to each other, so adjacent_find spots any code listed twice.
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end()) << "a code twice";
  std::vector<int> helpItems;
  for (const int code : codes) {
    EXPECT_TRUE(HasCatalogueEntry(code)) << code;
    EXPECT_TRUE(StartsWith(ErrorMessage(code), std::to_string(code) + "-")) << code;
    // A code that does not beep belongs to the help-item range, and only 3301 and 3302 may be
    // among the raised codes.
    if (!ErrorBeeps(code)) helpItems.push_back(code);
  }
  EXPECT_EQ(helpItems, (std::vector<int>{3301, 3302}));
}

TEST(ErrorListTest, RaisedCodesReachTheReporterByTheirNumber) {
  testing::ErrorRecorder rec;
  std::vector<int> expected;
  // Reports arrive in raising order, each under CodeNumber of its enum value.
  for (const ErrorCode code : kRaisedErrorCodes) {
    ShowError(code, "d");
    expected.push_back(CodeNumber(code));
  }
  EXPECT_EQ(rec.codes(), expected);
}

// The texts the program shows speak of this platform: its folders, LibreOffice, these forms.
TEST(ErrorListTest, RaisedTextsFitThisPlatform) {
  // The detail passed is "detail", which contains none of these words, so any match comes from the
  // catalogue text.
  const std::vector<std::string> foreign = {"C:\\",     "MS Word", "Microsoft Word", "WordPad",
                                            "TextEdit", "probate", "Windows",        "PVX"};
  for (const ErrorCode code : kRaisedErrorCodes) {
    const std::string message = ErrorMessage(CodeNumber(code), "detail");
    for (const std::string& word : foreign)
      EXPECT_EQ(message.find(word), std::string::npos) << word << " in " << message;
  }
  struct Case {
    int code;
    std::string names;
  };
  // These messages must name the platform's own paths and programs.
  const std::vector<Case> cases = {
      {1105, "Master/MastCred.txt in the Tessaly data folder"},
      {1155, "LibreOffice"},
      {1301, "Tessaly.ini in the Tessaly data folder ($TESSALY_HOME, by default ~/Orvane/Tessaly)"},
      {1302, "Tessaly.ini in the Tessaly data folder ($TESSALY_HOME, by default ~/Orvane/Tessaly)"},
      {1501, "~/Orvane/Tessaly/TSY"},
  };
  for (const auto& c : cases) {
    const std::string message = ErrorMessage(c.code);
    EXPECT_NE(message.find(c.names), std::string::npos) << message;
    EXPECT_EQ(message.find("C:\\"), std::string::npos) << message;
  }
}

TEST(ShowErrorTest, InstalledReporterReceivesTheWholeReport) {
  testing::ErrorRecorder rec;
  ShowError(1202, "12a");
  ShowError(3003);
  ASSERT_EQ(rec.codes(), (std::vector<int>{1202, 3003}));

  // The report carries the raw detail alongside the built message, caption, beep and topic.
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

// A reporter may raise an error while reporting, and that error reaches the same reporter, so 1101
// is seen between 1202 and 1107. SetErrorReporter returns the reporter it replaces.
TEST(ShowErrorTest, ReporterMayRaiseAndReplaceReportersWhileReporting) {
  testing::ErrorRecorder outer;
  std::vector<int> seen;
  {
    const std::string captured = "kept alive while running";
    // The string is captured by value. The check inside would read a destroyed copy if replacing
    // the running reporter freed it.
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
  // While the scope was installed, the outer recorder received nothing. Once the scope ends, it
  // receives 2305.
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
  std::string overflow = ErrorMessage(3001);
  // The default reporter turns the note's "\n\r" into two blanks to keep the report on one line,
  // so the expected text is built the same way.
  overflow.replace(overflow.find("\n\r"), 2, "  ");
  // A line break in the detail also becomes blanks: "a\r\nb" turns into "a  b". A detail the
  // message does not show is appended in brackets, and an empty detail adds nothing.
  const std::vector<Case> cases = {
      {kUnknownCode, "", "error 1999: Unidentified error -  1999\n"},
      {2121, "1.5", "error 2121: " + ErrorMessage(2121, "1.5") + "\n"},
      {3001, "", "error 3001: " + overflow + "\n"},
      {1202, "a\r\nb",
       "error 1202: 1202-Unable to convert the text - a  b - to a number. "
       "Str2Float_2. \n"},
      // A detail the message does not show follows it in brackets.
      {1110, "/cases/m.txt", "error 1110: " + ErrorMessage(1110) + " [/cases/m.txt]\n"},
  };
  // An empty ErrorReporter installs the default one, which writes to stderr.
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
  // The reporter's exception is caught inside ShowError, and the same one-line form is written
  // instead. With an empty detail there are no brackets.
  EXPECT_NO_THROW(ShowError(1110));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "error 1110: " + ErrorMessage(1110) + "\n");
}

}  // namespace
}  // namespace tessaly
