#include "output/case_upload.h"

#include <functional>
#include <string_view>

#include "calc/conversions.h"
#include "case/atomic_file.h"
#include "case/text_encoding.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

// Answer f of page type t, continuation 0.
using Reader = std::function<const std::string&(int type, int field)>;

constexpr int kNames = 0;      // names, other names, debts of the petition
constexpr int kAddress = 1;    // the debtors' home addresses
constexpr int kChapter = 2;    // chapter, fee, earlier cases
constexpr int kEstimates = 5;  // kind of debts, estimate boxes
constexpr int kAttorney = 6;   // attorney signature
constexpr int kIds = 66;       // identity numbers, digit by digit
constexpr int kSummary1 = 49;  // summary amounts
constexpr int kSummary2 = 50;  // summary statistics
constexpr int kMeans7 = 68;    // Chapter 7 means test
constexpr int kMeans13 = 80;   // Chapter 13 means test
constexpr int kCreditCourse = 70;

// The estimate boxes of the petition, smallest range first, and the letter of each: the
// creditors' ten ranges are "A" to "J"; the twelve dollar ranges of assets and of liabilities
// are "A" to "I", "K", "L", "M". Field 44 lies between the liability boxes and is no box.
struct EstimateGroup {
  std::string_view letters;
  int boxes[12];
};
constexpr EstimateGroup kCreditorCount = {"ABCDEFGHIJ", {13, 14, 15, 16, 17, 18, 19, 20, 21, 22}};
constexpr EstimateGroup kAssets = {"ABCDEFGHIKLM",
                                   {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}};
constexpr EstimateGroup kLiabilities = {"ABCDEFGHIKLM",
                                        {35, 36, 37, 38, 39, 40, 41, 42, 43, 45, 46, 47}};

// One person of the case: the debtor or the joint debtor.
// The house number and the street, with one blank between them when both are given.
std::string JoinStreet(const std::string& number, const std::string& street) {
  if (number.empty() || street.empty()) return number + street;
  return number + " " + street;
}

struct Person {
  const char* role;
  int firstName;  // first, middle, last name: this field and the two after it
  int ssn[9];     // the nine digits, each its own answer
  // The home address on the petition's address page: number and street (joined with one
  // blank), second address line, city, state, ZIP.
  int street[2];
  int line2, city, state, zip;
};
constexpr Person kDebtor = {"db", 8, {9, 10, 11, 12, 13, 14, 15, 16, 17}, {46, 47}, 48, 49, 50, 51};
constexpr Person kJointDebtor = {"jdb", 26, {47, 48, 49, 50, 51, 52, 53, 54, 55}, {59, 60}, 61, 62,
                                 63,    64};

// The other names: first of the three name answers, and whose they are.
struct OtherName {
  int firstName;
  bool joint;
};
constexpr OtherName kOtherNames[] = {{12, false}, {15, false}, {30, true}, {33, true}};

constexpr int kBarLines = 44;

class UploadBuilder {
 public:
  UploadBuilder(const Reader& read, const CaseUploadCodes& codes) : read_(read), codes_(codes) {}

  std::string Build() {
    StatisticsLine();
    for (int i = 0; i < kBarLines; ++i) EndLine("|");
    EndLine("");
    PersonLine(kDebtor, false);
    if (!A(kNames, kJointDebtor.firstName).empty()) PersonLine(kJointDebtor, true);
    for (const OtherName& name : kOtherNames)
      if (!A(kNames, name.firstName).empty()) OtherNameLine(name);
    return std::move(out_);
  }

 private:
  const std::string& A(int type, int field) const { return read_(type, field); }
  bool X(int type, int field) const { return A(type, field) == "X"; }
  const char* YesNo(int type, int field) const { return X(type, field) ? "y" : "n"; }

  // Appends one field and its bar. "|", CR and LF would move the court's fields and lines.
  void Put(std::string_view text) {
    for (char c : text) out_ += (c == '|' || c == '\r' || c == '\n') ? ' ' : c;
    out_ += '|';
  }
  void Empty(int count = 1) {
    for (int i = 0; i < count; ++i) out_ += '|';
  }
  void EndLine(std::string_view text) {
    out_ += text;
    out_ += "\r\n";
  }

  // The letter of the first ticked box of a group, or empty.
  std::string FirstTicked(const EstimateGroup& group) const {
    for (size_t i = 0; i < group.letters.size(); ++i)
      if (X(kEstimates, group.boxes[i])) return std::string(1, group.letters[i]);
    return {};
  }

  static std::string Amount(const std::string& text) {
    return FormatFixed(Str2Float_2(text), 2, false);
  }
  static std::string PositiveAmount(const std::string& text) {
    const double value = Str2Float_2(text);
    return value > 0 ? FormatFixed(value, 2, false) : std::string();
  }

