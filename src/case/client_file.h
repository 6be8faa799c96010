// The client file (*.tsy): a line-oriented text dump of the whole answer store.
//
//   1  program line "Tessaly"            5  district multiplier (23-character float)
//   2  data version 10.01 (float)        6  "***** Page Counts"
//   3  exemption file path               7..206  PgCt[0..199], one integer a line
//   4  district multiplier index         207 "***** Page Data"
// then for each page type t whose count is not negative and each continuation c = 0..PgCt[t]:
//   "***** Page t; Cont c", then for each field 0..200 its text and "1"/"0" for its override.
// Lines end in CR LF. Files are Windows-1252 when every text fits, else UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "case/answer_store.h"

namespace tessaly {

// The version constant the writer always puts on line 2.
inline constexpr double kClientFileVersion = 10.01;

// The file's bytes for the store, encoded for the file.
std::string EncodeClientFile(const TAnswer& store);

// Writes the store to `file` atomically (temporary file + rename). On failure reports
// error 1111 with the file name and the reason, leaves the old file as it was and returns false.
bool WriteClientFile(const TAnswer& store, const std::filesystem::path& file);

// Reads a client file into `store`, over what it already holds (the template's answers stay
// where the file has no page). Returns false after reporting when the file is refused:
//  - 3301 with the line as detail when line 1 is not a piece of "Tessaly";
//  - 3302 with the file name when the version's integer part is not 10;
//  - 1114 with the file name, the line number and what is wrong when the file is damaged
//    (ends early, a number that is not one, a page count above 39); ErrFlag is set when the
//    damage is inside the page blocks;
//  - 1114 with the file name and the reason when the file cannot be read at all.
// The pages read before the damage stay in the store: read into a copy (TAnswer::Clone or a
// fresh store) and keep it only when this returns true.
bool ReadClientFile(TAnswer& store, const std::filesystem::path& file);
// The same on bytes already in memory; `fileName` names them in messages.
bool ReadClientFileBytes(TAnswer& store, std::string_view bytes, std::string_view fileName);

// The 23-character float form of the file: " 1.00100000000000E+0001".
std::string FormatFileFloat(double value);
// Reads a number line (plain or scientific form, blanks around allowed); false when not a number.
bool ParseFileNumber(std::string_view text, double& value);
// Reads an integer line (blanks around allowed); false when not a 32-bit integer.
bool ParseFileInteger(std::string_view text, int32_t& value);

}  // namespace tessaly
