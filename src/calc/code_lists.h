// The county and office code lists of the case-upload file: "<State>_Co_Codes.txt" and
// "<State>_Of_Codes.txt" in the codes folder, <State> the state's name with its blanks
// replaced by underscores ("New_Jersey_Co_Codes.txt"). Each line is one entry, shown as it is;
// its code is the line's leading whole number (a county's five-digit FIPS code).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

struct CodeLists {
  std::vector<std::string> counties;
  std::vector<std::string> offices;
};

// The file-name form of a state named in full, any letter case ("new jersey" gives
// "New_Jersey"); "" for a name that is not one of the 50 states or the District of Columbia.
std::string CodeListStateName(std::string_view stateName);

// The lists of a state named in full; a state or list without a file gives an empty list.
CodeLists CodeListsForState(std::string_view stateName);

// The line of a county typed on the petition ("franklin", "Franklin County") in a county
// list ("39049 Franklin County"), letter case and blanks aside; nothing when none matches.
std::optional<std::size_t> CountyLineOf(const std::vector<std::string>& counties,
                                        std::string_view county);

// The code of a chosen line: its leading whole number ("48201 Harris County" gives 48201).
std::optional<int> CodeOfLine(std::string_view line);

}  // namespace tessaly
