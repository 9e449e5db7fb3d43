#pragma once
#include "framework/core/tyxString.h"

#include <functional>
#include <vector>

class IDatabase;

// The Name of each active row of table whose key is listed, read by key (the unique key
// index serves it) in a few statements however large the table: found(key, name) for
// each row found. Keys are compared as stored. False when a read fails.
bool readActiveNamesByKey(IDatabase* database, const tyxString& table, const std::vector<tyxString>& keys,
                          const std::function<void(const tyxString& key, const tyxString& name)>& found);
