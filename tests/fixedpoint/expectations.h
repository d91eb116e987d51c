/*
 * Gives the fixed-point tests exact checks with readable failures. GoogleTest finds the PrintTo
 * overloads by argument-dependent lookup, so they must stay in the namespace of the types they
 * print. Scalar tables go through ExpectRows, while vectors and bounds go through Is, which calls
 * Equals.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>

#include "fixedpoint/fixed_bounds.h"
#include "fixedpoint/fixed_vector2.h"

namespace Brenmoor::FixedPoint {

inline void PrintTo(Fix64 value, std::ostream* out) { *out << value.ToString() << " (raw " << value.RawValue() << ')'; }
inline void PrintTo(FixedVector2 value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(FixedVector3 value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(FixedBounds value, std::ostream* out) { *out << value.ToString(); }

}  // namespace Brenmoor::FixedPoint

namespace Testing {

constexpr Brenmoor::FixedPoint::Fix64 Raw(std::int64_t value) { return Brenmoor::FixedPoint::Fix64::FromRaw(value); }

struct Row {
  Brenmoor::FixedPoint::Fix64 actual;
  Brenmoor::FixedPoint::Fix64 expected;
};

// A failing row doesn't stop the ones after it. Its number is its place in the list, counted from
// 1.
inline void ExpectRows(std::initializer_list<Row> rows) {
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << "in row " << &row - rows.begin() + 1;
}

/// The vectors' operator == forgives small differences, and a test must not.
MATCHER_P(Is, expected, "is exactly " + testing::PrintToString(expected)) { return arg.Equals(expected); }

}  // namespace Testing
