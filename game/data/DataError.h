#pragma once
#include <stdexcept>
#include <string>

// A fault in the shipped tables: a duplicate key or an unreadable cell while indexing, or a lookup
// of a key that no row has. The message names the table and the key or row.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
