// The error catalogue: one English message per error code, plus the caption, sound and
// help page that go with the code. The table is compiled in and never changes at run time.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/show_error.h"

namespace tessaly {

// Scheme and host of the maker's help site; help pages live under "/help/tessaly/".
inline constexpr std::string_view kHelpSiteBase = "https://www.orvane.com";

// Appended to every overflow message: a line feed, a carriage return, then the note.
inline constexpr std::string_view kOverflowNote =
    "\n\rThere is a very complete article on how overflow errors occur and how to get rid of "
    "them. Click the help button in the lower left corner for more information. Once you "
    "understand this bit of information you'll never see another one.";

// Shown, followed by the code, for a code the catalogue does not know (two blanks).
inline constexpr std::string_view kUnidentifiedErrorPrefix = "Unidentified error -  ";

// How many characters (code points) of the detail a worksheet or overflow item shows.
inline constexpr std::size_t kItemDetailLength = 50;

// How an entry's message is put together from its texts and the caller's detail.
enum class MessageKind {
  kFixed,         // the text alone
  kDetail,        // text + detail + tail
  kItem,          // text + the first kItemDetailLength characters of the detail + tail
  kItemOverflow,  // as kItem, then the overflow note
  kOverflow,      // text, then the overflow note
};

struct CatalogueEntry {
  int code;
  MessageKind kind;
  std::string_view text;
  std::string_view tail = {};
};

// The whole catalogue, ascending by code.
std::span<const CatalogueEntry> Catalogue();

// The message for a code. The detail is used only by the messages that show it; the others
// ignore it. A code without an entry gives "Unidentified error -  CODE".
std::string ErrorMessage(int code, std::string_view detail = {});

bool HasCatalogueEntry(int code);

// Every code that has an entry, ascending.
std::vector<int> CatalogueCodes();

// "Help On This Item" for the help-item codes 3000..3799, else "Error Dialog".
std::string ErrorCaption(int code);

// False exactly for the help-item codes 3000..3799.
bool ErrorBeeps(int code);

// Help page topic of the "?" button: "no_category", "troubleshooting/overflow_errors",
// "form_5_limit" or "default".
std::string ErrorHelpTopic(int code);

// Full address of the help page for a code.
std::string ErrorHelpUrl(int code);

// Everything a reporter shows for one error.
ErrorReport BuildErrorReport(int code, std::string_view detail = {});

// The first `count` characters of UTF-8 text; never cuts inside a multi-byte sequence.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace tessaly
