// The answer store: every value of one client case, as text, addressed by page type
// (0..199), continuation index (0..39) and field number (0..200), each with an override
// flag, plus the page count of every page type.
//
// Every one of the 200 x 40 pages of 201 fields exists and reads empty on a new store, but
// only pages that have been written to hold memory: an untouched page reads as empty texts
// with cleared override flags. Addresses outside those ranges are caller errors and throw
// std::out_of_range.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {

inline constexpr int kPageTypes = 200;     // page types 0..199
inline constexpr int kContinuations = 40;  // continuation indexes 0..39
inline constexpr int kFields = 201;        // fields 0..200
inline constexpr int kMaxContinuation = kContinuations - 1;

// The override flag of one answer: the user has overridden a computed field.
class TAObj {
 public:
  bool OvRide = false;
};

// One field: its text and its override object.
struct TAnswerEntry {
  std::string Text;
  TAObj Obj;
};

// One page list: exactly 201 entries, fields 0..200.
using TPageList = std::array<TAnswerEntry, kFields>;

// The page block: the page counts and the (lazily allocated) page lists.
struct RAnswer {
  std::array<int32_t, kPageTypes> PgCt{};
  // Page[t][c]; null means "never written": every field empty, every flag clear.
  std::array<std::array<std::unique_ptr<TPageList>, kContinuations>, kPageTypes> Page;
};
using PAnswer = RAnswer*;

class TAnswer {
 public:
  TAnswer();  // a complete, empty store (see the .cpp for the initial values)
  ~TAnswer();
  TAnswer(const TAnswer&) = delete;
  TAnswer& operator=(const TAnswer&) = delete;

  // A deep copy: used to read a file into a copy of a template-filled store.
  std::unique_ptr<TAnswer> Clone() const;

  bool ErrFlag = false;
  std::unique_ptr<RAnswer> PAnsw;
  std::string ProgramName;
  double VersionNo = 0;
  std::string ExemptionFile;
  int32_t DistrictMultiplierIdx = 0;
  double DistrictMultiplier = 0.0;

  // Field access. Reads never allocate.
  const std::string& Get(int type, int cont, int field) const;
  void Set(int type, int cont, int field, std::string text);
  bool OvRide(int type, int cont, int field) const;
  void SetOvRide(int type, int cont, int field, bool overridden);

  // Page counts.
  int32_t PgCt(int type) const;
  void SetPgCt(int type, int32_t count);

  // The page list if it has ever been written, else null (every field empty, no override).
  const TPageList* FindPage(int type, int cont) const;
  // The page list, allocated on first use.
  TPageList& PageForWrite(int type, int cont);
  // Forgets every field of one page: it reads empty with cleared flags afterwards.
  void ClearPage(int type, int cont);

  // Counts the changes made through this object: it grows whenever a field's text, an
  // override flag or a page count takes a different value, or a page is forgotten. A run that
  // leaves it as it was changed nothing.
  uint64_t Revision() const { return revision_; }

  // What a field held before a write changed it. While a journal is set, every write that
  // changes a field's text adds the text it replaced; a field written twice appears twice,
  // its first entry holding what it held before them.
  struct FieldWas {
    int type, cont, field;
    std::string text;
  };
  void SetJournal(std::vector<FieldWas>* journal) { journal_ = journal; }

  // Range checks shared by every accessor; throw std::out_of_range.
  static void CheckType(int type);
  static void CheckAddress(int type, int cont, int field);
  static bool IsAddress(int type, int cont, int field) {
    return type >= 0 && type < kPageTypes && cont >= 0 && cont < kContinuations && field >= 0 &&
           field < kFields;
  }

 private:
  uint64_t revision_ = 0;
  std::vector<FieldWas>* journal_ = nullptr;
};

// What a field of a page never written reads.
inline const std::string kNoAnswer;

// Inline: printing reads every marked field through it.
inline const std::string& TAnswer::Get(int type, int cont, int field) const {
  if (!IsAddress(type, cont, field)) CheckAddress(type, cont, field);
  const auto& page = PAnsw->Page[type][cont];
  return page ? (*page)[field].Text : kNoAnswer;
}

}  // namespace tessaly
