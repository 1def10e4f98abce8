#pragma once
#include <string>
#include <string_view>

namespace records {

// The file of a player's record: the data folder, the name, ".dat". Names come from the keyboard
// and from a remote peer, so a byte that cannot stand in a file name here is written as '%' and
// two hex digits ('%' itself included): "../x" becomes "%2E.%2Fx.dat". Distinct names give
// distinct files, all directly inside the data folder. Names are matched exactly, letter case
// included, so this never goes through the case-insensitive lookup.
std::string RecordFilePath(const std::string& dataFolder, std::string_view name);

}  // namespace records
