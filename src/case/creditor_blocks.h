// Where the creditors of Schedules D and E/F lie: for each page type, whether its continuation
// pages 1..count hold them (else continuation 0 only), and the first field of each creditor's
// record on a page. A record is seven fields from there: name, number, street, second address
// line, city, state, ZIP. The Form 101 creditor estimate, the creditor matrix and the creditor
// commands all read this one table.
#pragma once

#include <array>

namespace tessaly {

struct CreditorBlocks {
  int type;
  bool continuation;
  std::array<int, 7> firstFields;  // unused places hold 0 (a header field, never a record)
};

inline constexpr CreditorBlocks kCreditorBlocks[] = {
    {28, false, {11, 40}},                    // Schedule D, first page
    {29, true, {5, 35, 65}},                  // Schedule D continuation pages
    {30, true, {5, 18, 31, 44, 57, 70}},      // Schedule D others to be notified
    {31, false, {12, 42}},                    // Schedule E/F priority, first page
    {32, true, {5, 36, 67}},                  // priority continuation pages
    {33, false, {6, 34, 62}},                 // nonpriority, first page
    {34, true, {5, 34, 63}},                  // nonpriority continuation pages
    {35, true, {4, 18, 32, 46, 60, 74, 88}},  // Schedule E/F others to be notified
};

inline constexpr int kCreditorRecordFields = 7;

}  // namespace tessaly
