#pragma once
// The one failure of the working database that the user can do something about: its folder
// cannot be written (read-only, full, or knots.db cannot be created or replaced).

#include <stdexcept>

namespace corvella {

class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace corvella
