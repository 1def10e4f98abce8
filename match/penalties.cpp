#include "match/penalties.h"

namespace match {

TPena::TPena(Match& owner, uint8_t range, std::string label)
    : Owner(owner), Label(std::move(label)), Range(range) {
    Clear();
}

void TPena::Clear() {
    Active = false;
    Fire = false;
    Remaining = 0;
    Strong = 0;
}

}  // namespace match