  void StatisticsLine() {
    Put("stat");
    Put("Orvane - Tessaly");
    Put("1.001");
    Empty();
    Put("i");
    Empty(2);
    const char* chapter = X(kChapter, 4)   ? "7"
                          : X(kChapter, 5) ? "11"
                          : X(kChapter, 6) ? "12"
                          : X(kChapter, 7) ? "13"
                                           : "";
    Put(chapter);
    const char* fee = X(kChapter, 8) ? "p" : X(kChapter, 9) ? "i" : X(kChapter, 10) ? "w" : "";
    Put(fee);
    const std::string debts = X(kEstimates, 5) ? "c" : X(kEstimates, 7) ? "b" : "o";
    Put(debts);
    Put(debts + "v");
    Empty();
    Put(X(kNames, 3) ? "n" : X(kNames, 4) || X(kNames, 5) || X(kNames, 6) ? "y" : "u");
    Put(FirstTicked(kCreditorCount));
    Put(FirstTicked(kAssets));
    Put(FirstTicked(kLiabilities));
    Put(YesNo(kNames, 4));
    Empty(3);
    Put(YesNo(kCreditCourse, 10));
    Empty(2);
    Put(YesNo(kChapter, 12));
    for (int f : {10, 11, 13, 14, 15, 17, 18}) Put(PositiveAmount(A(kSummary1, f)));
    if (X(kNames, 3)) {
      Put(Amount(A(kMeans7, 18)));
    } else if (X(kNames, 6)) {
      Put(Amount(A(kMeans13, 22)));
    } else {
      Empty();
    }
    Put(Amount(A(kSummary2, 15)));
    Empty();
    EndLine("");
  }

  // The debtor line, or the joint-debtor line whose address parts fall back one by one to
  // the debtor's.
  void PersonLine(const Person& p, bool joint) {
    auto part = [&](int type, int own, int debtors) -> const std::string& {
      const std::string& text = A(type, own);
      return joint && text.empty() ? A(type, debtors) : text;
    };
    Put("debt");
    Put(p.role);
    for (int f = p.firstName; f < p.firstName + 3; ++f) Put(A(kNames, f));
    Empty(2);
    std::string ssn;
    for (int i = 0; i < 9; ++i) {
      if (i == 3 || i == 5) ssn += '-';
      ssn += A(kIds, p.ssn[i]);
    }
    Put(ssn);
    Empty();
    Put(std::to_string(codes_.office));
    // The joint debtor's street line is his own when he typed either part of it: a street
    // without a number (a post office box) is an address of his own.
    const bool ownStreet =
        !joint || !A(kAddress, p.street[0]).empty() || !A(kAddress, p.street[1]).empty();
    const Person& streetOf = ownStreet ? p : kDebtor;
    Put(JoinStreet(A(kAddress, streetOf.street[0]), A(kAddress, streetOf.street[1])));
    Put(part(kAddress, p.line2, kDebtor.line2));
    Empty();
    Put(part(kAddress, p.city, kDebtor.city));
    Put(part(kAddress, p.state, kDebtor.state));
    Put(part(kAddress, p.zip, kDebtor.zip));
    Put(CountyCode());
    Empty(2);
    Put(A(kAttorney, 4).empty() ? "y" : "n");
    Empty();
    EndLine("");
  }

  void OtherNameLine(const OtherName& name) {
    const bool attorney = !A(kAttorney, 4).empty();
    Put("alas");
    Put(name.joint ? (attorney ? "jdb" : "propjdb") : (attorney ? "db" : "propdb"));
    Put("aka");
    for (int f = name.firstName; f < name.firstName + 3; ++f) Put(A(kNames, f));
    Empty(2);
    EndLine("");
  }

  // At least five digits, zeros on the left.
  std::string CountyCode() const {
    std::string digits = std::to_string(codes_.county);
    if (codes_.county >= 0 && digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return digits;
  }

  const Reader& read_;
  const CaseUploadCodes& codes_;
  std::string out_;
};

}  // namespace

std::string CaseUploadText(const TAnswer& store, const CaseUploadCodes& codes) {
  const Reader read = [&](int type, int field) -> const std::string& {
    return store.Get(type, 0, field);
  };
  return UploadBuilder(read, codes).Build();
}

bool WriteCaseUpload(const TAnswer& store, const std::filesystem::path& file,
                     const CaseUploadCodes& codes, std::string& error) {
  return WriteFileAtomically(file, EncodeForFile(CaseUploadText(store, codes)), error);
}

// Found by building the file over answers that read all empty, all "X", and each of these with
// one of the fields read flipped, so that both sides of every condition are taken.
FieldSet CaseUploadFields() {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});  // "X" is no amount: that's fine
  const std::string ticked = "X", blank;
  FieldSet seen;
  auto run = [&](const std::string& all, std::pair<int, int> flipped) {
    const Reader read = [&](int type, int field) -> const std::string& {
      seen.emplace(type, field);
      const bool flip = std::pair(type, field) == flipped;
      return (all.empty() != flip) ? blank : ticked;
    };
    UploadBuilder(read, CaseUploadCodes{}).Build();
  };
  for (const std::string* all : {&blank, &ticked}) {
    run(*all, {-1, -1});
    const FieldSet first = seen;
    for (const auto& field : first) run(*all, field);
  }
  return seen;
}

}  // namespace tessaly
