#include "shell/seat_summary.h"

namespace shell {

// The seat objects are filled in by the rules' own summary once they exist.
std::string SeatsJson(const match::Match& /*match*/) { return "[]"; }

}  // namespace shell
