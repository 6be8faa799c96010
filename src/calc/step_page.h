// What a calculation step works with: the page it computes, and reads of any other page.
// Amounts are read with Str2Float_2 (an empty field is 0) and written with Amount2Str;
// a check box is ticked when it holds exactly "X".
//
// Writes come in two kinds: Set... always writes (header copies, fields the user cannot
// override), Set...O writes only while the field's override flag is clear, so a value the
// user overrode stays as typed and later steps read it. Each setter says what it writes
// (free text, an amount, a whole number, a tick, a copy): the screen check holds the screens'
// controls to it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "case/answer_store.h"

namespace tessaly {

inline constexpr const char* kTick = "X";

// For measurements: called with every field read through the functions below. Returns the
// previous observer; null (the default) observes nothing.
using FieldReadObserver = void (*)(int type, int cont, int field);
FieldReadObserver SetFieldReadObserver(FieldReadObserver observer);

// How a field is read: AmountAt, IntAt, TickedAt or TextAt.
enum class ReadKind { kText, kAmount, kWhole, kTick };

// What a write of StepPage puts into a field, as its setter declares it (whatever the text
// happens to read in one case).
enum class WriteKind {
  kText,    // free text (SetText)
  kAmount,  // an amount as Amount2Str writes it (SetAmount)
  kWhole,   // a whole number (SetInt)
  kNumber,  // a number in its shortest form, a rate or a standard figure (SetNumber)
  kTick,    // "X" or nothing (SetTick)
  kCopy,    // another field's text unchanged (CopyFrom): whatever that field holds
};

struct FieldWrite {
  int type, cont, field;
  WriteKind kind;
  const std::string& text;  // what is written
  int sourceType = -1;      // for kCopy: the field copied
  int sourceField = -1;
};

// Watches every field the calculation reads through the functions below and every field it
// writes through StepPage; the screen check derives from it what each step does with each
// field. Returns the previous recorder; null (the default) records nothing.
class FieldAccessRecorder {
 public:
  virtual ~FieldAccessRecorder() = default;
  virtual void Read(int type, int cont, int field, ReadKind kind) = 0;
  virtual void Written(const FieldWrite& write) = 0;
};
FieldAccessRecorder* SetFieldAccessRecorder(FieldAccessRecorder* recorder);

// Reads of any page: field f of page type t, continuation c.
double AmountAt(const TAnswer& store, int type, int field, int cont = 0);
bool TickedAt(const TAnswer& store, int type, int field, int cont = 0);
int IntAt(const TAnswer& store, int type, int field, int cont = 0);  // Str2Int
const std::string& TextAt(const TAnswer& store, int type, int field, int cont = 0);
// The sum of several amount fields of one page.
double SumAt(const TAnswer& store, int type, std::span<const int> fields, int cont = 0);
double SumAt(const TAnswer& store, int type, std::initializer_list<int> fields, int cont = 0);
// The sum of amount fields over the continuation pages 1..count of a page type.
double ContinuationSum(const TAnswer& store, int type, std::initializer_list<int> fields);
// Schedule D's secured claims: its first page's total and every continuation page's.
double SecuredClaimsTotal(const TAnswer& store);

// The page a step computes.
class StepPage {
 public:
  StepPage(TAnswer& store, int type, int cont = 0) : store_(store), type_(type), cont_(cont) {}

  TAnswer& store() const { return store_; }
  int type() const { return type_; }
  int cont() const { return cont_; }

  const std::string& Text(int field) const { return TextAt(store_, type_, field, cont_); }
  double Amount(int field) const { return AmountAt(store_, type_, field, cont_); }
  bool Ticked(int field) const { return TickedAt(store_, type_, field, cont_); }
  double Sum(std::span<const int> fields) const { return SumAt(store_, type_, fields, cont_); }
  double Sum(std::initializer_list<int> fields) const {
    return SumAt(store_, type_, fields, cont_);
  }
  bool Overridden(int field) const { return store_.OvRide(type_, cont_, field); }

  // Always written.
  void SetText(int field, std::string text) { Write(field, std::move(text), WriteKind::kText); }
  void SetAmount(int field, double amount);
  void SetInt(int field, int value) { Write(field, std::to_string(value), WriteKind::kWhole); }
  void SetNumber(int field, double value);  // ShortestNumberText: "10", "5.5"
  void SetTick(int field, bool ticked) { Write(field, ticked ? kTick : "", WriteKind::kTick); }

  // Written only while the field is not overridden.
  void SetTextO(int field, std::string text) {
    if (!Overridden(field)) SetText(field, std::move(text));
  }
  void SetAmountO(int field, double amount) {
    if (!Overridden(field)) SetAmount(field, amount);
  }
  void SetIntO(int field, int value) {
    if (!Overridden(field)) SetInt(field, value);
  }
  void SetNumberO(int field, double value) {
    if (!Overridden(field)) SetNumber(field, value);
  }

  // Copies another field's text unchanged.
  void CopyFrom(int field, int srcType, int srcField, int srcCont = 0);
  // Copies `count` consecutive fields of page type `srcType` (continuation 0), starting at
  // `srcField`, onto the page, starting at `field`.
  void CopyRunFrom(int field, int srcType, int srcField, int count) {
    for (int i = 0; i < count; ++i) CopyFrom(field + i, srcType, srcField + i);
  }

 private:
  void Write(int field, std::string text, WriteKind kind, int srcType = -1, int srcField = -1);

  TAnswer& store_;
  int type_;
  int cont_;
};

// Writes the page number and the total of pages of a page of Schedule C, D, E/F, G or H
// (page types 26 to 40); k is the continuation index, 0 on a page that is not a continuation.
// The numbers follow from the order of each form's pages and the page counts of its
// continuation page types. Does nothing for any other page type.
void WriteSchedulePageNumbers(TAnswer& store, int type, int k);

// Joins the non-empty texts with single blanks ("Ana Li" from "Ana", "", "Li", "").
std::string JoinWithBlanks(std::initializer_list<std::string_view> parts);
// A last name and its suffix with a blank between them when both are given ("García III").
std::string LastNameWithSuffix(std::string_view last, std::string_view suffix);
// The signature line of a name: "/S/ " and the name, or empty when there is no name.
std::string SignatureOf(std::string_view name);

}  // namespace tessaly
