// What the program does with each field of each page type, found from its own code: the
// calculation steps are run over many cases and watched (calc/step_page.h), and the tables of
// the creditor records, the creditor matrix and the case-upload file name what they read.
// The screen check (form_check.h) holds every page's screen to it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "calc/step_page.h"
#include "screens/field_set.h"

namespace tessaly {

// How the calculation writes a field, from the strongest claim on the field to the weakest.
enum class WriteRule {
  kNone,                // no step writes it: the user's answer
  kEmptiedOnCondition,  // a step only empties it, and only in some cases (a box is ticked);
                        // otherwise the user's answer
  kUnlessOverridden,    // a step writes it while its override flag is clear, never while set
  kAlways,              // a step writes it whatever its override flag says
};

struct FieldUse {
  std::set<std::string> readers;  // "Calc5", "the case-upload file", ...
  std::set<ReadKind> readAs;      // how the steps read it (the tables' reads are not told)
  WriteRule write = WriteRule::kNone;
  std::set<std::string> writers;             // the steps that write it as `write` says
  std::set<WriteKind> kinds;                 // what is written (kCopy: see copiedFrom); empty
                                             // texts written only to clear the field are left out
  std::set<std::pair<int, int>> copiedFrom;  // (page type, field) of every kCopy
};

// (page type, field) -> its use; a field neither read nor written is absent.
using FieldUses = std::map<std::pair<int, int>, FieldUse>;

// The calculation's part: every step (with its page header) run alone over a case with two
// pages of every continuation page type, many times: every field it reads empty, ticked,
// holding small, large and negative amounts, then each such field changed alone, then
// mixtures drawn from a fixed seed, so that both sides of the steps' conditions are taken.
// Each case is run once with every override flag clear and once with every flag set on the
// pages the step writes: a field written in the second run ignores the override; a field
// written only in the first honours it; a field that the second run only empties, and not in
// every case, is emptied on a condition.
FieldUses CalculationFieldUses();

// Adds `reader` to the readers of every field of the set.
void AddReads(FieldUses& uses, const FieldSet& fields, const std::string& reader);

// The fields the creditor slot table, the creditor matrix and the case-upload file read.
FieldUses TableFieldUses();

// The calculation's uses and the tables'. Computed once per process.
const FieldUses& ProgramFieldUses();

// Every (page type, field) of the uses, for the tables that only ask for a field's presence.
FieldSet FieldsOf(const FieldUses& uses);

const char* WriteKindName(WriteKind kind);  // "an amount", "a tick", ...
const char* ReadKindName(ReadKind kind);    // "as an amount", "as a tick", ...

}  // namespace tessaly
