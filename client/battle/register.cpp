#include "client/battle/register.h"

namespace vesk {

void RegisterBattle() {}

}  // namespace vesk
