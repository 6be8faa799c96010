/*
 * Computes the means-test local transportation allowance from an ordered list of rules, parsed
 * either from transportation.txt in the means-test folder or from the built-in text. One shared
 * ParsedDataFile holds the current Rules. A file that cannot be read or parsed is kept as a Rules
 * whose badLine marks the problem, so the fault is reported only when TransportationAllowance asks
 * for a figure. The allowance walks every rule in order, and each matching rule overwrites the
 * value found so far.
 */
#include "calc/transportation_rules.h"

#include <memory>
#include <mutex>

#include "calc/conversions.h"
#include "calc/data_files.h"
#include "calc/means_test_folders.h"
#include "services/strings.h"

namespace tessaly {

// The figures of the original design. NEW CASTLE (DE) and CECIL (MD) belong to the
// Philadelphia area; their rule follows the South region rule, which also lists DE and MD and
// would otherwise replace 279/558 with the South amounts.
const std::string_view kBuiltInTransportationRules =
    R"(# Local transportation rules, applied in order; a later matching rule replaces the value.
#   region A0 A1 A2 ST ST ...          amounts for 0, 1 and 2 vehicles in the listed states
#   county ST A1 A2 NAME; NAME; ...    amounts for 1 and 2 vehicles in these counties of ST
#                                      ("*" stands for every county of the state)
# County names are matched without regard to letter case. "#" starts a comment.
region 189 250 500 ME NH VT MA RI CT PA NY NJ DE MD
county NY 299 598 BRONX; DUTCHESS; KINGS; NASSAU; NEW YORK; ORANGE; PUTNAM; QUEENS; RICHMOND; ROCKLAND; SUFFOLK; WESTCHESTER
county NJ 299 598 BERGEN; ESSEX; HUDSON; HUNTERDON; MERCER; MIDDLESEX; MONMOUTH; MORRIS; OCEAN; PASSAIC; SOMERSET; SUSSEX; UNION; WARREN
county CT 299 598 FAIRFIELD; HARTFORD; LITCHFIELD; MIDDLESEX; NEW HAVEN; TOLLAND
county PA 279 558 BUCKS; CHESTER; DELAWARE; MONTGOMERY; PHILADELPHIA
county NJ 279 558 ATLANTIC; BURLINGTON; CAMDEN; CAPE MAY; CUMBERLAND; GLOUCESTER; SALEM
county MA 250 500 BRISTOL; ESSEX; HAMPDEN; MIDDLESEX; NORFOLK; PLYMOUTH; SUFFOLK; WORCESTER
county NH 250 500 HILLSBOROUGH; MERRIMACK; ROCKINGHAM; STRAFFORD
county CT 250 500 WINDHAM
county ME 250 500 YORK
region 189 203 406 ND SD NE KS MO IL IN OH MI WI MN IA
county IL 241 482 COOK; DEKALB; DUPAGE; GRUNDY; KANE; KANKAKEE; KENDALL; LAKE; MCHENRY; WILL
county IN 241 482 LAKE; NEWTON; PORTER
county WI 241 482 KENOSHA
county MI 300 600 GENESEE; LAPEER; LENAWEE; LIVINGSTON; MACOMB; MONROE; OAKLAND; ST. CLAIR; WASHTENAW; WAYNE
county MN 196 392 ANOKA; BENTON; CARVER; CHISAGO; DAKOTA; HENNEPIN; ISANTI; RAMSEY; SCOTT; SHERBURNE; STEARNS; WASHINGTON; WRIGHT
county WI 196 392 PIERCE; ST. CROIX
county OH 203 406 ASHTABULA; CUYAHOGA; GEAUGA; LAKE; LORAIN; MEDINA; PORTAGE; SUMMIT
region 189 215 430 TX OK AR LA MS TN KY WV VA MD DC DE NC SC GA FL AL
county DE 279 558 NEW CASTLE
county MD 279 558 CECIL
county DC 245 490 *
county MD 245 490 CALVERT; CHARLES; FREDERICK; MONTGOMERY; PRINCE GEORGE'S; WASHINGTON
county VA 245 490 ARLINGTON; CLARKE; FAIRFAX; FAUQUIER; KING GEORGE; LOUDOUN; PRINCE WILLIAM; SPOTSYLVANIA; STAFFORD; WARREN; ALEXANDRIA CITY; FAIRFAX CITY; FALLS CHURCH CITY; FREDERICKSBURG CITY; MANASSAS CITY; MANASSAS PARK CITY; RAPPAHANNOCK
county WV 245 490 BERKELEY; JEFFERSON
county MD 253 506 ANNE ARUNDEL; BALTIMORE; BALTIMORE CITY; CARROLL; HARFORD; HOWARD; QUEEN ANNE'S
county AL 229 458 CLEBURNE
county GA 229 458 BARROW; BARTOW; BUTTS; CARROLL; CHEROKEE; CLAYTON; COBB; COWETA; DAWSON; DEKALB; DOUGLAS; FAYETTE; FORSYTH; FULTON; GWINNETT; HARALSON; HENRY; NEWTON; PAULDING; PICKENS; PIKE; ROCKDALE; SPALDING; WALTON
county FL 343 686 BROWARD; MIAMI-DADE
county TX 250 500 COLLIN; DALLAS; DELTA; DENTON; ELLIS; HENDERSON; HOOD; HUNT; JOHNSON; KAUFMAN; PARKER; ROCKWELL; TARRANT; WISE
county TX 279 558 AUSTIN; BRAZORIA; CHAMBERS; FORT BEND; GALVESTON; HARRIS; LIBERTY; MONTGOMERY; SAN JACINTO; WALLER
region 189 220 440 NM AZ CO WY MT NV UT WA OR ID CA AK HI
county CA 300 600 LOS ANGELES; ORANGE; RIVERSIDE; SAN BERNADINO; VENTURA
county CA 261 522 ALAMEDA; CONTRA COSTA; MARIN; NAPA; SAN BENITO; SAN FRANCISCO; SAN MATEO; SANTA CLARA; SANTA CRUZ; SOLANO; SONOMA
county CA 290 580 SAN DIEGO
county WA 219 438 ISLAND; KING; KITSAP; PIERCE; SNOHOMISH; THURSTON
county AZ 237 474 MARICOPA; PINAL
)";

