#include "client/screens/market/register.h"

#include "client/screens/market/bazaar_register.h"

namespace vesk {

void RegisterMarket() {
    RegisterBazaar();
}

}  // namespace vesk
