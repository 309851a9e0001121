#include "client/screens/competitive/register.h"

#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterCompetitive() {}

}  // namespace vesk