namespace {

constexpr const char* kTransportationFile = "transportation.txt";

// Takes up to count words separated by blanks or tabs and sets rest to everything after the last
// word taken, leading blanks included; if the text runs out first, fewer words come back and rest
// is empty. For example, "county NY 299 598 BRONX; KINGS" with count 1 gives {"county"} and rest "
// NY 299 598 BRONX; KINGS".
std::vector<std::string_view> SplitWords(std::string_view text, std::size_t count,
                                         std::string_view& rest) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (words.size() < count) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos >= text.size()) break;
    std::size_t end = pos;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    words.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  rest = text.substr(pos);
  return words;
}

// Only two upper-case ASCII letters pass, so a lower-case "pa" in a rules file makes its line bad;
// the lookup upper-cases its input instead.
bool IsStateCode(std::string_view word) {
  return word.size() == 2 && word[0] >= 'A' && word[0] <= 'Z' && word[1] >= 'A' && word[1] <= 'Z';
}

// Reads the amounts for 0, 1 and 2 vehicles in that order, then one or more state codes; passing
// rest.size() as the count takes every remaining word.
bool ParseRegion(std::string_view body, TransportationRule& rule) {
  std::string_view rest;
  const auto words = SplitWords(body, 3, rest);
  if (words.size() != 3) return false;
  for (int i = 0; i < 3; ++i)
    if (!ParseDecimal(words[static_cast<std::size_t>(i)],
                      rule.amounts[static_cast<std::size_t>(i)]))
      return false;
  std::string_view more;
  for (auto state : SplitWords(rest, rest.size(), more)) {
    if (!IsStateCode(state)) return false;
    rule.states.emplace_back(state);
  }
  rule.region = true;
  return !rule.states.empty();
}

