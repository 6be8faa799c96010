// Printing a sample case end to end: tessaly-cli print writes the RTF document and converts
// it to PDF with LibreOffice; the PDF has the form's pages and shows the answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/pdf_convert.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::RunCommand;
using testing::TempDir;

std::string Quote(const std::filesystem::path& p) {
  return "'" + p.string() + "'";
}

struct PrintCase {
  const char* sample;  // in data/samples
  const char* forms;
  int pages;  // every page of the forms prints on one sheet
  std::vector<std::string> texts;
};

const std::vector<PrintCase> kPrintCases = {
    // Pages 1 to 6 of the petition and the attorney's page (the sample names an attorney);
    // the accented name, the characters RTF gives a meaning and the page numbers print as typed.
    {"sample-case.tsy",
     "101",
     7,
     {"Official Form 101", "Voluntary Petition for Individuals Filing for Bankruptcy",
      "Identify Yourself", "Maria",
      "Garc\xC3\xAD"
      "a",
      "Northern", "Texas", "Magnolia Avenue", "75201", "A&B Cleaning Services",
      "Brace {Consulting} \\ LLC}{\\par", "Whitfield & Partners Bankruptcy Law PLLC", "Sign Below",
      "page 7"}},
    // The first page with two claims, an additional page with three, and a page of others to
    // be notified: each on one sheet, with the page totals and the page numbers computed.
    {"schedule-d-case.tsy",
     "106D",
     3,
     {"Schedule D: Creditors Who Have Claims Secured by Property",
      "Lakeside Auto Finance",
      "Magnolia Home Mortgage Co.",
      "14,250.00",
      "186,400.00",
      "200,650.00",
      "North Texas Furniture Credit",
      "Dallas County Tax Assessor",
      "Redbird Pawn & Loan",
      "Possessory lien",
      "3,980.00",
      "4,612.37",
      "650.00",
      "9,242.37",
      "209,892.37",
      "Metroplex Recovery Services",
      "Baxter & Cole LLP",
      "Texas Comptroller of Public Accounts",
      "page 1 of 3",
      "page 2 of 3",
      "page 3 of 3"}},
};

TEST(PrintPdf, SampleCasesPrintAsPdf) {
  if (!FindSoffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  for (const PrintCase& c : kPrintCases) {
    SCOPED_TRACE(std::string(c.sample) + " --forms " + c.forms);
    TempDir dir;
    const auto rtf = dir / "sample.rtf";
    const auto pdf = dir / "sample.pdf";
    const auto sample = std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "samples" / c.sample;
    const auto r =
        RunCommand(std::string("'") + TESSALY_CLI + "' --home " + Quote(dir.path()) + " --data " +
                   Quote(TESSALY_BUILD_DATA_DIR) + " print " + Quote(sample) + " " + Quote(rtf) +
                   " --forms " + c.forms + " --pdf " + Quote(pdf));
    ASSERT_EQ(r.status, 0) << r.err;
    // 7-bit text: accented names are escaped in the document.
    const std::string bytes = testing::ReadBytes(rtf);
    for (unsigned char ch : bytes) ASSERT_LT(ch, 0x80);

    const auto info = RunCommand("pdfinfo " + Quote(pdf));
    ASSERT_EQ(info.status, 0) << info.err;
    std::string pages = "Pages:" + std::string(11, ' ') + std::to_string(c.pages) + "\n";
    EXPECT_NE(info.out.find(pages), std::string::npos) << info.out;

    const auto text = RunCommand("pdftotext -layout " + Quote(pdf) + " -");
    ASSERT_EQ(text.status, 0) << text.err;
    for (const std::string& expected : c.texts)
      EXPECT_NE(text.out.find(expected), std::string::npos) << expected;
    // Check boxes print as box glyphs, not as the template's markers.
    EXPECT_EQ(text.out.find("/&"), std::string::npos);
    EXPECT_EQ(text.out.find("/*"), std::string::npos);
  }
}

TEST(PrintPdf, ConversionFailuresSayWhy) {
  TempDir dir;
  PdfOptions missing;
  missing.soffice = "/nonexistent/soffice";
  testing::WriteBytes(dir / "a.rtf", "{\\rtf1 x}");
  const PdfResult notStarted = ConvertToPdf(dir / "a.rtf", dir / "a.pdf", missing);
  EXPECT_FALSE(notStarted.ok);
  EXPECT_NE(notStarted.reason.find("could not be started"), std::string::npos) << notStarted.reason;

  // A program that outlives the time limit is stopped.
  testing::WriteBytes(dir / "slow", "#!/bin/sh\nsleep 30\n");
  std::filesystem::permissions(dir / "slow", std::filesystem::perms::owner_all);
  PdfOptions slow;
  slow.soffice = dir / "slow";
  slow.timeLimit = std::chrono::milliseconds(300);
  const auto start = std::chrono::steady_clock::now();
  const PdfResult stopped = ConvertToPdf(dir / "a.rtf", dir / "a.pdf", slow);
  EXPECT_FALSE(stopped.ok);
  EXPECT_NE(stopped.reason.find("time limit"), std::string::npos) << stopped.reason;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

  const PdfResult noDocument = ConvertToPdf(dir / "none.rtf", dir / "a.pdf", slow);
  EXPECT_FALSE(noDocument.ok);
  EXPECT_NE(noDocument.reason.find("does not exist"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
