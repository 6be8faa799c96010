#include "calc/step_page.h"

#include "calc/conversions.h"

namespace tessaly {

double AmountAt(const TAnswer& store, int type, int field, int cont) {
  return Str2Float_2(store.Get(type, cont, field));
}

bool TickedAt(const TAnswer& store, int type, int field, int cont) {
  return store.Get(type, cont, field) == kTick;
}

int IntAt(const TAnswer& store, int type, int field, int cont) {
  return Str2Int(store.Get(type, cont, field));
}

const std::string& TextAt(const TAnswer& store, int type, int field, int cont) {
  return store.Get(type, cont, field);
}

double SumAt(const TAnswer& store, int type, std::span<const int> fields, int cont) {
  double sum = 0;
  for (int f : fields) sum += AmountAt(store, type, f, cont);
  return sum;
}

double SumAt(const TAnswer& store, int type, std::initializer_list<int> fields, int cont) {
  return SumAt(store, type, std::span<const int>(fields.begin(), fields.size()), cont);
}

void StepPage::SetAmount(int field, double amount) {
  SetText(field, Amount2Str(amount));
}

std::string JoinWithBlanks(std::initializer_list<std::string_view> parts) {
  std::string out;
  bool first = true;
  for (auto p : parts) {
    if (!first) out += ' ';
    out.append(p);
    first = false;
  }
  return out;
}

}  // namespace tessaly