// County names are split on ';' rather than on blanks because names such as NEW YORK contain
// spaces; amounts[0] stays 0 for a county rule.
bool ParseCounty(std::string_view body, TransportationRule& rule) {
  std::string_view rest;
  const auto words = SplitWords(body, 3, rest);
  if (words.size() != 3 || !IsStateCode(words[0])) return false;
  rule.states.emplace_back(words[0]);
  if (!ParseDecimal(words[1], rule.amounts[1]) || !ParseDecimal(words[2], rule.amounts[2]))
    return false;
  // Each piece is trimmed and upper-cased, and empty pieces, such as the one after a trailing ';',
  // are dropped; the rule needs at least one name.
  while (!rest.empty()) {
    const auto semi = rest.find(';');
    const auto name = TrimBlanks(rest.substr(0, semi));
    if (!name.empty()) rule.counties.push_back(AsciiUpper(name));
    rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
  }
  return !rule.counties.empty();
}

struct Rules {
  std::vector<TransportationRule> rules;
  std::filesystem::path file;
  int badLine = -1;  // -1: usable; 0: the file cannot be read; else the first bad line
};

// Parses the built-in text; badLine stays -1 and file stays empty, so TransportationAllowance uses
// these rules without a report.
Rules BuiltInRules() {
  std::vector<std::string> lines;
  for (const std::string_view line : SplitLines(kBuiltInTransportationRules))
    lines.emplace_back(line);
  Rules r;
  int bad = 0;
  ParseTransportationRules(lines, r.rules, bad);
  return r;
}

// The rules of the file; a file that cannot be read, or a bad line, is remembered and
// reported when the rules are used.
Rules ParseRulesFile(const std::filesystem::path& file, const FileLines* lines) {
  Rules rules;
  rules.file = file;
  // Starts at 0, the "cannot be read" mark, which stands when no lines were supplied; a parse
  // replaces it with -1 or the first bad line number.
  rules.badLine = 0;
  if (lines) {
    int bad = 0;
    rules.badLine = ParseTransportationRules(*lines, rules.rules, bad) ? -1 : bad;
  }
  return rules;
}

// The static holder is built once and shared by every call; the returned shared_ptr keeps that
// Rules alive while the caller reads it.
std::shared_ptr<const Rules> CurrentRules() {
  static ParsedDataFile<Rules> rules(ParseRulesFile, BuiltInRules);
  return rules.Current(MeansTestFolder() / kTransportationFile);
}

bool Contains(const std::vector<std::string>& list, std::string_view item) {
  for (const auto& s : list)
    if (s == item) return true;
  return false;
}

}  // namespace

bool ParseTransportationRules(const std::vector<std::string>& lines,
                              std::vector<TransportationRule>& rules, int& badLine) {
  rules.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // Everything from '#' onward is dropped, so a county name cannot contain '#'; a line that is
    // blank after that is skipped.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (TrimBlanks(line).empty()) continue;
    std::string_view body;
    const auto words = SplitWords(line, 1, body);
    TransportationRule rule;
    const bool ok = (words[0] == "region" && ParseRegion(body, rule)) ||
                    (words[0] == "county" && ParseCounty(body, rule));
    // One bad line discards every rule already parsed, so the caller gets either the whole file or
    // no rules; badLine counts from 1.
    if (!ok) {
      rules.clear();
      badLine = static_cast<int>(i + 1);
      return false;
    }
    rules.push_back(std::move(rule));
  }
  return true;
}

double TransportationAllowance(int vehicles, std::string_view state, std::string_view county) {
  // A count outside 0..2, including -1, gives 0 before the rules are loaded.
  if (vehicles < 0 || vehicles > 2) return 0;
  const auto rules = CurrentRules();
  if (rules->badLine >= 0) {
    ReportDataFileProblem(rules->file, rules->badLine);
    return 0;
  }
  const std::string st = AsciiUpper(state);
  const std::string co = AsciiUpper(county);
  double value = 0;
  // Because later matches overwrite earlier ones, county lines must follow their region. For state
  // "pa", county "Bucks" and 2 vehicles, the first region sets 500, then "county PA 279 558 BUCKS"
  // sets 558. For DE and NEW CASTLE, the first region gives 500, the South region gives 430, and
  // the DE county rule gives 558.
  for (const auto& rule : rules->rules) {
    if (!Contains(rule.states, st)) continue;
    if (rule.region) {
      value = rule.amounts[static_cast<std::size_t>(vehicles)];
    } else if (vehicles >= 1 && (Contains(rule.counties, co) || Contains(rule.counties, "*"))) {
      value = rule.amounts[static_cast<std::size_t>(vehicles)];
    }
  }
  return value;
}

}  // namespace tessaly
