#pragma once

#include <gmock/gmock.h>

/// Matches a list whose records hold just these values in one field: `inOrder(&Slave::id, 1, 3)`.
template <class Record, class Field>
auto inOrder(Field Record::*field, auto... values) {
  return testing::ElementsAre(testing::Field(field, values)...);
}
